#pragma once
// The currency of a search answer's prices, the other currencies the price filter offers, and their
// conversion ratios.
//
//   "currency":             {"id": "ARS", "symbol": "$"}
//   "available_currencies": {"currencies": [{"id", "symbol"}...], "conversions": {"ars_usd": 0.001, ...}}
//
// A conversion key is the two ids joined by "_" in lower case; a missing id or key gives the ratio 1.
// Main loop only.

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

class VDSearchCurrency : public platform::Object {
  VD_OBJECT(VDSearchCurrency)

 public:
  VDSearchCurrency() = default;
  static platform::Ref<VDSearchCurrency> initWithDictionary(platform::json::ObjectView dictionary);

  const std::optional<std::string>& identifier() const { return identifier_; }
  const std::optional<std::string>& symbol() const { return symbol_; }
  std::string description() const;

  // The symbols of the price filter's currency selector (set by the results screen).
  std::vector<std::string> valuesForSegments;

 private:
  std::optional<std::string> identifier_;
  std::optional<std::string> symbol_;
};

class VDSearchConversionCurrency : public platform::Object {
  VD_OBJECT(VDSearchConversionCurrency)

 public:
  VDSearchConversionCurrency() = default;
  static platform::Ref<VDSearchConversionCurrency> initWithDictionary(platform::json::ObjectView dictionary);

  double getRatioConversionFromAndTo(const std::optional<std::string>& from,
                                     const std::optional<std::string>& to) const;
  std::string description() const;

  platform::json::Object conversions;
};

class VDSearchAvailableCurrency : public platform::Object {
  VD_OBJECT(VDSearchAvailableCurrency)

 public:
  VDSearchAvailableCurrency() = default;
  static platform::Ref<VDSearchAvailableCurrency> initWithDictionary(platform::json::ObjectView dictionary);
  std::string description() const;

  std::vector<platform::Ref<VDSearchCurrency>> currencies;
  platform::Ref<VDSearchConversionCurrency> conversions;
};
