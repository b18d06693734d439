#pragma once
// The screen density an on-demand image is asked for, and who tells it.
//
//   type 0 "1x", 1 "2x", 2 "3x"; 3 (and any other value) no known density: nothing is sent for it.

#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"

class VDODDensity {
 public:
  static constexpr unsigned kType1x = 0;
  static constexpr unsigned kType2x = 1;
  static constexpr unsigned kType3x = 2;
  static constexpr unsigned kTypeUnknown = 3;

  VDODDensity() = default;
  explicit VDODDensity(unsigned type) : type_(type) {}

  unsigned type() const { return type_; }
  // "1x", "2x" or "3x"; nothing for any other type.
  std::optional<std::string> identifier() const;

  bool operator==(const VDODDensity&) const = default;

 private:
  unsigned type_ = kTypeUnknown;
};

class VDODDensityProvider : public platform::Object {
 public:
  virtual VDODDensity currentDensity() const = 0;
};

// Follows the main screen's scale: exactly 1, 2 or 3 give 1x, 2x, 3x; any other scale no known density.
class VDODDefaultDensityProvider : public VDODDensityProvider {
  VD_OBJECT(VDODDefaultDensityProvider)

 public:
  // A new provider each time.
  static platform::Ref<VDODDefaultDensityProvider> provider();
  VDODDensity currentDensity() const override;
};
