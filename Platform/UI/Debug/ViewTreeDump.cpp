#include "UI/Debug/ViewTreeDump.h"

#include "UI/Controls/Control.h"
#include "UI/Controls/Label.h"
#include "UI/Lists/CollectionViewCell.h"
#include "UI/Lists/TableViewCell.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Screens/ViewController.h"
#include "UI/Views/View.h"

namespace platform {
namespace {

std::string line(const View& view) {
  std::string s = view.className();
  if (!view.accessibilityIdentifier().empty()) s += " #" + view.accessibilityIdentifier();
  std::string attributes = view.debugAttributes();
  if (!attributes.empty()) s += " " + attributes;
  if (!view.accessibilityLabel().empty()) s += " label=" + quotedForDump(view.accessibilityLabel());
  if (view.isHidden()) s += " [hidden]";
  if (view.alpha() <= 0.01) s += " [transparent]";
  if (auto* control = dynamic_cast<const Control*>(&view)) {
    if (!control->isEnabled()) s += " [disabled]";
    if (control->isSelected()) s += " [selected]";
    if (control->isHighlighted()) s += " [highlighted]";
  } else if (auto* cell = dynamic_cast<const TableViewCell*>(&view)) {
    if (cell->isSelected()) s += " [selected]";
  } else if (auto* item = dynamic_cast<const CollectionViewCell*>(&view)) {
    if (item->isSelected()) s += " [selected]";
  }
  if (view.isFirstResponder()) s += " [first responder]";
  s += " " + toString(view.frame());
  return s;
}

void dump(const View& view, int depth, std::string& out) {
  out += std::string(static_cast<size_t>(depth) * 2, ' ') + line(view) + "\n";
  if (view.isHidden()) return;
  for (auto& child : view.subviews()) dump(*child, depth + 1, out);
}

std::string itemList(const std::vector<Ref<BarButtonItem>>& items) {
  std::string out;
  for (auto& item : items) {
    if (!out.empty()) out += ", ";
    std::string title = item->displayTitle();
    if (title.empty() && !item->imageName().empty()) title = "image:" + item->imageName();
    if (title.empty() && item->customView()) title = item->customView()->className();
    out += quotedForDump(title);
    if (!item->accessibilityIdentifier().empty()) out += " #" + item->accessibilityIdentifier();
    if (!item->isEnabled()) out += " [disabled]";
  }
  return "[" + out + "]";
}

}  // namespace

std::string dumpViewTree(const View& view) {
  std::string out;
  dump(view, 0, out);
  return out;
}

std::string dumpScreen(const ViewController& constScreen) {
  // Reading the navigation item may make an empty one; nothing else changes.
  auto& screen = const_cast<ViewController&>(constScreen);
  std::string out = "Screen " + screen.className();
  if (!screen.title().empty()) out += " " + quotedForDump(screen.title());
  out += "\n";
  auto nav = screen.navigationController();
  if (nav && nav->topViewController().get() == &screen && !nav->isNavigationBarHidden()) {
    auto item = screen.navigationItem();
    std::string title = item->title() ? *item->title() : screen.title();
    out += "  navigation bar: " + quotedForDump(title);
    if (item->titleView()) out += " titleView=" + item->titleView()->className();
    if (auto back = nav->backButtonTitle()) out += " back=" + quotedForDump(*back);
    if (!item->leftBarButtonItems().empty()) out += " left=" + itemList(item->leftBarButtonItems());
    if (!item->rightBarButtonItems().empty()) out += " right=" + itemList(item->rightBarButtonItems());
    out += "\n";
  }
  if (auto presented = screen.presentedViewController()) {
    out += "  presents: " + presented->className();
    if (!presented->title().empty()) out += " " + quotedForDump(presented->title());
    out += "\n";
  }
  if (!screen.isViewLoaded()) return out + "  (view not loaded)\n";
  std::string tree;
  dump(*screen.viewIfLoaded(), 1, tree);
  return out + tree;
}

}  // namespace platform
