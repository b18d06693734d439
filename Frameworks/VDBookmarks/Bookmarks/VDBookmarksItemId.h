#pragma once
// The item id that travels as the object of the favourite notifications (the notification centre carries
// objects, and an id is text).
//
//   auto id = VDBookmarksItemId::itemIdOf(notification);   // "VDA123", or nothing for another object

#include <optional>
#include <string>

#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Objects/Object.h"

class VDBookmarksItemId : public platform::Object {
  VD_OBJECT(VDBookmarksItemId)

 public:
  VDBookmarksItemId() = default;
  explicit VDBookmarksItemId(std::string itemId) : itemId_(std::move(itemId)) {}

  static platform::Ref<VDBookmarksItemId> make(std::string itemId) {
    return std::make_shared<VDBookmarksItemId>(std::move(itemId));
  }
  // The id carried by a notification's object, when it is one.
  static std::optional<std::string> itemIdOf(const platform::Notification& notification);

  const std::string& itemId() const { return itemId_; }
  std::string description() const override { return itemId_; }

 private:
  std::string itemId_;
};
