#include "VDBookmarks/Bookmarks/VDBookmarksItemId.h"

VD_REGISTER_CLASS(VDBookmarksItemId, Object);

std::optional<std::string> VDBookmarksItemId::itemIdOf(const platform::Notification& notification) {
  if (auto id = std::dynamic_pointer_cast<VDBookmarksItemId>(notification.object)) return id->itemId();
  return std::nullopt;
}
