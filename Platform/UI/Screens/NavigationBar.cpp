#include "UI/Screens/NavigationBar.h"

#include "UI/Screens/NavigationController.h"

namespace platform {

VD_REGISTER_CLASS(NavigationBar, View);

NavigationBar::NavigationBar() : View(Rect(0, 0, kDefaultScreenBounds.width(), kHeight)) {
  setAutoresizingMask(Autoresizing::kFlexibleWidth | Autoresizing::kFlexibleBottomMargin);
}

std::string NavigationBar::displayedTitle() const {
  auto nav = controller_.lock();
  auto top = nav ? nav->topViewController() : nullptr;
  if (!top) return {};
  auto item = top->navigationItem();
  return item->title() ? *item->title() : top->title();
}

std::string NavigationBar::debugAttributes() const {
  auto nav = controller_.lock();
  auto top = nav ? nav->topViewController() : nullptr;
  if (!top) return {};
  std::string s = "\"" + displayedTitle() + "\"";
  if (auto back = nav->backButtonTitle()) s += " back=\"" + *back + "\"";
  auto item = top->navigationItem();
  auto list = [](const std::vector<Ref<BarButtonItem>>& items) {
    std::string out;
    for (auto& i : items) {
      if (!out.empty()) out += ",";
      out += "\"" + i->displayTitle() + "\"";
      if (!i->isEnabled()) out += "(disabled)";
    }
    return out;
  };
  if (!item->leftBarButtonItems().empty()) s += " left=[" + list(item->leftBarButtonItems()) + "]";
  if (!item->rightBarButtonItems().empty()) s += " right=[" + list(item->rightBarButtonItems()) + "]";
  return s;
}

}  // namespace platform
