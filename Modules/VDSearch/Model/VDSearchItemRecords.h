#pragma once
// The small records of a result item: price, installments, picture, delivery promise, review summary,
// attached product, and the picture of the product header.
//
// Tolerant fields (read with vd_objectForKey) stay empty for a missing key or a JSON null. Fields marked
// "plain" keep what the answer held: nothing for a missing key, the JSON null for a null, else the value.
// Every record is made, with empty fields, from a missing or empty dictionary. Main loop only.

#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

// A value read with the plain lookup: nothing when the key is missing, else the value (a JSON null included).
using VDSearchPlainValue = std::optional<platform::json::Value>;

class VDSearchItemPrice : public platform::Object {
  VD_OBJECT(VDSearchItemPrice)

 public:
  static platform::Ref<VDSearchItemPrice> initWithDictionary(platform::json::ObjectView dictionary);

  std::optional<double> amount;
  std::optional<std::string> currencyId;
  std::optional<double> originalPrice;
  std::optional<double> discountRate;
};

class VDSearchInstallments : public platform::Object {
  VD_OBJECT(VDSearchInstallments)

 public:
  static platform::Ref<VDSearchInstallments> initWithDictionary(platform::json::ObjectView dictionary);

  std::optional<double> quantity;
  std::optional<double> amount;
  std::optional<std::string> currencyId;
  std::optional<std::string> text;
};

class VDSearchPicture : public platform::Object {
  VD_OBJECT(VDSearchPicture)

 public:
  static platform::Ref<VDSearchPicture> initWithDictionary(platform::json::ObjectView dictionary);

  std::optional<std::string> url;
  std::optional<double> height;
  std::optional<double> width;
};

class VDSearchProduct : public platform::Object {
  VD_OBJECT(VDSearchProduct)

 public:
  static platform::Ref<VDSearchProduct> initWithDictionary(platform::json::ObjectView dictionary);

  VDSearchPlainValue productId;      // "id"
  VDSearchPlainValue name;           // "name"
  VDSearchPlainValue formattedName;  // "formatted_name"
  VDSearchPlainValue link;           // "deep_link"
};

class VDSearchPromise : public platform::Object {
  VD_OBJECT(VDSearchPromise)

 public:
  static platform::Ref<VDSearchPromise> initWithDictionary(platform::json::ObjectView dictionary);

  VDSearchPlainValue promiseText;  // "promise_text"
  VDSearchPlainValue icon;         // "icon"
};

class VDSearchReviews : public platform::Object {
  VD_OBJECT(VDSearchReviews)

 public:
  static platform::Ref<VDSearchReviews> initWithDictionary(platform::json::ObjectView dictionary);

  VDSearchPlainValue ratingAverage;  // "rating_average"
  VDSearchPlainValue totalReviews;   // "total"
};

class VDSearchProductImage : public platform::Object {
  VD_OBJECT(VDSearchProductImage)

 public:
  static platform::Ref<VDSearchProductImage> initWithDictionary(platform::json::ObjectView dictionary);

  VDSearchPlainValue url;     // "url"
  VDSearchPlainValue width;   // "width"
  VDSearchPlainValue height;  // "height"
};

namespace vdsearch {
// The plain lookup: nothing for a missing key, else the value as the answer held it.
VDSearchPlainValue plainValueForKey(platform::json::ObjectView dictionary, std::string_view key);
}  // namespace vdsearch
