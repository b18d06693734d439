#include "UI/Testing/UIDriver.h"

#include <deque>
#include <functional>

#include "Foundation/Threads/MainLoop.h"
#include "UI/Alerts/AlertController.h"
#include "UI/Controls/Button.h"
#include "UI/Controls/Label.h"
#include "UI/Controls/LinkLabel.h"
#include "UI/Controls/SegmentedControl.h"
#include "UI/Controls/TextInput.h"
#include "UI/Debug/ViewTreeDump.h"
#include "UI/Lists/CollectionView.h"
#include "UI/Lists/RefreshControl.h"
#include "UI/Lists/TableView.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Screens/TabBarController.h"
#include "UI/Text/Utf8.h"

namespace platform::testing {
namespace {

// Views shown in the tree under `root` (hidden or transparent subtrees are skipped), parents first.
void forEachShown(const Ref<View>& root, const std::function<void(const Ref<View>&)>& visit) {
  if (!root) return;
  std::deque<Ref<View>> stack{root};
  while (!stack.empty()) {
    auto v = stack.front();
    stack.pop_front();
    if (v->isHidden() || v->alpha() <= 0.01) continue;
    visit(v);
    auto& children = v->subviews();
    stack.insert(stack.begin(), children.begin(), children.end());
  }
}

template <class T>
Ref<T> firstShown(const Ref<View>& root, const std::string& identifier) {
  Ref<T> found;
  forEachShown(root, [&](const Ref<View>& v) {
    if (found) return;
    auto t = std::dynamic_pointer_cast<T>(v);
    if (t && (identifier.empty() || v->accessibilityIdentifier() == identifier)) found = t;
  });
  return found;
}

// The navigation items a user sees for `screen`: its own and those of its ancestors up to the one that is
// the top of a navigation stack.
std::vector<Ref<BarButtonItem>> visibleBarItems(const Ref<ViewController>& screen) {
  std::vector<Ref<BarButtonItem>> items;
  for (auto s = screen; s; s = s->parent()) {
    auto nav = std::dynamic_pointer_cast<NavigationController>(s->parent());
    if (nav && nav->topViewController() == s && !nav->isNavigationBarHidden()) {
      auto item = s->navigationItem();
      items.insert(items.end(), item->leftBarButtonItems().begin(), item->leftBarButtonItems().end());
      items.insert(items.end(), item->rightBarButtonItems().begin(), item->rightBarButtonItems().end());
      break;
    }
  }
  return items;
}

Ref<TabBarController> findTabBarController(const Ref<ViewController>& root) {
  for (auto current = root; current;) {
    if (auto tab = std::dynamic_pointer_cast<TabBarController>(current)) return tab;
    if (auto nav = std::dynamic_pointer_cast<NavigationController>(current)) {
      current = nav->topViewController();
    } else {
      break;
    }
  }
  return nullptr;
}

std::string textOf(const Ref<View>& v) {
  if (auto label = std::dynamic_pointer_cast<Label>(v)) return label->text();
  if (auto button = std::dynamic_pointer_cast<Button>(v)) return button->currentTitle();
  if (auto input = std::dynamic_pointer_cast<TextInputView>(v)) return input->isSecureTextEntry() ? "" : input->text();
  return {};
}

}  // namespace

UIDriver::UIDriver(Ref<Window> window) : window_(std::move(window)) {}

UIDriver UIDriver::forRoot(const Ref<ViewController>& root) {
  auto window = std::make_shared<Window>();
  window->setRootViewController(root);
  window->makeKeyAndVisible();
  UIDriver driver(window);
  driver.settle();
  return driver;
}

void UIDriver::settle() {
  // Bounded: layout may post work and work may need layout, but never forever.
  for (int round = 0; round < 100; ++round) {
    size_t ran = MainLoop::main().runUntilIdle();
    if (window_) window_->layoutIfNeeded();
    if (ran == 0 && MainLoop::main().pendingTaskCount() == 0) break;
  }
}

void UIDriver::advance(TimeInterval seconds) {
  MainLoop::main().advanceBy(seconds);
  settle();
}

Ref<ViewController> UIDriver::topScreen() const { return window_ ? window_->topMostViewController() : nullptr; }

Ref<View> UIDriver::topView() const {
  auto top = topScreen();
  return top ? top->viewIfLoaded() : nullptr;
}

Ref<ViewController> UIDriver::topScreenOfTab(int index) const {
  auto tab = findTabBarController(window_ ? window_->rootViewController() : nullptr);
  if (!tab || index < 0 || index >= static_cast<int>(tab->viewControllers().size())) return nullptr;
  auto screen = tab->viewControllers()[static_cast<size_t>(index)];
  if (auto nav = std::dynamic_pointer_cast<NavigationController>(screen)) return nav->topViewController();
  return screen;
}

std::string UIDriver::screenText() const {
  auto top = topScreen();
  return top ? dumpScreen(*top) : std::string("(no screen)\n");
}

Error UIDriver::failure(const std::string& what) const {
  return Error(kUIErrorDomain, UIError::kNotFound, what + "\nOn screen:\n" + screenText());
}

Status UIDriver::tap(const std::string& target) {
  auto top = topScreen();
  if (!top) return failure("No screen to tap \"" + target + "\" on");
  auto root = topView();
  // Each candidate is an action and whether a user can do it now.
  struct Candidate {
    std::function<bool()> act;
    bool usable;
    std::string what;
  };
  std::vector<Candidate> byIdentifier, byText;
  forEachShown(root, [&](const Ref<View>& v) {
    bool idMatch = v->accessibilityIdentifier() == target;
    bool labelMatch = v->accessibilityLabel() == target;
    if (auto control = std::dynamic_pointer_cast<Control>(v)) {
      if (auto segments = std::dynamic_pointer_cast<SegmentedControl>(v); segments && !idMatch) {
        int index = segments->indexOfSegment(target);
        if (index >= 0) {
          byText.push_back({[segments, index] { return segments->simulateSelectSegment(index); },
                            segments->acceptsUserInput() && segments->isSegmentEnabled(index), "segment"});
        }
        return;
      }
      bool textMatch = false;
      if (auto button = std::dynamic_pointer_cast<Button>(v)) textMatch = button->currentTitle() == target;
      if (idMatch || textMatch || labelMatch) {
        Candidate c{[control] { return control->simulateTap(); }, control->acceptsUserInput(), control->className()};
        (idMatch ? byIdentifier : byText).push_back(c);
      }
      return;
    }
    if (auto cell = std::dynamic_pointer_cast<TableViewCell>(v)) {
      auto table = std::dynamic_pointer_cast<TableView>(cell->superview());
      bool textMatch = cell->existingTextLabel() && cell->existingTextLabel()->text() == target;
      if (table && (idMatch || textMatch || labelMatch)) {
        auto path = table->indexPathForCell(*cell);
        Candidate c{[table, path] { return path && table->simulateSelectRow(*path); },
                    table->allowsSelection() && table->isInteractiveInHierarchy(), "row"};
        (idMatch ? byIdentifier : byText).push_back(c);
      }
      return;
    }
    if (auto item = std::dynamic_pointer_cast<CollectionViewCell>(v)) {
      auto collection = std::dynamic_pointer_cast<CollectionView>(item->superview());
      if (collection && (idMatch || labelMatch)) {
        auto path = collection->indexPathForCell(*item);
        Candidate c{[collection, path] { return path && collection->simulateSelectItem(*path); },
                    collection->allowsSelection() && collection->isInteractiveInHierarchy(), "item"};
        (idMatch ? byIdentifier : byText).push_back(c);
      }
    }
  });
  for (auto& item : visibleBarItems(top)) {
    bool idMatch = item->accessibilityIdentifier() == target;
    bool textMatch = item->displayTitle() == target;
    if (!idMatch && !textMatch) {
      // A custom view's controls.
      if (item->customView()) {
        forEachShown(item->customView(), [&](const Ref<View>& v) {
          auto control = std::dynamic_pointer_cast<Control>(v);
          auto button = std::dynamic_pointer_cast<Button>(v);
          if (!control) return;
          bool id = v->accessibilityIdentifier() == target;
          if (id || (button && button->currentTitle() == target)) {
            Candidate c{[control] { return control->simulateTap(); }, control->acceptsUserInput(), "bar control"};
            (id ? byIdentifier : byText).push_back(c);
          }
        });
      }
      continue;
    }
    Candidate c{[item] { return item->simulateTap(); }, item->isEnabled() && item->hasAction(), "bar item"};
    (idMatch ? byIdentifier : byText).push_back(c);
  }
  auto& candidates = byIdentifier.empty() ? byText : byIdentifier;
  if (candidates.empty()) return failure("Nothing to tap named \"" + target + "\"");
  for (auto& c : candidates) {
    if (!c.usable) continue;
    bool done = c.act();
    settle();
    if (!done) return failure("The " + c.what + " \"" + target + "\" ignored the tap");
    return success();
  }
  return failure("The " + candidates.front().what + " \"" + target + "\" is disabled");
}

Status UIDriver::selectRow(const IndexPath& indexPath) { return selectRow(std::string(), indexPath); }

Status UIDriver::selectRow(const std::string& tableIdentifier, const IndexPath& indexPath) {
  auto table = firstShown<TableView>(topView(), tableIdentifier);
  if (!table) return failure(tableIdentifier.empty() ? "No table on screen" : "No table \"" + tableIdentifier + "\"");
  if (!table->isValid(indexPath)) {
    return failure("No row " + toString(indexPath) + " in the table (" + std::to_string(table->numberOfSections()) +
                   " sections)");
  }
  auto visible = table->indexPathsForVisibleRows();
  if (std::find(visible.begin(), visible.end(), indexPath) == visible.end()) {
    table->scrollToRow(indexPath, ScrollPosition::None, false);
  }
  bool selected = table->simulateSelectRow(indexPath);
  settle();
  if (!selected) return failure("The table did not select row " + toString(indexPath));
  return success();
}

Status UIDriver::selectItem(const IndexPath& indexPath) { return selectItem(std::string(), indexPath); }

Status UIDriver::selectItem(const std::string& collectionIdentifier, const IndexPath& indexPath) {
  auto collection = firstShown<CollectionView>(topView(), collectionIdentifier);
  if (!collection) return failure("No collection on screen");
  if (!collection->isValid(indexPath)) return failure("No item " + toString(indexPath) + " in the collection");
  collection->scrollToItem(indexPath);
  bool selected = collection->simulateSelectItem(indexPath);
  settle();
  if (!selected) return failure("The collection did not select item " + toString(indexPath));
  return success();
}

Status UIDriver::typeText(const std::string& field, const std::string& text) {
  Ref<TextInputView> input;
  forEachShown(topView(), [&](const Ref<View>& v) {
    auto candidate = std::dynamic_pointer_cast<TextInputView>(v);
    if (!input && candidate && (v->accessibilityIdentifier() == field || candidate->placeholder() == field)) {
      input = candidate;
    }
  });
  if (!input) return failure("No text field \"" + field + "\"");
  if (!input->becomeFirstResponder()) {
    settle();
    return failure("The text field \"" + field + "\" did not start editing");
  }
  for (char32_t c : decodeUtf8(text)) {
    std::string one;
    appendUtf8(one, c);
    input->insertText(one);
  }
  settle();
  return success();
}

Status UIDriver::pressReturn() {
  auto responder = std::dynamic_pointer_cast<TextInputView>(window_ ? window_->firstResponder() : nullptr);
  if (!responder) return failure("No text field is being edited");
  responder->simulateReturn();
  settle();
  return success();
}

Status UIDriver::pickAlertAction(const std::string& title) {
  auto alert = std::dynamic_pointer_cast<AlertController>(topScreen());
  if (!alert) return failure("No alert on screen");
  if (!alert->pickAction(title)) {
    std::string titles;
    for (auto& t : alert->actionTitles()) titles += (titles.empty() ? "" : ", ") + t;
    return failure("The alert has no enabled action \"" + title + "\" (actions: " + titles + ")");
  }
  settle();
  return success();
}

Status UIDriver::goBack() {
  auto top = topScreen();
  auto nav = top ? top->navigationController() : nullptr;
  if (!nav) return failure("The top screen is not in a navigation stack");
  if (!nav->simulateBackTap()) return failure("The navigation bar shows no back button");
  settle();
  return success();
}

Status UIDriver::tapTab(int index) {
  auto tab = findTabBarController(window_ ? window_->rootViewController() : nullptr);
  if (!tab) return failure("No tab bar");
  if (auto presented = tab->presentedViewController()) {
    return failure("The tab bar is covered by " + presented->className());
  }
  if (!tab->userDidTapTab(index)) {
    settle();
    return failure("Tab " + std::to_string(index) + " was not selected (out of range, disabled or refused)");
  }
  settle();
  return success();
}

Status UIDriver::tapLink(const std::string& link) {
  bool tapped = false;
  forEachShown(topView(), [&](const Ref<View>& v) {
    auto label = std::dynamic_pointer_cast<LinkLabel>(v);
    if (!tapped && label) tapped = label->simulateLinkTap(link);
  });
  if (!tapped) return failure("No link \"" + link + "\" to tap");
  settle();
  return success();
}

Status UIDriver::pullToRefresh(const std::string& scrollViewIdentifier) {
  Ref<ScrollView> scroll;
  forEachShown(topView(), [&](const Ref<View>& v) {
    auto s = std::dynamic_pointer_cast<ScrollView>(v);
    if (!scroll && s && s->refreshControl() &&
        (scrollViewIdentifier.empty() || v->accessibilityIdentifier() == scrollViewIdentifier)) {
      scroll = s;
    }
  });
  if (!scroll) return failure("Nothing to pull to refresh");
  bool pulled = scroll->refreshControl()->simulatePull();
  settle();
  if (!pulled) return failure("The refresh control ignored the pull");
  return success();
}

bool UIDriver::showsText(const std::string& text) const {
  bool found = false;
  forEachShown(topView(), [&](const Ref<View>& v) {
    if (!found && textOf(v) == text) found = true;
  });
  if (found) return true;
  auto top = topScreen();
  if (!top) return false;
  for (auto& item : visibleBarItems(top)) {
    if (item->displayTitle() == text) return true;
  }
  return false;
}

}  // namespace platform::testing
