#include "VDVIP/Screen/Reviews/VDVIPReviewsViewController.h"

#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Threads/MainLoop.h"
#include "UI/Application/DeviceSettings.h"
#include "UI/Views/VisualFormat.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDNetworking/Errors/VDNetworkingOperationError.h"
#include "VDUI/Snackbar/VDSnackbar.h"
#include "VDVIP/Utils/VDVIPUtils.h"
#include "VDVIP/Views/Reviews/VDVIPReviewViewCell.h"

namespace json = platform::json;
using platform::Ref;

VD_REGISTER_CLASS(VDVIPReviewsViewController, VDViewController);

namespace {

const std::string kListKey = "list";
constexpr int kSnackbarDuration = 1;

}  // namespace

VDVIPReviewsViewController::~VDVIPReviewsViewController() {
  for (const auto& token : observers_) platform::NotificationCenter::defaultCenter()->removeObserver(token.get());
  if (pageService_) pageService_->invalidate();
}

void VDVIPReviewsViewController::initWithDictionary(const json::Object& parameters) {
  VDViewController::initWithDictionary(parameters);
  if (const auto* query = vd_dictionaryForKey(parameters, "query")) dataQueryInfo = *query;
  itemId = json::stringLike(vd_dictionaryForKey(parameters, "params"), "itemId");
}

void VDVIPReviewsViewController::viewDidLoad() {
  VDViewController::viewDidLoad();
  auto settings = platform::DeviceSettings::shared();
  const platform::Rect screen{{0, 0}, {settings->screenBoundsWidth(), settings->screenBoundsHeight()}};
  tableSource_ = std::make_shared<VDVIPReviewsTableSource>(screen, dataQueryInfo);
  tableSource_->addExtraValues();
  tableSource_->delegate = weakSelf<VDVIPReviewsViewController>();
  tableViewReviews_ = std::make_shared<platform::TableView>(view()->bounds());
  tableViewReviews_->setAccessibilityIdentifier("tableViewReviews");
  tableViewReviews_->setDataSource(tableSource_);
  tableViewReviews_->setDelegate(tableSource_);
  tableViewReviews_->setBackgroundColor(platform::Color::white());
  tableViewReviews_->registerCellClass("ReviewsCell", [] { return std::make_shared<VDVIPReviewViewCell>(); });
  tableViewReviews_->registerCellClass("identifier", [] { return std::make_shared<VDVIPPlaceholderReviewViewCell>(); });
  tableViewReviews_->setSeparatorColor(platform::Color::clear());
  view()->addSubview(tableViewReviews_);
  tableViewReviews_->reloadData();
  actualPage = -1;

  retryButton_ = std::make_shared<platform::Button>();
  retryButton_->setFrame({{0, 0}, {50, 50}});
  retryButton_->setImageName("vdvip_retry");
  retryButton_->setAccessibilityIdentifier("retryButton");
  platform::Weak<VDVIPReviewsViewController> weak = weakSelf<VDVIPReviewsViewController>();
  retryButton_->addAction(platform::ControlEvent::TouchUpInside, [weak](platform::Control&) {
    if (auto self = weak.lock()) self->reloadDataDidTouch();
  });
  tableViewReviews_->setTableFooterView(retryButton_);
  retryButton_->setHidden(true);
  loadNotifications();
}

// ---- Pages ----

void VDVIPReviewsViewController::loadFirstPage() { requestPage(0, true); }

void VDVIPReviewsViewController::requestPage(int64_t offset, bool first) {
  auto service = std::make_shared<VDVIPReviewsService>(itemId.value_or(""));
  service->callToReviewsServiceWithPageWithType(offset, serviceType);
  platform::Weak<VDVIPReviewsViewController> weak = weakSelf<VDVIPReviewsViewController>();
  service->setSuccessBlock([weak, first](const VDVIPBaseService::ServiceRef&, const std::any& result) {
    auto self = weak.lock();
    const auto* page = std::any_cast<Ref<VDVIPReviewsInformation>>(&result);
    if (!self || !page || !*page) return;
    const auto& reviews = (*page)->reviews;
    if (first) {
      if (reviews.empty()) {
        self->showInformationWhenIsEmpltyAndPositive(self->serviceType);
        return;
      }
      self->actualPage = static_cast<int64_t>(reviews.size());
      self->information = *page;
    } else {
      if (reviews.empty()) {
        // An empty page below the total ends the list: nothing more is asked.
        self->actualPage = self->totalReview();
      } else {
        self->actualPage += static_cast<int64_t>(reviews.size());
        self->information->reviews.insert(self->information->reviews.end(), reviews.begin(), reviews.end());
      }
    }
    self->retryButton_->setHidden(true);
    self->chargeReviewsInTable();
  });
  service->setFailureBlock([weak](const VDVIPBaseService::ServiceRef&, const platform::Error&) {
    if (auto self = weak.lock()) self->pageFailed();
  });
  pageService_ = service;
  service->dispatch();
}

void VDVIPReviewsViewController::pageFailed() {
  tableSource_->removeExtraValues();
  tableViewReviews_->reloadData();
  retryButton_->setHidden(false);
  auto shown = VDSnackbar::showWithTitleTypeDuration(VDVIPUtils::vipLocalizedString("VIP_CONECTION_ERROR"),
                                                     VDSnackbarType::defaultType(), kSnackbarDuration);
  (void)shown;  // the kit keeps the snackbar on screen
}

void VDVIPReviewsViewController::chargeReviewsInTable() {
  tableSource_->setReviews(information->reviews);
  tableViewReviews_->reloadData();
}

void VDVIPReviewsViewController::userScrollToEndTable() {
  if (!information || actualPage >= totalReview() || !retryButton_->isHidden()) return;
  if (pageService_) pageService_->invalidate();
  callToPaggingService();
}

void VDVIPReviewsViewController::callToPaggingService() {
  tableSource_->addExtraValues();
  platform::Weak<VDVIPReviewsViewController> weak = weakSelf<VDVIPReviewsViewController>();
  platform::dispatchAsyncMain([weak] {
    if (auto self = weak.lock()) self->tableViewReviews_->reloadData();
  });
  requestPage(actualPage, false);
}

void VDVIPReviewsViewController::reloadDataDidTouch() {
  if (actualPage == -1) {
    loadFirstPage();
  } else {
    callToPaggingService();
  }
}

void VDVIPReviewsViewController::userDidSelectTabWithIndex(int64_t index) {
  if (index != serviceType) return;  // the read tracking stops here when it lands
  if (actualPage == -1) {
    loadFirstPage();
  } else if (!retryButton_->isHidden() && information && !information->reviews.empty()) {
    reloadDataDidTouch();
  } else {
    tableViewReviews_->reloadData();
  }
}

int64_t VDVIPReviewsViewController::totalReview() { return information ? information->total() : 0; }

std::optional<VDVIPReviewsTrackInfo> VDVIPReviewsViewController::getReviewsTrackInfo() {
  return information ? information->trackInfo : std::nullopt;
}

std::string VDVIPReviewsViewController::getServiceType() {
  // The filter names the read tracking sends ("postitve" is the name the server knows).
  return serviceType == 1 ? "postitve" : serviceType == 2 ? "negative" : "all";
}

void VDVIPReviewsViewController::showInformationWhenIsEmpltyAndPositive(int64_t filter) {
  auto empty = std::make_shared<VDVIPReviewNoContentView>();
  view()->addSubview(empty);
  auto laid = platform::activateVisualFormats({"H:|-0-[view]-0-|", "V:|-0-[view]-0-|"}, {}, {{"view", empty}});
  if (!laid.ok()) platform::assertionFailure("reviews empty state: " + laid.error().debugDescription());
  auto principal = std::dynamic_pointer_cast<VDVIPReviewsViewController>(principalController.lock());
  empty->setTypeWithVertical(filter, principal ? principal->vertical : vertical);
  noContentView_ = empty;
}

// ---- Votes ----

void VDVIPReviewsViewController::userTouchLikeWithId(const std::string& reviewId) { vote(reviewId, true); }

void VDVIPReviewsViewController::userTouchDislikeWithId(const std::string& reviewId) { vote(reviewId, false); }

void VDVIPReviewsViewController::vote(const std::string& reviewId, bool like) {
  auto service = std::make_shared<VDVIPReviewsService>();
  like ? service->postLikeToReview(reviewId) : service->postDislikeToReview(reviewId);
  platform::Weak<VDVIPReviewsViewController> weak = weakSelf<VDVIPReviewsViewController>();
  platform::Weak<VDVIPReviewsService> weakService = service;
  auto done = [weak, weakService] {
    auto self = weak.lock();
    if (!self) return;
    std::erase_if(self->voteServices_, [&](const auto& s) { return s == weakService.lock(); });
  };
  service->setSuccessBlock([weak, like, done](const VDVIPBaseService::ServiceRef&, const std::any& result) {
    done();
    auto self = weak.lock();
    const auto* review = std::any_cast<Ref<VDVIPReviewModel>>(&result);
    if (self && review && *review) self->voteSucceeded(*review, like);
  });
  service->setFailureBlock([weak, done](const VDVIPBaseService::ServiceRef&, const platform::Error& error) {
    done();
    auto self = weak.lock();
    if (!self || error.code != 403) return;
    auto body = json::parse(error.userInfoString(VDNetworkingOperationErrorResponse).value_or(""));
    if (!body.ok()) return;
    if (auto message = vd_stringForKey(*body, "message")) self->showFeedSnackBarWithMessage(*message);
  });
  voteServices_.push_back(service);
  service->dispatch();
}

void VDVIPReviewsViewController::voteSucceeded(const Ref<VDVIPReviewModel>& review, bool like) {
  review->state = like ? VDVIPReviewStateLiked : VDVIPReviewStateDisliked;
  platform::Notification notification;
  notification.name = voteNotificationName(serviceType);
  notification.object = review;
  notification.userObjects[kListKey] = self<VDVIPReviewsViewController>();
  platform::NotificationCenter::defaultCenter()->post(notification);
  auto row = updateReviewValueWithModel(review);
  if (information) tableSource_->setReviews(information->reviews);
  if (row) reloadRow(*row);
  (like ? totalActionVoteUpSuccessful : totalActionVoteDownSuccessful).push_back(review->idText());
}

std::optional<size_t> VDVIPReviewsViewController::updateReviewValueWithModel(const Ref<VDVIPReviewModel>& review) {
  if (!information) return std::nullopt;
  // Ids compare as text: "123" and 123 are the same review.
  const std::string id = review->idText();
  auto& reviews = information->reviews;
  for (size_t i = 0; i < reviews.size(); ++i) {
    if (reviews[i]->idText() == id) {
      reviews[i] = review;
      return i;
    }
  }
  return std::nullopt;
}

void VDVIPReviewsViewController::reloadRow(size_t row) {
  tableViewReviews_->reloadRows({platform::IndexPath::forRow(static_cast<int>(row), 0)},
                                platform::RowAnimation::Automatic);
}

void VDVIPReviewsViewController::loadNotifications() {
  platform::Weak<VDVIPReviewsViewController> weak = weakSelf<VDVIPReviewsViewController>();
  for (int64_t filter = 0; filter <= 2; ++filter) {
    if (filter == serviceType) continue;
    observers_.push_back(platform::NotificationCenter::defaultCenter()->addObserverForName(
        voteNotificationName(filter), nullptr, [weak](const platform::Notification& notification) {
          auto self = weak.lock();
          auto review = std::dynamic_pointer_cast<VDVIPReviewModel>(notification.object);
          auto it = notification.userObjects.find(kListKey);
          auto sender = it == notification.userObjects.end()
                            ? nullptr
                            : std::dynamic_pointer_cast<VDVIPReviewsViewController>(it->second);
          // Only a sibling list of the same screen speaks to this one.
          if (!self || !review || !sender || sender == self) return;
          auto principal = self->principalController.lock();
          if (!principal || sender->principalController.lock() != principal) return;
          auto row = self->updateReviewValueWithModel(review);
          if (!row) return;
          self->tableSource_->setReviews(self->information->reviews);
          self->reloadRow(*row);
        }));
  }
}

void VDVIPReviewsViewController::showFeedSnackBarWithMessage(const std::string& message) {
  auto shown = VDSnackbar::showWithTitleTypeDuration(message, VDSnackbarType::defaultType(), kSnackbarDuration);
  (void)shown;
}
