#include "KeltoSDK/LibraryComponents/Login/VDLoginAccountRecoveryWebViewController.h"

#include <vector>

#include "Foundation/Errors/Log.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginLocalizable.h"
#include "KeltoSDK/LibraryComponents/VC+LoadingMessage/VDLoadingMessage.h"
#include "UI/Views/Retained.h"

VD_REGISTER_CLASS(VDLoginAccountRecoveryWebViewController, VDNativeWebViewController);

namespace {

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return parts;
}

// The query of an address (without "?" and without the fragment), or nothing.
std::optional<std::string> rawQuery(const std::string& url) {
  if (auto parsed = platform::Url::parse(url)) return parsed->query();
  auto mark = url.find('?');
  if (mark == std::string::npos) return std::nullopt;
  auto end = url.find('#', mark);
  return url.substr(mark + 1, end == std::string::npos ? std::string::npos : end - mark - 1);
}

}  // namespace

void VDLoginAccountRecoveryWebViewController::viewDidLoad() {
  VDNativeWebViewController::viewDidLoad();
  setTitle(VDLoginLocalizedString("LOGIN_ACCOUNT_RECOVERY_TITLE"));
}

void VDLoginAccountRecoveryWebViewController::performActionBeforeClosingForCallback(
    const platform::HttpRequest& request, const std::string& callback) {
  vd_showCommonLoadingMessage(platform::retained<platform::ViewController>(this));
  auto target = delegate();
  if (callback == kVDLoginRecoverySuccessCallback) {
    auto password = getOneTimePasswordFromUrlCallback(request);
    if (!target) return;
    if (password && !password->empty()) {
      target->webViewAccountRecoveryCompletesSuccessfully(*password);
    } else {
      target->webViewAccountRecoveryCompletesWithFailure();
    }
  } else if (callback == kVDLoginRecoveryFailureCallback) {
    if (target) target->webViewAccountRecoveryCompletesWithFailure();
  }
}

std::optional<std::string> VDLoginAccountRecoveryWebViewController::getOneTimePasswordFromUrlCallback(
    const platform::HttpRequest& request) {
  auto query = queryForURL(request.url);
  auto it = query.find("redirectUrl");
  if (it == query.end()) return std::nullopt;
  auto parts = split(it->second, '=');
  if (parts.size() < 2) return std::nullopt;
  if (parts[0] != kVDLoginRecoverySuccessCallback + "?otp") return std::nullopt;
  return parts[1];
}

std::map<std::string, std::string> VDLoginAccountRecoveryWebViewController::queryForURL(const std::string& url) {
  std::map<std::string, std::string> result;
  auto query = rawQuery(url);
  if (!query) return result;
  // The query can hold a one-time password: the log gets the address without it.
  std::string address = VDNativeWebViewAddressWithoutQuery(url);
  for (const auto& pair : split(*query, '&')) {
    auto parts = split(pair, '=');
    if (parts.size() != 2) continue;
    auto key = platform::percentDecode(parts[0]);
    if (!key || key->empty()) {
      platform::log::warning("login", "Invalid key " + parts[0] + ", url: " + address);
      continue;
    }
    auto value = platform::percentDecode(parts[1]);
    if (!value || value->empty()) {
      platform::log::warning("login", "Invalid value " + std::string(parts[1].empty() ? "" : "(hidden)") + " for key " +
                                          *key + ", url: " + address);
      continue;
    }
    result[parts[0]] = *value;
  }
  return result;
}
