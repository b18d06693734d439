#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"

#include <algorithm>
#include <cstdio>

#include "KeltoSDK/LibraryComponents/IssueTracker/VDTrackingModuleMapping.h"
#include "KeltoSDK/LibraryComponents/NSBundle/VDSDKBundle.h"
#include "KeltoSDK/LibraryComponents/Navigation/VDItemListNavigationControllerDelegate.h"
#include "KeltoSDK/LibraryComponents/Tracking/VDTrackingHelper.h"
#include "UI/Application/Application.h"
#include "UI/Application/DeviceSettings.h"
#include "VDCommons/IssueTracker/VDIssueTracker.h"
#include "VDCommons/Routing/VDScreenRouting.h"
#include "VDKeltodata/Tracker/VDKeltodata.h"
#include "VDPlace/Place/VDPlace.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDUI/Extensions/VDFontExtensions.h"

using platform::Rect;
using platform::Ref;
using platform::ViewController;

VD_REGISTER_CLASS(VDViewController, ViewController);

namespace {

// The base screen that began leaving its navigation stack last, until the arriving screen has appeared:
// the from-screen of a pop, as the arriving screen sees it.
platform::Weak<VDViewController>& lastLeavingScreen() {
  static platform::Weak<VDViewController> leaving;
  return leaving;
}

// The screen of `navigation`'s stack that is `screen` or holds it.
Ref<ViewController> stackEntryOf(const Ref<ViewController>& screen, const platform::NavigationController& navigation) {
  for (auto s = screen; s; s = s->parent()) {
    if (s->parent().get() == &navigation) return s;
  }
  return nullptr;
}

}  // namespace

struct VDViewController::BarTransition {
  bool disappearing = false;
  bool forward = false;
  Ref<platform::View> background;
  double width = 0;
  double height = 0;
  Ref<ViewController> from;
  Ref<ViewController> to;
};

VDViewController::VDViewController() = default;
VDViewController::~VDViewController() = default;

void VDViewController::ensureCreated() {
  if (created_ || creating_) return;
  creating_ = true;
  automaticallyAdjustsScrollViewInsets_ = false;
  hasOpaqueNavigationBar_ = wantsOpaqueNavigationBar();
  keltodataPageTrackBuilder_ = VDKeltodata::trackViewWithPath(screenName());
  created_ = true;
  setNavigationBarColor(vd_navigationBarColor());
  setNavigationBarTintColor(vd_textNavigationBarColor());
  creating_ = false;
}

void VDViewController::initWithDictionary(const platform::json::Object&) { ensureCreated(); }

std::string VDViewController::screenName() { return screenName_ ? *screenName_ : className(); }

bool VDViewController::hasOpaqueNavigationBar() {
  ensureCreated();
  return hasOpaqueNavigationBar_;
}

void VDViewController::setHasOpaqueNavigationBar(bool opaque) {
  ensureCreated();
  hasOpaqueNavigationBar_ = opaque;
}

Ref<VDKeltodataTrackBuilder> VDViewController::keltodataPageTrackBuilder() {
  ensureCreated();
  return keltodataPageTrackBuilder_;
}

void VDViewController::setKeltodataPageTrackBuilder(Ref<VDKeltodataTrackBuilder> builder) {
  ensureCreated();
  keltodataPageTrackBuilder_ = std::move(builder);
}

const platform::Color& VDViewController::navigationBarColor() {
  ensureCreated();
  return navigationBarColor_;
}

void VDViewController::setNavigationBarColor(const platform::Color& color) {
  ensureCreated();
  navigationBarColor_ = color;
  handleOpaqueNavigationBar(false);
}

const std::optional<platform::Color>& VDViewController::navigationBarTintColor() {
  ensureCreated();
  return navigationBarTintColor_;
}

void VDViewController::setNavigationBarTintColor(std::optional<platform::Color> color) {
  ensureCreated();
  navigationBarTintColor_ = color;
  setUpNavigationBar();
}

// --- Tracking ------------------------------------------------------------------------------------------------

void VDViewController::completeTrackBuilder(const Ref<VDKeltodataTrackBuilder>&) {
  std::string path = screenName();
  // The path must hold two slashes with anything between them ("/.*/"); otherwise it is filed under /unknown/.
  auto first = path.find('/');
  bool hasTwoSlashes = first != std::string::npos && path.find('/', first + 1) != std::string::npos &&
                       path.find('\n', first) >= path.find('/', first + 1);
  if (!hasTwoSlashes) path = "/unknown/" + path;
  if (auto builder = keltodataPageTrackBuilder()) builder->withPath(path);
}

void VDViewController::trackPageViewOnGA() {
  VDTrackingHelper::trackPageOnGAWithScreenNameAndCustomDimensions(screenName(), getCustomDimensions());
}

void VDViewController::trackPageViewOnKeltodata() {
  auto builder = keltodataPageTrackBuilder();
  if (!builder) return;
  uint64_t mode = getKeltodataTrackMode();
  builder->withApplicationContext(contextName());
  builder->changeTrackMode(mode);
  if (mode != 1) builder->send();  // a deferred screen sends its track itself later
}

std::string VDViewController::contextName() { return VDTrackingModuleMapping::getModuleFromClassName(className()); }

void VDViewController::setContextOnIssueTracker() {
  VDIssueTracker::leaveBreadcrumb(className());
  VDIssueTracker::setTrackingModule(contextName());
}

// --- Life cycle ----------------------------------------------------------------------------------------------

void VDViewController::viewDidLoad() {
  ensureCreated();
  setUpNavigationBar();
  // The next screen's back button shows the arrow only.
  navigationItem()->setBackBarButtonItem(platform::BarButtonItem::withTitle("", platform::BarButtonStyle::Plain));
  completeTrackBuilder(keltodataPageTrackBuilder());
}

void VDViewController::viewWillAppear(bool animated) {
  appearanceAnimated_ = animated;
  handleOpaqueNavigationBar(false);
  appearanceAnimated_.reset();
  setUpNavigationBar();
}

void VDViewController::viewDidAppear(bool) {
  if (shouldTrackPageView()) trackPageViewOnGA();
  if (shouldKeltodataTrackPageView()) trackPageViewOnKeltodata();
  setContextOnIssueTracker();
  if (auto nav = navigationController()) {
    if (isMovingToParent() || !hasAppeared_) {
      parentNavigationControllerDelegate_ = nav->delegate();
    } else {
      nav->setDelegate(parentNavigationControllerDelegate_);
    }
  }
  hasAppeared_ = true;
  lastLeavingScreen().reset();
}

void VDViewController::viewWillDisappear(bool animated) {
  appearanceAnimated_ = animated;
  lastLeavingScreen() = weakSelf<VDViewController>();
  handleOpaqueNavigationBar(true);
  appearanceAnimated_.reset();
}

void VDViewController::viewDidDisappear(bool) {}

// --- Navigation bar --------------------------------------------------------------------------------------------

void VDViewController::setUpNavigationBar() {
  auto nav = navigationController();
  if (!nav) return;
  auto bar = nav->navigationBar();
  bar->setHidesShadow(true);
  bar->setTranslucent(true);
  bar->setTintColor(navigationBarTintColor_);
  bar->setTitleFont(vd_lightSystemFontOfSize(18));
  if (navigationBarTintColor_) bar->setTitleColor(navigationBarTintColor_);
}

void VDViewController::shortenBackButtonWithTitle(const std::string& title) {
  auto item = platform::BarButtonItem::withTitle(title, platform::BarButtonStyle::Plain);
  item->setTintColor(vd_textNavigationBarColor());
  navigationItem()->setBackBarButtonItem(item);
  backButtonFont_ = vd_lightSystemFontOfSize(16);
}

bool VDViewController::hasParentAlreadyHandlingOpaqueNavigationBar() {
  for (auto p = parent(); p; p = p->parent()) {
    if (p->isKindOf("VDViewController")) return true;
    if (std::dynamic_pointer_cast<platform::NavigationController>(p)) return false;
  }
  return false;
}

bool VDViewController::controllerHasOpaqueNavigationBar(const Ref<ViewController>& controller) {
  if (auto* opaque = dynamic_cast<VDViewControllerOpaqueNavigationProtocol*>(controller.get())) {
    return opaque->hasOpaqueNavigationBar();
  }
  return true;
}

Ref<platform::View> VDViewController::navigationBarBackgroundView() {
  auto nav = navigationController();
  if (!nav) return nullptr;
  return nav->navigationBar()->viewWithTag(kVDNavigationBarBackgroundViewTag);
}

bool VDViewController::navigationBarColorChanged() {
  auto background = navigationBarBackgroundView();
  return !background || background->backgroundColor() != std::optional<platform::Color>(navigationBarColor());
}

void VDViewController::handleOpaqueNavigationBar(bool disappearing) {
  ensureCreated();
  if (hasOpaqueNavigationBar_) edgesForExtendedLayout_ = kVDRectEdgeAllButTop;
  if (hasParentAlreadyHandlingOpaqueNavigationBar()) return;

  auto nav = navigationController();
  Ref<platform::NavigationBar> bar = nav ? nav->navigationBar() : nullptr;
  double w = bar ? bar->frame().width() : 0;
  double h = (bar ? bar->frame().height() : 0) + platform::Application::statusBarHeight();
  auto background = navigationBarBackgroundView();
  if (!background) {
    background = std::make_shared<platform::View>(Rect(hasOpaqueNavigationBar_ ? 0 : w, 0, w, h));
    if (bar) {  // without a bar the view is dropped
      Ref<platform::View> host = bar->subviews().empty() ? Ref<platform::View>(bar) : bar->subviews().front();
      host->setClipsToBounds(true);
      host->addSubview(background);
      host->sendSubviewToBack(background);
    }
  }
  background->setBackgroundColor(navigationBarColor_);
  background->setTag(kVDNavigationBarBackgroundViewTag);

  BarTransition transition;
  transition.disappearing = disappearing;
  transition.forward = disappearing ? !isMovingFromParent() : isMovingToParent();
  transition.background = background;
  transition.width = w;
  transition.height = h;

  // An animated appearance call inside a navigation stack is a transition the bar background follows.
  if (nav && appearanceAnimated_.value_or(false)) {
    auto entry = stackEntryOf(self<ViewController>(), *nav);
    const auto& stack = nav->viewControllers();
    bool inStack = entry && std::find(stack.begin(), stack.end(), entry) != stack.end();
    if (disappearing && inStack && nav->topViewController() == entry) {
      coveredInPlace_ = true;  // a modal presentation covers the screen: the bar stays
      return;
    }
    if (!disappearing && coveredInPlace_) {
      coveredInPlace_ = false;  // the modal screen went away
      return;
    }
    if (disappearing) {
      transition.from = entry ? entry : self<ViewController>();
      transition.to = nav->topViewController();
    } else {
      transition.to = entry ? entry : self<ViewController>();
      if (isMovingToParent()) {
        auto it = std::find(stack.begin(), stack.end(), transition.to);
        if (it != stack.end() && it != stack.begin()) transition.from = *(it - 1);
      } else if (auto leaving = lastLeavingScreen().lock(); leaving && leaving.get() != this) {
        transition.from = leaving;
      }
    }
    runTransitionStep(transition);
    return;
  }
  if (!disappearing) coveredInPlace_ = false;
  background->setFrame(Rect(hasOpaqueNavigationBar_ ? 0 : -w, 0, w, h));
}

bool VDViewController::isNewSystem() const {
  int major = 0, minor = 0;
  std::sscanf(platform::DeviceSettings::shared()->systemVersion.c_str(), "%d.%d", &major, &minor);
  return major > 11 || (major == 11 && minor >= 0);
}

void VDViewController::runTransitionStep(const BarTransition& t) {
  bool newSystem = isNewSystem();
  auto titleView = navigationItem()->titleView();
  if (t.disappearing && t.to && t.to->isKindOf("VDViewController")) {
    if (newSystem && titleView) titleView->setAlpha(0);
    return;  // the arriving base screen moves the bar
  }
  if (newSystem && titleView) titleView->setAlpha(1);
  bool fromOpaque = controllerHasOpaqueNavigationBar(t.from);
  bool toOpaque = controllerHasOpaqueNavigationBar(t.to);
  double w = t.width, h = t.height;
  if (fromOpaque != toOpaque) {
    double start = toOpaque ? (t.forward ? w : -w) : 0;
    double end = toOpaque ? 0 : (t.forward ? -w : w);
    t.background->setFrame(Rect(start, 0, w, h));
    auto background = t.background;
    background->animate(kVDNavigationBarSlideDuration,
                        [background, end, w, h] { background->setFrame(Rect(end, 0, w, h)); });
    return;
  }
  t.background->setFrame(Rect(hasOpaqueNavigationBar_ ? 0 : -w, 0, w, h));
}

// --- Navigation by URL ----------------------------------------------------------------------------------------

void VDViewController::pushViewControllerForURL(const platform::Url& url) {
  vd_pushViewControllerForURL(self<ViewController>(), url);
}

void VDViewController::pushViewControllerForURLAnimated(const platform::Url& url, bool animated) {
  vd_pushViewControllerForURLAnimated(self<ViewController>(), url, animated);
}

void VDViewController::pushViewControllerForURLWithAnimationType(const platform::Url& url, int64_t animationType) {
  if (animationType == 0) {
    if (auto nav = navigationController()) {
      myNavigationControllerDelegate_ =
          VDNavigationControllerDelegate::create<VDItemListNavigationControllerDelegate>(nav);
    }
  }
  pushViewControllerForURLAnimated(url, true);
}

void VDViewController::presentViewControllerForURLAnimatedCompletion(const platform::Url& url, bool animated,
                                                                     std::function<void()> completion) {
  vd_presentViewControllerForURLAnimatedCompletion(self<ViewController>(), url, animated, std::move(completion));
}

void VDViewController::notifyDidPushViewControllerForURL(const platform::Url& url) {
  VDPlace::sharedInstance()->didShowViewControllerWithDeepLinkURL(url);
}
