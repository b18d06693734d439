#include "Vendaro/LegacyUI/VDToolbarManager.h"

#include "Foundation/Bundles/Bundle.h"
#include "UI/Views/Window.h"

namespace {

constexpr double kToolbarHeight = 44;

std::string localized(const std::string& key) { return platform::Bundle::main()->localizedString(key, ""); }

platform::Ref<VDToolbar> makeToolbar(double width, int64_t style) {
  auto toolbar = std::make_shared<VDToolbar>(platform::Rect(0, 0, width, kToolbarHeight));
  toolbar->setBarStyle(style);
  toolbar->setBarTintColor(platform::Color::rgb255(55, 55, 55));
  toolbar->setBarStyle(kVDBarStyleDefault);
  return toolbar;
}

platform::Ref<platform::BarButtonItem> flexibleSpace() {
  return platform::BarButtonItem::withSystemItem(platform::BarButtonSystemItem::FlexibleSpace);
}

}  // namespace

platform::Ref<platform::BarButtonItem> VDToolbarManager::createButtonForTypeIsEnabledTargetAction(
    int64_t type, bool enabled, platform::BarButtonItem::Action action) {
  platform::Ref<platform::BarButtonItem> item;
  switch (type) {
    case kVDToolbarButtonPrevious:
      item = platform::BarButtonItem::withTitle(localized("CREDIT_CARD_PREVIOUS"), platform::BarButtonStyle::Plain,
                                                std::move(action));
      break;
    case kVDToolbarButtonNext:
      item = platform::BarButtonItem::withTitle(localized("CREDIT_CARD_NEXT"), platform::BarButtonStyle::Plain,
                                                std::move(action));
      break;
    case kVDToolbarButtonDone:
      item = platform::BarButtonItem::withSystemItem(platform::BarButtonSystemItem::Done, std::move(action));
      break;
    case kVDToolbarButtonFlexibleSpace:
      item = platform::BarButtonItem::withSystemItem(platform::BarButtonSystemItem::FlexibleSpace, std::move(action));
      break;
    default:
      return nullptr;
  }
  item->setEnabled(enabled);
  item->setTintColor(platform::Color::white());
  return item;
}

platform::Ref<VDToolbar> VDToolbarManager::createToolBarWithNextPreviousAndDoneButtonsWithStyle(
    const std::vector<platform::Ref<platform::BarButtonItem>>& items, int64_t style) {
  auto toolbar = makeToolbar(platform::kDefaultScreenBounds.width(), style);
  std::vector<platform::Ref<platform::BarButtonItem>> shown;
  if (items.size() >= 1) shown.push_back(items[0]);
  if (items.size() >= 2) shown.push_back(items[1]);
  if (items.size() >= 3) {
    shown.push_back(flexibleSpace());
    shown.push_back(items[2]);
  }
  toolbar->setItems(std::move(shown));
  return toolbar;
}

platform::Ref<VDToolbar> VDToolbarManager::createToolBarWithDoneButtonWithStyle(
    const platform::Ref<platform::BarButtonItem>& item, int64_t style) {
  auto toolbar = makeToolbar(320, style);
  toolbar->setItems({flexibleSpace(), item});
  return toolbar;
}

platform::Ref<VDToolbar> VDToolbarManager::createDeleteToolbarWithTargetSelector(
    platform::BarButtonItem::Action action) {
  auto remove =
      platform::BarButtonItem::withTitle(localized("Eliminar"), platform::BarButtonStyle::Plain, std::move(action));
  remove->setTintColor(platform::Color::white());
  return createToolBarWithNextPreviousAndDoneButtonsWithStyle({flexibleSpace(), remove}, 2);
}
