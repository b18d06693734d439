#pragma once
// The home feed request: GET <front-end API>/sites/<site>/homes, optional authentication (mode 3).
//
//   auto service = VDHomeSectionService::initWithSiteIdWithSectionsWithNextPage("VDA", {{"feed"}}, "P2");
//   service->setSuccessBlock([](const auto&, const std::any& result) {
//     auto model = std::any_cast<platform::Ref<VDHomeModel>>(result); ...
//   });
//   service->dispatch();
//
// Query (all text): "os"=ios, "screenScale", "screenWidth", "screenHeight" (the main screen, points, "%f"),
// "kb_installed" (true/false: the payments app can be opened), then "next_page" (when given),
// "history_item" (the first three browsing-history entries, when not empty), "sections" (joined with ",",
// when given), and, while push permission is not granted: "has_permission_suggestion" (false while the
// home card's prompt must wait), "has_asked_os_permissions", and "permission_date" (ddMMyyyyHHmmss, GMT)
// when the home card's prompt was shown before.
//
// Nothing is made for a site id outside the 21 known ones. The success result is always a
// platform::Ref<VDHomeModel> (a body that is not JSON gives an envelope without sections).

#include <optional>
#include <string>
#include <vector>

#include "VDHome/Services/VDHomeBaseClientService.h"

inline const std::string kVDHomePermissionRequestType = "VDHomeCard";

class VDHomeSectionService : public VDHomeBaseClientService {
  VD_OBJECT(VDHomeSectionService)

 public:
  static platform::Ref<VDHomeSectionService> initWithSiteIdWithSectionsWithNextPage(
      const std::optional<std::string>& siteId, const std::optional<std::vector<std::string>>& sections,
      const std::optional<std::string>& nextPage);
  static platform::Ref<VDHomeSectionService> initWithSiteIdWithSections(
      const std::optional<std::string>& siteId, const std::optional<std::vector<std::string>>& sections) {
    return initWithSiteIdWithSectionsWithNextPage(siteId, sections, std::nullopt);
  }

  VDHomeSectionService() = default;

  void parseWithVDResponseWithCompletionBlock(const platform::Ref<VDNetworkingOperationResponse>& response,
                                              VDRestClientServiceCompletionBlock completion) override;

 private:
  static void addNotificationsPermissionsParamsIfNeeded(boost::json::object& query);
};
