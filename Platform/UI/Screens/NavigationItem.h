#pragma once
// What a screen shows in the navigation bar while it is on top: a title or a title view, bar button items
// on each side, and the back item that the next screen's back button takes its title from.

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Objects/Object.h"
#include "UI/Screens/BarButtonItem.h"

namespace platform {

class View;

class NavigationItem : public Object {
  VD_OBJECT(NavigationItem)

 public:
  NavigationItem() = default;

  const std::optional<std::string>& title() const { return title_; }
  void setTitle(std::optional<std::string> title) { title_ = std::move(title); }
  const Ref<View>& titleView() const { return titleView_; }
  void setTitleView(Ref<View> view) { titleView_ = std::move(view); }
  const std::optional<std::string>& prompt() const { return prompt_; }
  void setPrompt(std::optional<std::string> prompt) { prompt_ = std::move(prompt); }

  // Items in order from the outside edge in.
  const std::vector<Ref<BarButtonItem>>& leftBarButtonItems() const { return left_; }
  void setLeftBarButtonItems(std::vector<Ref<BarButtonItem>> items) { left_ = std::move(items); }
  const std::vector<Ref<BarButtonItem>>& rightBarButtonItems() const { return right_; }
  void setRightBarButtonItems(std::vector<Ref<BarButtonItem>> items) { right_ = std::move(items); }
  // The first item of a side (nothing when none); setting replaces the side with that one item.
  Ref<BarButtonItem> leftBarButtonItem() const { return left_.empty() ? nullptr : left_.front(); }
  void setLeftBarButtonItem(const Ref<BarButtonItem>& item);
  Ref<BarButtonItem> rightBarButtonItem() const { return right_.empty() ? nullptr : right_.front(); }
  void setRightBarButtonItem(const Ref<BarButtonItem>& item);

  // The item the NEXT screen's back button shows (its title); nothing: the back button shows this title.
  const Ref<BarButtonItem>& backBarButtonItem() const { return backItem_; }
  void setBackBarButtonItem(Ref<BarButtonItem> item) { backItem_ = std::move(item); }
  bool hidesBackButton() const { return hidesBackButton_; }
  void setHidesBackButton(bool hides) { hidesBackButton_ = hides; }
  // When false (the default) left items replace the back button; when true they sit beside it.
  bool leftItemsSupplementBackButton() const { return leftItemsSupplementBackButton_; }
  void setLeftItemsSupplementBackButton(bool supplement) { leftItemsSupplementBackButton_ = supplement; }

  // Every item of both sides plus the back item, for searching by title or identifier.
  std::vector<Ref<BarButtonItem>> allItems() const;

 private:
  std::optional<std::string> title_;
  Ref<View> titleView_;
  std::optional<std::string> prompt_;
  std::vector<Ref<BarButtonItem>> left_;
  std::vector<Ref<BarButtonItem>> right_;
  Ref<BarButtonItem> backItem_;
  bool hidesBackButton_ = false;
  bool leftItemsSupplementBackButton_ = false;
};

}  // namespace platform
