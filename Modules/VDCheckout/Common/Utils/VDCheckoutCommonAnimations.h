#pragma once
// One-call view animations of the checkout, a corner-radius layer animation, views made discs, and the
// purchase animation played on the buy button once an order is placed: the button shrinks into a coloured
// disc, shows a status icon, then grows over the whole screen before the result screen shows.
//
//   vd_bombAnimation(buyButton, 48, vd_checkoutCongratsHedaerStatusOk(), vd_bombAnimationStatusOKImage(),
//                    nullptr, [weak] { showResult(); });
//
// Every animation runs on the virtual clock and holds its view weakly: a view gone before a value is set is
// skipped. A single-property animation calls its completion once when it ends, finished or interrupted (a
// duration of 0 applies at once and completes on the next turn). The purchase animation's two waits are timed
// delays on the virtual clock; the main loop is never held. Main loop only.

#include <functional>
#include <optional>

#include "UI/Controls/ImageView.h"
#include "UI/Views/View.h"

using VDCheckoutAnimationCompletion = std::function<void()>;

// --- Single-property animations (UIView(VDCheckoutCommonUIAnimation)) -------------------------------------
// The frame size about the centre (keepCenter) or about the origin.
void vd_UIAnimationSetSizeKeepingCenter(const platform::Ref<platform::View>& view, const platform::Size& size,
                                        bool keepCenter, double duration, VDCheckoutAnimationCompletion completion);
// The transform becomes a pure scale, replacing any transform.
void vd_UIAnimationScale(const platform::Ref<platform::View>& view, const platform::Point& scale, double duration,
                         VDCheckoutAnimationCompletion completion);
void vd_UIAnimationSetAlpha(const platform::Ref<platform::View>& view, double alpha, double duration,
                            VDCheckoutAnimationCompletion completion);
void vd_UIAnimationCenter(const platform::Ref<platform::View>& view, const platform::Point& center, double duration,
                          VDCheckoutAnimationCompletion completion);
void vd_UIAnimationSetBackgroundColor(const platform::Ref<platform::View>& view, const platform::Color& color,
                                      double duration, VDCheckoutAnimationCompletion completion);

// --- Layer and disc ---------------------------------------------------------------------------------------------
// A linear "cornerRadius" animation under the key "cornerRadius" on the view's layer; the layer keeps the to value.
void vd_CAAnimationCornerRadius(const platform::Ref<platform::View>& view, double fromValue, double toValue,
                                double duration);
void vd_circleRippleWithRadius(platform::View& view, double radius, const platform::Color& color);
// Corner radius of half the frame's width.
void vd_circleRippleWithBackgroungColor(platform::View& view, const platform::Color& color);

// --- Status images of the checkout bundle --------------------------------------------------------------------
std::optional<platform::Image> vd_bombAnimationStatusOKImage();
std::optional<platform::Image> vd_bombAnimationStatusOKNotCompletedImage();
std::optional<platform::Image> vd_bombAnimationStatusWarningImage();
std::optional<platform::Image> vd_bombAnimationStatusErrorImage();

// --- Purchase animation (UIView(VDCheckoutCommonBombAnimation)) ------------------------------------------------
// Stage times, in seconds.
inline constexpr double kBombShrinkDuration = 0.3;
inline constexpr double kBombIconDuration = 0.3;
inline constexpr double kBombIconHold = 1.0;
inline constexpr double kBombFillDuration = 0.5;
inline constexpr double kBombFinalWait = 0.5;
inline constexpr double kBombIconStartScale = 3;
inline constexpr double kBombFillScale = 17;

// About 2.9 s from start to completion. If the view is gone when a stage would start, the chain stops and the
// completion never runs. The view ends with the status colour, a diameter × diameter size scaled 17 times and
// centred on its superview; the icon is gone.
void vd_bombAnimation(const platform::Ref<platform::View>& view, double diameter, const platform::Color& statusColor,
                      const std::optional<platform::Image>& statusImage, std::function<void()> extraAnimation,
                      VDCheckoutAnimationCompletion completion);
