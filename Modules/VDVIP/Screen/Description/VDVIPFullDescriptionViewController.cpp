#include "VDVIP/Screen/Description/VDVIPFullDescriptionViewController.h"

#include <cctype>
#include <cstring>

#include "Foundation/Errors/Log.h"
#include "Foundation/Url/Url.h"
#include "KeltoSDK/LibraryComponents/ErrorView/VDFullScreenGenericErrorView.h"
#include "KeltoSDK/LibraryComponents/VC+LoadingMessage/VDLoadingMessage.h"
#include "KeltoSDK/LibraryComponents/WebView/VDNativeWebViewController.h"
#include "UI/Application/DeviceSettings.h"
#include "UI/Images/ImageDecoding.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Views/VisualFormat.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDNetworking/Errors/VDNetworkingOperationError.h"
#include "VDVIP/Utils/VDVIPUtils.h"
#include "VDVIP/Views/Description/VDVIPDescriptionViews.h"
#include "VDVIP/Views/VDVIPSectionView.h"

namespace json = platform::json;
using platform::Ref;

VD_REGISTER_CLASS(VDVIPFullDescriptionViewController, VDViewController);

namespace {

constexpr double kMinimumZoom = 1.0;
constexpr double kMaximumZoom = 4.0;
const std::string kAppScheme = "kelto";

// A query value as text: a string as it is, a number as its digits.
std::optional<std::string> queryText(json::ObjectView query, std::string_view key) {
  return json::stringLike(query, key);
}

platform::EdgeInsets marginsOf(const Ref<platform::View>& view) {
  auto element = std::dynamic_pointer_cast<VDVIPSectionView>(view);
  return element ? element->margins() : platform::EdgeInsets{};
}

void pin(const std::vector<std::string>& formats, const platform::LayoutMetrics& metrics,
         const platform::LayoutViews& views) {
  auto laid = platform::activateVisualFormats(formats, metrics, views);
  if (!laid.ok()) platform::assertionFailure("description layout: " + laid.error().debugDescription());
}

}  // namespace

VDVIPFullDescriptionViewController::~VDVIPFullDescriptionViewController() {
  if (auto shown = tooltip_.lock()) shown->removeFromSuperview();
  if (descriptionService_) descriptionService_->invalidate();
  if (imageTask_) imageTask_->cancel();
}

void VDVIPFullDescriptionViewController::initWithDictionary(const json::Object& parameters) {
  VDViewController::initWithDictionary(parameters);
  itemId_ = vd_stringForKey(vd_dictionaryForKey(parameters, "params"), "itemId");
  const auto* query = vd_dictionaryForKey(parameters, "query");
  phone_ = queryText(query, "phone");
  if (phone_) std::erase_if(*phone_, [](char c) { return !std::isdigit(static_cast<unsigned char>(c)) && !std::strchr("+*#,", c); });
  sellerId_ = queryText(query, "sellerId");
  questionTemplate_ = queryText(query, "questionTemplate");
  source_ = queryText(query, "source");
  vertical_ = json::int64Like(query, "vertical").value_or(0);
  isTransactional_ = vd_boolForKey(query, "isTransactional");
}

void VDVIPFullDescriptionViewController::loadView() {
  VDViewController::loadView();
  scrollDescriptionView_ = std::make_shared<platform::ScrollView>(view()->bounds());
  scrollDescriptionView_->setAccessibilityIdentifier("scrollDescriptionView");
  view()->addSubview(scrollDescriptionView_);
}

void VDVIPFullDescriptionViewController::viewDidLoad() {
  VDViewController::viewDidLoad();
  setScreenName("/VIP/ITEM/DESCRIPTIONS/");
  sectionsStrategy_ = std::make_shared<VDVIPDescriptionSectionStrategy>();
  sectionsStrategy_->initWithSellerIdItemIdPhoneVerticalIsTransaccionalAndQuestionTemplate(
      sellerId_, itemId_, phone_, vertical_, isTransactional_, questionTemplate_);
  sectionsStrategy_->setDelegate(weakSelf<VDVIPFullDescriptionViewController>());
}

void VDVIPFullDescriptionViewController::viewWillAppear(bool animated) {
  VDViewController::viewWillAppear(animated);
  if (!descriptionService_) reloadDescription();
  setTitle(VDVIPUtils::vipLocalizedString("DESCRIPTION_TITLE"));
}

void VDVIPFullDescriptionViewController::viewDidDisappear(bool animated) {
  VDViewController::viewDidDisappear(animated);
  removeTooltip();
}

void VDVIPFullDescriptionViewController::removeTooltip() {
  if (auto shown = tooltip_.lock()) shown->removeFromSuperview();
}

// ---- Loading ----

void VDVIPFullDescriptionViewController::reloadDescription() {
  auto self = this->self<VDVIPFullDescriptionViewController>();
  vd_showLoadingMessage(self, VDVIPUtils::vipLocalizedString("Cargando"));
  if (descriptionService_) descriptionService_->invalidate();
  descriptionService_ = VDVIPDescriptionService::make(itemId_.value_or(""), source_.value_or(""));
  platform::Weak<VDVIPFullDescriptionViewController> weak = self;
  descriptionService_->setSuccessBlock([weak](const VDVIPBaseService::ServiceRef&, const std::any& result) {
    auto screen = weak.lock();
    const auto* information = std::any_cast<Ref<VDVIPDescriptionInformation>>(&result);
    if (!screen || !information) return;
    screen->information_ = *information;
    screen->loadDescriptionSections();
  });
  descriptionService_->setFailureBlock([weak](const VDVIPBaseService::ServiceRef&, const platform::Error& error) {
    auto screen = weak.lock();
    if (!screen) return;
    vd_hideLoadingMessage(screen);
    screen->loadErrorView(error);
  });
  descriptionService_->setCanceledBlock({});
  descriptionService_->dispatch();
}

void VDVIPFullDescriptionViewController::loadDescriptionSections() {
  vd_hideLoadingMessage(self<VDVIPFullDescriptionViewController>());
  sectionsStrategy_->setInformation(information_);
  if (information_ && !information_->sections.empty()) {
    createDescriptionSubElements();
  } else {
    loadErrorView(std::nullopt);
  }
}

void VDVIPFullDescriptionViewController::createDescriptionSubElements() {
  scrollDescriptionView_->setBackgroundColor(platform::Color::white());
  const auto& first = information_->sections.front();
  if (information_->sections.size() == 1 && first->type == "html") {
    auto model = std::dynamic_pointer_cast<VDVIPHTMLTypeDescriptionModel>(first->model);
    if (model && model->imageUrl) {
      createFullImageViewWithStringUrl(*model->imageUrl);
    } else {
      createFullHtmlViewWithSection(first);
    }
    return;
  }
  stacked_ = sectionsStrategy_->getSectionsViewArray();
  Ref<platform::View> previous;
  for (const auto& view : stacked_) {
    if (!view->superview()) {
      scrollDescriptionView_->addSubview(view);
      const auto margins = marginsOf(view);
      platform::LayoutViews views{{"currentView", view}};
      std::vector<std::string> formats{"H:|-(leftMargin)-[currentView]-(rightMargin)-|"};
      if (previous) {
        views["previousView"] = previous;
        formats.push_back("V:[previousView]-0-[currentView]");
      } else {
        formats.push_back("V:|-0-[currentView]");
      }
      pin(formats, {{"leftMargin", margins.left}, {"rightMargin", margins.right}}, views);
    }
    previous = view;
  }
  if (previous) pin({"V:[lastView]-0-|"}, {}, {{"lastView", previous}});
  scrollDescriptionView_->layoutIfNeeded();
}

void VDVIPFullDescriptionViewController::createFullHtmlViewWithSection(const Ref<VDVIPGenericDescriptionSection>& section) {
  auto model = std::dynamic_pointer_cast<VDVIPHTMLTypeDescriptionModel>(section->model);
  auto element = std::make_shared<VDVIPDescriptionHTMLElement>(model ? model->content : std::nullopt);
  element->load();
  platform::Weak<VDVIPDescriptionSectionStrategy> strategy = sectionsStrategy_;
  element->linkBlock = [strategy](const std::string& url) {
    if (auto s = strategy.lock()) s->openLinkTitle(url, std::nullopt);
  };
  element->setAccessibilityIdentifier("fullHtmlView");
  view()->addSubview(element);
  pin({"H:|-(leftMargin)-[currentView]-(rightMargin)-|", "V:|-0-[currentView]-0-|"},
      {{"leftMargin", 0}, {"rightMargin", 0}}, {{"currentView", element}});
  element->setFrame(view()->bounds());
  view()->layoutIfNeeded();
  fullHtmlView_ = element;
}

// ---- Image mode ----

void VDVIPFullDescriptionViewController::createFullImageViewWithStringUrl(const std::string& url) {
  scrollDescriptionView_->layoutIfNeeded();
  scrollDescriptionView_->setMinimumZoomScale(kMinimumZoom);
  scrollDescriptionView_->setMaximumZoomScale(kMaximumZoom);
  descriptionImageView_ = std::make_shared<platform::ImageView>();
  descriptionImageView_->setAccessibilityIdentifier("descriptionImageView");
  descriptionImageView_->setBackgroundColor(platform::Color::clear());
  descriptionImageView_->setContentMode(platform::ContentMode::ScaleAspectFit);
  descriptionImageView_->setClipsToBounds(true);
  scrollDescriptionView_->addSubview(descriptionImageView_);
  double width = scrollDescriptionView_->bounds().size.width;
  if (width <= 0) width = platform::DeviceSettings::shared()->screenBoundsWidth();
  descriptionImageView_->setFrame({{0, 0}, {width, 0}});
  pin({"H:|[currentView]|", "V:|[currentView]|"}, {}, {{"currentView", descriptionImageView_}});

  imageAccepted_ = false;
  responseData_.clear();
  platform::Weak<VDVIPFullDescriptionViewController> weak = weakSelf<VDVIPFullDescriptionViewController>();
  platform::HttpStreamHandlers handlers;
  handlers.didReceiveResponse = [weak](const platform::HttpResponse& head) {
    auto screen = weak.lock();
    if (!screen) return;
    screen->imageAccepted_ = head.statusCode == 200;
    if (!screen->imageAccepted_ && screen->imageTask_) screen->imageTask_->cancel();
  };
  handlers.didReceiveData = [weak](std::string chunk) {
    if (auto screen = weak.lock()) screen->responseData_ += chunk;
  };
  imageTask_ = platform::HttpClient::shared()->stream(
      platform::HttpRequest(VDVIPBaseService::routedApiURL(url)), std::move(handlers), [weak](platform::Result<platform::HttpResponse> result) {
        if (auto screen = weak.lock()) screen->imageTransferEnded(result);
      });
}

void VDVIPFullDescriptionViewController::imageTransferEnded(const platform::Result<platform::HttpResponse>& result) {
  imageTask_ = nullptr;
  std::string bytes;
  bytes.swap(responseData_);
  if (!result.ok() || !imageAccepted_) {
    loadIfCanHtmlView();
    return;
  }
  auto image = platform::imageWithData(bytes, result->url);
  loadImageDescriptionForImage(image.ok() ? std::optional<platform::Image>(*image) : std::nullopt);
}

void VDVIPFullDescriptionViewController::loadImageDescriptionForImage(const std::optional<platform::Image>& image) {
  descriptionImageView_->setImage(image);
  if (!image) {
    loadIfCanHtmlView();
    return;
  }
  if (scrollDescriptionView_->zoomScale() != 1 || image->width == 0 || image->height == 0) return;
  const float ratio = static_cast<float>(image->width / image->height);
  const double height = descriptionImageView_->frame().size.width / ratio;
  if (height != descriptionImageView_->frame().size.height) {
    descriptionImageView_->setFrame({{0, 0}, {descriptionImageView_->frame().size.width, height}});
  }
  scrollDescriptionView_->setContentSize(descriptionImageView_->frame().size);
}

void VDVIPFullDescriptionViewController::loadIfCanHtmlView() {
  if (fellBackToHtml_) return;
  fellBackToHtml_ = true;
  if (descriptionImageView_) descriptionImageView_->removeFromSuperview();
  descriptionImageView_ = nullptr;
  if (information_ && !information_->sections.empty()) {
    createFullHtmlViewWithSection(information_->sections.front());
  } else {
    loadErrorView(std::nullopt);
  }
}

// ---- Errors, links and tooltips ----

void VDVIPFullDescriptionViewController::loadErrorView(const std::optional<platform::Error>& error) {
  auto errorView = VDFullScreenGenericErrorView::fullScreenGenericErrorView();
  if (error) errorView->setError(*error);
  const int64_t code =
      error ? json::int64Like(error->userInfo, VDNetworkingOperationErrorStatusCode).value_or(error->code) : 0;
  if (code >= 400 && code <= 499) errorView->setActionButtonHidden(true);
  platform::Weak<VDVIPFullDescriptionViewController> weak = weakSelf<VDVIPFullDescriptionViewController>();
  errorView->setActionButtonBlock([weak] {
    auto screen = weak.lock();
    if (!screen) return;
    screen->vd_dismissAllGenericErrors();
    screen->reloadDescription();
  });
  vd_presentGenericErrorAnimated(errorView, true);
}

void VDVIPFullDescriptionViewController::sectionsStrategyWantsToOpenDeeplinkTitle(
    VDVIPDescriptionSectionStrategy&, const std::string& link, const std::optional<std::string>& title) {
  auto url = platform::Url::parse(link);
  if (!url) return;
  if (url->scheme() == kAppScheme) {
    pushViewControllerForURL(*url);
    return;
  }
  // Only web pages open in the web screen: a javascript, file or data link opens nothing.
  if (url->scheme() != "http" && url->scheme() != "https") return;
  auto web = VDNativeWebViewController::controllerWithURLCallbacks(url->absoluteString(), std::nullopt);
  web->setTitle(title.value_or(""));
  if (auto navigation = navigationController()) navigation->pushViewController(web, true);
  web->loadWebView();
}

void VDVIPFullDescriptionViewController::sectionsStrategyWantsToOpenTooltipFromTargetViewMessage(
    VDVIPDescriptionSectionStrategy&, const Ref<platform::View>& target, const std::string& message) {
  removeTooltip();
  tooltip_ = VDVIPModalTooltipView::showTooltipForViewMessageFooter(target, message, std::nullopt);
}
