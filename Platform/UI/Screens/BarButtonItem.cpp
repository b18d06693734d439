#include "UI/Screens/BarButtonItem.h"

#include "UI/Views/Retained.h"
#include "UI/Views/View.h"

namespace platform {

VD_REGISTER_CLASS(BarButtonItem, Object);

Ref<BarButtonItem> BarButtonItem::withTitle(std::string title, BarButtonStyle style, Action action) {
  auto item = std::make_shared<BarButtonItem>();
  item->title_ = std::move(title);
  item->style_ = style;
  item->action_ = std::move(action);
  return item;
}

Ref<BarButtonItem> BarButtonItem::withImage(std::string imageName, BarButtonStyle style, Action action) {
  auto item = std::make_shared<BarButtonItem>();
  item->imageName_ = std::move(imageName);
  item->style_ = style;
  item->action_ = std::move(action);
  return item;
}

Ref<BarButtonItem> BarButtonItem::withSystemItem(BarButtonSystemItem systemItem, Action action) {
  auto item = std::make_shared<BarButtonItem>();
  item->systemItem_ = systemItem;
  item->style_ = systemItem == BarButtonSystemItem::Done ? BarButtonStyle::Done : BarButtonStyle::Plain;
  item->action_ = std::move(action);
  return item;
}

Ref<BarButtonItem> BarButtonItem::withCustomView(Ref<View> view) {
  auto item = std::make_shared<BarButtonItem>();
  item->customView_ = std::move(view);
  return item;
}

std::string BarButtonItem::displayTitle() const {
  if (!title_.empty()) return title_;
  switch (systemItem_) {
    case BarButtonSystemItem::Done:
      return "Done";
    case BarButtonSystemItem::Cancel:
      return "Cancel";
    case BarButtonSystemItem::Edit:
      return "Edit";
    case BarButtonSystemItem::Save:
      return "Save";
    case BarButtonSystemItem::Add:
      return "Add";
    case BarButtonSystemItem::Close:
      return "Close";
    case BarButtonSystemItem::Search:
      return "Search";
    case BarButtonSystemItem::Action:
      return "Share";
    case BarButtonSystemItem::Compose:
      return "Compose";
    case BarButtonSystemItem::Reply:
      return "Reply";
    case BarButtonSystemItem::Trash:
      return "Delete";
    case BarButtonSystemItem::Refresh:
      return "Refresh";
    default:
      return {};
  }
}

bool BarButtonItem::simulateTap() {
  if (!enabled_ || !action_) return false;
  auto keep = retained<BarButtonItem>(this);
  auto action = action_;
  action(*this);
  return true;
}

}  // namespace platform
