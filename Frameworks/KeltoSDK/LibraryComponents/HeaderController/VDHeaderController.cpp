#include "KeltoSDK/LibraryComponents/HeaderController/VDHeaderController.h"

#include <algorithm>
#include <cmath>

#include "Foundation/Errors/Log.h"
#include "UI/Application/Application.h"
#include "UI/Views/Retained.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDUI/Extensions/VDLabelExtensions.h"

using platform::Rect;
using platform::Ref;
using platform::View;

VD_REGISTER_ABSTRACT_CLASS(VDHeaderController, ViewController);

namespace {

constexpr double kTopBackViewHeight = 1000;
constexpr double kTitleFadeDuration = 0.3;
constexpr int kNavigationBarLabelStyle = 11;

// Clamped to [0, 1]: first lowered to 1, then raised to 0; not a number gives 0.
double clampLowerFirst(double value) {
  if (std::isnan(value)) return 0;
  return std::max(std::min(value, 1.0), 0.0);
}

// The header's clipping container: it looks at the header's height at every layout pass.
class HeaderHostView : public View {
 public:
  std::function<void()> onLayout;
  void layoutSubviews() override {
    if (onLayout) onLayout();
    setNeedsLayout();
  }
};

}  // namespace

VDHeaderController::VDHeaderController(Ref<platform::ViewController> childViewController)
    : childViewController_(std::move(childViewController)) {}

VDHeaderController::~VDHeaderController() {
  if (scrollView_ && observerId_) scrollView_->removeContentOffsetObserver(observerId_);
}

VDHeaderControllerDelegate* VDHeaderController::childDelegate() const {
  return dynamic_cast<VDHeaderControllerDelegate*>(childViewController_.get());
}

void VDHeaderController::loadView() {
  auto root = std::make_shared<View>(platform::kDefaultScreenBounds);
  setView(root);
  double width = root->bounds().width();
  statusBarAlphaBackgroundView_ = std::make_shared<View>(Rect(0, 0, width, platform::kStatusBarHeight));
  statusBarAlphaBackgroundView_->setAutoresizingMask(platform::Autoresizing::kFlexibleWidth);
  statusBarAlphaBackgroundView_->setBackgroundColor(platform::Color::white());
  statusBarHeightConstraint_ = platform::LayoutConstraint::makeConstant(
      statusBarAlphaBackgroundView_, platform::LayoutAttribute::Height, platform::kStatusBarHeight);
  statusBarAlphaBackgroundView_->addConstraint(statusBarHeightConstraint_);
  double barHeight = platform::NavigationBar::kHeight + platform::kStatusBarHeight;
  navigationBar_ = std::make_shared<View>(Rect(0, 0, width, barHeight));
  navigationBar_->setAutoresizingMask(platform::Autoresizing::kFlexibleWidth);
  navigationBar_->setBackgroundColor(platform::Color::white());
  navigationBar_->setAccessibilityIdentifier("header_controller_navigation_bar");
  navigationBarHeightConstraint_ =
      platform::LayoutConstraint::makeConstant(navigationBar_, platform::LayoutAttribute::Height, barHeight);
  navigationBar_->addConstraint(navigationBarHeightConstraint_);
  root->addSubview(statusBarAlphaBackgroundView_);
  root->addSubview(navigationBar_);
}

const Ref<View>& VDHeaderController::navigationBar() {
  loadViewIfNeeded();
  return navigationBar_;
}
const Ref<platform::LayoutConstraint>& VDHeaderController::navigationBarHeightConstraint() {
  loadViewIfNeeded();
  return navigationBarHeightConstraint_;
}
const Ref<View>& VDHeaderController::statusBarAlphaBackgroundView() {
  loadViewIfNeeded();
  return statusBarAlphaBackgroundView_;
}
const Ref<platform::LayoutConstraint>& VDHeaderController::statusBarHeightConstraint() {
  loadViewIfNeeded();
  return statusBarHeightConstraint_;
}

std::optional<platform::Color> VDHeaderController::navigationBarBackgroundColor() {
  return navigationBar()->backgroundColor();
}
void VDHeaderController::setNavigationBarBackgroundColor(std::optional<platform::Color> color) {
  navigationBar()->setBackgroundColor(color);
}
platform::Color VDHeaderController::navigationBarTitleColor() {
  loadViewIfNeeded();
  return navigationBarLabel_ ? navigationBarLabel_->textColor() : vd_kelto_black();
}
void VDHeaderController::setNavigationBarTitleColor(const platform::Color& color) {
  loadViewIfNeeded();
  if (navigationBarLabel_) navigationBarLabel_->setTextColor(color);
}

double VDHeaderController::navigationBarFrameHeight() const {
  return navigationBar_ ? navigationBar_->frame().height() : 0;
}

void VDHeaderController::viewDidLoad() {
  navigationBar_->setAlpha(0);
  addChildViewController(childViewController_);
  auto child = childViewController_->view();
  childView_ = child;
  view()->setBackgroundColor(child->backgroundColor());
  askChildForConfiguration();
  setMode(VDHeaderControllerModeHeader);
  setUpScrollView();
  addContent();
  setUpSystemNavigationBar();
  setUpStatusBarBackground();
}

double VDHeaderController::measureHeader() const {
  double width = viewIfLoaded() ? viewIfLoaded()->bounds().width() : platform::kDefaultScreenBounds.width();
  return headerView_->sizeThatFits(platform::Size{width, platform::kUnlimited}).height;
}

double VDHeaderController::convertThreshold(double value) const {
  double b = navigationBarHeightConstraint_->constant();
  double threshold = (value - b) / (headerViewHeight_ - b);
  if (std::isnan(threshold)) return 0;
  return std::min(std::max(threshold, 0.0), 1.0);
}

void VDHeaderController::askChildForConfiguration() {
  auto* delegate = childDelegate();
  if (!delegate) return;
  if (auto coefficient = delegate->parallaxEffectCoefficientInHeaderController(*this)) {
    parallaxEffectCoefficient_ = *coefficient;
  }
  if (auto scrolls = delegate->shouldScrollContentInHeaderController(*this)) shouldScrollContent_ = *scrolls;
  headerView_ = delegate->headerForHeaderController(*this);
  if (headerView_) headerViewHeight_ = measureHeader();
  if (auto v = delegate->headerControllerMinNavigationBarVisibilityThresholdForHeaderHeight(*this, headerViewHeight_)) {
    minThreshold_ = convertThreshold(*v);
  }
  if (auto v = delegate->headerControllerMaxNavigationBarVisibilityThresholdForHeaderHeight(*this, headerViewHeight_)) {
    maxThreshold_ = convertThreshold(*v);
  }
  if (minThreshold_ > maxThreshold_) {
    platform::log::warning("VDHeaderController", kVDHeaderControllerThresholdsMessage);
    minThreshold_ = 0;
    maxThreshold_ = 1;
  }
}

void VDHeaderController::setMode(int64_t mode) {
  loadViewIfNeeded();
  if (headerViewHeight_ == 0 || !headerView_) mode = VDHeaderControllerModeBarOnly;
  mode_ = mode == VDHeaderControllerModeHeader ? VDHeaderControllerModeHeader : VDHeaderControllerModeBarOnly;
  updateInsets();
  updateHeaderContainer();
  if (mode_ == VDHeaderControllerModeBarOnly) {
    if (scrollViewTopBackView_) scrollViewTopBackView_->removeFromSuperview();
    navigationBar_->setAlpha(1);
  } else {
    remakeTopBackView();
    navigationBar_->setAlpha(scrollDrivenAlpha());
  }
  if (navigationBarLabel_) {
    navigationBarLabel_->setText(navigationBar_->alpha() == 1 ? childViewController_->title() : std::string());
    navigationBarLabel_->sizeToFit();
  }
}

void VDHeaderController::setUpScrollView() {
  auto* delegate = childDelegate();
  if (delegate) scrollView_ = delegate->scrollViewForHeaderController(*this);
  auto child = childView_.lock();
  if (!scrollView_) {
    scrollView_ = std::make_shared<platform::ScrollView>(view()->bounds());
    scrollView_->setAccessibilityIdentifier("header_controller_scroll_view");
    scrollViewProvided_ = true;
    double width = scrollView_->bounds().width();
    double height = child->sizeThatFits(platform::Size{width, platform::kUnlimited}).height;
    if (height == 0) {
      height = scrollView_->bounds().height() - (shouldScrollContent_ ? navigationBarFrameHeight() : headerViewHeight_);
    }
    child->setFrame(Rect(0, 0, width, height));
    child->setAutoresizingMask(platform::Autoresizing::kFlexibleWidth);
    scrollView_->addSubview(child);
    scrollView_->setContentSize(platform::Size{width, height});
  }
  scrollViewOriginalTopInset_ = scrollView_->contentInset().top;
  scrollView_->setScrollEnabled(shouldScrollContent_);
  updateInsets();
}

void VDHeaderController::addContent() {
  Ref<View> content = scrollViewProvided_ ? scrollView_ : childView_.lock();
  auto root = view();
  content->setFrame(root->bounds());
  content->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
  root->addSubview(content);
  root->layoutIfNeeded();
  updateHeaderContainer();
  remakeTopBackView();
  childViewController_->didMoveToParent(this);
  statusBarAlphaBackgroundView_->superview()->bringSubviewToFront(statusBarAlphaBackgroundView_);
  navigationBar_->superview()->bringSubviewToFront(navigationBar_);
  // Scrolling from the start: the offset shows the top of the header.
  scrollView_->setContentOffset(platform::Point{0, -scrollView_->contentInset().top});
}

void VDHeaderController::updateInsets() {
  if (!scrollView_) return;
  double extra = mode_ == VDHeaderControllerModeBarOnly ? navigationBarFrameHeight() : headerViewHeight_;
  auto inset = scrollView_->contentInset();
  inset.top = scrollViewOriginalTopInset_ + extra;
  scrollView_->setContentInset(inset);
}

void VDHeaderController::updateHeaderContainer() {
  if (!headerView_ || !scrollView_) return;
  if (auto old = headerView_->superview()) old->removeFromSuperview();
  headerContainer_ = nullptr;
  if (mode_ != VDHeaderControllerModeHeader) return;
  auto container = std::make_shared<HeaderHostView>();
  container->setFrame(Rect(0, -scrollView_->contentInset().top, scrollView_->bounds().width(), headerViewHeight_));
  container->setAutoresizingMask(platform::Autoresizing::kFlexibleWidth);
  container->setClipsToBounds(true);
  container->setAccessibilityIdentifier("header_controller_header_container");
  platform::Weak<VDHeaderController> weak = platform::retained<VDHeaderController>(this);
  container->onLayout = [weak] {
    if (auto self = weak.lock()) self->headerBoundsDidChange();
  };
  scrollView_->addSubview(container);
  headerView_->setFrame(Rect(0, 0, container->bounds().width(), headerViewHeight_));
  headerView_->setAutoresizingMask(platform::Autoresizing::kFlexibleWidth);
  container->addSubview(headerView_);
  headerContainer_ = container;
}

void VDHeaderController::remakeTopBackView() {
  if (scrollViewTopBackView_) scrollViewTopBackView_->removeFromSuperview();
  scrollViewTopBackView_ = nullptr;
  if (mode_ != VDHeaderControllerModeHeader || !scrollView_) return;
  auto back = std::make_shared<View>(Rect(0, -scrollView_->contentInset().top - kTopBackViewHeight,
                                          scrollView_->bounds().width(), kTopBackViewHeight));
  back->setBackgroundColor(headerView_ ? headerView_->backgroundColor() : std::nullopt);
  back->setAutoresizingMask(back->autoresizingMask() | platform::Autoresizing::kFlexibleWidth);
  back->setAccessibilityIdentifier("header_controller_top_back_view");
  scrollView_->addSubview(back);
  scrollViewTopBackView_ = back;
}

double VDHeaderController::scrollDrivenAlpha() const {
  double offset = scrollView_ ? scrollView_->contentOffset().y : 0;
  double top = scrollView_ ? scrollView_->contentInset().top : 0;
  double progress = clampLowerFirst((offset + top) / (headerViewHeight_ - navigationBarFrameHeight()));
  return clampLowerFirst((progress - minThreshold_) / (maxThreshold_ - minThreshold_));
}

bool VDHeaderController::canReachMaxThreshold() const {
  if (!dynamicVisibility_) return true;
  if (!scrollView_) return false;
  const auto& inset = scrollView_->contentInset();
  double reach = scrollView_->contentSize().height + inset.top + inset.bottom - scrollView_->frame().height() +
                 (scrollViewProvided_ ? navigationBarFrameHeight() : 0);
  return reach >= headerViewHeight_ * maxThreshold_;
}

void VDHeaderController::contentOffsetChanged() {
  if (mode_ != VDHeaderControllerModeHeader) return;
  navigationBar_->setAlpha(canReachMaxThreshold() ? scrollDrivenAlpha() : 0);
  updateTitleLabel();
  if (parallaxEffectCoefficient_ > 0 && headerView_ && headerContainer_) {
    double y = parallaxEffectCoefficient_ * (scrollView_->contentOffset().y + scrollView_->contentInset().top);
    y = std::max(std::min(y, headerContainer_->frame().height()), 0.0);
    auto frame = headerView_->frame();
    headerView_->setFrame(Rect(frame.x(), y, frame.width(), frame.height()));
  }
}

void VDHeaderController::updateTitleLabel() {
  if (!navigationBarLabel_) return;
  double target = navigationBar_->alpha() == 1 ? 1 : 0;
  if (navigationBarLabel_->alpha() == target) return;
  if (target == 1) {
    std::string previous = navigationBarLabel_->text();
    navigationBarLabel_->setText(childViewController_->title());
    navigationBarLabel_->sizeToFit();
    navigationBarLabel_->setText(previous);
    auto label = navigationBarLabel_;
    std::string title = childViewController_->title();
    label->animate(kTitleFadeDuration, [&] {
      label->setText(title);
      label->setAlpha(1);
    });
  } else {
    navigationBarLabel_->cancelAnimations();
    navigationBarLabel_->setAlpha(0);
    navigationBarLabel_->setText("");
    navigationBarLabel_->sizeToFit();
  }
}

void VDHeaderController::childTitleDidChange() { updateTitleLabel(); }

void VDHeaderController::headerBoundsDidChange() {
  if (!headerView_ || !scrollView_) return;
  double height = headerView_->frame().height();
  if (std::fabs(height - headerViewHeight_) < 0.5) return;
  auto offset = scrollView_->contentOffset();
  double old = headerViewHeight_;
  headerViewHeight_ = height;
  updateInsets();
  updateHeaderContainer();
  scrollView_->setContentOffset(platform::Point{offset.x, offset.y + old - height});
}

void VDHeaderController::setUpSystemNavigationBar() {
  if (auto navigation = navigationController()) {
    auto bar = navigation->navigationBar();
    bar->setBarTintColor(platform::Color::clear());
    bar->setHidesShadow(true);
    bar->setTranslucent(true);
    bar->setTintColor(vd_kelto_black());
  }
  navigationItem()->setBackBarButtonItem(platform::BarButtonItem::withTitle(""));
  navigationBarLabel_ = std::make_shared<platform::Label>();
  vd_setStyle(navigationBarLabel_, kNavigationBarLabelStyle);
  navigationBarLabel_->setTextColor(vd_kelto_black());
  navigationBarLabel_->setAccessibilityIdentifier("header_controller_title");
  navigationItem()->setTitleView(navigationBarLabel_);
  // The label starts as the bar does: shown with the title only when the bar is opaque.
  navigationBarLabel_->setAlpha(navigationBar_->alpha() == 1 ? 1 : 0);
  navigationBarLabel_->setText(navigationBar_->alpha() == 1 ? childViewController_->title() : std::string());
  navigationBarLabel_->sizeToFit();
}

void VDHeaderController::setUpStatusBarBackground() {
  if (headerView_ && !canReachMaxThreshold()) {
    statusBarAlphaBackgroundView_->setBackgroundColor(headerView_->backgroundColor());
  } else {
    statusBarAlphaBackgroundView_->setAlpha(0);
  }
}

void VDHeaderController::viewDidLayoutSubviews() {
  double statusBar = platform::Application::statusBarHeight();
  statusBarHeightConstraint_->setConstant(statusBar);
  navigationBarHeightConstraint_->setConstant(platform::NavigationBar::kHeight + statusBar);
  double width = view()->bounds().width();
  statusBarAlphaBackgroundView_->setFrame(Rect(0, 0, width, statusBarHeightConstraint_->constant()));
  navigationBar_->setFrame(Rect(0, 0, width, navigationBarHeightConstraint_->constant()));
}

void VDHeaderController::syncNavigationItem() {
  auto mine = navigationItem();
  auto childItem = childViewController_->navigationItem();
  mine->setLeftBarButtonItems(childItem->leftBarButtonItems());
  mine->setRightBarButtonItems(childItem->rightBarButtonItems());
  mine->setLeftItemsSupplementBackButton(childItem->leftItemsSupplementBackButton());
  mine->setHidesBackButton(childItem->hidesBackButton());
}

void VDHeaderController::startObserving() {
  if (observerId_ || !scrollView_) return;
  platform::Weak<VDHeaderController> weak = platform::retained<VDHeaderController>(this);
  observerId_ = scrollView_->addContentOffsetObserver([weak](platform::ScrollView&, platform::Point) {
    if (auto self = weak.lock()) self->contentOffsetChanged();
  });
}

void VDHeaderController::stopObserving() {
  if (!observerId_) return;
  if (scrollView_) scrollView_->removeContentOffsetObserver(observerId_);
  observerId_ = 0;
}

std::vector<Ref<platform::ViewController>> VDHeaderController::childrenForAppearance() const { return {}; }

void VDHeaderController::viewWillAppear(bool animated) {
  startObserving();
  syncNavigationItem();
  childViewController_->beginAppearanceTransition(true, animated);
}

void VDHeaderController::viewDidAppear(bool) { childViewController_->endAppearanceTransition(); }

void VDHeaderController::viewWillDisappear(bool animated) {
  childViewController_->beginAppearanceTransition(false, animated);
}

void VDHeaderController::viewDidDisappear(bool) {
  childViewController_->endAppearanceTransition();
  stopObserving();
}

Ref<VDHeaderController> vd_headerController(const platform::ViewController& screen) {
  for (auto ancestor = screen.parent(); ancestor; ancestor = ancestor->parent()) {
    if (auto header = std::dynamic_pointer_cast<VDHeaderController>(ancestor)) return header;
  }
  return nullptr;
}
