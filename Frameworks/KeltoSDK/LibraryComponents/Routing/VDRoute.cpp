#include "KeltoSDK/LibraryComponents/Routing/VDRoute.h"

#include "Foundation/Errors/Log.h"

bool VDRoute::validateViewController(const std::string& viewControllerClassName) {
  bool valid = VDCommonRoute::validateViewController(viewControllerClassName);
  if (viewControllerClassName.empty()) {
    platform::assertionFailure("No view controller provided");
    return false;
  }
  if (!platform::Class::isSubclassOf(viewControllerClassName, kVDViewControllerClassName)) {
    platform::assertionFailure(viewControllerClassName + " is not a subclass of VDViewController");
    return false;
  }
  return valid;
}
