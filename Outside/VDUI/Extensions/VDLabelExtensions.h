#pragma once
// The kit's label styles: a font (weight and size) and a text colour by style number.
//
//   style  font              colour       style  font              colour
//   0      semibold 24       black        8      regular 14        black
//   1      regular 20        black        9      light 14          dark grey
//   2      semibold 20       black        10     semibold 14       black
//   3      regular 18        black        11     regular 18        black   (navigation titles)
//   4      semibold 18       black        12     light 12          grey
//   5      regular 16        black        13     light 12          dark grey
//   6      semibold 16       black        14     regular 12        black
//   7      light 16          dark grey    15     semibold 12       black
//
// An unknown style number gives style 5 and logs a warning.

#include "Foundation/Objects/Object.h"
#include "UI/Controls/Label.h"

inline constexpr int kVDLabelStyleCount = 16;

void vd_setStyle(const platform::Ref<platform::Label>& label, int style);
