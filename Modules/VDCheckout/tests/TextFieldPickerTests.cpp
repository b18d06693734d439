#include <gtest/gtest.h>

#include "UI/Application/Pasteboard.h"
#include "UI/Testing/UIDriver.h"
#include "VDCheckout/Common/Views/VDCheckoutCommonPickerWithIdentifier.h"
#include "VDCheckout/Common/Views/VDCheckoutCommonTextField.h"

using platform::EditAction;

namespace {

struct EditingField {
  platform::Ref<platform::ViewController> screen = std::make_shared<platform::ViewController>();
  platform::testing::UIDriver driver = platform::testing::UIDriver::forRoot(screen);
  platform::Ref<VDCheckoutCommonTextField> field = std::make_shared<VDCheckoutCommonTextField>();
  EditingField() {
    screen->view()->addSubview(field);
    field->setText("123456");
    field->setFont(platform::Font::system(10));
    EXPECT_TRUE(field->becomeFirstResponder());
    platform::Pasteboard::general().setString("9");
  }
};

TEST(CheckoutTextField, UnconfiguredHasNoMenuAndKeepsTheCursorAtTheEnd) {
  EditingField f;
  EXPECT_TRUE(f.field->simulateLongPressMenu().empty());
  ASSERT_TRUE(f.field->simulateTapAt({12, 5}));  // in the middle of the text
  EXPECT_EQ(f.field->selectedRange().location, 6u);
  EXPECT_FALSE(f.field->caretRectForPosition(6).isEmpty());
}

TEST(CheckoutTextField, FlagsOnGiveThePlatformsBehaviourBack) {
  EditingField f;
  platform::TextField plain;
  f.field->setCanPerformActions(true);
  f.field->setCanChangeCursorPosition(true);
  EXPECT_EQ(f.field->simulateLongPressMenu(),
            (std::vector<EditAction>{EditAction::Paste, EditAction::Select, EditAction::SelectAll}));
  ASSERT_TRUE(f.field->simulateTapAt({12, 5}));
  EXPECT_EQ(f.field->selectedRange().location, 1u);  // 7 points padding, 5 points per digit
  EXPECT_EQ(f.field->caretRectForPosition(2), (platform::Rect{17, 0, 2, 12}));

  f.field->setHideCaret(true);
  EXPECT_TRUE(f.field->caretRectForPosition(2).isEmpty());
  EXPECT_TRUE(f.field->isEditing());
}

TEST(CheckoutPicker, KeepsItsIdentifier) {
  VDCheckoutCommonPickerWithIdentifier picker(std::string("state"));
  EXPECT_EQ(picker.identifier(), "state");
  picker.setIdentifier(std::string("city"));
  EXPECT_EQ(picker.identifier(), "city");
}

}  // namespace
