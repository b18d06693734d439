#pragma once
// Pictures of the SDK's resource bundle by name. A picture whose file is missing keeps its name with a
// zero size, so layouts go on with zero sizes and the view tree still says which picture was asked for.

#include <string>

#include "UI/Controls/ImageView.h"

platform::Image vd_sdkImageNamed(const std::string& name);
