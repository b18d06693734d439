#include "VDVIP/Views/Description/VDVIPDescriptionViews.h"

#include "Foundation/Url/Url.h"
#include "VDNetworking/Images/VDWebImageLoading.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDUI/Extensions/VDFontExtensions.h"
#include "VDVIP/Classifieds/VDVIPActionModels.h"
#include "VDVIP/Utils/VDVIPDeviceCapabilities.h"
#include "VDVIP/Utils/VDVIPUtils.h"

using platform::Ref;

VD_REGISTER_CLASS(VDVIPDescriptionElementSectionView, VDVIPSectionView);
VD_REGISTER_ABSTRACT_CLASS(VDVIPDescriptionHorizontalElement, VDVIPSectionView);
VD_REGISTER_ABSTRACT_CLASS(VDVIPDescriptionTextElement, VDVIPSectionView);
VD_REGISTER_ABSTRACT_CLASS(VDVIPDescriptionListElement, VDVIPSectionView);
VD_REGISTER_ABSTRACT_CLASS(VDVIPDescriptionHTMLElement, VDVIPSectionView);
VD_REGISTER_CLASS(VDVIPDivisorElement, VDVIPView);
VD_REGISTER_ABSTRACT_CLASS(VDVIPDisclaimerDescriptionView, VDVIPSectionView);
VD_REGISTER_ABSTRACT_CLASS(VDVIPActionsDescriptionView, VDVIPSectionView);
VD_REGISTER_ABSTRACT_CLASS(VDVIPDescriptionAdditionalInfoView, VDVIPView);
VD_REGISTER_CLASS(VDVIPDisclaimerView, View);
VD_REGISTER_CLASS(VDVIPHTRODuvevholderView, VDVIPView);

namespace {

Ref<platform::Label> addLabel(platform::View& parent, const std::string& identifier,
                              const std::optional<std::string>& text = std::nullopt) {
  auto label = std::make_shared<platform::Label>(text.value_or(""));
  label->setNumberOfLines(0);
  label->setAccessibilityIdentifier(identifier);
  parent.addSubview(label);
  return label;
}

const platform::Rect kElementFrame{{0, 0}, {50, 40}};

// A server's icon name is a plain resource name: nothing that reaches another folder.
bool isPlainName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos;
}

}  // namespace

VDVIPDescriptionElementSectionView::VDVIPDescriptionElementSectionView()
    : VDVIPDescriptionElementSectionView(std::nullopt, std::nullopt) {}

VDVIPDescriptionElementSectionView::VDVIPDescriptionElementSectionView(const std::optional<std::string>& title,
                                                                       const std::optional<std::string>& content) {
  setFrame(kElementFrame);
  elementTitle_ = addLabel(*this, "elementTitle", title);
  elementContent_ = addLabel(*this, "elementContent", content);
}

VDVIPDescriptionHorizontalElement::VDVIPDescriptionHorizontalElement(const std::optional<std::string>& title,
                                                                     const std::optional<std::string>& content) {
  setFrame(kElementFrame);
  titleElement_ = addLabel(*this, "titleElement", title);
  contentElement_ = addLabel(*this, "contentElement", content);
}

VDVIPDescriptionTextElement::VDVIPDescriptionTextElement(const std::optional<std::string>& content)
    : contentString_(content) {
  setFrame({{0, 0}, {100, 100}});
  contentTextView_ = addLabel(*this, "contentTextView");
}

void VDVIPDescriptionTextElement::loadView() {
  VDVIPSectionView::loadView();
  contentTextView_->setTextColor(vd_textDefaultColor());
  VDVIPUtils::setDescriptionOnLabelWithText(*contentTextView_, contentString_);
  layoutIfNeeded();
}

VDVIPDescriptionListElement::VDVIPDescriptionListElement(const std::optional<std::string>& content) {
  setFrame(kElementFrame);
  contentElementText_ = addLabel(*this, "contentElementText", content);
  contentElementText_->setFont(vd_lightSystemFontOfSize(16));
}

VDVIPDescriptionHTMLElement::VDVIPDescriptionHTMLElement(const std::optional<std::string>& htmlString)
    : webContentView_(std::make_shared<VDVIPWebView>()), htmlString_(htmlString.value_or("")) {
  webContentView_->setJavaScriptEnabled(false);
  webContentView_->setAccessibilityIdentifier("webContentView");
  addSubview(webContentView_);
}

void VDVIPDescriptionHTMLElement::load() {
  webContentView_->setNavigationDelegate(weakSelf<VDVIPDescriptionHTMLElement>());
  webContentView_->loadHTMLString(pageForFragment(htmlString_));
}

std::string VDVIPDescriptionHTMLElement::pageForFragment(const std::string& fragment) {
  return "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0, maximum-scale=1.0, "
         "user-scalable=no\">"
         "<meta http-equiv=\"Content-Security-Policy\" content=\"script-src 'none'; object-src 'none'\">"
         "<html><body>" +
         fragment + "</body></html>";
}

void VDVIPDescriptionHTMLElement::decidePolicyForNavigationAction(
    platform::WebView&, const platform::NavigationAction& action,
    std::function<void(platform::NavigationActionPolicy)> decide) {
  // The page itself loads; everything else the page asks for is the app's to open, or nobody's.
  const std::string& url = action.request.url;
  if (action.navigationType == platform::NavigationType::Other && (url == "about:blank" || url.empty())) {
    decide(platform::NavigationActionPolicy::Allow);
    return;
  }
  decide(platform::NavigationActionPolicy::Cancel);
  auto parsed = platform::Url::parse(url);
  if (!parsed || !linkBlock) return;
  const std::string scheme = parsed->scheme();
  if (scheme == "http" || scheme == "https" || scheme == "kelto") linkBlock(url);
}

VDVIPDivisorElement::VDVIPDivisorElement() {
  setFrame({{0, 0}, {100, 1}});
  setBackgroundColor(platform::Color::lightGray());
}

VDVIPDisclaimerDescriptionView::VDVIPDisclaimerDescriptionView(const Ref<VDVIPSectionModel>& model)
    : model_(std::dynamic_pointer_cast<VDVIPDisclaimerDescriptionModel>(model)) {
  iconView_ = std::make_shared<platform::ImageView>();
  addSubview(iconView_);
  textLabel_ = addLabel(*this, "textLabel", model_ ? model_->text : std::nullopt);
  auto image = model_ ? VDVIPUtils::imageNameForIconName(model_->icon) : std::nullopt;
  if (image) iconView_->setImageName(*image);
  iconView_->setHidden(!image);
}

VDVIPActionsDescriptionView::VDVIPActionsDescriptionView(const Ref<VDVIPGenericDescriptionSection>& section,
                                                         const std::optional<std::string>& sellerId, ActionBlock block)
    : block_(std::move(block)), sellerId_(sellerId) {
  if (!section || !section->actions) return;
  const bool enabled = !VDVIPSectionView::isLoggedUserASellerUser(sellerId);
  const bool canCall = VDVIPDeviceCapabilities::vdvip_canMakeCalls();
  for (const auto& action : section->actions->actions) {
    if (action->action == VDVIPActionTypeCall && !canCall) continue;  // the call action, on a device that cannot place calls
    auto button = std::make_shared<platform::Button>(action->label.value_or(""));
    button->setEnabled(enabled);
    button->setAccessibilityIdentifier("action." + std::to_string(action->action));
    button->addAction(platform::ControlEvent::TouchUpInside, [this, action](platform::Control&) {
      if (block_) block_(action);
    });
    addSubview(button);
    buttons_.push_back(button);
  }
}

VDVIPDescriptionAdditionalInfoView::VDVIPDescriptionAdditionalInfoView(const VDVIPDescriptionAdditionalInfoModel& info) {
  titleLabel_ = addLabel(*this, "titleLabel");
  titleLabel_->setFont(platform::Font::system(kVDFontsSizeMedium));
  titleLabel_->setTextColor(vd_kelto_black());
  textLabel_ = addLabel(*this, "textLabel");
  textLabel_->setFont(vd_lightSystemFontOfSize(kVDFontsSizeSmall));
  textLabel_->setTextColor(vd_kelto_dark_grey());
  configureWithAdditionalInfo(info);
}

void VDVIPDescriptionAdditionalInfoView::configureWithAdditionalInfo(const VDVIPDescriptionAdditionalInfoModel& info) {
  titleLabel_->setText(info.title.value_or(""));
  textLabel_->setText(info.text.value_or(""));
}

VDVIPDisclaimerView::VDVIPDisclaimerView()
    : backgroundView_(std::make_shared<platform::View>()),
      iconView_(std::make_shared<platform::ImageView>()),
      touchButton_(std::make_shared<platform::Button>()) {
  backgroundView_->setCornerRadius(4);
  addSubview(backgroundView_);
  addSubview(iconView_);
  label_ = addLabel(*this, "label");
  label_->setFont(vd_lightSystemFontOfSize(kVDFontsSizeXSmall));
  label_->setTextColor(platform::Color::rgba(0.4, 0.4, 0.4));
  touchButton_->setAccessibilityIdentifier("VDVIPDisclaimerView.touch");
  touchButton_->addAction(platform::ControlEvent::TouchUpInside, [this](platform::Control&) { didTouch(); });
  addSubview(touchButton_);
}

void VDVIPDisclaimerView::setIconName(const std::optional<std::string>& name) {
  const bool found = name && isPlainName(*name) && VDVIPUtils::vipBundle() &&
                     VDVIPUtils::vipBundle()->pathForResource(*name, "png").has_value();
  if (found) {
    iconView_->setImageName(*name);
  } else {
    iconView_->setImage(std::nullopt);
  }
  iconView_->setHidden(!found);
  iconToLabel_ = found;
}

void VDVIPDisclaimerView::setLabelText(const std::optional<platform::AttributedText>& text) {
  label_->setAttributedText(text.value_or(platform::AttributedText{}));
}

void VDVIPDisclaimerView::didTouch() {
  if (didTouchBlock_) didTouchBlock_();
}

VDVIPHTRODuvevholderView::VDVIPHTRODuvevholderView()
    : itemImageView_(std::make_shared<platform::ImageView>()) {
  itemImageView_->setAccessibilityIdentifier("itemImageView");
  addSubview(itemImageView_);
  itemTitleLabel_ = addLabel(*this, "itemTitleLabel");
}

void VDVIPHTRODuvevholderView::layoutWithImageUrlAndItemTitle(const std::string& imageUrl,
                                                              const std::optional<std::string>& title) {
  itemTitleLabel_->setText(title.value_or(""));
  itemTitleLabel_->setFont(vd_lightSystemFontOfSize(18));
  vd_setImageFromURL(itemImageView_, imageUrl);
}
