#include "UI/Keyboard/Keyboard.h"

#include "Foundation/Json/Json.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Testing/Reset.h"
#include "UI/Application/DeviceSettings.h"
#include "UI/Controls/TextField.h"
#include "UI/Controls/TextView.h"

namespace platform {
namespace {

boost::json::object rectObject(const Rect& r) {
  return {{"x", r.x()}, {"y", r.y()}, {"width", r.width()}, {"height", r.height()}};
}

}  // namespace

std::optional<Rect> keyboardFrame(const boost::json::object& userInfo, const std::string& key) {
  const json::Object* frame = json::objectFor(userInfo, key);
  auto x = json::numberFor(frame, "x"), y = json::numberFor(frame, "y");
  auto width = json::numberFor(frame, "width"), height = json::numberFor(frame, "height");
  if (!x || !y || !width || !height) return std::nullopt;
  return Rect(*x, *y, *width, *height);
}

Ref<Keyboard> Keyboard::shared() {
  static SharedInstance<Keyboard> instance("Keyboard", [] {
    auto keyboard = std::make_shared<Keyboard>();
    keyboard->followTextInputs();
    return keyboard;
  });
  return instance.get();
}

Keyboard::Keyboard() = default;

void Keyboard::followTextInputs() {
  auto center = NotificationCenter::defaultCenter();
  auto weak = weakSelf<Keyboard>();
  for (const auto* name : {&kTextFieldTextDidBeginEditingNotification, &kTextViewTextDidBeginEditingNotification}) {
    observations_.push_back(center->addObserverForName(*name, nullptr, [weak](const Notification& n) {
      if (auto keyboard = weak.lock()) keyboard->inputDidBeginEditing(n);
    }));
  }
  for (const auto* name : {&kTextFieldTextDidEndEditingNotification, &kTextViewTextDidEndEditingNotification}) {
    observations_.push_back(center->addObserverForName(*name, nullptr, [weak](const Notification&) {
      if (auto keyboard = weak.lock()) keyboard->inputDidEndEditing();
    }));
  }
}

Keyboard::~Keyboard() {
  auto center = NotificationCenter::defaultCenter();
  for (auto& token : observations_) center->removeObserver(token.get());
  if (didTimer_) MainLoop::main().cancelTimer(didTimer_);
}

Size Keyboard::screenSize() const {
  auto settings = DeviceSettings::shared();
  bool landscape = settings->orientation == DeviceOrientation::LandscapeLeft ||
                   settings->orientation == DeviceOrientation::LandscapeRight;
  return landscape ? Size{settings->screenHeight, settings->screenWidth}
                   : Size{settings->screenWidth, settings->screenHeight};
}

Rect Keyboard::frame() const {
  Size screen = screenSize();
  return visible_ ? Rect(0, screen.height - height_, screen.width, height_)
                  : Rect(0, screen.height, screen.width, height_);
}

void Keyboard::simulateShow(double height) {
  if (height <= 0) height = kDefaultKeyboardHeight;
  if (visible_ && height == height_) return;
  if (!visible_) height_ = height;  // comes up from below the screen at its new height
  Rect begin = frame();
  visible_ = true;
  height_ = height;
  post(kKeyboardWillShowNotification, kKeyboardDidShowNotification, begin, frame());
}

void Keyboard::simulateHide() {
  if (!visible_) return;
  Rect begin = frame();
  visible_ = false;
  post(kKeyboardWillHideNotification, kKeyboardDidHideNotification, begin, frame());
}

void Keyboard::post(const std::string& willName, const std::string& didName, const Rect& begin, const Rect& end) {
  if (didTimer_) MainLoop::main().cancelTimer(didTimer_);
  didTimer_ = 0;
  boost::json::object info{{kKeyboardFrameBeginUserInfoKey, rectObject(begin)},
                           {kKeyboardFrameEndUserInfoKey, rectObject(end)},
                           {kKeyboardAnimationDurationUserInfoKey, kKeyboardAnimationDuration},
                           {kKeyboardAnimationCurveUserInfoKey, 7},
                           {kKeyboardIsLocalUserInfoKey, true}};
  auto keepAlive = self<Keyboard>();
  NotificationCenter::defaultCenter()->postNotificationName(willName, nullptr, info);
  didTimer_ = MainLoop::main().postAfter(kKeyboardAnimationDuration, [weak = weakSelf<Keyboard>(), didName, info] {
    auto keyboard = weak.lock();
    if (!keyboard) return;
    keyboard->didTimer_ = 0;
    NotificationCenter::defaultCenter()->postNotificationName(didName, nullptr, info);
  });
}

void Keyboard::inputDidBeginEditing(const Notification& notification) {
  ++editingInputs_;
  ++endEditingSerial_;  // a hide waiting for the end of editing is no longer wanted
  double height = kDefaultKeyboardHeight;
  // An input that shows its own view (a picker) instead of the keys: the keyboard takes that view's height.
  if (auto input = std::dynamic_pointer_cast<TextInputView>(notification.object)) {
    if (input->inputView() && input->inputView()->frame().height() > 0) height = input->inputView()->frame().height();
    if (input->inputAccessoryView()) height += input->inputAccessoryView()->frame().height();
  }
  simulateShow(height);
}

void Keyboard::inputDidEndEditing() {
  if (editingInputs_ > 0) --editingInputs_;
  uint64_t serial = ++endEditingSerial_;
  MainLoop::main().post([weak = weakSelf<Keyboard>(), serial] {
    auto keyboard = weak.lock();
    if (!keyboard || keyboard->endEditingSerial_ != serial || keyboard->editingInputs_ > 0) return;
    keyboard->simulateHide();
  });
}

VD_REGISTER_ABSTRACT_CLASS(Keyboard, Object);

}  // namespace platform
