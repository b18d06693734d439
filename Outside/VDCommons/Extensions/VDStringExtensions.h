#pragma once
// The size a text needs in a font within a maximum size: lines wrap at the maximum width (no wrapping when
// the width is not positive or not finite) and the height is that of all the lines, even when it is larger
// than the maximum height (callers compare it with their room). Measured as the UI's text measurement does,
// so the numbers are the same as a label's.

#include <string_view>

#include "UI/Views/Font.h"
#include "UI/Views/Geometry.h"

platform::Size vd_boundingRectSizeWithSizeAndFont(std::string_view text, const platform::Size& size,
                                                  const platform::Font& font);
