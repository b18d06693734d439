#pragma once
// A container screen that hosts one child screen and gives it a collapsible header. The child supplies (all
// optional, through VDHeaderControllerDelegate) a header view, its own scroll view and a few numbers; the
// container puts the header at the top of the scrolling content, makes the system navigation bar transparent
// and shows its own bar background whose alpha follows the scrolling: invisible while the header shows, fading
// in between two thresholds as the header scrolls away. The child's title shows in the bar only while the bar
// is fully opaque. Mode 1 drops the header and keeps the bar opaque.
//
//   auto container = std::make_shared<VDHeaderController>(child);   // child: a screen adopting the delegate
//   navigation->pushViewController(container, true);
//
// The header's height is watched at every layout pass (a change of half a point or more moves the insets and
// keeps the content in place); childTitleDidChange() updates the title label after the child's title changed.
// The bar items and back button are set on the container's navigation item, which the navigation controller
// shows; the child's own bar items are copied onto it each time the container appears.

#include <optional>

#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "UI/Controls/Label.h"
#include "UI/Controls/ScrollView.h"
#include "UI/Views/LayoutConstraint.h"

class VDHeaderController;

enum VDHeaderControllerMode : int64_t { VDHeaderControllerModeHeader = 0, VDHeaderControllerModeBarOnly = 1 };

inline const std::string kVDHeaderControllerThresholdsMessage =
    "The minimum navigation bar visibility threshold is greater than the maximum. Resetting to default values.";

// Every method is optional: nothing (the default) means the child does not answer.
class VDHeaderControllerDelegate {
 public:
  virtual ~VDHeaderControllerDelegate() = default;
  virtual std::optional<double> parallaxEffectCoefficientInHeaderController(VDHeaderController&) {
    return std::nullopt;
  }
  virtual std::optional<bool> shouldScrollContentInHeaderController(VDHeaderController&) { return std::nullopt; }
  virtual platform::Ref<platform::ScrollView> scrollViewForHeaderController(VDHeaderController&) { return nullptr; }
  virtual platform::Ref<platform::View> headerForHeaderController(VDHeaderController&) { return nullptr; }
  // A vertical position inside the header (points) where the bar starts to appear / is fully opaque.
  virtual std::optional<double> headerControllerMinNavigationBarVisibilityThresholdForHeaderHeight(VDHeaderController&,
                                                                                                   double) {
    return std::nullopt;
  }
  virtual std::optional<double> headerControllerMaxNavigationBarVisibilityThresholdForHeaderHeight(VDHeaderController&,
                                                                                                   double) {
    return std::nullopt;
  }
};

class VDHeaderController : public platform::ViewController, public VDViewControllerOpaqueNavigationProtocol {
  VD_OBJECT(VDHeaderController)

 public:
  explicit VDHeaderController(platform::Ref<platform::ViewController> childViewController);
  ~VDHeaderController() override;

  const platform::Ref<platform::ViewController>& childViewController() const { return childViewController_; }
  platform::Ref<platform::View> childView() const { return childView_.lock(); }
  VDHeaderControllerMode mode() const { return mode_; }
  void setMode(int64_t mode);

  const platform::Ref<platform::View>& headerView() const { return headerView_; }
  double headerViewHeight() const { return headerViewHeight_; }
  const platform::Ref<platform::ScrollView>& scrollView() const { return scrollView_; }
  bool scrollViewProvided() const { return scrollViewProvided_; }
  const platform::Ref<platform::View>& scrollViewTopBackView() const { return scrollViewTopBackView_; }
  double scrollViewOriginalTopInset() const { return scrollViewOriginalTopInset_; }
  bool shouldScrollContent() const { return shouldScrollContent_; }
  double parallaxEffectCoefficient() const { return parallaxEffectCoefficient_; }
  double minNavigationBarVisibilityThreshold() const { return minThreshold_; }
  double maxNavigationBarVisibilityThreshold() const { return maxThreshold_; }
  bool isNavigationBarScrollDynamicVisibilityEnabled() const { return dynamicVisibility_; }
  void setNavigationBarScrollDynamicVisibilityEnabled(bool enabled) { dynamicVisibility_ = enabled; }
  const platform::Ref<platform::Label>& navigationBarLabel() const { return navigationBarLabel_; }
  bool isObserving() const { return observerId_ != 0; }
  std::optional<platform::Color> navigationBarBackgroundColor();
  void setNavigationBarBackgroundColor(std::optional<platform::Color> color);
  platform::Color navigationBarTitleColor();
  void setNavigationBarTitleColor(const platform::Color& color);

  // The container's own bar background and status-bar background, and their height constraints.
  const platform::Ref<platform::View>& navigationBar();
  const platform::Ref<platform::LayoutConstraint>& navigationBarHeightConstraint();
  const platform::Ref<platform::View>& statusBarAlphaBackgroundView();
  const platform::Ref<platform::LayoutConstraint>& statusBarHeightConstraint();

  // Always NO: the container's bar is its own; setting it changes nothing.
  bool hasOpaqueNavigationBar() override { return false; }
  void setHasOpaqueNavigationBar(bool) override {}

  void childTitleDidChange();
  void headerBoundsDidChange();

  void viewDidLayoutSubviews() override;
  // The container forwards the appearance calls to its child itself.
  std::vector<platform::Ref<platform::ViewController>> childrenForAppearance() const override;

 protected:
  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidDisappear(bool animated) override;

 private:
  VDHeaderControllerDelegate* childDelegate() const;
  void askChildForConfiguration();
  double measureHeader() const;
  double convertThreshold(double value) const;
  void setUpScrollView();
  void addContent();
  void setUpSystemNavigationBar();
  void setUpStatusBarBackground();
  void updateInsets();
  void updateHeaderContainer();
  void remakeTopBackView();
  double scrollDrivenAlpha() const;
  bool canReachMaxThreshold() const;
  void contentOffsetChanged();
  void updateTitleLabel();
  void syncNavigationItem();
  void startObserving();
  void stopObserving();
  double navigationBarFrameHeight() const;

  platform::Ref<platform::ViewController> childViewController_;
  platform::Weak<platform::View> childView_;
  VDHeaderControllerMode mode_ = VDHeaderControllerModeHeader;
  platform::Ref<platform::View> headerView_;
  double headerViewHeight_ = 0;
  platform::Ref<platform::ScrollView> scrollView_;
  bool scrollViewProvided_ = false;
  platform::Ref<platform::View> scrollViewTopBackView_;
  platform::Ref<platform::View> headerContainer_;
  double scrollViewOriginalTopInset_ = 0;
  bool shouldScrollContent_ = false;
  double parallaxEffectCoefficient_ = 0;
  double minThreshold_ = 0;
  double maxThreshold_ = 1;
  bool dynamicVisibility_ = true;
  platform::Ref<platform::Label> navigationBarLabel_;
  platform::ObserverId observerId_ = 0;
  platform::Ref<platform::View> navigationBar_;
  platform::Ref<platform::LayoutConstraint> navigationBarHeightConstraint_;
  platform::Ref<platform::View> statusBarAlphaBackgroundView_;
  platform::Ref<platform::LayoutConstraint> statusBarHeightConstraint_;
};

// The nearest VDHeaderController among the screen's ancestors (the screen itself is not tested), or nothing.
platform::Ref<VDHeaderController> vd_headerController(const platform::ViewController& screen);
