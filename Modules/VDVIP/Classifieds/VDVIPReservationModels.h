#pragma once
// The models of the reservation card (VDVIPReservationCard.h): section type "reservation".

#include <optional>
#include <string>
#include <vector>

#include "VDVIP/Model/VDVIPSection.h"

struct VDVIPReservationIconModel {
  std::optional<std::string> iconId;
  std::optional<std::string> url;
};

// One content row.
class VDVIPReservationSectionModel : public VDVIPSectionModel {
  VD_OBJECT(VDVIPReservationSectionModel)
 public:
  explicit VDVIPReservationSectionModel(platform::json::ObjectView record);
  std::optional<std::string> contentDescription;
  // Nothing when "icons" is missing or empty.
  std::optional<std::vector<VDVIPReservationIconModel>> icons;
  std::optional<std::string> contentIcon;
};

class VDVIPReservationModel : public VDVIPSectionModel {
  VD_OBJECT(VDVIPReservationModel)
 public:
  explicit VDVIPReservationModel(platform::json::ObjectView record);
  std::optional<std::string> title;
  // Nothing when "contents" is missing or empty.
  std::optional<std::vector<platform::Ref<VDVIPReservationSectionModel>>> contents;
  std::optional<std::string> buttontitle;
  std::optional<std::string> buttonDeeplink;
};
