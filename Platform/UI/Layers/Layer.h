#pragma once
// Layers: what a view draws with besides its own properties (gradients, shapes, rings), kept as records, with
// keyed animations that run on the platform clock.
//
//   auto ring = std::make_shared<platform::ShapeLayer>();
//   ring->setPath(platform::Path::ovalInRect({0, 0, 32, 32}));
//   spinnerView->layer()->addSublayer(ring);
//   ring->addAnimation(spin, "rotation");   // see Animation.h
//   ring->animationKeys();                  // {"rotation"} until it ends (or forever when it repeats forever)
//
// Animations: addAnimation keeps a copy under its key; an animation already under that key is removed first
// (its didStop gets finished = false). didStart runs on the main loop when the begin time is reached; when
// the clock passes the end, the animation is removed (unless removedOnCompletion is off) and didStop runs
// with finished = true. removeAnimationForKey / removeAllAnimations stop with finished = false. Callbacks
// always run on the main loop, never inside the call that caused them. The model values (opacity, strokeEnd,
// ...) never change by themselves: presentationValue() gives what the running animations show now.
//
// Ownership: a layer owns its sublayers and its mask; the superlayer is a plain back pointer cleared by the
// superlayer, as View does. Main-loop objects.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Objects/Object.h"
#include "Foundation/Threads/MainLoop.h"
#include "UI/Layers/Animation.h"
#include "UI/Views/Color.h"
#include "UI/Views/Geometry.h"

namespace platform {

class Layer : public Object {
  VD_OBJECT(Layer)

 public:
  Layer() = default;
  ~Layer() override;
  Layer(const Layer&) = delete;
  Layer& operator=(const Layer&) = delete;

  // --- Geometry and appearance -------------------------------------------------------------------------
  const Rect& frame() const { return frame_; }
  void setFrame(const Rect& frame) { frame_ = frame; }
  Rect bounds() const { return Rect({0, 0}, frame_.size); }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  bool isHidden() const { return hidden_; }
  void setHidden(bool hidden) { hidden_ = hidden; }
  double opacity() const { return opacity_; }
  void setOpacity(double opacity);
  const std::optional<Color>& backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(std::optional<Color> color) { backgroundColor_ = color; }
  double cornerRadius() const { return cornerRadius_; }
  void setCornerRadius(double radius) { cornerRadius_ = radius; }
  double borderWidth() const { return borderWidth_; }
  void setBorderWidth(double width) { borderWidth_ = width; }
  const std::optional<Color>& borderColor() const { return borderColor_; }
  void setBorderColor(std::optional<Color> color) { borderColor_ = color; }
  bool masksToBounds() const { return masksToBounds_; }
  void setMasksToBounds(bool masks) { masksToBounds_ = masks; }
  // A rotation about z (radians) and a uniform scale: the parts of the transform the app animates.
  double rotation() const { return rotation_; }
  void setRotation(double radians) { rotation_ = radians; }
  double scale() const { return scale_; }
  // Sets the scale along both axes.
  void setScale(double scale) { scale_ = scaleY_ = scale; }
  // A scale along x and y apart ("transform.scale.x" / ".y"); scale() is the x part.
  Point scaleFactors() const { return {scale_, scaleY_}; }
  void setScaleFactors(double x, double y) {
    scale_ = x;
    scaleY_ = y;
  }
  // The shadow the layer casts (drawn when its opacity is above 0).
  Size shadowOffset() const { return shadowOffset_; }
  void setShadowOffset(Size offset) { shadowOffset_ = offset; }
  double shadowRadius() const { return shadowRadius_; }
  void setShadowRadius(double radius) { shadowRadius_ = radius; }
  const std::optional<Color>& shadowColor() const { return shadowColor_; }
  void setShadowColor(std::optional<Color> color) { shadowColor_ = color; }
  double shadowOpacity() const { return shadowOpacity_; }
  void setShadowOpacity(double opacity) { shadowOpacity_ = opacity; }

  // --- Tree -----------------------------------------------------------------------------------------------
  const std::vector<Ref<Layer>>& sublayers() const { return sublayers_; }
  Layer* superlayer() const { return superlayer_; }
  void addSublayer(const Ref<Layer>& layer);
  void insertSublayer(const Ref<Layer>& layer, size_t index);  // index clamped to the count
  void removeFromSuperlayer();
  const Ref<Layer>& mask() const { return mask_; }
  void setMask(Ref<Layer> mask) { mask_ = std::move(mask); }

  // --- Key paths -------------------------------------------------------------------------------------------
  // The model value of a key path ("opacity", "cornerRadius", "borderWidth", "bounds", "position",
  // "backgroundColor", "transform.rotation.z" (also "transform.rotation"), "transform.scale"; subclasses add
  // theirs), or nothing for a key path the layer does not know.
  virtual std::optional<AnimationValue> valueForKeyPath(const std::string& keyPath) const;
  // The value shown now: the model value as changed by the running animations of that key path (the last
  // added wins), or the model value alone.
  std::optional<AnimationValue> presentationValue(const std::string& keyPath) const;

  // --- Animations ------------------------------------------------------------------------------------------
  void addAnimation(const Ref<Animation>& animation, const std::string& key);
  Ref<Animation> animationForKey(const std::string& key) const;
  std::vector<std::string> animationKeys() const;  // in the order they were added
  void removeAnimationForKey(const std::string& key);
  void removeAllAnimations();

 private:
  struct Running {
    std::string key;
    Ref<Animation> animation;
    Date began;
    TimerId startTimer = 0;
    TimerId endTimer = 0;
  };
  void stop(Running running, bool finished);
  void finish(const std::string& key, const Animation* animation);

  Rect frame_;
  std::string name_;
  bool hidden_ = false;
  double opacity_ = 1;
  std::optional<Color> backgroundColor_;
  double cornerRadius_ = 0;
  double borderWidth_ = 0;
  std::optional<Color> borderColor_;
  bool masksToBounds_ = false;
  double rotation_ = 0;
  double scale_ = 1;
  double scaleY_ = 1;
  Size shadowOffset_{0, -3};
  double shadowRadius_ = 3;
  std::optional<Color> shadowColor_ = Color::black();
  double shadowOpacity_ = 0;
  std::vector<Ref<Layer>> sublayers_;
  Layer* superlayer_ = nullptr;  // plain back pointer: the superlayer owns this layer and clears it
  Ref<Layer> mask_;
  std::vector<Running> animations_;
};

// A gradient through its colours, from startPoint to endPoint in unit coordinates of its bounds.
class GradientLayer : public Layer {
  VD_OBJECT(GradientLayer)

 public:
  enum class Type { Axial, Radial };

  const std::vector<Color>& colors() const { return colors_; }
  void setColors(std::vector<Color> colors) { colors_ = std::move(colors); }
  // One stop per colour (0...1), or empty for even spacing.
  const std::vector<double>& locations() const { return locations_; }
  void setLocations(std::vector<double> locations) { locations_ = std::move(locations); }
  Point startPoint() const { return startPoint_; }
  void setStartPoint(Point p) { startPoint_ = p; }
  Point endPoint() const { return endPoint_; }
  void setEndPoint(Point p) { endPoint_ = p; }
  Type type() const { return type_; }
  void setType(Type type) { type_ = type; }

  std::optional<AnimationValue> valueForKeyPath(const std::string& keyPath) const override;

 private:
  std::vector<Color> colors_;
  std::vector<double> locations_;
  Point startPoint_{0.5, 0};
  Point endPoint_{0.5, 1};
  Type type_ = Type::Axial;
};

// A path stroked and filled; strokeStart/strokeEnd (0...1) draw part of the outline.
class ShapeLayer : public Layer {
  VD_OBJECT(ShapeLayer)

 public:
  enum class LineCap { Butt, Round, Square };

  const Path& path() const { return path_; }
  void setPath(Path path) { path_ = std::move(path); }
  // The fill defaults to black, as on the platform; nothing fills nothing.
  const std::optional<Color>& fillColor() const { return fillColor_; }
  void setFillColor(std::optional<Color> color) { fillColor_ = color; }
  const std::optional<Color>& strokeColor() const { return strokeColor_; }
  void setStrokeColor(std::optional<Color> color) { strokeColor_ = color; }
  double lineWidth() const { return lineWidth_; }
  void setLineWidth(double width) { lineWidth_ = width; }
  double strokeStart() const { return strokeStart_; }
  void setStrokeStart(double value);  // clamped to 0...1
  double strokeEnd() const { return strokeEnd_; }
  void setStrokeEnd(double value);  // clamped to 0...1
  LineCap lineCap() const { return lineCap_; }
  void setLineCap(LineCap cap) { lineCap_ = cap; }

  std::optional<AnimationValue> valueForKeyPath(const std::string& keyPath) const override;

 private:
  Path path_;
  std::optional<Color> fillColor_ = Color::black();
  std::optional<Color> strokeColor_;
  double lineWidth_ = 1;
  double strokeStart_ = 0;
  double strokeEnd_ = 1;
  LineCap lineCap_ = LineCap::Butt;
};

}  // namespace platform
