#pragma once
// The item's share sheet: its title and web address, with the activity types the item page leaves out.
// Nothing when the item has no title or no address.

#include "UI/SystemScreens/ActivityViewController.h"
#include "VDVIP/Model/VDVIPMainInfo.h"

platform::Ref<platform::ActivityViewController> vdvip_shareSheetForItem(const VDVIPMainInfo& info);
