#include "KeltoSDK/LibraryComponents/Testing/VDTestHelper.h"

#include "UI/Views/View.h"

void VDTestHelper::setAccessibilityIdForView(const std::string& accessibilityId,
                                             const platform::Ref<platform::Object>& view) {
  auto target = std::dynamic_pointer_cast<platform::View>(view);
  if (!target) return;
  target->setAccessibilityLabel(accessibilityId);
  target->setAccessibilityIdentifier(accessibilityId);
}
