#pragma once
// The route host "item": the item page ("/", the item id in the query's "id") and its seven full-screen
// detail screens, each at "/:itemId/<what>". Registered with the router at load time.

#include <functional>
#include <string>

#include "Foundation/Json/Json.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouteHandler.h"
#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"

class VDVIPRouteHandler : public VDRouteHandler {
  VD_OBJECT(VDVIPRouteHandler)
 public:
  VDVIPRouteHandler();
  // "kelto://item?": the base of the page's own link (the "X-Deeplink" header).
  static std::string urlBaseString() { return "kelto://item?"; }
};

// The item page's detail screens until their owners land: each shows its class name and the route
// parameters it was opened with ("<class>.parameters").
class VDVIPDetailScreen : public VDViewController {
  VD_OBJECT(VDVIPDetailScreen)
 public:
  void initWithDictionary(const platform::json::Object& parameters) override;
  const platform::json::Object& routeParameters() const { return parameters_; }

 protected:
  void viewDidLoad() override;

 private:
  platform::json::Object parameters_;
};

#define VD_VIP_DETAIL_SCREEN(Name)        \
  class Name : public VDVIPDetailScreen { \
    VD_OBJECT(Name)                       \
  };

// The questions screen: it hands a question posted from it to the page's questions card.
class VDVIPQuestionsViewController : public VDVIPDetailScreen {
  VD_OBJECT(VDVIPQuestionsViewController)
 public:
  std::function<void(const std::string& question)> didMakeQuestionBlock;
};

VD_VIP_DETAIL_SCREEN(VDVIPTechSpecsViewController)
VD_VIP_DETAIL_SCREEN(VDVIPMapViewController)
VD_VIP_DETAIL_SCREEN(VDVIPProjectDetailViewController)
VD_VIP_DETAIL_SCREEN(VDVIPReservationDetailViewController)
