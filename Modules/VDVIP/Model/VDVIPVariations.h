#pragma once
// An item's variations and the rules that keep the buyer's choice of attribute values consistent.
//
//   variations      [{"id": 1, "available_quantity": 3, "price": {...}, "picture_ids": [...],
//                     "pictures_for_zoom": [...], "attribute_combinations": [{"id": "COLOR", "value_id": "red",
//                     "name", "value_name", "thumbnail", "tags"}]}]
//   attributes      [{"id": "COLOR", "name": "Color", "values": [{"id": "red", "name": "Rojo",
//                     "variations": [1, 2], "thumbnail": "https://..."}]}]
//   preselection    {"id": 1, "preselected_attributes": ["COLOR"]}
//
// Selection state lives only in the attributes (`selectedValue`); an attribute with one value has it
// selected from the start. Variation ids are compared as numbers: a variation's "id" must be a JSON number,
// a value's "variations" may hold numbers or decimal texts. Attribute and value ids are compared as text.
//
//   VDVIPVariationUtils::selectAttributeValueFromAttributeAndRefreshAllOtherSelectionAttributesAllVariations(
//       value, attribute, attributes, variations);   // a choice that fits no variation clears the others
//   auto chosen = VDVIPVariationUtils::getVariationFromVariationsForSelectedAttributes(variations, attributes);
//
// Main loop; the utilities hold no state and change nothing but `selectedValue`.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "UI/Views/Color.h"

class VDVIPPrice;

// One attribute value of one variation, as the variation lists it.
class VDVIPVariationAttribute : public platform::Object {
  VD_OBJECT(VDVIPVariationAttribute)
 public:
  VDVIPVariationAttribute() = default;
  explicit VDVIPVariationAttribute(platform::json::ObjectView record);
  static platform::Ref<VDVIPVariationAttribute> placeholderInstance();
  // Same class exactly and the same value id.
  bool isEqual(const platform::Object& other) const;
  bool isOwner() const;

  std::optional<std::string> combinationId;
  std::optional<std::string> combinationName;
  std::optional<std::string> valueId;
  std::optional<std::string> valueName;
  std::optional<std::string> thumbnail;
  std::vector<std::string> tags;
  bool placeholder = false;
};

class VDVIPItemVariation : public platform::Object {
  VD_OBJECT(VDVIPItemVariation)
 public:
  explicit VDVIPItemVariation(platform::json::ObjectView record);
  // Stock above 0 (a missing quantity is none).
  bool hasStock() const { return availableQuantity.value_or(0) > 0; }
  // Same class exactly and the same id.
  bool isEqual(const platform::Object& other) const;

  std::optional<int64_t> variationId;
  platform::Ref<VDVIPPrice> price;
  std::optional<int64_t> availableQuantity;
  std::vector<std::string> pictures;
  std::vector<std::string> picturesForZoom;
  std::vector<platform::Ref<VDVIPVariationAttribute>> attributeCombinations;
};

class VDVIPItemVariationAttribute;

class VDVIPItemVariationAttributeValue : public platform::Object {
  VD_OBJECT(VDVIPItemVariationAttributeValue)
 public:
  VDVIPItemVariationAttributeValue(platform::json::ObjectView record,
                                   const platform::Ref<VDVIPItemVariationAttribute>& parent);
  // The parent's selected value is this very object.
  bool isSelected() const;
  platform::Ref<VDVIPItemVariationAttribute> parent() const { return parent_.lock(); }

  std::optional<std::string> attributeValueId;
  std::optional<std::string> name;
  std::vector<int64_t> variationsIds;
  std::optional<std::string> thumbnail;

 private:
  platform::Weak<VDVIPItemVariationAttribute> parent_;
};

using VDVIPAttributeValueRef = platform::Ref<VDVIPItemVariationAttributeValue>;

class VDVIPItemVariationAttribute : public platform::Object {
  VD_OBJECT(VDVIPItemVariationAttribute)
 public:
  VDVIPItemVariationAttribute() = default;
  // initWithDictionary: the values are bound to the attribute; a single value is selected at once.
  static platform::Ref<VDVIPItemVariationAttribute> attributeWithDictionary(platform::json::ObjectView record);
  bool isUnique() const { return values.size() == 1; }

  std::optional<std::string> attributeId;
  std::optional<std::string> name;
  std::vector<VDVIPAttributeValueRef> values;
  VDVIPAttributeValueRef selectedValue;
};

class VDVIPPreselectedVariation : public platform::Object {
  VD_OBJECT(VDVIPPreselectedVariation)
 public:
  explicit VDVIPPreselectedVariation(platform::json::ObjectView record);
  std::optional<int64_t> identifier;
  std::vector<std::string> preselectedAttributes;
};

using VDVIPVariations = std::vector<platform::Ref<VDVIPItemVariation>>;
using VDVIPVariationAttributes = std::vector<platform::Ref<VDVIPItemVariationAttribute>>;

enum VDVIPVariationStockType : int64_t {
  VDVIPVariationStockTypeNone = 0,
  VDVIPVariationStockTypeLast = 1,
  VDVIPVariationStockTypeFew = 2,
  VDVIPVariationStockTypePlenty = 3,
};

// One row of the variation picker.
class VDVIPVariationCellModel : public platform::Object {
  VD_OBJECT(VDVIPVariationCellModel)
 public:
  VDVIPVariationCellModel(std::string name, int64_t stock, bool selected, std::optional<std::string> imageURL)
      : name(std::move(name)), stock(stock), selected(selected), imageURL(std::move(imageURL)) {}
  const std::string& title() const { return name; }
  bool isSelected() const { return selected; }
  // 5 or more plenty, 1 last, 0 or less none, else few.
  VDVIPVariationStockType stockType() const;
  // "VIP_NO_STOCK", "VIP_STOCK_LAST", "VIP_STOCK_LAST_X" with the stock, or "" for plenty.
  std::string stockDescription() const;
  platform::Color titleTextColor() const;
  platform::Color stockDescriptionTextColor() const;

  std::string name;
  int64_t stock = 0;
  bool selected = false;
  std::optional<std::string> imageURL;
};

class VDVIPVariationUtils {
 public:
  static platform::Ref<VDVIPItemVariation> firstVariationWithStock(const VDVIPVariations& variations);
  // "a:1,b,c:2:3,d:4" → [{"attribute_id": "a", "value_id": "1"}, {"attribute_id": "d", "value_id": "4"}]: pieces
  // with exactly one colon, in order, untrimmed.
  static platform::json::Array attributesSelectedFromString(const std::string& text);
  static platform::Ref<VDVIPItemVariation> getVariationByIdInVariations(std::optional<int64_t> variationId,
                                                                        const VDVIPVariations& variations);
  // The first in-stock variation (list order) in every selected value's variations; none without a selection.
  static platform::Ref<VDVIPItemVariation> getVariationFromVariationsForSelectedAttributes(
      const VDVIPVariations& variations, const VDVIPVariationAttributes& attributes);
  // Every attribute has a selection (true for none).
  static bool allVariationAttributesAreSelected(const VDVIPVariationAttributes& attributes);
  // The buyer's choice: kept; when no in-stock variation fits all selections any more, the other
  // multi-valued attributes are cleared.
  static void selectAttributeValueFromAttributeAndRefreshAllOtherSelectionAttributesAllVariations(
      const VDVIPAttributeValueRef& value, const platform::Ref<VDVIPItemVariationAttribute>& attribute,
      const VDVIPVariationAttributes& attributes, const VDVIPVariations& variations);
  // Clears every attribute that is not unique.
  static void deselectAllAttributes(const VDVIPVariationAttributes& attributes);
  // Selects the variation's values; a value the attribute lacks leaves its selection as it was.
  static void selectVariationsAttributesFromVariationAllAttribute(const VDVIPItemVariation& variation,
                                                                  const VDVIPVariationAttributes& attributes);
  // Selects one pair; a value the attribute lacks clears its selection.
  static void selectVariationsAttributesFromAttributeIDValueIdVarionsAttributes(
      const std::string& attributeId, const std::string& valueId, const VDVIPVariationAttributes& attributes);
  static void selectVariationsAttributesFromPreselectedVariatonAllVariationsVariationsAtrributes(
      const VDVIPPreselectedVariation& preselected, const VDVIPVariations& variations,
      const VDVIPVariationAttributes& attributes);
  // The largest stock among the in-stock variations that have the value and every other attribute's
  // selection (the value's own attribute never constrains it); 0 for none.
  static int64_t availableQuantityForAttributeValueAllVariationsVariationsAtrributes(
      const VDVIPAttributeValueRef& value, const VDVIPVariations& variations,
      const VDVIPVariationAttributes& attributes);
  static platform::Ref<VDVIPVariationCellModel> variationCellModelAttributeValueAllVariationsVariationsAtrributes(
      const VDVIPAttributeValueRef& value, const VDVIPVariations& variations,
      const VDVIPVariationAttributes& attributes);
};
