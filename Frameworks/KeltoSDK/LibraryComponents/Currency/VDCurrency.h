#pragma once
// A currency as the framework's table "VDCurrencyConfig" describes it: its symbol and its number of
// decimal places (both unset for a currency the table does not list).

#include <cstdint>
#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"

class VDCurrency : public platform::Object {
  VD_OBJECT(VDCurrency)

 public:
  const std::optional<std::string>& symbol() const { return symbol_; }
  void setSymbol(std::optional<std::string> symbol) { symbol_ = std::move(symbol); }
  const std::optional<int64_t>& decimalPlaces() const { return decimalPlaces_; }
  void setDecimalPlaces(std::optional<int64_t> decimalPlaces) { decimalPlaces_ = decimalPlaces; }

 private:
  std::optional<std::string> symbol_;
  std::optional<int64_t> decimalPlaces_;
};
