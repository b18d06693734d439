#include "VDCheckout/Common/Utils/VDCheckoutCommonFonts.h"

#include "Foundation/Errors/Log.h"
#include "UI/Views/FontRegistry.h"
#include "VDCheckout/Common/Utils/VDCheckoutBundle.h"

namespace {

constexpr const char* kFontsBundle = "VDCheckoutCommonFontsAssets";

void failed(const std::string& name, const std::string& reason) {
  platform::log::error("VDCheckout", "Failed to load font " + name + ": " + reason);
}

}  // namespace

void registerFontWithNameAndType(const std::string& name, const std::string& type) {
  auto bundlePath = VDCheckoutBundle::bundle()->pathForResource(kFontsBundle, "bundle");
  auto fonts = bundlePath ? platform::Bundle::atPath(*bundlePath) : nullptr;
  auto path = fonts ? fonts->pathForResource(name, type) : std::nullopt;
  if (!path) return failed(name, "the font file is not in the checkout's font bundle");
  auto status = platform::FontRegistry::registerFontFromFile(*path);
  if (!status) failed(name, status.error().localizedDescription());
}

void vd_setTitleWithoutAnimation(platform::Button& button, const std::string& title) {
  platform::View::setAnimationsEnabled(false);
  button.setTitle(title);
  button.layoutIfNeeded();
  platform::View::setAnimationsEnabled(true);
}
