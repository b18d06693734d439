#pragma once
// A picker carrying the identifier of the form field it serves, so one data source serves several fields.

#include <optional>
#include <string>

#include "UI/Controls/PickerView.h"

class VDCheckoutCommonPickerWithIdentifier : public platform::PickerView {
  VD_OBJECT(VDCheckoutCommonPickerWithIdentifier)

 public:
  VDCheckoutCommonPickerWithIdentifier() = default;
  explicit VDCheckoutCommonPickerWithIdentifier(std::optional<std::string> identifier)
      : identifier_(std::move(identifier)) {}

  const std::optional<std::string>& identifier() const { return identifier_; }
  void setIdentifier(std::optional<std::string> identifier) { identifier_ = std::move(identifier); }

 private:
  std::optional<std::string> identifier_;
};
