#pragma once
// The paging record of the item page's lists ("offset", "limit", "total", each the number sent, or nothing),
// the least that the reviews need until the questions subsystem brings its own.

#include <optional>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

class VDVIPPaging : public platform::Object {
  VD_OBJECT(VDVIPPaging)
 public:
  explicit VDVIPPaging(platform::json::ObjectView record)
      : offset(platform::json::numberFor(record, "offset")),
        limit(platform::json::numberFor(record, "limit")),
        total(platform::json::numberFor(record, "total")) {}
  std::optional<double> offset;
  std::optional<double> limit;
  std::optional<double> total;
};
