#pragma once
// A notice band: an icon and wrapped text on a pale yellow background, shown under a header or in a stack
// (a shipping option's condition text). Built from its layout; its frame height always fits its text:
//   text width = W − 64 − icon width − 8;  band height = 32 + text height + 4.
// The Presentation operations put the band into a container, take it out or change its text, optionally
// animated over kAnimationTimeConstant seconds on the virtual clock, and keep the container's height
// constraint (the caller's) in step: each add raises it by the band's height, each removal lowers it by the
// same amount, each text change moves it by the change. Animation blocks hold the band weakly. Main loop only.

#include <optional>
#include <string>

#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Views/LayoutConstraint.h"
#include "UI/Views/View.h"

enum VDCheckoutCommonDisclaimerMessageType : int64_t {
  VDCheckoutCommonDisclaimerMessageTypeInfo = 0,
  VDCheckoutCommonDisclaimerMessageTypeWarning = 1,
  VDCheckoutCommonDisclaimerMessageTypeError = 2,
};

// Seconds of the band's animations (read at each animation).
extern double kAnimationTimeConstant;

class VDCheckoutCommonDisclaimerMessageView : public platform::View {
  VD_OBJECT(VDCheckoutCommonDisclaimerMessageView)

 public:
  static constexpr double kHorizontalRoom = 64 + 8;
  static constexpr double kVerticalRoom = 32 + 4;

  platform::Weak<platform::Label> disclaimerMessage;
  platform::Weak<platform::ImageView> disclaimerImage;

  // A new band styled for `type` (every type looks like a warning), its frame height fitted to the message;
  // not in any container. Nothing when the layout is missing.
  static platform::Ref<VDCheckoutCommonDisclaimerMessageView> newDisclaimerMessageViewWithMessageType(
      const std::string& message, int64_t type);

  void viewStyleWithType(int64_t type);
  void viewStyleSetWarningConfiguration();
  void viewStyleSetInfoConfiguration() { viewStyleSetWarningConfiguration(); }
  void viewStyleSetErrorConfiguration() { viewStyleSetWarningConfiguration(); }

  // --- Presentation ---------------------------------------------------------------------------------------
  // Adds the band on the content view's bottom edge: a height constraint of its frame height, bottom, left and
  // right pinned with 0 (its top is free).
  void addDisclaimerViewToContentView(const platform::Ref<platform::View>& contentView);
  void vd_disclaimerMessageAddViewIntoContentView(const platform::Ref<platform::View>& contentView);
  void vd_disclaimerMessageAddViewIntoContentViewContentHeight(const platform::Ref<platform::View>& contentView,
                                                               const platform::Ref<platform::LayoutConstraint>& height);
  void vd_disclaimerMessageAddViewAnimatedIntoContentViewContentHeight(
      const platform::Ref<platform::View>& contentView, const platform::Ref<platform::LayoutConstraint>& height);
  void vd_disclaimerMessageRemoveMessageUpdatingContentHeight(const platform::Ref<platform::LayoutConstraint>& height);
  // Leaves the view tree when the fade ends, finished or interrupted.
  void vd_disclaimerMessageRemoveMessageAnimatedUpdatingContentHeight(
      const platform::Ref<platform::LayoutConstraint>& height);
  void vd_disclaimerMessageUpdateMessageContentHeight(const std::string& message,
                                                      const platform::Ref<platform::LayoutConstraint>& height);
  // Fades out over half of kAnimationTimeConstant, changes the text, fades in over the other half.
  void vd_disclaimerMessageUpdateMessageAnimatedContentHeight(const std::string& message,
                                                              const platform::Ref<platform::LayoutConstraint>& height);

  // The band's height for its current text at its current width.
  double fittingHeight() const;
};
