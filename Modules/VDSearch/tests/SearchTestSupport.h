#pragma once
// Helpers shared by the search module's tests.

#include "Foundation/Http/HttpClient.h"
#include "Foundation/Threads/MainLoop.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/Shipping/VDShippingDestination.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"

namespace searchtest {

// The API at `baseUrl`, site VDA, adult content off, shipping to the zip code "1414".
[[nodiscard]] inline bool useSiteVDA(const std::string& baseUrl) {
  if (!VDNetworkingEnvironment::setApiBaseOverride(baseUrl)) return false;
  auto core = VDCoreUserDefaults::coreUserDefaults();
  core->setSiteId("VDA");
  core->setAdultContentEnabled(false);
  core->setShippingDestination(VDShippingDestination::initWithZipCode("1414"));
  return true;
}

// Runs the main loop until every enqueued or started service has reported (bounded), then until it is idle.
[[nodiscard]] inline bool settle() {
  bool done = platform::MainLoop::main().runUntil(
      [] {
        return VDRestClientServiceManager::sharedInstance()->serviceCount() == 0 &&
               platform::HttpClient::requestsInFlight() == 0;
      },
      5);
  platform::MainLoop::main().runUntilIdle();
  return done;
}

}  // namespace searchtest
