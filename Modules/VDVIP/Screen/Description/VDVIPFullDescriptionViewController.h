#pragma once
// The full description of an item, the screen of the route "item/:itemId/description". It fetches the
// description (VDVIPDescriptionService, with the link's "source") on its first appearance and shows:
//   - the views of the sections (VDVIPDescriptionSectionStrategy) stacked in a scroll view;
//   - for a lone HTML section with an "image_url": the picture, downloaded by the screen (a streaming
//     download decoded when it ends), at the scroll view's width, zoomable from 1 to 4; a status other than
//     200, a transfer error or bytes that are not a picture show the section's HTML instead (once);
//   - for a lone HTML section without a picture: the HTML element over the whole screen.
// A failed request shows the full-screen error (no retry for a code from 400 to 499); an answer without
// sections shows it with the retry. Links that the sections ask for open through the router (the app's
// "kelto" scheme) or in a web screen (http and https); any other link opens nothing.
// Main loop.

#include <optional>
#include <string>

#include "Foundation/Http/HttpClient.h"
#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "UI/Controls/ImageView.h"
#include "UI/Controls/ScrollView.h"
#include "VDVIP/Tooltips/VDVIPModalTooltipView.h"
#include "VDVIP/Services/VDVIPDescriptionService.h"
#include "VDVIP/Views/Description/VDVIPDescriptionSectionStrategy.h"

class VDVIPFullDescriptionViewController : public VDViewController, public VDVIPDescriptionSectionStrategyDelegate {
  VD_OBJECT(VDVIPFullDescriptionViewController)
 public:
  VDVIPFullDescriptionViewController() = default;
  ~VDVIPFullDescriptionViewController() override;
  void initWithDictionary(const platform::json::Object& parameters) override;

  // Starts a load (also the retry).
  void reloadDescription();

  void sectionsStrategyWantsToOpenDeeplinkTitle(VDVIPDescriptionSectionStrategy& strategy, const std::string& url,
                                                const std::optional<std::string>& title) override;
  void sectionsStrategyWantsToOpenTooltipFromTargetViewMessage(VDVIPDescriptionSectionStrategy& strategy,
                                                               const platform::Ref<platform::View>& target,
                                                               const std::string& message) override;
  // viewForZoomingInScrollView: the picture in image mode, else nothing.
  platform::Ref<platform::View> viewForZooming() const { return descriptionImageView_; }

  const std::optional<std::string>& itemId() const { return itemId_; }
  const std::optional<std::string>& source() const { return source_; }
  const std::optional<std::string>& sellerId() const { return sellerId_; }
  // Only what a phone number can hold (digits and "+*#,").
  const std::optional<std::string>& phone() const { return phone_; }
  int64_t vertical() const { return vertical_; }
  bool isTransactional() const { return isTransactional_; }
  const platform::Ref<VDVIPDescriptionService>& descriptionService() const { return descriptionService_; }
  const platform::Ref<VDVIPDescriptionInformation>& information() const { return information_; }
  const platform::Ref<VDVIPDescriptionSectionStrategy>& sectionsStrategy() const { return sectionsStrategy_; }
  const platform::Ref<platform::ScrollView>& scrollDescriptionView() const { return scrollDescriptionView_; }
  const platform::Ref<platform::ImageView>& descriptionImageView() const { return descriptionImageView_; }
  // The views stacked in the scroll view, in order.
  const std::vector<platform::Ref<platform::View>>& stackedViews() const { return stacked_; }
  // The HTML element shown over the whole screen, when there is one.
  const platform::Ref<platform::View>& fullHtmlView() const { return fullHtmlView_; }
  platform::Ref<VDVIPModalTooltipView> tooltip() const { return tooltip_.lock(); }

 protected:
  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidDisappear(bool animated) override;

 private:
  void loadDescriptionSections();
  void createDescriptionSubElements();
  void createFullHtmlViewWithSection(const platform::Ref<VDVIPGenericDescriptionSection>& section);
  void createFullImageViewWithStringUrl(const std::string& url);
  void imageTransferEnded(const platform::Result<platform::HttpResponse>& result);
  void loadImageDescriptionForImage(const std::optional<platform::Image>& image);
  void loadIfCanHtmlView();
  void loadErrorView(const std::optional<platform::Error>& error);
  void removeTooltip();

  std::optional<std::string> itemId_, phone_, sellerId_, questionTemplate_, source_;
  int64_t vertical_ = 0;
  bool isTransactional_ = false;
  platform::Ref<VDVIPDescriptionService> descriptionService_;
  platform::Ref<VDVIPDescriptionInformation> information_;
  platform::Ref<VDVIPDescriptionSectionStrategy> sectionsStrategy_;
  platform::Ref<platform::ScrollView> scrollDescriptionView_;
  platform::Ref<platform::ImageView> descriptionImageView_;
  platform::Ref<platform::HttpTask> imageTask_;
  std::string responseData_;
  bool imageAccepted_ = false;
  bool fellBackToHtml_ = false;
  std::vector<platform::Ref<platform::View>> stacked_;
  platform::Ref<platform::View> fullHtmlView_;
  platform::Weak<VDVIPModalTooltipView> tooltip_;
};
