#include <gtest/gtest.h>

#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Threads/MainLoop.h"
#include "UI/Application/DeviceSettings.h"
#include "UI/Controls/TextField.h"
#include "UI/Controls/TextView.h"
#include "UI/Keyboard/Keyboard.h"
#include "UI/Views/Window.h"

using namespace platform;

namespace {

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& name : {kKeyboardWillShowNotification, kKeyboardDidShowNotification, kKeyboardWillHideNotification,
                             kKeyboardDidHideNotification}) {
      tokens_.push_back(
          NotificationCenter::defaultCenter()->addObserverForName(name, nullptr, [this](const Notification& n) {
            names.push_back(n.name);
            infos.push_back(n.userInfo);
          }));
    }
    keyboard = Keyboard::shared();
  }
  void TearDown() override {
    for (auto& token : tokens_) NotificationCenter::defaultCenter()->removeObserver(token.get());
  }

  std::vector<std::string> names;
  std::vector<boost::json::object> infos;
  Ref<Keyboard> keyboard;

 private:
  std::vector<Ref<Object>> tokens_;
};

}  // namespace

TEST_F(KeyboardTest, ShowAndHidePostWillAtOnceAndDidAfterTheAnimation) {
  keyboard->simulateShow(300);
  EXPECT_EQ(names, std::vector<std::string>{kKeyboardWillShowNotification});
  EXPECT_TRUE(keyboard->isVisible());
  EXPECT_EQ(keyboardFrame(infos[0], kKeyboardFrameBeginUserInfoKey), Rect(0, 667, 375, 300));
  EXPECT_EQ(keyboardFrame(infos[0], kKeyboardFrameEndUserInfoKey), Rect(0, 367, 375, 300));
  EXPECT_EQ(infos[0].at(kKeyboardAnimationDurationUserInfoKey).as_double(), 0.25);

  MainLoop::main().advanceBy(0.2);
  EXPECT_EQ(names.size(), 1u);
  MainLoop::main().advanceBy(0.05);
  EXPECT_EQ(names.back(), kKeyboardDidShowNotification);

  keyboard->simulateShow(300);
  EXPECT_EQ(names.size(), 2u) << "already shown at that height";
  keyboard->simulateHide();
  MainLoop::main().advanceBy(1);
  keyboard->simulateHide();
  EXPECT_EQ(names, (std::vector<std::string>{kKeyboardWillShowNotification, kKeyboardDidShowNotification,
                                             kKeyboardWillHideNotification, kKeyboardDidHideNotification}));
  EXPECT_EQ(keyboardFrame(infos[3], kKeyboardFrameEndUserInfoKey), Rect(0, 667, 375, 300));
  EXPECT_EQ(keyboard->height(), 0);
}

TEST_F(KeyboardTest, AHeightChangeMovesAVisibleKeyboardAndAQuickHideDropsTheDidShow) {
  DeviceSettings::shared()->orientation = DeviceOrientation::LandscapeRight;
  keyboard->simulateShow(200);
  keyboard->simulateShow(250);
  EXPECT_EQ(keyboardFrame(infos[1], kKeyboardFrameBeginUserInfoKey), Rect(0, 175, 667, 200));
  EXPECT_EQ(keyboardFrame(infos[1], kKeyboardFrameEndUserInfoKey), Rect(0, 125, 667, 250));
  keyboard->simulateHide();
  MainLoop::main().advanceBy(1);
  EXPECT_EQ(names, (std::vector<std::string>{kKeyboardWillShowNotification, kKeyboardWillShowNotification,
                                             kKeyboardWillHideNotification, kKeyboardDidHideNotification}));
}

TEST_F(KeyboardTest, FollowsTextInputsAndStaysUpBetweenFields) {
  auto window = std::make_shared<Window>();
  auto email = std::make_shared<TextField>();
  auto password = std::make_shared<TextField>();
  auto notes = std::make_shared<TextView>();
  window->addSubview(email);
  window->addSubview(password);
  window->addSubview(notes);
  window->makeKeyAndVisible();

  ASSERT_TRUE(email->becomeFirstResponder());
  EXPECT_TRUE(keyboard->isVisible());
  ASSERT_TRUE(password->becomeFirstResponder());
  MainLoop::main().advanceBy(1);
  EXPECT_TRUE(keyboard->isVisible());
  EXPECT_EQ(names, (std::vector<std::string>{kKeyboardWillShowNotification, kKeyboardDidShowNotification}));

  auto picker = std::make_shared<View>(Rect(0, 0, 375, 180));
  notes->setInputView(picker);
  ASSERT_TRUE(notes->becomeFirstResponder());
  EXPECT_EQ(keyboard->height(), 180) << "a text view with its own input view";

  ASSERT_TRUE(notes->resignFirstResponder());
  EXPECT_TRUE(keyboard->isVisible()) << "hides on the next turn of the main loop";
  MainLoop::main().advanceBy(1);
  EXPECT_FALSE(keyboard->isVisible());
  EXPECT_EQ(names.back(), kKeyboardDidHideNotification);
}

TEST(KeyboardFrame, WrongShapesGiveNothing) {
  boost::json::object info{{"a", "text"}, {"b", {{"x", 1}, {"y", 2}, {"width", "3"}, {"height", 4}}}, {"c", 5}};
  for (const char* key : {"a", "b", "c", "missing"}) EXPECT_FALSE(keyboardFrame(info, key)) << key;
}
