#pragma once
// The item's reviews, the screen of the route "item/:itemId/reviews": three reviews lists (all, positive,
// negative) under a row of tabs. The "all" list loads when the screen opens; a list loads its first page when
// its tab is first selected. The lists share this screen as their principal controller, so a vote in one
// reaches the two others. Main loop.

#include <array>
#include <optional>
#include <string>

#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "UI/Controls/SegmentedControl.h"
#include "VDVIP/Screen/Reviews/VDVIPReviewsViewController.h"

class VDVIPTabReviewsViewController : public VDViewController {
  VD_OBJECT(VDVIPTabReviewsViewController)
 public:
  VDVIPTabReviewsViewController() = default;
  void initWithDictionary(const platform::json::Object& parameters) override;

  // moveToTab: shows the tab's list and tells every list which tab is selected.
  void moveToTab(int index);
  int selectedTab() const { return selectedTab_; }

  const platform::Ref<VDVIPReviewsViewController>& reviewControllerAll() const { return lists_[0]; }
  const platform::Ref<VDVIPReviewsViewController>& reviewControllerPositive() const { return lists_[1]; }
  const platform::Ref<VDVIPReviewsViewController>& reviewControllerNegative() const { return lists_[2]; }
  const std::optional<std::string>& vertical() const { return vertical_; }
  const platform::Ref<platform::SegmentedControl>& tabs() const { return tabs_; }

 protected:
  void viewDidLoad() override;

 private:
  void setControllerTitle();
  void setControllers();

  platform::json::Object dictionaryReceived_;
  std::optional<std::string> vertical_;
  std::array<platform::Ref<VDVIPReviewsViewController>, 3> lists_;
  platform::Ref<platform::SegmentedControl> tabs_;
  int selectedTab_ = 0;
};
