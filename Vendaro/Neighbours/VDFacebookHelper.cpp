#include "Vendaro/Neighbours/VDFacebookHelper.h"

#include "Foundation/Testing/Reset.h"

VD_REGISTER_CLASS(VDFacebookHelper, Object);

platform::Ref<VDFacebookHelper> VDFacebookHelper::sharedInstance() {
  static platform::SharedInstance<VDFacebookHelper> shared("VDFacebookHelper");
  return shared.get();
}

void VDFacebookHelper::applicationDidFinishLaunchingWithOptions(platform::Application&,
                                                                const platform::LaunchOptions&) {
  ++launches_;
}

bool VDFacebookHelper::handleOpenURLApplicationSourceApplicationOptions(const platform::Url& url,
                                                                        platform::Application&,
                                                                        const std::optional<std::string>&,
                                                                        const platform::OpenURLOptions&) {
  offeredURLs_.push_back(url.absoluteString());
  return false;
}

void VDFacebookHelper::handleDidBecomeActive() { ++activations_; }
