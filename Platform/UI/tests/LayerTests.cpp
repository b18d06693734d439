#include <gtest/gtest.h>

#include <cmath>

#include "Foundation/Threads/MainLoop.h"
#include "UI/Layers/Layer.h"
#include "UI/Views/View.h"

namespace platform {
namespace {

double number(const std::optional<AnimationValue>& value) {
  EXPECT_TRUE(value && std::holds_alternative<double>(*value));
  return value && std::holds_alternative<double>(*value) ? std::get<double>(*value) : NAN;
}

// Records every start and stop of an animation.
struct Events {
  std::vector<std::string> log;
  Ref<BasicAnimation> make(const std::string& name, double to, TimeInterval duration) {
    auto a = BasicAnimation::withKeyPath("strokeEnd");
    a->setFromValue(0.0);
    a->setToValue(to);
    a->setDuration(duration);
    a->setDidStart([this, name] { log.push_back(name + " start"); });
    a->setDidStop([this, name](bool finished) { log.push_back(name + (finished ? " done" : " cut")); });
    return a;
  }
};

TEST(LayerTest, KeyedAnimationRunsOnTheClockAndShowsItsPresentationValue) {
  auto ring = std::make_shared<ShapeLayer>();
  ring->setStrokeEnd(0.25);
  Events events;
  auto grow = events.make("grow", 1.0, 2);
  ring->addAnimation(grow, "grow");
  grow->setToValue(0.0);            // the layer keeps its own copy
  EXPECT_TRUE(events.log.empty());  // never inside addAnimation

  MainLoop::main().advanceBy(1);
  EXPECT_EQ(events.log, std::vector<std::string>{"grow start"});
  EXPECT_EQ(ring->animationKeys(), std::vector<std::string>{"grow"});
  EXPECT_NEAR(number(ring->presentationValue("strokeEnd")), 0.5, 1e-9);
  EXPECT_DOUBLE_EQ(ring->strokeEnd(), 0.25);  // the model value is untouched

  MainLoop::main().advanceBy(1.5);
  EXPECT_EQ(events.log, (std::vector<std::string>{"grow start", "grow done"}));
  EXPECT_TRUE(ring->animationKeys().empty());
  EXPECT_DOUBLE_EQ(number(ring->presentationValue("strokeEnd")), 0.25);
}

TEST(LayerTest, ReplacingOrRemovingStopsUnfinishedAndForeverNeverEnds) {
  auto layer = std::make_shared<Layer>();
  Events events;
  layer->addAnimation(events.make("a", 1, 1), "k");
  layer->addAnimation(events.make("b", 1, 1), "k");  // same key: a is cut
  auto spin = events.make("spin", 1, 1);
  spin->setRepeatCount(kRepeatForever);
  layer->addAnimation(spin, "spin");
  MainLoop::main().advanceBy(100);
  EXPECT_EQ(events.log, (std::vector<std::string>{"a cut", "b start", "spin start", "b done"}));
  EXPECT_EQ(layer->animationKeys(), std::vector<std::string>{"spin"});

  layer->removeAllAnimations();
  EXPECT_TRUE(layer->animationKeys().empty());
  MainLoop::main().runUntilIdle();
  EXPECT_EQ(events.log.back(), "spin cut");
}

TEST(LayerTest, KeptAnimationReportsOnceAndKeyframesAndReversalsInterpolate) {
  auto layer = std::make_shared<Layer>();
  Events events;
  auto fade = events.make("fade", 1, 1);
  fade->setKeyPath("opacity");
  fade->setRemovedOnCompletion(false);
  fade->setFillMode(FillMode::Forwards);
  fade->setAutoreverses(true);
  layer->addAnimation(fade, "fade");
  MainLoop::main().advanceBy(1.5);  // half-way back
  EXPECT_NEAR(number(layer->presentationValue("opacity")), 0.5, 1e-9);
  MainLoop::main().advanceBy(1);
  EXPECT_EQ(layer->animationKeys(), std::vector<std::string>{"fade"});
  layer->removeAnimationForKey("fade");
  MainLoop::main().runUntilIdle();
  EXPECT_EQ(events.log, (std::vector<std::string>{"fade start", "fade done"}));

  auto pulse = KeyframeAnimation::withKeyPath("transform.scale");
  pulse->setValues({1.0, 2.0, 1.0});
  pulse->setKeyTimes({0, 0.8, 1});
  pulse->setDuration(10);
  layer->addAnimation(pulse, "pulse");
  MainLoop::main().advanceBy(4);
  EXPECT_NEAR(number(layer->presentationValue("transform.scale")), 1.5, 1e-9);
  MainLoop::main().advanceBy(5);
  EXPECT_NEAR(number(layer->presentationValue("transform.scale")), 1.5, 1e-9);
}

TEST(LayerTest, GradientAndShapeRecordsAndTheViewsLayerTree) {
  auto view = std::make_shared<View>(Rect(0, 0, 100, 40));
  auto gradient = std::make_shared<GradientLayer>();
  gradient->setColors({Color::white(), Color::black()});
  gradient->setStartPoint({0, 0.5});
  view->layer()->addSublayer(gradient);
  auto shape = std::make_shared<ShapeLayer>();
  shape->setPath(Path::roundedRect({0, 0, 100, 40}, 8));
  view->layer()->insertSublayer(shape, 0);
  ASSERT_EQ(view->layer()->sublayers().size(), 2u);
  EXPECT_EQ(view->layer()->sublayers()[0], shape);
  EXPECT_EQ(gradient->superlayer(), view->layer().get());
  EXPECT_EQ(shape->path().boundingBox(), Rect(0, 0, 100, 40));
  EXPECT_EQ(shape->fillColor(), Color::black());

  auto colors = BasicAnimation::withKeyPath("colors");
  colors->setToValue(std::vector<Color>{Color::black(), Color::white()});
  colors->setDuration(2);
  gradient->addAnimation(colors, "colors");
  MainLoop::main().advanceBy(1);
  auto shown = gradient->presentationValue("colors");
  ASSERT_TRUE(shown && std::holds_alternative<std::vector<Color>>(*shown));
  EXPECT_EQ(std::get<std::vector<Color>>(*shown)[0], Color::rgba(0.5, 0.5, 0.5, 1));

  shape->removeFromSuperlayer();
  EXPECT_EQ(shape->superlayer(), nullptr);
  EXPECT_EQ(view->layer()->sublayers().size(), 1u);
  EXPECT_FALSE(gradient->valueForKeyPath("nonsense").has_value());
}

}  // namespace
}  // namespace platform
