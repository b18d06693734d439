#pragma once
// The headless view: a rectangle in its superview with what screen code sets on it (hidden, alpha, tag,
// colours, accessibility identifier and label, ...) and its subviews in back-to-front order. There is no
// renderer: tests and the program read the tree (see Debug/ViewTreeDump.h).
//
// Ownership: a view owns its subviews; the superview and the window are weak. Views are always made with
// std::make_shared (the tree hands out Ref<View>).
//
// Layout: setNeedsLayout() marks a view; layoutIfNeeded() runs layoutSubviews() on every marked view of the
// subtree, parents first. A frame size change marks the view. Subviews follow a size change of their
// superview through their autoresizing mask (the change is shared equally among the flexible parts).
// sizeThatFits() answers from the content; the base view answers its fixed size when one is set, else its
// current size.
//
// Animation: animate() applies the changes at once and calls the completion on the main loop when the
// platform clock has moved by `duration` (finished = true). Starting another animation on the same view or
// calling cancelAnimations() first completes the pending one with finished = false (also on the main loop).
// A zero duration still completes on the main loop, never inside animate().

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Objects/Object.h"
#include "UI/Views/Retained.h"
#include "Foundation/Time/Clock.h"
#include "UI/Views/Color.h"
#include "UI/Views/Geometry.h"

namespace platform {

class Window;
class ViewController;
class LayoutConstraint;
class GestureRecognizer;
class Layer;
struct ViewAnimationState;

// How a view's content fills its bounds.
enum class ContentMode { ScaleToFill, ScaleAspectFit, ScaleAspectFill, Center, Top, Bottom, Left, Right };

// Autoresizing flags (combine with |).
namespace Autoresizing {
inline constexpr unsigned kNone = 0;
inline constexpr unsigned kFlexibleLeftMargin = 1 << 0;
inline constexpr unsigned kFlexibleWidth = 1 << 1;
inline constexpr unsigned kFlexibleRightMargin = 1 << 2;
inline constexpr unsigned kFlexibleTopMargin = 1 << 3;
inline constexpr unsigned kFlexibleHeight = 1 << 4;
inline constexpr unsigned kFlexibleBottomMargin = 1 << 5;
inline constexpr unsigned kFlexibleSize = kFlexibleWidth | kFlexibleHeight;
}  // namespace Autoresizing

class View : public Object {
  VD_OBJECT(View)

 public:
  View();
  explicit View(const Rect& frame);
  ~View() override;

  // --- Geometry ---------------------------------------------------------------------------------------
  const Rect& frame() const { return frame_; }
  void setFrame(const Rect& frame);
  // Origin is the scroll position (0,0 for most views); size is the frame's size.
  const Rect& bounds() const { return bounds_; }
  void setBounds(const Rect& bounds);
  Point center() const { return Point{frame_.midX(), frame_.midY()}; }
  void setCenter(Point center);
  unsigned autoresizingMask() const { return autoresizingMask_; }
  void setAutoresizingMask(unsigned mask) { autoresizingMask_ = mask; }
  const EdgeInsets& layoutMargins() const { return layoutMargins_; }
  void setLayoutMargins(const EdgeInsets& margins);

  // --- Appearance --------------------------------------------------------------------------------------
  bool isHidden() const { return hidden_; }
  void setHidden(bool hidden);
  double alpha() const { return alpha_; }
  void setAlpha(double alpha);  // clamped to 0...1
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  const std::optional<Color>& backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(std::optional<Color> color) { backgroundColor_ = color; }
  const std::optional<Color>& tintColor() const { return tintColor_; }
  void setTintColor(std::optional<Color> color) { tintColor_ = color; }
  double cornerRadius() const { return cornerRadius_; }
  void setCornerRadius(double radius) { cornerRadius_ = radius; }
  double borderWidth() const { return borderWidth_; }
  void setBorderWidth(double width) { borderWidth_ = width; }
  const std::optional<Color>& borderColor() const { return borderColor_; }
  void setBorderColor(std::optional<Color> color) { borderColor_ = color; }
  bool clipsToBounds() const { return clipsToBounds_; }
  void setClipsToBounds(bool clips) { clipsToBounds_ = clips; }
  ContentMode contentMode() const { return contentMode_; }
  void setContentMode(ContentMode mode) { contentMode_ = mode; }

  // --- Accessibility and interaction ---------------------------------------------------------------------
  const std::string& accessibilityIdentifier() const { return accessibilityIdentifier_; }
  void setAccessibilityIdentifier(std::string identifier) { accessibilityIdentifier_ = std::move(identifier); }
  const std::string& accessibilityLabel() const { return accessibilityLabel_; }
  void setAccessibilityLabel(std::string label) { accessibilityLabel_ = std::move(label); }
  bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
  void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }
  // True when this view and every ancestor are shown (not hidden, alpha above 0.01).
  bool isVisibleInHierarchy() const;
  // True when this view and every ancestor take touches (visible and user interaction enabled).
  bool isInteractiveInHierarchy() const;

  // --- Hierarchy ---------------------------------------------------------------------------------------
  const std::vector<Ref<View>>& subviews() const { return subviews_; }
  Ref<View> superview() const { return superview_ ? retained<View>(superview_) : nullptr; }
  // The window whose tree holds this view (a window answers itself), or nothing.
  Ref<Window> window() const;
  // Adds `view` on top of the others, taking it out of its old superview first.
  void addSubview(const Ref<View>& view);
  // Inserts at `index` (clamped to the number of subviews).
  void insertSubview(const Ref<View>& view, size_t index);
  void insertSubviewAbove(const Ref<View>& view, const Ref<View>& sibling);
  void insertSubviewBelow(const Ref<View>& view, const Ref<View>& sibling);
  void removeFromSuperview();
  void bringSubviewToFront(const Ref<View>& view);
  void sendSubviewToBack(const Ref<View>& view);
  bool isDescendantOf(const View& ancestor) const;  // true for the view itself
  // The screen whose root view this is, if any.
  Ref<ViewController> owningViewController() const { return owner_.lock(); }

  // --- First responder (one per window) ------------------------------------------------------------------
  // A view that takes keyboard input answers true (text fields and text views do).
  virtual bool canBecomeFirstResponder() const { return false; }
  // Makes this view its window's first responder, asking the current one to resign first. False when the
  // view cannot, is not in a window, or the current first responder refuses to resign.
  virtual bool becomeFirstResponder();
  // Gives up first responder status; false when the view refuses (a text input's delegate may refuse).
  virtual bool resignFirstResponder();
  bool isFirstResponder() const;

  // --- Search (this view first, then its subtree depth first, back to front) ------------------------------
  Ref<View> viewWithTag(int tag);
  Ref<View> findByAccessibilityIdentifier(const std::string& identifier);
  // Visits this view and its subtree, parents first; `visit` returns false to skip a view's subviews.
  void forEachInTree(const std::function<bool(View&)>& visit);
  // Every view of the subtree (this one included) that is a T.
  template <class T>
  std::vector<Ref<T>> descendantsOfType() {
    std::vector<Ref<T>> found;
    forEachInTree([&](View& v) {
      if (auto t = std::dynamic_pointer_cast<T>(v.weak_from_this().lock())) found.push_back(std::move(t));
      return true;
    });
    return found;
  }

  // --- Layout ------------------------------------------------------------------------------------------
  void setNeedsLayout() { needsLayout_ = true; }
  bool needsLayout() const { return needsLayout_; }
  void layoutIfNeeded();
  // Places the subviews. The base does nothing; subclasses override (calling the base is not needed).
  virtual void layoutSubviews() {}
  // The size the content needs within `fitting` (kUnlimited means no limit in that direction).
  virtual Size sizeThatFits(const Size& fitting) const;
  // Resizes the frame to sizeThatFits(unlimited), keeping the origin.
  void sizeToFit();
  const std::optional<Size>& fixedSize() const { return fixedSize_; }
  // A size that sizeThatFits() answers whatever the content (nothing: answer from the content again).
  void setFixedSize(std::optional<Size> size);

  // --- Constraints (records only; see LayoutConstraint.h) ------------------------------------------------
  void addConstraint(const Ref<LayoutConstraint>& constraint);
  void addConstraints(const std::vector<Ref<LayoutConstraint>>& constraints);
  void removeConstraint(const LayoutConstraint* constraint);
  const std::vector<Ref<LayoutConstraint>>& constraints() const { return constraints_; }
  Ref<LayoutConstraint> constraintWithIdentifier(const std::string& identifier) const;

  // --- Gesture recognizers (kept here; the recognizer classes live in UI/Gestures) ------------------------
  void addGestureRecognizer(const Ref<GestureRecognizer>& recognizer);
  void removeGestureRecognizer(const GestureRecognizer* recognizer);
  const std::vector<Ref<GestureRecognizer>>& gestureRecognizers() const { return gestureRecognizers_; }

  // --- Layer (made on first use; holds the sublayers and keyed animations drawn with the view) -----------
  const Ref<Layer>& layer();

  // --- Animation (see the top of this file) --------------------------------------------------------------
  void animate(TimeInterval duration, const std::function<void()>& animations,
               std::function<void(bool finished)> completion = {});
  void cancelAnimations();
  bool hasPendingAnimation() const;
  // The app-wide switch: while it is off, animate() applies its changes with no duration (the completion
  // still comes on the next turn of the main loop). On at start; the test fixture turns it back on.
  static void setAnimationsEnabled(bool enabled);
  static bool areAnimationsEnabled();

  // --- Debugging -----------------------------------------------------------------------------------------
  // What the tree dump prints after the class name and identifier, e.g. `"Sign in"` for a label. Subclasses
  // add what they show; the base prints nothing.
  virtual std::string debugAttributes() const { return {}; }

 protected:
  // Hooks: called after the superview or window changed (also for every view of a moved subtree).
  virtual void didMoveToSuperview() {}
  virtual void didMoveToWindow() {}
  // Called when the bounds size changed, before autoresizing the subviews.
  virtual void boundsSizeDidChange(const Size& oldSize) {}
  // Called when the view left its window while it was the first responder (it no longer is).
  virtual void firstResponderEndedByRemoval() {}

 private:
  friend class ViewController;
  friend class Window;

  virtual Ref<Window> selfAsWindow() const { return nullptr; }
  void detachFromSuperview();
  void attach(const Ref<View>& view, size_t index);
  void setWindowRecursively(const Weak<Window>& window);
  void autoresizeSubviews(const Size& oldSize);

  Rect frame_;
  Rect bounds_;
  unsigned autoresizingMask_ = Autoresizing::kNone;
  EdgeInsets layoutMargins_{8, 8, 8, 8};
  bool hidden_ = false;
  double alpha_ = 1;
  int tag_ = 0;
  std::optional<Color> backgroundColor_;
  std::optional<Color> tintColor_;
  double cornerRadius_ = 0;
  double borderWidth_ = 0;
  std::optional<Color> borderColor_;
  bool clipsToBounds_ = false;
  ContentMode contentMode_ = ContentMode::ScaleToFill;
  std::string accessibilityIdentifier_;
  std::string accessibilityLabel_;
  bool userInteractionEnabled_ = true;
  bool needsLayout_ = true;
  std::optional<Size> fixedSize_;

  std::vector<Ref<View>> subviews_;
  View* superview_ = nullptr;  // cleared by the superview when it goes
  Weak<Window> window_;
  Weak<ViewController> owner_;
  std::vector<Ref<LayoutConstraint>> constraints_;
  std::vector<Ref<GestureRecognizer>> gestureRecognizers_;
  std::shared_ptr<ViewAnimationState> animation_;
  Ref<Layer> layer_;
};

}  // namespace platform
