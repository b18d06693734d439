#pragma once
// The connection type for the analytics custom dimension 13: "WIFI", a mobile generation label ("2G", "2.5G",
// "3G", "3.5G", "4G"), "MOBILEDATA" on a mobile network whose technology the phone does not report, or "NONE".

#include <optional>
#include <string>

inline constexpr long long kVDGAConnectionTypeDimension = 13;

class VDGAGlobalDimensionsBuilder {
 public:
  static std::string connectionTypeCustomDimension();
  // reachableViaWWANWithRadioAccess: the generation label of a radio access technology, or nothing for one
  // the table does not have (HSUPA counts as "3G" although HSDPA counts as "3.5G").
  static std::optional<std::string> reachableViaWWANWithRadioAccess(const std::optional<std::string>& technology);
};
