#include <gtest/gtest.h>

#include <algorithm>

#include "UI/Controls/Button.h"
#include "Vendaro/LegacyUI/VDTextInput.h"
#include "Vendaro/Neighbours/VDCHOTextField.h"

namespace {

using platform::Rect;
using platform::TextFieldViewMode;

TEST(LegacyTextInput, TheFieldFillsTheContainerThatFillsTheInput) {
  auto input = VDTextInput::create(Rect(0, 0, 300, 44));
  auto container = input->containerView();
  auto field = input->textField();
  ASSERT_TRUE(container && field);
  EXPECT_EQ(container->superview().get(), input.get());
  EXPECT_EQ(field->superview(), container);
  EXPECT_EQ(container->frame(), Rect(0, 0, 300, 44));
  EXPECT_EQ(field->frame(), Rect(0, 0, 300, 44));
  input->setFrame(Rect(0, 0, 320, 60));
  EXPECT_EQ(field->frame(), Rect(0, 0, 320, 60));

  // The error setter's view: the container, and the input's own required bottom edge on it.
  std::shared_ptr<VDCheckoutErrorSetterProtocol> host = input;
  EXPECT_EQ(host->containerViewForErrorSetter(), container);
  auto bottom = host->bottomConstraintForErrorSetter();
  ASSERT_TRUE(bottom);
  EXPECT_EQ(input->constraints().size(), 4u);
  EXPECT_NE(std::find(input->constraints().begin(), input->constraints().end(), bottom), input->constraints().end());
  EXPECT_EQ(bottom->firstAttribute(), platform::LayoutAttribute::Bottom);
  EXPECT_EQ(bottom->priority(), platform::kLayoutPriorityRequired);
  EXPECT_TRUE(bottom->firstItem() == input || bottom->secondItem() == input);
  EXPECT_TRUE(bottom->firstItem() == container || bottom->secondItem() == container);

  // Created with the show/hide button off.
  EXPECT_FALSE(field->showHideButtonWithSecureInput());
  EXPECT_EQ(field->rightView(), nullptr);
  EXPECT_EQ(field->rightViewMode(), TextFieldViewMode::Never);
}

TEST(LegacyTextInput, ShowHideButtonComesAndGoesAndSwitchesSecureEntry) {
  auto field = std::make_shared<VDCHOTextField>();
  field->setFrame(Rect(0, 0, 280, 40));
  field->setSecureTextEntry(true);
  field->setShowHideButtonWithSecureInput(true);
  auto button = std::dynamic_pointer_cast<platform::Button>(field->rightView());
  ASSERT_TRUE(button);
  EXPECT_EQ(field->rightViewMode(), TextFieldViewMode::Always);
  EXPECT_EQ(button->title(), "TextfieldHideButton");  // no translation in the test bundle
  EXPECT_EQ(button->titleFont(), platform::Font::system(12));
  EXPECT_EQ(button->frame(), Rect(0, 0, 62, 40));
  EXPECT_EQ(button->titleColor(platform::ControlState::Normal), platform::Color::gray());
  EXPECT_EQ(button->titleColor(platform::ControlState::Highlighted), platform::Color::black());

  EXPECT_TRUE(button->simulateTap());
  EXPECT_FALSE(field->isSecureTextEntry());
  EXPECT_TRUE(button->simulateTap());
  EXPECT_TRUE(field->isSecureTextEntry());

  field->setShowHideButtonWithSecureInput(false);
  EXPECT_EQ(field->rightView(), nullptr);
  EXPECT_EQ(field->rightViewMode(), TextFieldViewMode::Never);
  EXPECT_FALSE(field->showHideButtonWithSecureInput());
}

TEST(LegacyTextInput, SwitchingTheButtonOffKeepsAnotherRightView) {
  auto field = std::make_shared<VDCHOTextField>();
  field->setShowHideButtonWithSecureInput(true);
  auto other = std::make_shared<platform::View>();
  field->setRightView(other);
  field->setRightViewMode(TextFieldViewMode::WhileEditing);
  field->setShowHideButtonWithSecureInput(false);
  EXPECT_EQ(field->rightView(), other);
  EXPECT_EQ(field->rightViewMode(), TextFieldViewMode::WhileEditing);
}

}  // namespace
