#pragma once
// The base of most screens. A subclass gets, with no code of its own:
//   - creation from a routing dictionary (initWithDictionary), so the route registry can make it by URL;
//   - on every appearance an analytics page view (VDTrackingHelper) and a first-party page track (the same
//     builder, made at creation for screenName(), sent again each time unless the track mode is deferred);
//   - an issue-tracker breadcrumb and tracking module;
//   - the navigation bar's look (no shadow, tint and title colours, light title font, a back button without
//     text) and a coloured background view inside the bar (tag kVDNavigationBarBackgroundViewTag, one per
//     bar) that slides in and out with pushes and pops between screens that want an opaque bar and screens
//     that do not;
//   - pushing and presenting the screen of a "kelto" URL, with the item-list zoom for animation type 0;
//   - portrait-only rotation.
// Subclasses tune it through the hooks below. The creation steps run on first use of the screen (its view,
// its page track, its bar state), after the subclass is complete, so overridden hooks answer there.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Foundation/Errors/Error.h"
#include "Foundation/Url/Url.h"
#include "KeltoSDK/LibraryComponents/Routing/VDKeltodataPageTrackable.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Screens/ViewController.h"
#include "UI/Views/Font.h"
#include "VDAnalytics/Facade/VDAnalyticsFacade.h"
#include "VDCommons/Routing/VDCommonRouteViewControllerProtocol.h"
#include "VDKeltodata/Tracks/VDKeltodataTrackBuilder.h"

class VDGenericErrorViewProtocol;

inline constexpr int kVDNavigationBarBackgroundViewTag = 569242;
// How long the bar background slides alongside an animated push or pop.
inline constexpr platform::TimeInterval kVDNavigationBarSlideDuration = 0.35;
// Edge masks of edgesForExtendedLayout.
inline constexpr unsigned kVDRectEdgeAll = 15;
inline constexpr unsigned kVDRectEdgeAllButTop = 14;
// Orientation masks.
inline constexpr unsigned kVDInterfaceOrientationMaskPortraitBoth = 6;

// What a screen tells the base screens around it about the bar background (also the header controller's).
class VDViewControllerOpaqueNavigationProtocol {
 public:
  virtual ~VDViewControllerOpaqueNavigationProtocol() = default;
  virtual bool hasOpaqueNavigationBar() = 0;
  virtual void setHasOpaqueNavigationBar(bool opaque) = 0;
};

class VDViewController : public platform::ViewController,
                         public VDCommonRouteViewControllerProtocol,
                         public VDCommonRouteViewControllerNotificationsProtocol,
                         public VDViewControllerOpaqueNavigationProtocol,
                         public VDKeltodataPageTrackable {
  VD_OBJECT(VDViewController)

 public:
  VDViewController();
  ~VDViewController() override;

  // The base ignores the parameters; subclasses that take some read them and call the base.
  void initWithDictionary(const platform::json::Object& parameters) override;

  // --- Hooks -------------------------------------------------------------------------------------------
  virtual bool wantsOpaqueNavigationBar() { return true; }
  // The stored name, else the class name.
  virtual std::string screenName();
  void setScreenName(std::optional<std::string> name) { screenName_ = std::move(name); }
  virtual std::optional<VDAnalyticsCustomDimensions> getCustomDimensions() { return std::nullopt; }
  virtual bool shouldTrackPageView() { return true; }
  virtual bool shouldKeltodataTrackPageView() { return shouldTrackPageView(); }
  virtual uint64_t getKeltodataTrackMode() { return 0; }
  // Sets the page track's path: screenName(), filed under "/unknown/" unless it has two slashes.
  virtual void completeTrackBuilder(const platform::Ref<VDKeltodataTrackBuilder>& builder);
  virtual int64_t vdVertical() { return 5; }
  virtual void setUpNavigationBar();
  virtual void trackPageViewOnGA();
  virtual void trackPageViewOnKeltodata();
  virtual bool shouldAutorotate() { return true; }
  virtual unsigned supportedInterfaceOrientations() { return kVDInterfaceOrientationMaskPortraitBoth; }

  // --- State ---------------------------------------------------------------------------------------------
  bool hasOpaqueNavigationBar() override;
  void setHasOpaqueNavigationBar(bool opaque) override;
  platform::Ref<VDKeltodataTrackBuilder> keltodataPageTrackBuilder() override;
  void setKeltodataPageTrackBuilder(platform::Ref<VDKeltodataTrackBuilder> builder);
  const platform::Color& navigationBarColor();
  // Stores the colour and recolours the bar background at once.
  void setNavigationBarColor(const platform::Color& color);
  const std::optional<platform::Color>& navigationBarTintColor();
  void setNavigationBarTintColor(std::optional<platform::Color> color);
  platform::Ref<platform::NavigationControllerDelegate> parentNavigationControllerDelegate() const {
    return parentNavigationControllerDelegate_.lock();
  }
  const platform::Ref<platform::Object>& myNavigationControllerDelegate() const {
    return myNavigationControllerDelegate_;
  }
  unsigned edgesForExtendedLayout() const { return edgesForExtendedLayout_; }
  bool automaticallyAdjustsScrollViewInsets() const { return automaticallyAdjustsScrollViewInsets_; }
  void setAutomaticallyAdjustsScrollViewInsets(bool adjusts) { automaticallyAdjustsScrollViewInsets_ = adjusts; }
  // The title font of the back button that shortenBackButtonWithTitle made (the bar item keeps no font).
  const std::optional<platform::Font>& backButtonFont() const { return backButtonFont_; }

  // --- Operations ------------------------------------------------------------------------------------------
  // The tracking module of the screen's class.
  std::string contextName();
  void setContextOnIssueTracker();
  // The back button the next pushed screen shows: this title, the kit's text colour and light font 16.
  void shortenBackButtonWithTitle(const std::string& title);
  // Places and colours the bar background; `disappearing` tells a leaving screen from an arriving one.
  void handleOpaqueNavigationBar(bool disappearing);
  // An enclosing base screen (before any navigation controller) handles the bar.
  bool hasParentAlreadyHandlingOpaqueNavigationBar();
  // A screen that does not adopt the opaque-bar protocol counts as opaque.
  static bool controllerHasOpaqueNavigationBar(const platform::Ref<platform::ViewController>& controller);
  platform::Ref<platform::View> navigationBarBackgroundView();
  bool navigationBarColorChanged();

  // --- Navigation by URL --------------------------------------------------------------------------------------
  void pushViewControllerForURL(const platform::Url& url);
  void pushViewControllerForURLAnimated(const platform::Url& url, bool animated);
  // Type 0 first makes the item-list zoom delegate the navigation controller's delegate (kept in
  // myNavigationControllerDelegate); every type then pushes animated.
  void pushViewControllerForURLWithAnimationType(const platform::Url& url, int64_t animationType);
  void presentViewControllerForURLAnimatedCompletion(const platform::Url& url, bool animated,
                                                     std::function<void()> completion = {});
  void notifyDidPushViewControllerForURL(const platform::Url& url) override;

  // --- Generic errors (over the UI kit's snack-bar presentation) ----------------------------------------------
  void vd_presentGenericErrorAnimated(const platform::Ref<platform::View>& errorView, bool animated);
  void vd_dismissGenericErrorAnimated(const platform::Ref<platform::View>& errorView, bool animated);
  void vd_dismissAllGenericErrors();

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidDisappear(bool animated) override;

 private:
  struct BarTransition;
  void ensureCreated();
  void runTransitionStep(const BarTransition& transition);
  bool isNewSystem() const;

  bool created_ = false;
  bool creating_ = false;
  bool hasOpaqueNavigationBar_ = true;
  platform::Ref<VDKeltodataTrackBuilder> keltodataPageTrackBuilder_;
  std::optional<std::string> screenName_;
  platform::Color navigationBarColor_;
  std::optional<platform::Color> navigationBarTintColor_;
  platform::Weak<platform::NavigationControllerDelegate> parentNavigationControllerDelegate_;
  platform::Ref<platform::Object> myNavigationControllerDelegate_;
  unsigned edgesForExtendedLayout_ = kVDRectEdgeAll;
  bool automaticallyAdjustsScrollViewInsets_ = true;
  // The appearance call in progress: its animation flag, and whether a modal covers the screen.
  std::optional<bool> appearanceAnimated_;
  bool coveredInPlace_ = false;
  bool hasAppeared_ = false;
  std::optional<platform::Font> backButtonFont_;
};
