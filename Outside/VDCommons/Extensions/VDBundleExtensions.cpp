#include "VDCommons/Extensions/VDBundleExtensions.h"

#include <mutex>

#include "Foundation/Bundles/Languages.h"
#include "Foundation/Testing/Reset.h"

namespace {

struct Selection {
  std::mutex mutex;
  std::string language;
};

Selection& selection() {
  static Selection* s = [] {
    auto* made = new Selection();
    platform::registerReset("vd_setLanguage", [made] {
      std::lock_guard lock(made->mutex);
      made->language.clear();
    });
    return made;
  }();
  return *s;
}

}  // namespace

void vd_setLanguage(const std::string& language) {
  std::string tag = language.empty() ? std::string() : platform::languages::normalizedTag(language);
  auto& s = selection();
  std::lock_guard lock(s.mutex);
  s.language = std::move(tag);
}

std::string vd_language() {
  auto& s = selection();
  std::lock_guard lock(s.mutex);
  return s.language;
}

std::string vd_localizedStringFromTableInBundle(const std::string& key, const std::string& table,
                                                const platform::Ref<platform::Bundle>& bundle) {
  if (!bundle) return key;
  std::string language = vd_language();
  if (language.empty()) return bundle->localizedString(key, "", table);
  return bundle->localizedStringForLanguage(key, "", table, language);
}
