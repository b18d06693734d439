#include "VDVIP/Routing/VDVIPRouteHandler.h"

#include <boost/json/serialize.hpp>

#include "KeltoSDK/LibraryComponents/Routing/VDRoute.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"
#include "UI/Controls/Label.h"

VD_REGISTER_CLASS(VDVIPRouteHandler, VDRouteHandler);
VD_REGISTER_ROUTE_HANDLER(VDVIPRouteHandler, "item");
VD_REGISTER_ABSTRACT_CLASS(VDVIPDetailScreen, VDViewController);
VD_REGISTER_CLASS(VDVIPQuestionsViewController, VDVIPDetailScreen);
VD_REGISTER_CLASS(VDVIPTechSpecsViewController, VDVIPDetailScreen);
VD_REGISTER_CLASS(VDVIPMapViewController, VDVIPDetailScreen);
VD_REGISTER_CLASS(VDVIPProjectDetailViewController, VDVIPDetailScreen);
VD_REGISTER_CLASS(VDVIPReservationDetailViewController, VDVIPDetailScreen);

VDVIPRouteHandler::VDVIPRouteHandler() {
  static const std::pair<const char*, const char*> kRoutes[] = {
      {"/", "VDVIPViewController"},
      {"/:itemId/questions", "VDVIPQuestionsViewController"},
      {"/:itemId/description", "VDVIPFullDescriptionViewController"},
      {"/:itemId/technical_specifications", "VDVIPTechSpecsViewController"},
      {"/:itemId/maps", "VDVIPMapViewController"},
      {"/:itemId/reviews", "VDVIPTabReviewsViewController"},
      {"/:itemId/models", "VDVIPProjectDetailViewController"},
      {"/:itemId/reservation", "VDVIPReservationDetailViewController"},
  };
  for (const auto& [path, screen] : kRoutes) registerRoute(VDRoute::initWithPathViewController(path, screen));
}

void VDVIPDetailScreen::initWithDictionary(const platform::json::Object& parameters) {
  VDViewController::initWithDictionary(parameters);
  parameters_ = parameters;
}

void VDVIPDetailScreen::viewDidLoad() {
  VDViewController::viewDidLoad();
  auto label = std::make_shared<platform::Label>(className() + " " + boost::json::serialize(parameters_));
  label->setNumberOfLines(0);
  label->setAccessibilityIdentifier(className() + ".parameters");
  view()->addSubview(label);
}
