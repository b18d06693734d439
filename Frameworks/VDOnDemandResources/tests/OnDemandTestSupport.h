#pragma once
// The remote-resources API on a loopback server, the shared facade pointed at it, and picture bytes.

#include <gtest/gtest.h>

#include <string>

#include "Foundation/Threads/MainLoop.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Operations/VDNetworkingOperationManager.h"
#include "VDOnDemandResources/RemoteResources/VDODRemoteResources.h"
#include "testserver/TestServer.h"

namespace odrtest {

using testserver::Answer;

class FixedLocaleProvider : public VDODLocaleProvider {
 public:
  explicit FixedLocaleProvider(std::string locale) : locale_(std::move(locale)) {}
  std::string currentLocale() const override { return locale_; }

 private:
  std::string locale_;
};

// The first bytes of a PNG file of width x height: what a picture's header holds.
inline std::string png(uint32_t width, uint32_t height) {
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (uint32_t v : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((v >> shift) & 0xff));
  }
  bytes.append("\x08\x06\0\0\0\0\0\0\0", 9);
  return bytes;
}

class OnDemandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(server.baseUrl()));
    VDODRemoteResources::initializeWithBaseURLDensityProviderLocaleProvider(
        VDODDefaultBaseURL(), VDODDefaultDensityProvider::provider(), std::make_shared<FixedLocaleProvider>("es_AR"));
    resources = VDODRemoteResources::sharedInstance();
  }

  template <class F>
  [[nodiscard]] bool runUntil(F done, double seconds = 5) {
    bool ok = platform::MainLoop::main().runUntil(done, seconds);
    platform::MainLoop::main().runUntilIdle();
    return ok;
  }

  // Waits for every request and every task of the facade's queue to end.
  bool drain() {
    resources->concurrentQueue()->barrierSync([] {});
    bool ok = runUntil([] { return VDNetworkingOperationManager::sharedInstance()->operationCount() == 0; });
    resources->concurrentQueue()->barrierSync([] {});
    platform::MainLoop::main().runUntilIdle();
    return ok;
  }

  testserver::TestServer server;
  platform::Ref<VDODRemoteResources> resources;
};

}  // namespace odrtest
