#pragma once
// The small views of an item's description: the element views that a titled container stacks (title and
// value, title beside value, text, list line, HTML page), the disclaimer and actions sections of the full
// description, and what the description card builds (additional information, a notice, the picture that
// stands in for an HTML description). Each is built completely when it is made. Main loop.
//
// margins(): the space (top, left, bottom, right) that a container leaves around an element.

#include <functional>
#include <optional>
#include <string>

#include "UI/Controls/Button.h"
#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Web/WebView.h"
#include "VDVIP/Model/Description/VDVIPDescriptionModels.h"
#include "VDVIP/Views/VDVIPSectionView.h"
#include "VDVIP/Views/VDVIPWebView.h"

class VDVIPActionModel;
struct VDVIPDescriptionSectionContent;

// A label/value attribute, the value under its title.
class VDVIPDescriptionElementSectionView : public VDVIPSectionView {
  VD_OBJECT(VDVIPDescriptionElementSectionView)
 public:
  VDVIPDescriptionElementSectionView();
  // initWithTitle:andContent:
  VDVIPDescriptionElementSectionView(const std::optional<std::string>& title, const std::optional<std::string>& content);
  platform::EdgeInsets margins() const override { return {20, 0, 0, 0}; }
  const platform::Ref<platform::Label>& elementTitle() const { return elementTitle_; }
  const platform::Ref<platform::Label>& elementContent() const { return elementContent_; }

 private:
  platform::Ref<platform::Label> elementTitle_;
  platform::Ref<platform::Label> elementContent_;
};

// A label/value attribute, title and value side by side, each 0.49 of the width.
class VDVIPDescriptionHorizontalElement : public VDVIPSectionView {
  VD_OBJECT(VDVIPDescriptionHorizontalElement)
 public:
  VDVIPDescriptionHorizontalElement(const std::optional<std::string>& title, const std::optional<std::string>& content);
  platform::EdgeInsets margins() const override { return {10, 0, 0, 0}; }
  const platform::Ref<platform::Label>& titleElement() const { return titleElement_; }
  const platform::Ref<platform::Label>& contentElement() const { return contentElement_; }

 private:
  platform::Ref<platform::Label> titleElement_;
  platform::Ref<platform::Label> contentElement_;
};

class VDVIPDescriptionTextElement : public VDVIPSectionView {
  VD_OBJECT(VDVIPDescriptionTextElement)
 public:
  // initWithContent: (then loadView() on the shared object)
  explicit VDVIPDescriptionTextElement(const std::optional<std::string>& content);
  platform::EdgeInsets margins() const override { return {10, 0, 0, 0}; }
  void loadView() override;
  const platform::Ref<platform::Label>& contentTextView() const { return contentTextView_; }
  const std::optional<std::string>& contentString() const { return contentString_; }

 private:
  platform::Ref<platform::Label> contentTextView_;
  std::optional<std::string> contentString_;
};

class VDVIPDescriptionListElement : public VDVIPSectionView {
  VD_OBJECT(VDVIPDescriptionListElement)
 public:
  explicit VDVIPDescriptionListElement(const std::optional<std::string>& content);
  platform::EdgeInsets margins() const override { return {10, 0, 0, 0}; }
  const platform::Ref<platform::Label>& contentElementText() const { return contentElementText_; }

 private:
  platform::Ref<platform::Label> contentElementText_;
};

// A seller's HTML fragment in a web view. The page runs no script, and the web view follows no link itself:
// a tapped http(s) or app link goes to linkBlock; any other (javascript, file, data...) opens nothing.
class VDVIPDescriptionHTMLElement : public VDVIPSectionView, public platform::WebViewNavigationDelegate {
  VD_OBJECT(VDVIPDescriptionHTMLElement)
 public:
  // initWithHtmlString: (call load() on the shared object: it makes the page)
  explicit VDVIPDescriptionHTMLElement(const std::optional<std::string>& htmlString);
  void load();
  platform::EdgeInsets margins() const override { return {10, 0, 0, 0}; }
  // The page shown for a fragment: the viewport meta tag first, then a policy that allows no script.
  static std::string pageForFragment(const std::string& fragment);

  void decidePolicyForNavigationAction(platform::WebView& webView, const platform::NavigationAction& action,
                                       std::function<void(platform::NavigationActionPolicy)> decide) override;

  const platform::Ref<VDVIPWebView>& webContentView() const { return webContentView_; }
  const std::string& htmlString() const { return htmlString_; }
  std::function<void(const std::string& url)> linkBlock;

 private:
  platform::Ref<VDVIPWebView> webContentView_;
  std::string htmlString_;
};

class VDVIPDivisorElement : public VDVIPView {
  VD_OBJECT(VDVIPDivisorElement)
 public:
  VDVIPDivisorElement();
  platform::EdgeInsets margins() const { return {10, 0, 0, 0}; }
};

class VDVIPDisclaimerDescriptionView : public VDVIPSectionView {
  VD_OBJECT(VDVIPDisclaimerDescriptionView)
 public:
  // initWithModel: (any model; only a disclaimer model fills it)
  explicit VDVIPDisclaimerDescriptionView(const platform::Ref<VDVIPSectionModel>& model);
  const platform::Ref<platform::Label>& textLabel() const { return textLabel_; }
  const platform::Ref<platform::ImageView>& iconView() const { return iconView_; }
  const platform::Ref<VDVIPDisclaimerDescriptionModel>& model() const { return model_; }

 private:
  platform::Ref<platform::Label> textLabel_;
  platform::Ref<platform::ImageView> iconView_;
  platform::Ref<VDVIPDisclaimerDescriptionModel> model_;
};

// The buttons of an "actions" section, one per action; disabled when the signed-in user is the seller.
class VDVIPActionsDescriptionView : public VDVIPSectionView {
  VD_OBJECT(VDVIPActionsDescriptionView)
 public:
  using ActionBlock = std::function<void(const platform::Ref<VDVIPActionModel>& action)>;
  // initWithVIPSection:sellerId:actionsBlocks:
  VDVIPActionsDescriptionView(const platform::Ref<VDVIPGenericDescriptionSection>& section,
                              const std::optional<std::string>& sellerId, ActionBlock block);
  const std::vector<platform::Ref<platform::Button>>& buttons() const { return buttons_; }
  const std::optional<std::string>& sellerId() const { return sellerId_; }

 private:
  ActionBlock block_;
  std::optional<std::string> sellerId_;
  std::vector<platform::Ref<platform::Button>> buttons_;
};

class VDVIPDescriptionAdditionalInfoView : public VDVIPView {
  VD_OBJECT(VDVIPDescriptionAdditionalInfoView)
 public:
  explicit VDVIPDescriptionAdditionalInfoView(const VDVIPDescriptionAdditionalInfoModel& info);
  void configureWithAdditionalInfo(const VDVIPDescriptionAdditionalInfoModel& info);
  const platform::Ref<platform::Label>& titleLabel() const { return titleLabel_; }
  const platform::Ref<platform::Label>& textLabel() const { return textLabel_; }

 private:
  platform::Ref<platform::Label> titleLabel_;
  platform::Ref<platform::Label> textLabel_;
};

// A notice: an icon from the item-page bundle (when it has one by that name) and the notice's text; a touch
// runs didTouchBlock.
class VDVIPDisclaimerView : public platform::View {
  VD_OBJECT(VDVIPDisclaimerView)
 public:
  VDVIPDisclaimerView();
  void setIconName(const std::optional<std::string>& name);
  void setLabelText(const std::optional<platform::AttributedText>& text);
  void setDidTouchBlock(std::function<void()> block) { didTouchBlock_ = std::move(block); }
  void didTouch();

  const platform::Ref<platform::View>& backgroundView() const { return backgroundView_; }
  const platform::Ref<platform::Label>& label() const { return label_; }
  const platform::Ref<platform::ImageView>& iconView() const { return iconView_; }
  // The text starts after the icon (true) or at the edge (false).
  bool iconToLabel() const { return iconToLabel_; }

 private:
  platform::Ref<platform::View> backgroundView_;
  platform::Ref<platform::Label> label_;
  platform::Ref<platform::ImageView> iconView_;
  platform::Ref<platform::Button> touchButton_;
  std::function<void()> didTouchBlock_;
  bool iconToLabel_ = false;
};

// The item's picture with its title, shown in place of a description text.
class VDVIPHTRODuvevholderView : public VDVIPView {
  VD_OBJECT(VDVIPHTRODuvevholderView)
 public:
  VDVIPHTRODuvevholderView();
  void layoutWithImageUrlAndItemTitle(const std::string& imageUrl, const std::optional<std::string>& title);
  const platform::Ref<platform::ImageView>& itemImageView() const { return itemImageView_; }
  const platform::Ref<platform::Label>& itemTitleLabel() const { return itemTitleLabel_; }

 private:
  platform::Ref<platform::ImageView> itemImageView_;
  platform::Ref<platform::Label> itemTitleLabel_;
};
