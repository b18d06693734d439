#pragma once
// A filter of a search answer (applied, available or definition filter), its place on the filters screen,
// and a line of the filters screen's modal list.
//
// From JSON: {"id", "name", "icon", "type", "values": [value...], "position": {"index", "row", "section"}}.
// "values" missing gives an empty list; "position" missing gives section 2, row 0, index 0; "section" is
// "primary" (0), "secondary" (1), anything else 2. `valueSelected` is never read from JSON: the answer's parse,
// the filters screen or the results screen set it. Filters have no equality of their own.
//
// A copy of a filter has its own values list holding the same value records, and its own copies of the
// position and the selected value. Archive keys: "identifier", "name", "icon", "type", "values", "position",
// "valueSelected", "sort", "modifiedId"; for a position "index", "row", "section" (a stored format: they never
// change). Main loop only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Archives/Coding.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "VDSearch/Model/VDSearchFilterValue.h"

inline const std::string kVDSearchFilterTypeHidden = "hidden";

class VDSearchFilterPosition : public platform::Object, public platform::Coding {
  VD_OBJECT(VDSearchFilterPosition)

 public:
  static constexpr uint64_t kSectionPrimary = 0;
  static constexpr uint64_t kSectionSecondary = 1;
  static constexpr uint64_t kSectionOther = 2;

  VDSearchFilterPosition() = default;
  // A missing dictionary gives the default place (section 2, row 0, index 0).
  static platform::Ref<VDSearchFilterPosition> initWithDictionary(platform::json::ObjectView dictionary);

  void incrementIndex() { ++index; }
  void incrementRow() { ++row; }
  bool isEqual(const platform::Ref<platform::Object>& other) const;
  // section × 33 + row × 57 + index × 459, wrapping.
  uint64_t hash() const { return section * 33 + row * 57 + index * 459; }
  platform::Ref<VDSearchFilterPosition> copy() const;
  std::string description() const;

  void encodeWithCoder(platform::KeyedArchiver& coder) const override;
  bool initWithCoder(platform::KeyedUnarchiver& coder) override;

  uint64_t index = 0;
  uint64_t row = 0;
  uint64_t section = kSectionOther;
};

class VDSearchFilter : public platform::Object, public platform::Coding {
  VD_OBJECT(VDSearchFilter)

 public:
  VDSearchFilter() = default;
  static platform::Ref<VDSearchFilter> initWithDictionary(platform::json::ObjectView dictionary);

  bool isSort() const { return sort; }
  void setSort(bool value) { sort = value; }
  bool isModifiedId() const { return modifiedId; }
  void setModifiedId(bool value) { modifiedId = value; }
  // True when one of `values` has the same identifier as `value` (both present).
  bool existInValues(const platform::Ref<VDSearchFilterValue>& value) const;
  platform::Ref<VDSearchFilter> copy() const;

  void encodeWithCoder(platform::KeyedArchiver& coder) const override;
  bool initWithCoder(platform::KeyedUnarchiver& coder) override;

  std::optional<std::string> identifier;
  std::optional<std::string> name;
  std::optional<std::string> icon;
  std::optional<std::string> type;
  std::vector<platform::Ref<VDSearchFilterValue>> values;
  platform::Ref<VDSearchFilterValue> valueSelected;
  platform::Ref<VDSearchFilterPosition> position = std::make_shared<VDSearchFilterPosition>();
  bool sort = false;
  bool modifiedId = false;
};

// One line of the filters screen's modal list; a line whose status is false is greyed and does not react.
struct VDSearchModalListElement {
  explicit VDSearchModalListElement(std::string value, bool lineStatus = true)
      : elementValue(std::move(value)), status(lineStatus) {}
  std::string elementValue;
  bool status = true;
};
