#pragma once
// One value of a search filter, and the category value (a filter value with children).
//
// Made from an answer's JSON ({"id", "name", "rgb", "results"}) or from its four fields. Two values are equal
// when both have an identifier and the identifiers are the same text (case-sensitive); name, colour and count
// play no part, and a value without an identifier equals nothing. Archive keys: "identifier", "name",
// "resultCount", "rgb" (stored inside the saved-location history, so they never change). Main loop only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Archives/Coding.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

class VDSearchFilterValue : public platform::Object, public platform::Coding {
  VD_OBJECT(VDSearchFilterValue)

 public:
  VDSearchFilterValue() = default;
  static platform::Ref<VDSearchFilterValue> initWithDictionary(platform::json::ObjectView dictionary);
  static platform::Ref<VDSearchFilterValue> initWithIdentifierNameAndResultCountAndRGB(
      std::optional<std::string> identifier, std::optional<std::string> name, int64_t resultCount,
      std::optional<std::string> rgb);

  // Equal identifiers (see above); `other` may be any object.
  bool isEqual(const platform::Ref<platform::Object>& other) const;
  virtual platform::Ref<VDSearchFilterValue> copy() const;
  std::string description() const;

  void encodeWithCoder(platform::KeyedArchiver& coder) const override;
  bool initWithCoder(platform::KeyedUnarchiver& coder) override;

  std::optional<std::string> identifier;
  std::optional<std::string> name;
  std::optional<std::string> rgb;
  int64_t resultCount = 0;

 protected:
  void copyValueInto(VDSearchFilterValue& target) const;
};

// A filter value with child values. The children list is shared by a copy, not copied.
class VDSearchCategory : public VDSearchFilterValue {
  VD_OBJECT(VDSearchCategory)

 public:
  static constexpr std::size_t kChildrenCapacity = 10;

  VDSearchCategory() { childrens->reserve(kChildrenCapacity); }
  static platform::Ref<VDSearchCategory> initWithIdentifierNameAndResultCountAndRGB(
      std::optional<std::string> identifier, std::optional<std::string> name, int64_t resultCount,
      std::optional<std::string> rgb);

  platform::Ref<VDSearchFilterValue> copy() const override;

  std::shared_ptr<std::vector<platform::Ref<VDSearchFilterValue>>> childrens =
      std::make_shared<std::vector<platform::Ref<VDSearchFilterValue>>>();
};
