// Registers the test payload and action classes by name, as an app registers its own.
#include "NotificationsTestSupport.h"

using vdnotest::TestAction;
using vdnotest::TestPayload;

VD_REGISTER_CLASS(TestPayload, VDNotificationPayload);
VD_REGISTER_CLASS(TestAction, VDNotificationPayloadAction);
