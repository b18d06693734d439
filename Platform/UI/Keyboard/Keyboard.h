#pragma once
// The on-screen keyboard. It posts the usual will/did show and hide notifications on the default centre
// (object: nothing), with its frame before and after and the animation's duration in the userInfo. The
// "will" notification is posted at once, the "did" one on the main loop when the animation's time has
// passed on the platform clock (kKeyboardAnimationDuration); a new show or hide drops a "did" not yet posted.
//
// Once the keyboard exists (Keyboard::shared(); the application makes it when it launches) it follows text
// fields and text views: it shows when one begins editing, and hides on the next turn of the main loop
// after editing ends, unless another input has begun editing by then (moving between fields keeps it up).
// Tests and the program can also show and hide it directly.

#include <boost/json/object.hpp>
#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"
#include "Foundation/Threads/MainLoop.h"
#include "UI/Views/Geometry.h"

namespace platform {

struct Notification;

inline const std::string kKeyboardWillShowNotification = "UIKeyboardWillShowNotification";
inline const std::string kKeyboardDidShowNotification = "UIKeyboardDidShowNotification";
inline const std::string kKeyboardWillHideNotification = "UIKeyboardWillHideNotification";
inline const std::string kKeyboardDidHideNotification = "UIKeyboardDidHideNotification";

// userInfo keys. Frames are objects {"x", "y", "width", "height"} in screen points (read them with
// keyboardFrame()); the duration is in seconds.
inline const std::string kKeyboardFrameBeginUserInfoKey = "UIKeyboardFrameBeginUserInfoKey";
inline const std::string kKeyboardFrameEndUserInfoKey = "UIKeyboardFrameEndUserInfoKey";
inline const std::string kKeyboardAnimationDurationUserInfoKey = "UIKeyboardAnimationDurationUserInfoKey";
inline const std::string kKeyboardAnimationCurveUserInfoKey = "UIKeyboardAnimationCurveUserInfoKey";
inline const std::string kKeyboardIsLocalUserInfoKey = "UIKeyboardIsLocalUserInfoKey";

inline constexpr double kDefaultKeyboardHeight = 260;
inline constexpr TimeInterval kKeyboardAnimationDuration = 0.25;

// A keyboard frame from a keyboard notification's userInfo; nothing when missing or of the wrong shape.
std::optional<Rect> keyboardFrame(const boost::json::object& userInfo, const std::string& key);

class Keyboard : public Object {
  VD_OBJECT(Keyboard)

 public:
  static Ref<Keyboard> shared();
  Keyboard();
  ~Keyboard() override;

  bool isVisible() const { return visible_; }
  double height() const { return visible_ ? height_ : 0; }
  // Where the keyboard is: along the bottom of the screen when visible, just below it when not.
  Rect frame() const;

  // Shows the keyboard at `height` (a visible keyboard of another height moves to it; the same height:
  // nothing happens).
  void simulateShow(double height = kDefaultKeyboardHeight);
  // Hides a visible keyboard.
  void simulateHide();

 private:
  void followTextInputs();
  void post(const std::string& willName, const std::string& didName, const Rect& begin, const Rect& end);
  void inputDidBeginEditing(const Notification& notification);
  void inputDidEndEditing();
  Size screenSize() const;

  bool visible_ = false;
  double height_ = kDefaultKeyboardHeight;
  TimerId didTimer_ = 0;
  int editingInputs_ = 0;
  uint64_t endEditingSerial_ = 0;
  std::vector<Ref<Object>> observations_;
};

}  // namespace platform
