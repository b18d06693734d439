// Push payloads are outside input: any text that parses as a JSON object must become a payload (or be
// discarded) without a crash, with actions registered so that their parsing runs too.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Foundation/Json/Json.h"
#include "VDNotifications/Notifications/VDNotificationManager.h"
#include "VDNotifications/Notifications/VDNotificationPayload.h"

namespace {
class QuietDelegate : public VDNotificationManagerDelegate {
 public:
  void registerNotifications() override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool configured = [] {
    static auto delegate = std::make_shared<QuietDelegate>();
    auto configuration = std::make_shared<VDNotificationManagerConfiguration>();
    configuration->setDelegate(delegate);
    configuration->registerNotificationActionForTypeWithClass("open", VDNotificationPayloadAction::staticClassName());
    VDNotificationManager::sharedInstance()->notificationProcessor()->configure(configuration);
    return true;
  }();
  (void)configured;
  auto parsed = platform::json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!parsed || !parsed->is_object()) return 0;
  auto payload =
      VDNotificationManager::sharedInstance()->notificationProcessor()->createNotification(parsed->as_object());
  if (payload) {
    (void)payload->alertMessageInApp();
    (void)payload->countersType().size();
  }
  return 0;
}
