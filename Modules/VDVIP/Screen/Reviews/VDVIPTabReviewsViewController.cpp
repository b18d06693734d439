#include "VDVIP/Screen/Reviews/VDVIPTabReviewsViewController.h"

#include "Foundation/Text/Text.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDVIP/Utils/VDVIPUtils.h"

using platform::Ref;

VD_REGISTER_CLASS(VDVIPTabReviewsViewController, VDViewController);

namespace {

constexpr double kTabsHeight = 44;
const char* const kTabTitles[] = {"VDVIP_reviews_title_tabcomponent_all", "VDVIP_reviews_title_tabcomponent_positive",
                                  "VDVIP_reviews_title_tabcomponent_negative"};

}  // namespace

void VDVIPTabReviewsViewController::initWithDictionary(const platform::json::Object& parameters) {
  VDViewController::initWithDictionary(parameters);
  dictionaryReceived_ = parameters;
  vertical_ = vd_stringForKey(vd_dictionaryForKey(parameters, "query"), "vertical");
}

void VDVIPTabReviewsViewController::viewDidLoad() {
  VDViewController::viewDidLoad();
  setScreenName("/VIP/ITEM/REVIEWS/");
  setControllerTitle();
  setControllers();
  lists_[0]->loadFirstPage();
}

void VDVIPTabReviewsViewController::setControllerTitle() {
  const std::string vertical = vertical_.value_or("");
  const char* key = platform::text::equalsIgnoringCase(vertical, "SRV")   ? "VDVIP_reviews_title_controller_service"
                    : platform::text::equalsIgnoringCase(vertical, "MOT") ? "VDVIP_reviews_title_controller_motor"
                                                                          : "VDVIP_reviews_title_controller_core";
  setTitle(VDVIPUtils::vipLocalizedString(key));
}

void VDVIPTabReviewsViewController::setControllers() {
  const auto bounds = view()->bounds();
  tabs_ = std::make_shared<platform::SegmentedControl>();
  tabs_->setAccessibilityIdentifier("reviewsTabs");
  tabs_->setFrame({{0, 0}, {bounds.size.width, kTabsHeight}});
  view()->addSubview(tabs_);
  for (int filter = 0; filter < 3; ++filter) {
    auto list = std::make_shared<VDVIPReviewsViewController>();
    list->initWithDictionary(dictionaryReceived_);
    list->serviceType = filter;
    list->vertical = vertical_;
    list->principalController = self<VDVIPTabReviewsViewController>();
    addChildViewController(list);
    list->view()->setFrame({{0, kTabsHeight}, {bounds.size.width, bounds.size.height - kTabsHeight}});
    list->view()->setHidden(filter != 0);
    view()->addSubview(list->view());
    tabs_->insertSegment(VDVIPUtils::vipLocalizedString(kTabTitles[filter]), filter);
    lists_[filter] = list;
  }
  tabs_->setSelectedSegmentIndex(0);
  platform::Weak<VDVIPTabReviewsViewController> weak = weakSelf<VDVIPTabReviewsViewController>();
  tabs_->addAction(platform::ControlEvent::ValueChanged, [weak](platform::Control& control) {
    auto self = weak.lock();
    auto* tabs = dynamic_cast<platform::SegmentedControl*>(&control);
    if (self && tabs) self->moveToTab(tabs->selectedSegmentIndex());
  });
}

void VDVIPTabReviewsViewController::moveToTab(int index) {
  if (index < 0 || index >= static_cast<int>(lists_.size())) return;
  selectedTab_ = index;
  tabs_->setSelectedSegmentIndex(index);
  for (size_t i = 0; i < lists_.size(); ++i) lists_[i]->view()->setHidden(static_cast<int>(i) != index);
  for (const auto& list : lists_) list->userDidSelectTabWithIndex(index);
}
