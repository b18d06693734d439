#include "VDCheckout/Common/ViewControllers/VDCheckoutCommonViewController.h"

#include <algorithm>

#include "VDCheckout/Common/Keltodata/VDCheckoutCommonKeltodataUtils.h"
#include "VDCheckout/Common/Utils/VDCheckoutFoundationHelpers.h"
#include "VDCommons/IssueTracker/VDIssueTracker.h"
#include "VDKeltodata/Tracker/VDKeltodata.h"

using platform::Ref;

VD_REGISTER_CLASS(VDCheckoutCommonViewController, VDViewController);

VDCheckoutCommonViewController::VDCheckoutCommonViewController()
    : loadingViewHandler_(std::make_shared<VDCheckoutCommonGenericLoadingViewHandler>()) {}

void VDCheckoutCommonViewController::viewDidLoad() {
  VDViewController::viewDidLoad();
  setAutomaticallyAdjustsScrollViewInsets(true);
}

void VDCheckoutCommonViewController::viewWillDisappear(bool animated) {
  VDViewController::viewWillDisappear(animated);
  if (snackbar_) snackbar_->removeFromSuperview();
}

std::optional<VDAnalyticsCustomDimensions> VDCheckoutCommonViewController::getCustomDimensions() {
  return manager_ ? manager_->customDimensions() : std::nullopt;
}

// --- Tracking -----------------------------------------------------------------------------------------------

void VDCheckoutCommonViewController::completeTrackBuilder(const Ref<VDKeltodataTrackBuilder>&) {
  createKeltodataTrackForKey(std::nullopt);
}

void VDCheckoutCommonViewController::createKeltodataTrackForKey(const std::optional<std::string>& key) {
  std::optional<std::string> trackKey = isNotEmpty(key) ? key : keltodataTrack();
  if (!isNotEmpty(trackKey)) return;  // no key: the builder keeps the base screen's path
  createKeltodataTrackWithPath(keltodataPathForKey(trackKey));
}

void VDCheckoutCommonViewController::createKeltodataTrackWithPath(const std::optional<std::string>& path) {
  refreshPageTrackStatus();
  if (auto builder = keltodataPageTrackBuilder()) builder->withPath(path);
}

void VDCheckoutCommonViewController::refreshPageTrackStatus() {
  auto builder = keltodataPageTrackBuilder();
  if (!builder) return;
  for (const auto& key : statusKeys_) builder->mTrack()->eventData.erase(key);
  statusKeys_.clear();
  auto status = manager_ ? manager_->keltodataStatus() : nullptr;
  if (!status) return;
  platform::json::Object dictionary = status->keltodataStatusDictionary();
  for (const auto& entry : dictionary) statusKeys_.emplace_back(entry.key());
  builder->withDictionary(dictionary);
}

void VDCheckoutCommonViewController::trackPageViewOnKeltodata() {
  // Only a screen with a key carries the status; it is the purchase as it is now, at each send.
  if (isNotEmpty(keltodataTrack())) refreshPageTrackStatus();
  VDViewController::trackPageViewOnKeltodata();
}

std::optional<std::string> VDCheckoutCommonViewController::keltodataPathForKey(const std::optional<std::string>& key) {
  std::string flow = manager_ ? manager_->workflowName() : std::string();
  std::string tableKey = flow + "_" + key.value_or("");
  auto path = VDCheckoutCommonKeltodataUtils::getTrackPathForKey(tableKey);
  if (!isNotEmpty(path)) {
    VDIssueTracker::logException(VDException{
        kVDCheckoutInvalidTrackExceptionName, "[CHO] Keltodata screen track is invalid for path " + tableKey, {}});
  }
  return path;
}

std::optional<std::string> VDCheckoutCommonViewController::eventTrackPath(const std::optional<std::string>& event,
                                                                          const std::optional<std::string>& category,
                                                                          const std::optional<std::string>& pathKey) {
  std::vector<std::string> parts;
  vd_addObject(parts, keltodataPathForKey(pathKey));
  vd_addObject(parts, category);
  vd_addObject(parts, event);
  std::string path;
  for (size_t i = 0; i < parts.size(); ++i) path += (i ? "/" : "") + parts[i];
  if (path.empty()) return std::nullopt;
  return path;
}

void VDCheckoutCommonViewController::sendTrackForEventCategoryPathKey(const std::optional<std::string>& event,
                                                                      const std::optional<std::string>& category,
                                                                      const std::optional<std::string>& pathKey) {
  if (auto path = eventTrackPath(event, category, pathKey)) VDKeltodata::trackEventWithPath(*path)->send();
}

// --- Loading ------------------------------------------------------------------------------------------------

void VDCheckoutCommonViewController::showLoadingView() {
  auto navigation = manager_ ? manager_->navigationController() : nullptr;
  loadingViewHandler_->showLoadingViewToParentView(navigation ? navigation->view() : nullptr);
}

void VDCheckoutCommonViewController::hideLoadingViewWithCloseBlock(std::function<void()> closeBlock) {
  loadingViewHandler_->hideLoadingViewWithCloseBlock(std::move(closeBlock));
}

// --- Navigation groups ----------------------------------------------------------------------------------------

void VDCheckoutCommonViewController::vd_setWhiteColorNavArrow() {
  if (auto navigation = navigationController()) navigation->navigationBar()->setTintColor(platform::Color::white());
}

void VDCheckoutCommonViewController::vd_setBlackNavArrow() {
  if (auto navigation = navigationController()) navigation->navigationBar()->setTintColor(platform::Color::black());
}

void VDCheckoutCommonViewController::vd_removeCurrentViewControllerFromNavigationController() {
  auto navigation = navigationController();
  if (!navigation) return;
  auto screens = navigation->viewControllers();
  auto me = self<platform::ViewController>();
  auto end = std::remove(screens.begin(), screens.end(), me);
  if (end == screens.end()) return;
  screens.erase(end, screens.end());
  navigation->setViewControllers(std::move(screens), false);
}
