#pragma once
// Small helpers of the search module.

#include <functional>
#include <optional>
#include <string>

#include "Foundation/Json/Json.h"

class VDSearchUtils {
 public:
  // True for nothing, a JSON null and the empty string; false for everything else (" " included).
  static bool isNullOrEmpty(const platform::json::Value* value);
  static bool isNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }
  // The site id of a marketplace domain ("www.vendaro.com.ar" → "VDA"), or nothing.
  static std::optional<std::string> siteIdFromDomainURL(const std::string& domain);
  // On the main loop the block runs at once; from another thread it is posted there and this returns.
  static void runAsyncOnUIThread(std::function<void()> block);
  // On the main loop the block runs at once; from another thread it runs there and this waits for it.
  static void runSyncOnUIThread(const std::function<void()>& block);
};
