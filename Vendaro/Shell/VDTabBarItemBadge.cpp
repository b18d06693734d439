#include "Vendaro/Shell/VDTabBarItemBadge.h"

#include <map>

#include "VDCommons/Extensions/VDStringExtensions.h"

namespace {

struct Entry {
  platform::Weak<platform::TabBarItem> item;
  VDCustomBadge badge;
};

// Badges by item, main loop only; entries of items that are gone are dropped on the next change.
std::map<const platform::TabBarItem*, Entry>& badges() {
  static std::map<const platform::TabBarItem*, Entry> table;
  return table;
}

void prune() {
  std::erase_if(badges(), [](const auto& entry) { return entry.second.item.expired(); });
}

size_t characterCount(const std::string& text) {
  size_t count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace

void setVDCustomBadgeValue(const platform::Ref<platform::TabBarItem>& item, const std::optional<std::string>& value) {
  setVDCustomBadgeValueWithFontAndFontColorAndBackgroundColor(
      item, value, platform::Font::system(11), platform::Color::white(), platform::Color::rgb255(246, 76, 65));
}

void setVDCustomBadgeValueWithFontAndFontColorAndBackgroundColor(const platform::Ref<platform::TabBarItem>& item,
                                                                 const std::optional<std::string>& value,
                                                                 const platform::Font& font,
                                                                 const platform::Color& fontColor,
                                                                 const platform::Color& backgroundColor) {
  if (!item) return;
  prune();
  item->setBadgeValue(value);
  if (!value) {
    item->setBadgeColor(std::nullopt);
    badges().erase(item.get());
    return;
  }
  VDCustomBadge badge{*value, font, fontColor, backgroundColor};
  if (characterCount(*value) > 2)
    badge.width =
        2 + vd_boundingRectSizeWithSizeAndFont(*value, platform::Size{30, 15}, platform::Font::system(11)).width;
  item->setBadgeColor(backgroundColor);
  badges()[item.get()] = Entry{item, badge};
}

std::optional<VDCustomBadge> vd_customBadge(const platform::Ref<platform::TabBarItem>& item) {
  if (!item) return std::nullopt;
  auto it = badges().find(item.get());
  if (it == badges().end() || it->second.item.lock() != item) return std::nullopt;
  return it->second.badge;
}
