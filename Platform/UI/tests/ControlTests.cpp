#include <gtest/gtest.h>

#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Threads/MainLoop.h"
#include "UI/Controls/ActivityIndicator.h"
#include "UI/Controls/Button.h"
#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Controls/PageControl.h"
#include "UI/Controls/ScrollView.h"
#include "UI/Controls/SegmentedControl.h"
#include "UI/Controls/Slider.h"
#include "UI/Controls/StackView.h"
#include "UI/Controls/Switch.h"
#include "UI/Controls/TextField.h"
#include "UI/Controls/TextView.h"
#include "UI/Debug/ViewTreeDump.h"
#include "UI/Views/Window.h"

namespace platform {
namespace {

TEST(ButtonTest, StateValuesFallBackToNormal) {
  auto button = std::make_shared<Button>("Buy");
  button->setTitle("Buying…", ControlState::Disabled);
  button->setImageName("cart", ControlState::Normal);
  button->setTitleColor(Color::white(), ControlState::Highlighted);
  EXPECT_EQ(button->currentTitle(), "Buy");
  EXPECT_EQ(button->title(ControlState::Selected), "Buy");
  button->setEnabled(false);
  EXPECT_EQ(button->state(), ControlState::Disabled);
  EXPECT_EQ(button->currentTitle(), "Buying…");
  EXPECT_EQ(button->currentImageName(), "cart");
  EXPECT_FALSE(button->currentTitleColor());
  button->setTitle(std::nullopt, ControlState::Disabled);
  EXPECT_EQ(button->currentTitle(), "Buy");
}

class Receiver : public Object {
 public:
  int taps = 0;
  void onTap(Button&) { ++taps; }
};

TEST(ControlTest, ActionsRunInOrderAndWeakTargetsAreSkippedOnceGone) {
  auto button = std::make_shared<Button>("Go");
  std::vector<std::string> events;
  button->addAction(ControlEvent::TouchDown, [&](Control& c) {
    events.push_back(std::string("down") + (c.isHighlighted() ? "(highlighted)" : ""));
  });
  auto first = button->addAction(ControlEvent::TouchUpInside, [&](Control&) { events.push_back("up1"); });
  button->addAction(ControlEvent::TouchUpInside, [&](Control&) { events.push_back("up2"); });
  auto receiver = std::make_shared<Receiver>();
  button->addTarget(receiver, ControlEvent::TouchUpInside, &Receiver::onTap);
  EXPECT_TRUE(button->simulateTap());
  EXPECT_EQ(events, (std::vector<std::string>{"down(highlighted)", "up1", "up2"}));
  EXPECT_EQ(receiver->taps, 1);
  EXPECT_FALSE(button->isHighlighted());
  button->removeAction(first);
  receiver.reset();
  events.clear();
  EXPECT_TRUE(button->simulateTap());
  EXPECT_EQ(events, (std::vector<std::string>{"down(highlighted)", "up2"}));
  EXPECT_EQ(button->actionCount(ControlEvent::TouchUpInside), 2u);  // the dead target's entry is inert
}

TEST(ControlTest, UserTapsAreIgnoredWhenDisabledHiddenOrUntouchable) {
  auto parent = std::make_shared<View>();
  auto button = std::make_shared<Button>("Pay");
  parent->addSubview(button);
  int taps = 0;
  button->addAction(ControlEvent::TouchUpInside, [&](Control&) { ++taps; });
  struct Case {
    const char* name;
    std::function<void(bool)> apply;
  };
  const Case cases[] = {
      {"disabled", [&](bool on) { button->setEnabled(!on); }},
      {"hidden", [&](bool on) { button->setHidden(on); }},
      {"parent hidden", [&](bool on) { parent->setHidden(on); }},
      {"transparent", [&](bool on) { button->setAlpha(on ? 0 : 1); }},
      {"parent untouchable", [&](bool on) { parent->setUserInteractionEnabled(!on); }},
  };
  for (auto& c : cases) {
    c.apply(true);
    EXPECT_FALSE(button->simulateTap()) << c.name;
    c.apply(false);
  }
  EXPECT_EQ(taps, 0);
  button->sendActions(ControlEvent::TouchUpInside);  // by code: always
  EXPECT_TRUE(button->simulateTap());
  EXPECT_EQ(taps, 2);
}

class FieldDelegate : public TextInputDelegate {
 public:
  std::vector<std::string> calls;
  bool allowBegin = true;
  bool allowEnd = true;
  size_t maxLength = 100;
  bool shouldBeginEditing(TextInputView&) override {
    calls.push_back("shouldBegin");
    return allowBegin;
  }
  void didBeginEditing(TextInputView&) override { calls.push_back("didBegin"); }
  bool shouldEndEditing(TextInputView&) override {
    calls.push_back("shouldEnd");
    return allowEnd;
  }
  void didEndEditing(TextInputView&) override { calls.push_back("didEnd"); }
  bool shouldChangeCharactersInRange(TextInputView& input, TextRange range, const std::string& text) override {
    calls.push_back("shouldChange(" + std::to_string(range.location) + "," + std::to_string(range.length) + ",\"" +
                    text + "\")");
    return utf16Length(input.text()) - range.length + utf16Length(text) <= maxLength;
  }
  void didChange(TextInputView&) override { calls.push_back("didChange"); }
  bool shouldReturn(TextInputView&) override {
    calls.push_back("shouldReturn");
    return true;
  }
};

class TextFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window->makeKeyAndVisible();
    window->addSubview(field);
    window->addSubview(other);
    field->setDelegate(delegate);
    field->addAction(ControlEvent::EditingChanged, [this](Control&) { delegate->calls.push_back("editingChanged"); });
  }
  Ref<Window> window = std::make_shared<Window>();
  Ref<TextField> field = std::make_shared<TextField>();
  Ref<TextField> other = std::make_shared<TextField>();
  std::shared_ptr<FieldDelegate> delegate = std::make_shared<FieldDelegate>();
};

TEST_F(TextFieldTest, EditingGoesThroughTheDelegateAndOneFirstResponderPerWindow) {
  std::vector<std::string> notes;
  auto token = NotificationCenter::defaultCenter()->addObserverForName(
      "", nullptr, [&](const Notification& n) { notes.push_back(n.name); });
  EXPECT_TRUE(field->becomeFirstResponder());
  EXPECT_TRUE(field->isFirstResponder());
  EXPECT_EQ(window->firstResponder(), field);
  EXPECT_TRUE(field->insertText("ab"));
  EXPECT_EQ(field->text(), "ab");
  EXPECT_TRUE(other->becomeFirstResponder());  // takes over: the field resigns
  EXPECT_FALSE(field->isEditing());
  EXPECT_EQ(delegate->calls, (std::vector<std::string>{"shouldBegin", "didBegin", "shouldChange(0,0,\"ab\")",
                                                       "didChange", "editingChanged", "shouldEnd", "didEnd"}));
  EXPECT_EQ(notes, (std::vector<std::string>{
                       kTextFieldTextDidBeginEditingNotification, kTextFieldTextDidChangeNotification,
                       kTextFieldTextDidEndEditingNotification, kTextFieldTextDidBeginEditingNotification}));
  NotificationCenter::defaultCenter()->removeObserver(token.get());
}

TEST_F(TextFieldTest, RefusalsKeepStateUnchanged) {
  delegate->allowBegin = false;
  EXPECT_FALSE(field->becomeFirstResponder());
  EXPECT_FALSE(field->insertText("x"));  // not editing
  delegate->allowBegin = true;
  ASSERT_TRUE(field->becomeFirstResponder());
  delegate->allowEnd = false;
  EXPECT_FALSE(other->becomeFirstResponder());
  EXPECT_TRUE(field->isFirstResponder());
  delegate->allowEnd = true;
  delegate->maxLength = 3;
  EXPECT_TRUE(field->insertText("abc"));
  EXPECT_FALSE(field->insertText("d"));
  EXPECT_EQ(field->text(), "abc");
  EXPECT_FALSE(field->replaceCharacters(TextRange{2, 5}, ""));  // out of range
  EXPECT_TRUE(field->deleteBackward());
  EXPECT_EQ(field->text(), "ab");
}

TEST_F(TextFieldTest, RangesCountUtf16AndTheCaretFollowsEdits) {
  ASSERT_TRUE(field->becomeFirstResponder());
  field->insertText("\xF0\x9F\x98\x80");  // one emoji: two UTF-16 units
  field->insertText("!");
  EXPECT_EQ(field->selectedRange(), (TextRange{3, 0}));
  EXPECT_TRUE(field->deleteBackward());
  EXPECT_TRUE(field->deleteBackward());  // removes the whole pair
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(delegate->calls.back(), "editingChanged");
  EXPECT_NE(std::find(delegate->calls.begin(), delegate->calls.end(), "shouldChange(0,2,\"\")"), delegate->calls.end());
}

TEST_F(TextFieldTest, SetTextByCodeTellsNoOneAndLeavingTheWindowEndsEditing) {
  field->setText("preset");
  EXPECT_TRUE(delegate->calls.empty());
  ASSERT_TRUE(field->becomeFirstResponder());
  field->removeFromSuperview();
  EXPECT_FALSE(field->isEditing());
  EXPECT_EQ(window->firstResponder(), nullptr);
  EXPECT_EQ(delegate->calls.back(), "didEnd");
  EXPECT_FALSE(field->becomeFirstResponder());  // not in a window
}

TEST_F(TextFieldTest, ReturnAndClear) {
  int exits = 0;
  field->addAction(ControlEvent::EditingDidEndOnExit, [&](Control&) { ++exits; });
  EXPECT_FALSE(field->simulateReturn());
  ASSERT_TRUE(field->becomeFirstResponder());
  field->insertText("abc");
  EXPECT_TRUE(field->simulateReturn());
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(field->simulateClear());
  EXPECT_EQ(field->text(), "");
  auto view = std::make_shared<TextView>();
  window->addSubview(view);
  ASSERT_TRUE(view->becomeFirstResponder());
  view->insertText("a");
  view->simulateReturn();
  EXPECT_EQ(view->text(), "a\n");
  view->setEditable(false);
  view->resignFirstResponder();
  EXPECT_FALSE(view->becomeFirstResponder());
}

TEST_F(TextFieldTest, SecureTextNeverAppearsInDumps) {
  field->setSecureTextEntry(true);
  field->setText("hunter2");
  field->setAccessibilityIdentifier("password");
  std::string dump = dumpViewTree(*field);
  EXPECT_EQ(dump.find("hunter2"), std::string::npos);
  EXPECT_NE(dump.find("\"•••••••\" secure"), std::string::npos) << dump;
}

TEST(SmallControlsTest, UserChangesSendValueChangedAndCodeChangesDoNot) {
  int changes = 0;
  auto count = [&](Control&) { ++changes; };
  auto toggle = std::make_shared<Switch>();
  toggle->addAction(ControlEvent::ValueChanged, count);
  toggle->setOn(true);
  EXPECT_TRUE(toggle->simulateTap());
  EXPECT_FALSE(toggle->isOn());
  auto slider = std::make_shared<Slider>();
  slider->addAction(ControlEvent::ValueChanged, count);
  slider->setMaximumValue(10);
  slider->setValue(42);
  EXPECT_EQ(slider->value(), 10);
  EXPECT_TRUE(slider->simulateSlide(-5));
  EXPECT_EQ(slider->value(), 0);
  EXPECT_TRUE(slider->simulateSlide(-1));  // clamped to the same value: no event
  slider->setMinimumValue(20);
  EXPECT_EQ(slider->maximumValue(), 20);
  EXPECT_EQ(slider->value(), 20);
  auto segments = std::make_shared<SegmentedControl>(std::vector<std::string>{"New", "Used"});
  segments->addAction(ControlEvent::ValueChanged, count);
  segments->setSelectedSegmentIndex(5);
  EXPECT_EQ(segments->selectedSegmentIndex(), -1);
  EXPECT_TRUE(segments->simulateSelectSegment(1));
  EXPECT_TRUE(segments->simulateSelectSegment(1));  // same segment: no event
  segments->setSegmentEnabled(false, 0);
  EXPECT_FALSE(segments->simulateSelectSegment(0));
  segments->insertSegment("All", 0);
  EXPECT_EQ(segments->selectedSegmentIndex(), 2);
  EXPECT_EQ(segments->debugAttributes(), "[\"All\" | \"New\" (disabled) | *\"Used\"]");
  auto pages = std::make_shared<PageControl>();
  pages->addAction(ControlEvent::ValueChanged, count);
  pages->setNumberOfPages(3);
  pages->setCurrentPage(7);
  EXPECT_EQ(pages->currentPage(), 2);
  EXPECT_TRUE(pages->simulateSelectPage(0));
  EXPECT_FALSE(pages->simulateSelectPage(3));
  pages->setNumberOfPages(1);
  pages->setHidesForSinglePage(true);
  EXPECT_FALSE(pages->showsDots());
  EXPECT_EQ(changes, 4);  // switch, slider, segment, page
}

TEST(SmallControlsTest, ActivityIndicatorHidesWhenStopped) {
  auto spinner = std::make_shared<ActivityIndicator>();
  EXPECT_TRUE(spinner->isHidden());
  spinner->startAnimating();
  EXPECT_FALSE(spinner->isHidden());
  spinner->stopAnimating();
  EXPECT_TRUE(spinner->isHidden());
  spinner->setHidesWhenStopped(false);
  spinner->setHidden(false);
  spinner->startAnimating();
  spinner->stopAnimating();
  EXPECT_FALSE(spinner->isHidden());
}

TEST(LabelTest, SizeFollowsMeasurementLinesAndAttributedText) {
  auto label = std::make_shared<Label>("aaaa aaaa");
  label->setFont(Font::system(10));
  EXPECT_EQ(label->sizeThatFits(Size{40, kUnlimited}), (Size{20, 12}));  // one line: cut
  label->setNumberOfLines(0);
  EXPECT_EQ(label->sizeThatFits(Size{40, kUnlimited}), (Size{20, 24}));
  label->setAttributedText({TextRun{"aa", std::nullopt}, TextRun{"aa", Font::system(20), Color::white(), "https://x"}});
  EXPECT_EQ(label->text(), "aaaa");
  EXPECT_EQ(label->sizeThatFits(Size{kUnlimited, kUnlimited}), (Size{30, 24}));
  label->setText("plain");
  EXPECT_FALSE(label->hasAttributedText());
  label->setFixedSize(Size{1, 2});
  EXPECT_EQ(label->sizeThatFits(Size{}), (Size{1, 2}));
}

class StackViewTest : public ::testing::Test {
 protected:
  Ref<View> fixed(double w, double h) {
    auto v = std::make_shared<View>();
    v->setFixedSize(Size{w, h});
    return v;
  }
};

TEST_F(StackViewTest, SizeSumsVisibleViewsWithSpacingAndInsets) {
  auto stack = std::make_shared<StackView>(LayoutAxis::Vertical);
  stack->setSpacing(8);
  stack->setContentInsets(EdgeInsets{10, 5, 10, 5});
  auto a = fixed(100, 20), b = fixed(50, 30), c = fixed(80, 40);
  for (auto& v : {a, b, c}) stack->addArrangedSubview(v);
  EXPECT_EQ(stack->sizeThatFits(Size{kUnlimited, kUnlimited}), (Size{110, 20 + 8 + 30 + 8 + 40 + 20}));
  b->setHidden(true);  // takes no room, nor its spacing
  EXPECT_EQ(stack->sizeThatFits(Size{kUnlimited, kUnlimited}), (Size{110, 20 + 8 + 40 + 20}));
  stack->setCustomSpacing(2, a);
  EXPECT_EQ(stack->sizeThatFits(Size{kUnlimited, kUnlimited}).height, 20 + 2 + 40 + 20);
  stack->removeArrangedSubview(c);
  EXPECT_EQ(c->superview(), stack);  // still a subview, as on the platform
  EXPECT_EQ(stack->arrangedSubviews().size(), 2u);
  a->removeFromSuperview();
  EXPECT_EQ(stack->arrangedSubviews().size(), 1u);
}

TEST_F(StackViewTest, LaysOutByDistributionAndAlignment) {
  auto stack = std::make_shared<StackView>(LayoutAxis::Horizontal);
  stack->setFrame(Rect(0, 0, 200, 50));
  stack->setSpacing(10);
  auto a = fixed(40, 20), b = fixed(60, 30);
  stack->addArrangedSubview(a);
  stack->addArrangedSubview(b);
  struct Case {
    StackDistribution distribution;
    StackAlignment alignment;
    Rect a, b;
  };
  const Case cases[] = {
      {StackDistribution::Fill, StackAlignment::Fill, Rect(0, 0, 40, 50), Rect(50, 0, 150, 50)},
      {StackDistribution::FillEqually, StackAlignment::Center, Rect(0, 15, 95, 20), Rect(105, 10, 95, 30)},
      {StackDistribution::FillProportionally, StackAlignment::Leading, Rect(0, 0, 76, 20), Rect(86, 0, 114, 30)},
      {StackDistribution::EqualSpacing, StackAlignment::Trailing, Rect(0, 30, 40, 20), Rect(140, 20, 60, 30)},
  };
  for (auto& c : cases) {
    stack->setDistribution(c.distribution);
    stack->setAlignment(c.alignment);
    stack->layoutIfNeeded();
    EXPECT_EQ(a->frame(), c.a) << static_cast<int>(c.distribution);
    EXPECT_EQ(b->frame(), c.b) << static_cast<int>(c.distribution);
  }
}

class ScrollRecorder : public ScrollViewDelegate {
 public:
  std::vector<std::string> calls;
  void didScroll(ScrollView& s) override { calls.push_back("didScroll " + formatPoints(s.contentOffset().y)); }
  void willBeginDragging(ScrollView&) override { calls.push_back("willBeginDragging"); }
  void didEndDragging(ScrollView&, bool decelerate) override {
    calls.push_back(std::string("didEndDragging ") + (decelerate ? "decelerating" : "still"));
  }
  void didEndDecelerating(ScrollView&) override { calls.push_back("didEndDecelerating"); }
  void didEndScrollingAnimation(ScrollView&) override { calls.push_back("didEndScrollingAnimation"); }
};

TEST(ScrollViewTest, DelegateAndObserversHearOffsetChanges) {
  auto scroll = std::make_shared<ScrollView>(Rect(0, 0, 100, 100));
  scroll->setContentSize(Size{100, 300});
  auto recorder = std::make_shared<ScrollRecorder>();
  scroll->setScrollDelegate(recorder);
  std::vector<std::string> observed;
  auto id = scroll->addContentOffsetObserver([&](ScrollView& s, Point old) {
    observed.push_back(formatPoints(old.y) + "->" + formatPoints(s.contentOffset().y));
  });
  EXPECT_TRUE(scroll->simulateScroll(Point{0, 500}));  // past the end: rests at the end
  EXPECT_EQ(scroll->contentOffset(), (Point{0, 200}));
  EXPECT_EQ(scroll->bounds().origin, (Point{0, 200}));
  scroll->setContentOffset(Point{0, 200});  // unchanged: nobody is told
  scroll->setContentOffset(Point{0, 50}, true);
  MainLoop::main().runUntilIdle();
  EXPECT_EQ(recorder->calls,
            (std::vector<std::string>{"willBeginDragging", "didScroll 200", "didEndDragging decelerating",
                                      "didEndDecelerating", "didScroll 50", "didEndScrollingAnimation"}));
  EXPECT_EQ(observed, (std::vector<std::string>{"0->200", "200->50"}));
  scroll->removeContentOffsetObserver(id);
  scroll->setScrollEnabled(false);
  EXPECT_FALSE(scroll->simulateScroll(Point{0, 0}));
  scroll->setContentOffset(Point{0, 0});
  EXPECT_EQ(observed.size(), 2u);
}

TEST(ImageViewTest, KeepsImageAndRequestedUrlApart) {
  auto image = std::make_shared<ImageView>();
  image->setImageURL("https://img.example/1.jpg");
  EXPECT_EQ(image->debugAttributes(), "url=https://img.example/1.jpg");
  image->setImage(Image{"", 40, 30, "https://img.example/1.jpg"});
  EXPECT_EQ(image->sizeThatFits(Size{}), (Size{40, 30}));
  EXPECT_EQ(image->debugAttributes(), "image=https://img.example/1.jpg");
  image->setImageName("placeholder");
  EXPECT_EQ(image->imageName(), "placeholder");
}

}  // namespace
}  // namespace platform
