#pragma once
// The kit's button configurations by button type. Colours come from the installed style sheet, the font is
// the kit's regular (type 0: semibold) font of size 16, and every type is 48 points high with corners of 4.
//
//   type  use                    background (normal / pressed / disabled)          title
//   0     primary action         secondary / secondary pressed / secondary disabled white
//   1     secondary action       white, light grey when pressed; secondary border   secondary
//   2     quiet action (link)    clear                                              secondary; pressed: secondary
//                                                                                    pressed; disabled: grey
//   3     cancel                 clear, light grey when pressed                     dark grey
//   4     primary, not ready     secondary disabled (all states)                    white
//   5     primary, inactive      light grey (all states)                            grey
//
// An unknown type gives type 0's configuration and logs a warning.

#include "VDUI/Buttons/VDButtonConfig.h"

inline constexpr int kVDButtonTypeCount = 6;

class VDButtonStylesFactory {
 public:
  static VDButtonConfig configForButtonType(int buttonType);
};
