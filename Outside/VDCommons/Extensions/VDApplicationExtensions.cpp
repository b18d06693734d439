#include "VDCommons/Extensions/VDApplicationExtensions.h"

platform::Ref<platform::ViewController> vd_topViewController(const platform::Application& application) {
  return application.topViewController();
}
