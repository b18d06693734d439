#pragma once
// How a spinner looks: its size code and its two colours.
//
// Size codes: 0 (kVDSpinnerSizeBig) a ring 56 points across, 1 (kVDSpinnerSizeSmall) 32 points; any other
// code counts as 0.

#include "UI/Views/Color.h"

inline constexpr int kVDSpinnerSizeBig = 0;
inline constexpr int kVDSpinnerSizeSmall = 1;

struct VDSpinnerConfig {
  int size = kVDSpinnerSizeBig;
  // The moving arc.
  platform::Color primaryColor;
  // The ring behind it.
  platform::Color secondaryColor;

  VDSpinnerConfig();
  VDSpinnerConfig(int size, platform::Color primaryColor, platform::Color secondaryColor)
      : size(size), primaryColor(primaryColor), secondaryColor(secondaryColor) {}

  // The ring's diameter in points.
  double diameter() const { return size == kVDSpinnerSizeSmall ? 32 : 56; }

  bool operator==(const VDSpinnerConfig&) const = default;
};
