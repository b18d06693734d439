#include "UI/Views/FontRegistry.h"

#include <mutex>
#include <set>

#include "Foundation/Files/Files.h"
#include "Foundation/Testing/Reset.h"
#include "UI/Views/Color.h"

namespace platform {

namespace {

struct Registry {
  std::mutex mutex;
  std::set<std::string> names;
};

Registry& registry() {
  static Registry* shared = [] {
    auto* made = new Registry();  // lives to the end of the process
    registerReset("FontRegistry", [made] {
      std::lock_guard lock(made->mutex);
      made->names.clear();
    });
    return made;
  }();
  return *shared;
}

bool hasFontSignature(const std::string& bytes) {
  if (bytes.size() < 4) return false;
  std::string head = bytes.substr(0, 4);
  return head == std::string("\x00\x01\x00\x00", 4) || head == "true" || head == "OTTO" || head == "ttcf";
}

Status failure(std::string description) { return Error(kUIErrorDomain, UIError::kNotPossible, std::move(description)); }

}  // namespace

Status FontRegistry::registerFontFromFile(const std::filesystem::path& path) {
  auto bytes = files::readFile(path);
  if (!bytes) return failure("The font file " + path.filename().string() + " could not be read");
  if (!hasFontSignature(*bytes)) return failure("The file " + path.filename().string() + " is not a font");
  std::string name = path.stem().string();
  auto& shared = registry();
  std::lock_guard lock(shared.mutex);
  if (!shared.names.insert(name).second) return failure("The font " + name + " is already registered");
  return success();
}

bool FontRegistry::isRegistered(const std::string& name) {
  auto& shared = registry();
  std::lock_guard lock(shared.mutex);
  return shared.names.count(name) > 0;
}

std::vector<std::string> FontRegistry::registeredNames() {
  auto& shared = registry();
  std::lock_guard lock(shared.mutex);
  return {shared.names.begin(), shared.names.end()};
}

}  // namespace platform
