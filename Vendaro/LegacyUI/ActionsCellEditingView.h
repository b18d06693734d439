#pragma once
// The row of action buttons that a list cell reveals at its right edge on a left swipe: one 90-point
// button per action, the view as wide as its buttons.

#include <string>
#include <vector>

#include "UI/Controls/Button.h"

class ActionsCellAction : public platform::Object {
  VD_OBJECT(ActionsCellAction)

 public:
  std::string title;
  platform::Color fontColor = platform::Color::white();
  platform::Color color = platform::Color::gray();
  // The operation the screen performs on itself when the button is tapped.
  std::string selector;
};

class ActionsCellEditingView;

class ActionsCellEditingViewDelegate {
 public:
  virtual ~ActionsCellEditingViewDelegate() = default;
  virtual void actionsCellEditingViewActionWasTapped(ActionsCellEditingView& view, const ActionsCellAction& action) = 0;
};

class ActionsCellEditingView : public platform::View {
  VD_OBJECT(ActionsCellEditingView)

 public:
  static constexpr double kActionWidth = 90;

  // initWithFrame:
  explicit ActionsCellEditingView(const platform::Rect& frame = {});

  // Rebuilds the buttons.
  void setActions(std::vector<platform::Ref<ActionsCellAction>> actions);
  const std::vector<platform::Ref<ActionsCellAction>>& actions() const { return actions_; }
  const std::vector<platform::Ref<platform::Button>>& actionViews() const { return actionViews_; }
  void createActionViews();
  void removeActionViews();
  void reorderFrames();
  void actionViewTapped(platform::Button& button);

  // Held weakly: the delegate is the cell that holds this view.
  platform::Ref<ActionsCellEditingViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(platform::Weak<ActionsCellEditingViewDelegate> delegate) { delegate_ = std::move(delegate); }

 private:
  void setWidth(double width);
  std::vector<platform::Ref<platform::Button>> actionViews_;
  std::vector<platform::Ref<ActionsCellAction>> actions_;
  platform::Weak<ActionsCellEditingViewDelegate> delegate_;
};
