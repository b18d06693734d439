#include "VDCheckout/Common/Utils/VDCheckoutCommonAnimations.h"

#include "Foundation/Threads/MainLoop.h"
#include "UI/Animation/Transaction.h"
#include "UI/Layers/Layer.h"
#include "VDCheckout/Common/Utils/VDCheckoutBundle.h"
#include "VDCheckout/Common/Utils/VDCheckoutViewLayout.h"

using platform::Ref;
using platform::View;
using platform::Weak;

namespace {

// One view animation of `duration` that sets a value on the view (held weakly), then the completion once.
void animateView(const Ref<View>& view, double duration, std::function<void(View&)> change,
                 VDCheckoutAnimationCompletion completion) {
  if (!view) return;
  Weak<View> weak = view;
  view->animate(
      duration,
      [weak, change] {
        if (auto v = weak.lock()) change(*v);
      },
      [completion](bool) {
        if (completion) completion();
      });
}

}  // namespace

void vd_UIAnimationSetSizeKeepingCenter(const Ref<View>& view, const platform::Size& size, bool keepCenter,
                                        double duration, VDCheckoutAnimationCompletion completion) {
  animateView(
      view, duration,
      [size, keepCenter](View& v) {
        platform::Point center = v.center();
        setFrameSize(v, size);
        if (keepCenter) v.setCenter(center);
      },
      std::move(completion));
}

void vd_UIAnimationScale(const Ref<View>& view, const platform::Point& scale, double duration,
                         VDCheckoutAnimationCompletion completion) {
  animateView(
      view, duration,
      [scale](View& v) {
        v.layer()->setRotation(0);
        v.layer()->setScaleFactors(scale.x, scale.y);
      },
      std::move(completion));
}

void vd_UIAnimationSetAlpha(const Ref<View>& view, double alpha, double duration,
                            VDCheckoutAnimationCompletion completion) {
  animateView(
      view, duration, [alpha](View& v) { v.setAlpha(alpha); }, std::move(completion));
}

void vd_UIAnimationCenter(const Ref<View>& view, const platform::Point& center, double duration,
                          VDCheckoutAnimationCompletion completion) {
  animateView(
      view, duration, [center](View& v) { v.setCenter(center); }, std::move(completion));
}

void vd_UIAnimationSetBackgroundColor(const Ref<View>& view, const platform::Color& color, double duration,
                                      VDCheckoutAnimationCompletion completion) {
  animateView(
      view, duration, [color](View& v) { v.setBackgroundColor(color); }, std::move(completion));
}

void vd_CAAnimationCornerRadius(const Ref<View>& view, double fromValue, double toValue, double duration) {
  if (!view) return;
  auto animation = platform::BasicAnimation::withKeyPath("cornerRadius");
  animation->setTimingFunction(platform::TimingFunction::Linear);
  animation->setFromValue(static_cast<double>(static_cast<float>(fromValue)));
  animation->setToValue(static_cast<double>(static_cast<float>(toValue)));
  animation->setDuration(duration);
  view->layer()->addAnimation(animation, "cornerRadius");
  view->layer()->setCornerRadius(toValue);
  view->setCornerRadius(toValue);
}

void vd_circleRippleWithRadius(View& view, double radius, const platform::Color& color) {
  view.setBackgroundColor(color);
  view.setCornerRadius(radius);
}

void vd_circleRippleWithBackgroungColor(View& view, const platform::Color& color) {
  vd_circleRippleWithRadius(view, view.frame().width() / 2, color);
}

std::optional<platform::Image> vd_bombAnimationStatusOKImage() {
  return VDCheckoutBundle::imageNamed("congrat_icon_ok");
}
std::optional<platform::Image> vd_bombAnimationStatusOKNotCompletedImage() {
  return VDCheckoutBundle::imageNamed("congrat_icon_ok_points");
}
std::optional<platform::Image> vd_bombAnimationStatusWarningImage() {
  return VDCheckoutBundle::imageNamed("congrat_icon_call_for_auth");
}
std::optional<platform::Image> vd_bombAnimationStatusErrorImage() {
  return VDCheckoutBundle::imageNamed("congrat_icon_error");
}

namespace {

// Stage 4: grow over the screen, then wait and complete.
void fullScreen(const Weak<View>& weak, VDCheckoutAnimationCompletion completion) {
  auto view = weak.lock();
  if (!view) return;
  auto superview = view->superview();
  platform::Point target =
      superview ? platform::Point{superview->bounds().midX(), superview->bounds().midY()} : view->center();
  vd_UIAnimationScale(view, {kBombFillScale, kBombFillScale}, kBombFillDuration, nullptr);
  vd_UIAnimationCenter(view, target, kBombFillDuration, [weak, completion] {
    if (weak.expired()) return;
    platform::MainLoop::main().postAfter(kBombFinalWait, [weak, completion] {
      if (!weak.expired() && completion) completion();
    });
  });
}

// Stage 3: hold the icon, fade it out, remove it.
void removeIcon(const Weak<View>& weak, const Ref<platform::ImageView>& icon,
                VDCheckoutAnimationCompletion completion) {
  platform::MainLoop::main().postAfter(kBombIconHold, [weak, icon, completion] {
    if (weak.expired()) return;
    vd_UIAnimationSetAlpha(icon, 0, kBombIconDuration, [weak, icon, completion] {
      icon->removeFromSuperview();
      fullScreen(weak, completion);
    });
  });
}

// Stage 2: the icon scales down from 3 and fades in.
void showIcon(const Weak<View>& weak, const std::optional<platform::Image>& image,
              VDCheckoutAnimationCompletion completion) {
  auto view = weak.lock();
  if (!view) return;
  auto icon = std::make_shared<platform::ImageView>();
  if (image) icon->setImage(*image);
  icon->setFrame(view->bounds());
  view->addSubview(icon);
  vd_UIAnimationScale(icon, {kBombIconStartScale, kBombIconStartScale}, 0, nullptr);
  vd_UIAnimationSetAlpha(icon, 0, 0, nullptr);
  vd_UIAnimationScale(icon, {1, 1}, kBombIconDuration, nullptr);
  vd_UIAnimationSetAlpha(icon, 1, kBombIconDuration, [weak, icon, completion] {
    if (!weak.expired()) removeIcon(weak, icon, completion);
  });
}

}  // namespace

void vd_bombAnimation(const Ref<View>& view, double diameter, const platform::Color& statusColor,
                      const std::optional<platform::Image>& statusImage, std::function<void()> extraAnimation,
                      VDCheckoutAnimationCompletion completion) {
  if (!view) return;
  Weak<View> weak = view;
  if (extraAnimation) {
    // A platform view animation of the stage's length: its changes apply at once, as every headless one does.
    platform::Transaction::noteAnimation(kBombShrinkDuration);
    extraAnimation();
  }
  vd_CAAnimationCornerRadius(view, view->cornerRadius(), view->frame().height() / 2, kBombShrinkDuration);
  vd_UIAnimationSetSizeKeepingCenter(view, {diameter, diameter}, true, kBombShrinkDuration, nullptr);
  vd_UIAnimationSetBackgroundColor(view, statusColor, kBombShrinkDuration,
                                   [weak, statusImage, completion] { showIcon(weak, statusImage, completion); });
}
