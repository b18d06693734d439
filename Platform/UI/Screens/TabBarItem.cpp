#include "UI/Screens/TabBarItem.h"

namespace platform {

VD_REGISTER_CLASS(TabBarItem, Object);

}  // namespace platform
