#pragma once
// A full-screen card, faded in over the current screen, that invites the user to allow push notifications.
// Three kinds: the invitation (accept), a card that sends a user who once refused the system's dialog to the
// phone's settings (change preference), and a one-button explanation (understood). Each decision is recorded
// with VDNotificationPermissionHelper under the card's request type; the card posts
// VDNotificationPermissionModalOpened the first time it appears and VDNotificationPermissionModalClosed when it
// closes.
//
// By URL ("kelto://notifications/permissions", registered by the app) the route parameters give, in the query:
// "type" ("accept", "change_preference", "understood"; anything else: accept), "request_type", "title_text" /
// "hide_title" = "true", "description_text" / "hide_description" = "true". A card opened without a request type
// records no decision (a warning is logged instead).

#include <functional>
#include <optional>
#include <string>

#include "KeltoSDK/LibraryComponents/NotificationsPermissions/VDNotificationDefaultPermissionTransitionDelegate.h"
#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "UI/Controls/Button.h"
#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Views/LayoutConstraint.h"

class VDNotificationPermissionViewController;

inline const std::string VDNotificationPermissionModalOpened = "VDNotificationPermissionModalOpened";
inline const std::string VDNotificationPermissionModalClosed = "VDNotificationPermissionModalClosed";
// The picture the card shows when the string table names none that the framework has.
inline const std::string kVDNotificationPermissionModalDefaultImageName = "notification_permission_modal_default";

enum VDNotificationPermissionType : uint64_t {
  VDNotificationPermissionTypeAccept = 0,
  VDNotificationPermissionTypeChangePreference = 1,
  VDNotificationPermissionTypeUnderstood = 2,
};

// Every call is optional.
class VDNotificationPermissionViewControllerDelegate {
 public:
  virtual ~VDNotificationPermissionViewControllerDelegate() = default;
  virtual void didCancelPermissionForController(VDNotificationPermissionViewController& controller) {}
  virtual void didAcceptPermissionForController(VDNotificationPermissionViewController& controller) {}
  virtual void didChangePermissionForController(VDNotificationPermissionViewController& controller) {}
  virtual void didUnderstoodPermissionForController(VDNotificationPermissionViewController& controller) {}
};

class VDNotificationPermissionViewController : public VDViewController {
  VD_OBJECT(VDNotificationPermissionViewController)

 public:
  static constexpr double kActionButtonRadius = 4;

  explicit VDNotificationPermissionViewController(
      VDNotificationPermissionType type = VDNotificationPermissionTypeAccept);
  void initWithDictionary(const platform::json::Object& parameters) override;

  // Makes a card of that kind for the request type (no delegate) and presents it from `controller`, animated.
  static void presentChangePreferenceWithRequestIdWithController(
      const std::optional<std::string>& requestType, const platform::Ref<platform::ViewController>& controller);
  static void presentUnderstoodWithRequestIdWithController(const std::optional<std::string>& requestType,
                                                           const platform::Ref<platform::ViewController>& controller);

  VDNotificationPermissionType type() const { return type_; }
  const std::optional<std::string>& requestType() const { return requestType_; }
  void setRequestType(std::optional<std::string> requestType) { requestType_ = std::move(requestType); }
  const std::optional<std::string>& titleText() const { return titleText_; }
  void setTitleText(std::optional<std::string> text) { titleText_ = std::move(text); }
  const std::optional<std::string>& descriptionText() const { return descriptionText_; }
  void setDescriptionText(std::optional<std::string> text) { descriptionText_ = std::move(text); }
  void setDelegate(platform::Weak<VDNotificationPermissionViewControllerDelegate> delegate) {
    delegate_ = std::move(delegate);
  }
  platform::Ref<VDNotificationPermissionViewControllerDelegate> delegate() const { return delegate_.lock(); }
  const platform::Ref<VDNotificationDefaultPermissionTransitionDelegate>& defaultTransitioningDelegate() const {
    return defaultTransitioningDelegate_;
  }
  bool openEventNotified() const { return openEventNotified_; }

  // Fades out, dismisses, then runs the block and posts VDNotificationPermissionModalClosed.
  void close();
  void closeWithCompletionBlock(std::function<void()> block);

  const platform::Ref<platform::View>& backgroundContainer() const { return backgroundContainer_; }
  const platform::Ref<platform::ImageView>& imageView() const { return imageView_; }
  const platform::Ref<platform::Label>& titleLabel() const { return titleLabel_; }
  const platform::Ref<platform::Label>& descriptionLabel() const { return descriptionLabel_; }
  const platform::Ref<platform::Button>& actionButton() const { return actionButton_; }
  const platform::Ref<platform::Button>& cancelButton() const { return cancelButton_; }
  const platform::Ref<platform::LayoutConstraint>& cancelButtonTopConstraint() const {
    return cancelButtonTopConstraint_;
  }
  const platform::Ref<platform::LayoutConstraint>& cancelButtonHeightConstraint() const {
    return cancelButtonHeightConstraint_;
  }

 protected:
  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;

 private:
  void setupController();
  void buildViews();
  void configureTexts();
  void actionTouchDown(platform::Button& button);
  void actionTouchUpOutside(platform::Button& button);
  void actionTapped(platform::Button& button);
  void cancelTapped(platform::Button& button);
  void accept();
  void changePreference();
  void understood();
  void cancel();
  void track(const std::string& eventName);
  // Fades out and dismisses; `closedNotification` posts the closing notification after `block`.
  void dismissWithFade(std::function<void()> block, bool closedNotification);

  VDNotificationPermissionType type_;
  std::optional<std::string> requestType_;
  std::optional<std::string> titleText_;
  std::optional<std::string> descriptionText_;
  platform::Weak<VDNotificationPermissionViewControllerDelegate> delegate_;
  platform::Ref<VDNotificationDefaultPermissionTransitionDelegate> defaultTransitioningDelegate_;
  bool openEventNotified_ = false;
  bool presentationFaded_ = false;
  bool closing_ = false;

  platform::Ref<platform::View> backgroundContainer_;
  platform::Ref<platform::ImageView> imageView_;
  platform::Ref<platform::Label> titleLabel_;
  platform::Ref<platform::Label> descriptionLabel_;
  platform::Ref<platform::Button> actionButton_;
  platform::Ref<platform::Button> cancelButton_;
  platform::Ref<platform::LayoutConstraint> cancelButtonTopConstraint_;
  platform::Ref<platform::LayoutConstraint> cancelButtonHeightConstraint_;
};
