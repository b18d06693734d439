#include <gtest/gtest.h>

#include "UI/Gestures/GestureSimulation.h"
#include "UI/Gestures/LongPressGestureRecognizer.h"
#include "UI/Gestures/PanGestureRecognizer.h"
#include "UI/Gestures/SwipeGestureRecognizer.h"
#include "UI/Gestures/TapGestureRecognizer.h"
#include "UI/Views/View.h"

using namespace platform;

namespace {

// Records "<name>:<state>" for each action call.
struct Recorder {
  std::vector<std::string> calls;
  GestureRecognizer::Action action(std::string name) {
    return [this, name](GestureRecognizer& r) { calls.push_back(name + ":" + toString(r.state())); };
  }
};

struct ConfigurableDelegate : GestureRecognizerDelegate {
  bool begin = true;
  bool together = false;
  bool gestureRecognizerShouldBegin(GestureRecognizer&) override { return begin; }
  bool shouldRecognizeSimultaneously(GestureRecognizer&, GestureRecognizer&) override { return together; }
};

class GestureTest : public ::testing::Test {
 protected:
  Ref<View> container = std::make_shared<View>(Rect(0, 0, 320, 480));
  Ref<View> photo = std::make_shared<View>(Rect(10, 10, 100, 60));
  Recorder recorder;
  void SetUp() override { container->addSubview(photo); }
};

}  // namespace

TEST_F(GestureTest, TapRecognizesOnlyTheRequiredNumberOfTaps) {
  auto tap = std::make_shared<TapGestureRecognizer>(recorder.action("double"), 2);
  tap->attachTo(photo);
  EXPECT_EQ(photo->gestureRecognizers().size(), 1u);
  EXPECT_EQ(tap->view(), photo);

  EXPECT_FALSE(tap->simulateTap(std::nullopt, 1));
  EXPECT_EQ(tap->state(), GestureRecognizerState::Failed);
  EXPECT_TRUE(tap->simulateTap());
  EXPECT_EQ(tap->state(), kGestureRecognized);
  EXPECT_EQ(tap->locationInView(), (Point{50, 30}));
  EXPECT_EQ(recorder.calls, std::vector<std::string>{"double:ended"});
}

TEST_F(GestureTest, NothingRecognizesOnDisabledHiddenOrRefusedRecognizers) {
  auto tap = std::make_shared<TapGestureRecognizer>(recorder.action("tap"));
  tap->attachTo(photo);
  auto delegate = std::make_shared<ConfigurableDelegate>();
  tap->setDelegate(delegate);

  tap->setEnabled(false);
  EXPECT_FALSE(tap->simulateTap());
  tap->setEnabled(true);
  container->setHidden(true);
  EXPECT_FALSE(tap->simulateTap()) << "a hidden ancestor hides the view";
  container->setHidden(false);
  photo->setUserInteractionEnabled(false);
  EXPECT_FALSE(tap->simulateTap());
  photo->setUserInteractionEnabled(true);
  delegate->begin = false;
  EXPECT_FALSE(tap->simulateTap());
  EXPECT_TRUE(recorder.calls.empty());
  delegate->begin = true;
  EXPECT_TRUE(tap->simulateTap());
}

TEST_F(GestureTest, SwipeAcceptsOnlyItsDirections) {
  auto swipe = std::make_shared<SwipeGestureRecognizer>(recorder.action("swipe"),
                                                        SwipeDirection::kLeft | SwipeDirection::kRight);
  swipe->attachTo(photo);
  EXPECT_TRUE(swipe->simulateSwipe());
  EXPECT_EQ(swipe->lastDirection(), SwipeDirection::kRight);
  EXPECT_TRUE(swipe->simulateSwipe(SwipeDirection::kLeft));
  EXPECT_FALSE(swipe->simulateSwipe(SwipeDirection::kUp));
  EXPECT_FALSE(swipe->simulateSwipe(SwipeDirection::kLeft | SwipeDirection::kRight)) << "one direction per swipe";
  EXPECT_EQ(recorder.calls.size(), 2u);
}

TEST_F(GestureTest, PanReportsTranslationAndVelocityPerStep) {
  auto pan = std::make_shared<PanGestureRecognizer>();
  std::vector<std::string> seen;
  pan->addAction([&](GestureRecognizer& r) {
    auto& p = static_cast<PanGestureRecognizer&>(r);
    seen.push_back(std::string(toString(p.state())) + " t=" + std::to_string(int(p.translation().x)) +
                   " v=" + std::to_string(int(p.velocity().x)));
    p.setTranslation({0, 0});  // read each step's movement alone
  });
  pan->attachTo(photo);
  EXPECT_FALSE(pan->simulatePan({}));
  EXPECT_TRUE(pan->simulatePan({{10, 0}, {30, 0}, {35, 0}}, 0.5));
  EXPECT_EQ(seen,
            (std::vector<std::string>{"began t=10 v=20", "changed t=20 v=40", "changed t=5 v=10", "ended t=0 v=10"}));
}

TEST_F(GestureTest, CancellingOrDisablingMidGestureStopsIt) {
  auto pan = std::make_shared<PanGestureRecognizer>(recorder.action("pan"));
  pan->addAction([](GestureRecognizer& r) {
    if (r.state() == GestureRecognizerState::Changed) r.setEnabled(false);
  });
  pan->attachTo(photo);
  EXPECT_FALSE(pan->simulatePan({{1, 0}, {2, 0}, {3, 0}}));
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"pan:began", "pan:changed", "pan:cancelled"}));
  EXPECT_EQ(pan->state(), GestureRecognizerState::Cancelled);
}

TEST_F(GestureTest, LongPressNeedsTheMinimumDuration) {
  auto press = std::make_shared<LongPressGestureRecognizer>(recorder.action("press"));
  press->setMinimumPressDuration(0.8);
  press->attachTo(photo);
  EXPECT_FALSE(press->simulateLongPress(0.5));
  EXPECT_TRUE(press->simulateLongPress(std::nullopt, Point{3, 4}));
  EXPECT_EQ(press->locationInView(), (Point{3, 4}));
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"press:began", "press:ended"}));
}

TEST_F(GestureTest, OnAViewTheNearestRecognizerWinsUnlessSharingIsAllowed) {
  auto inner = std::make_shared<TapGestureRecognizer>(recorder.action("inner"));
  auto outer = std::make_shared<TapGestureRecognizer>(recorder.action("outer"));
  auto doubleTap = std::make_shared<TapGestureRecognizer>(recorder.action("double"), 2);
  photo->addGestureRecognizer(inner);  // without attachTo: the view-level gesture finds its view
  container->addGestureRecognizer(outer);
  container->addGestureRecognizer(doubleTap);

  EXPECT_EQ(simulateTap(photo), 1);
  EXPECT_EQ(inner->view(), photo);
  EXPECT_EQ(recorder.calls, std::vector<std::string>{"inner:ended"});

  auto delegate = std::make_shared<ConfigurableDelegate>();
  delegate->together = true;
  outer->setDelegate(delegate);
  recorder.calls.clear();
  EXPECT_EQ(simulateTap(photo), 2);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"inner:ended", "outer:ended"}));

  inner->setEnabled(false);
  delegate->together = false;
  recorder.calls.clear();
  EXPECT_EQ(simulateTap(photo), 1) << "a disabled recognizer leaves the gesture to the next";
  EXPECT_EQ(recorder.calls, std::vector<std::string>{"outer:ended"});
  EXPECT_EQ(simulateTap(photo, 3), 0);
  EXPECT_EQ(simulateSwipe(photo, SwipeDirection::kUp), 0);
}

TEST_F(GestureTest, TargetsAreHeldWeakly) {
  struct Screen : Object {
    int taps = 0;
    void onTap(GestureRecognizer&) { ++taps; }
  };
  auto screen = std::make_shared<Screen>();
  auto tap = std::make_shared<TapGestureRecognizer>();
  tap->addTarget(screen, &Screen::onTap);
  tap->simulateTap();
  EXPECT_EQ(screen->taps, 1);
  Weak<Screen> weak = screen;
  screen.reset();
  EXPECT_TRUE(weak.expired());
  EXPECT_TRUE(tap->simulateTap());
}
