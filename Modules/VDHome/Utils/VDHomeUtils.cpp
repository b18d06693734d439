#include "VDHome/Utils/VDHomeUtils.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>

#include "KeltoSDK/LibraryComponents/URLAuthorizationManager/VDURLAuthorizationManager.h"
#include "UI/Application/Application.h"
#include "UI/Text/TextMeasurement.h"
#include "VDCommons/Extensions/VDBundleExtensions.h"

VD_REGISTER_LIBRARY_BUNDLE();

namespace {

constexpr std::array<const char*, 21> kSiteIds = {"VDB", "VDA", "VDM", "VCO", "VPE", "VPA", "VDC",
                                                  "VRD", "VCR", "VDU", "VPT", "VEC", "VDV", "VBO",
                                                  "VPY", "VGT", "VHN", "VNI", "VSV", "VPR", "VCU"};

}  // namespace

platform::Ref<platform::Bundle> VDHomeUtils::homeBundle() { return VD_LIBRARY_BUNDLE(); }

std::string VDHomeUtils::localizedString(const std::string& key) {
  platform::Ref<platform::Bundle> strings;
  if (auto path = homeBundle()->pathForResource(kVDHomeStringsBundle, "bundle")) {
    strings = platform::Bundle::atPath(*path);
  }
  return vd_localizedStringFromTableInBundle(key, kVDHomeStringsTable, strings);
}

platform::Image VDHomeUtils::imageFromHomeBundleNamed(const std::string& name) {
  if (auto found = homeBundle()->imageNamed(name)) return platform::Image::named(name, found->width, found->height);
  return platform::Image::named(name);
}

bool VDHomeUtils::isValidSiteId(const std::optional<std::string>& siteId) {
  if (!siteId) return false;
  return std::any_of(kSiteIds.begin(), kSiteIds.end(), [&](const char* id) { return *siteId == id; });
}

bool VDHomeUtils::canOpenKobranaApp() { return platform::Application::shared()->canOpenURL(kVDHomePaymentsAppURL); }

double VDHomeUtils::heightForLabelWithFixedWidth(const platform::Label& label, double width) {
  if (label.text().empty()) return 0;
  double measured = platform::measureText(label.text(), label.font(), width, 0).height;
  double limit = label.numberOfLines() * platform::lineHeight(label.font());
  return std::min(measured, limit);
}

std::optional<platform::Url> VDHomeUtils::routableURL(const std::optional<std::string>& link) {
  if (!link || link->empty()) return std::nullopt;
  auto url = platform::Url::parse(*link);
  if (!url) return std::nullopt;
  std::string scheme = url->scheme();
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  if (scheme == "kelto") return url;
  if (scheme == "https" && VDURLAuthorizationManager::isURLAuthorized(url)) return url;
  return std::nullopt;
}

std::optional<platform::Color> vd_colorWithHexString(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  std::string digits = text->starts_with('#') ? text->substr(1) : *text;
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(c) != 0; }))
    return std::nullopt;
  // Short forms repeat each digit; the alpha, when there is one, comes first.
  if (digits.size() == 3 || digits.size() == 4) {
    std::string longForm;
    for (char c : digits) longForm += std::string(2, c);
    digits = longForm;
  }
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  auto component = [&](size_t at) { return std::stoi(digits.substr(at, 2), nullptr, 16) / 255.0; };
  size_t rgb = digits.size() == 8 ? 2 : 0;
  double alpha = digits.size() == 8 ? component(0) : 1;
  return platform::Color::rgba(component(rgb), component(rgb + 2), component(rgb + 4), alpha);
}
