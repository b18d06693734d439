#pragma once
// A route whose screen must be the base screen VDViewController or one of its subclasses. A class that is
// missing or is not one is refused with a failed assertion ("No view controller provided", "<class> is not
// a subclass of VDViewController"), after the commons framework's own checks.

#include <string>

#include "VDCommons/Routing/VDCommonRoute.h"

inline const std::string kVDViewControllerClassName = "VDViewController";

class VDRoute : public VDCommonRoute {
  VD_OBJECT(VDRoute)

 public:
  VDRoute(std::string path, std::string viewControllerClassName)
      : VDCommonRoute(std::move(path), std::move(viewControllerClassName)) {}
  static platform::Ref<VDRoute> initWithPathViewController(std::string path, std::string viewControllerClassName) {
    return std::make_shared<VDRoute>(std::move(path), std::move(viewControllerClassName));
  }

  bool validateViewController(const std::string& viewControllerClassName) override;
};
