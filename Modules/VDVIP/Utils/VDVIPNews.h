#pragma once
// The page's one-line news and the once-only bookkeeping of which news the user has seen (a flag per news id
// in the standard user defaults, under a key prefix of its own so that an id from the server can never
// reach another owner's setting).

#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

class VDVIPNews : public platform::Object {
  VD_OBJECT(VDVIPNews)
 public:
  explicit VDVIPNews(platform::json::ObjectView record);
  std::optional<std::string> newsId;
  std::optional<std::string> message;
};

class VDVIPNewsUtils {
 public:
  static inline const std::string kKeyPrefix = "VDVIPNewsShown.";
  // True unless the id was marked; an empty id is never shown (there is nothing to mark it under).
  static bool shouldShowNewsWithId(const std::optional<std::string>& newsId);
  static void markNewsIdAsShown(const std::optional<std::string>& newsId);
};
