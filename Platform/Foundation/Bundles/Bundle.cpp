#include "Foundation/Bundles/Bundle.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>

#include "Foundation/Bundles/Languages.h"
#include "Foundation/Bundles/SourceTree.h"
#include "Foundation/Defaults/PropertyList.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Files/Files.h"
#include "Foundation/Testing/Reset.h"

namespace platform {
namespace {

constexpr char kCategory[] = "Bundle";
using Path = std::filesystem::path;

struct Registry {
  std::mutex mutex;
  std::map<Path, Ref<Bundle>> bundles;  // by normalised absolute folder
  std::optional<Path> mainPath;
  std::map<std::string, Path> libraries;  // library name → default resources folder
};

Registry& registry() {
  static Registry r;
  return r;
}

// Tests start with no open bundles and the default main bundle; registered libraries stay (they are
// recorded when their code loads).
const bool kResetRegistered = [] {
  registerReset("Bundle", [] {
    std::map<Path, Ref<Bundle>> old;
    std::lock_guard lock(registry().mutex);
    old.swap(registry().bundles);
    registry().mainPath.reset();
  });
  return true;
}();

Path normalized(const Path& path) {
  std::error_code ec;
  Path abs = std::filesystem::absolute(path, ec);
  if (ec) abs = path;
  abs = abs.lexically_normal();
  if (!abs.has_filename() && abs.has_parent_path() && abs != abs.root_path()) abs = abs.parent_path();
  return abs;
}

Path executableFolder() {
  std::error_code ec;
  Path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && exe.has_parent_path()) return exe.parent_path();
  return std::filesystem::current_path(ec);
}

bool isDirectory(const Path& p) {
  std::error_code ec;
  return std::filesystem::is_directory(p, ec);
}

bool existsItem(const Path& p) {
  std::error_code ec;
  return std::filesystem::exists(p, ec);
}

std::optional<Path> resourcesDirFromEnvironment() {
  const char* env = std::getenv("VENDARO_RESOURCES_DIR");
  if (!env || !*env) return std::nullopt;
  return Path(env);
}

Ref<Bundle> bundleFor(const Path& path, bool requireFolder) {
  if (requireFolder && !isDirectory(path)) return nullptr;
  Path key = normalized(path);
  std::lock_guard lock(registry().mutex);
  auto& slot = registry().bundles[key];
  if (!slot) slot = std::make_shared<Bundle>(key);
  return slot;
}

// A subdirectory inside a bundle: relative, every component a plain name.
bool isSafeSubdirectory(const std::string& subdirectory) {
  if (subdirectory.empty()) return true;
  if (subdirectory.front() == '/') return false;
  size_t start = 0;
  while (start <= subdirectory.size()) {
    size_t cut = subdirectory.find('/', start);
    std::string part = subdirectory.substr(start, cut == std::string::npos ? std::string::npos : cut - start);
    if (!part.empty() && !files::isPlainFileName(part)) return false;
    if (cut == std::string::npos) break;
    start = cut + 1;
  }
  return true;
}

// NAME.TYPE, or nothing when that is not a plain file name.
std::optional<std::string> resourceFileName(const std::string& name, std::string type) {
  if (!type.empty() && type.front() == '.') type.erase(0, 1);
  std::string file = type.empty() ? name : name + "." + type;
  if (!files::isPlainFileName(name) || !files::isPlainFileName(file)) return std::nullopt;
  if (!type.empty() && !files::isPlainFileName(type)) return std::nullopt;
  return file;
}

std::string readPrefix(const Path& path, size_t count) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(count, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return bytes;
}

std::string fileURL(const Path& path) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out = "file://";
  for (unsigned char c : path.string()) {
    bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                c == '_' || c == '~' || c == '/';
    if (keep) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

void addOnce(std::vector<std::string>& list, const std::string& item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

VD_REGISTER_ABSTRACT_CLASS(Bundle, Object);

std::optional<PixelSize> pngPixelSize(std::string_view bytes) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  auto be32 = [&](size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
           static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
  };
  if (be32(8) != 13) return std::nullopt;  // IHDR always holds 13 bytes
  PixelSize size{be32(16), be32(20)};
  if (size.width == 0 || size.height == 0 || size.width > 0x7FFFFFFF || size.height > 0x7FFFFFFF) return std::nullopt;
  return size;
}

Bundle::Bundle(Path path) : path_(std::move(path)) {}

Ref<Bundle> Bundle::atPath(const Path& path) {
  if (path.empty()) return nullptr;
  return bundleFor(path, true);
}

Ref<Bundle> Bundle::main() {
  Path path;
  {
    std::lock_guard lock(registry().mutex);
    if (registry().mainPath) path = *registry().mainPath;
  }
  if (path.empty()) path = executableFolder();
  return bundleFor(path, false);
}

void Bundle::setMainBundlePath(const Path& path) {
  std::lock_guard lock(registry().mutex);
  if (path.empty()) {
    registry().mainPath.reset();
  } else {
    registry().mainPath = path;
  }
}

void Bundle::registerLibrary(const std::string& name, const Path& defaultPath) {
  std::lock_guard lock(registry().mutex);
  registry().libraries[name] = sourceTreePath(defaultPath);
}

Ref<Bundle> Bundle::forLibrary(const std::string& name, const Path& defaultPath) {
  registerLibrary(name, defaultPath);
  if (auto dir = resourcesDirFromEnvironment(); dir && files::isPlainFileName(name)) {
    return bundleFor(*dir / name, false);
  }
  return bundleFor(sourceTreePath(defaultPath), false);
}

Ref<Bundle> Bundle::forLibraryNamed(const std::string& name) {
  std::optional<Path> known;
  {
    std::lock_guard lock(registry().mutex);
    auto it = registry().libraries.find(name);
    if (it != registry().libraries.end()) known = it->second;
  }
  if (known) return forLibrary(name, *known);
  if (auto dir = resourcesDirFromEnvironment(); dir && files::isPlainFileName(name)) {
    return atPath(*dir / name);
  }
  return nullptr;
}

void Bundle::setPreferredLanguages(const std::vector<std::string>& languages) { languages::setPreferred(languages); }

std::vector<std::string> Bundle::preferredLanguages() { return languages::preferred(); }

std::string Bundle::description() const { return "<Bundle: " + path_.string() + ">"; }

// ---- Information dictionary ----

const PropertyValue::Dictionary& Bundle::infoDictionary() const {
  std::call_once(infoOnce_, [this] {
    Path file = path_ / "Info.plist";
    if (!existsItem(file)) return;
    auto bytes = files::readFile(file);
    if (!bytes.ok()) {
      log::warning(kCategory, "cannot read " + file.string() + ": " + bytes.error().localizedDescription());
      return;
    }
    auto parsed = parsePlist(bytes.value());
    if (!parsed.ok()) {
      log::warning(kCategory, "cannot parse " + file.string() + ": " + parsed.error().localizedDescription());
      return;
    }
    if (auto* dict = parsed.value().get<PropertyValue::Dictionary>()) {
      info_ = std::move(*dict);
    } else {
      log::warning(kCategory, file.string() + " is not a dictionary");
    }
  });
  return info_;
}

std::optional<PropertyValue> Bundle::objectForInfoDictionaryKey(const std::string& key) const {
  const auto& info = infoDictionary();
  auto it = info.find(key);
  if (it == info.end()) return std::nullopt;
  if (it->second.get<std::string>()) {
    for (const auto& localization : preferredLocalizations()) {
      auto table = stringsTable("InfoPlist", localization);
      if (!table) continue;
      if (auto found = table->find(key); found != table->end()) return PropertyValue(found->second);
    }
  }
  return it->second;
}

std::optional<std::string> Bundle::bundleIdentifier() const {
  const auto& info = infoDictionary();
  auto it = info.find("CFBundleIdentifier");
  if (it == info.end()) return std::nullopt;
  if (const auto* id = it->second.get<std::string>()) return *id;
  return std::nullopt;
}

// ---- Resources ----

std::optional<std::string> Bundle::lprojFolder(const std::string& localization) const {
  std::call_once(lprojOnce_, [this] {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
      const Path& entry = it->path();
      if (entry.extension() != ".lproj" || !isDirectory(entry)) continue;
      std::string tag = languages::normalizedTag(entry.stem().string());
      if (!tag.empty()) lprojByTag_.emplace(tag, entry.filename().string());
    }
  });
  auto it = lprojByTag_.find(languages::normalizedTag(localization));
  if (it == lprojByTag_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> Bundle::localizations() const {
  lprojFolder("");  // loads the folder list
  std::vector<std::string> out;
  for (const auto& [tag, folder] : lprojByTag_) out.push_back(Path(folder).stem().string());
  return out;
}

std::vector<std::string> Bundle::chainFor(const std::string& language) const {
  std::vector<std::string> chain;
  auto tags = languages::tagWithParents(language);
  for (const auto& tag : tags) {
    if (lprojFolder(tag)) addOnce(chain, tag);
  }
  if (chain.empty() && !tags.empty()) {
    // A bare language finds a regional folder when it is the only form the bundle has: "pt" → pt-BR.
    const std::string prefix = tags.back() + "-";
    for (const auto& [tag, folder] : lprojByTag_) {
      if (tag.starts_with(prefix)) {
        addOnce(chain, tag);
        break;
      }
    }
  }
  return chain;
}

std::vector<std::string> Bundle::preferredLocalizations() const {
  std::vector<std::string> chain;
  for (const auto& language : languages::preferred()) {
    chain = chainFor(language);
    if (!chain.empty()) break;
  }
  for (const char* fallback : {"Base", "en"}) {
    if (lprojFolder(fallback)) addOnce(chain, fallback);
  }
  const auto& info = infoDictionary();
  if (auto it = info.find("CFBundleDevelopmentRegion"); it != info.end()) {
    if (const auto* region = it->second.get<std::string>(); region && lprojFolder(*region)) {
      addOnce(chain, languages::normalizedTag(*region));
    }
  }
  return chain;
}

std::optional<Path> Bundle::findResource(const std::string& file, const std::string& subdirectory,
                                         const std::vector<std::string>& localizations) const {
  Path sub = subdirectory.empty() ? Path() : Path(subdirectory);
  std::vector<Path> candidates;
  if (localizations.empty()) candidates.push_back(path_ / sub / file);
  for (const auto& localization : localizations) {
    if (localization.empty()) {
      candidates.push_back(path_ / sub / file);
    } else if (auto folder = lprojFolder(localization)) {
      candidates.push_back(path_ / *folder / sub / file);
    }
  }
  for (auto& candidate : candidates) {
    candidate = candidate.lexically_normal();
    if (existsItem(candidate)) return candidate;
  }
  return std::nullopt;
}

std::optional<Path> Bundle::pathForResource(const std::string& name, const std::string& type,
                                            const std::string& subdirectory) const {
  if (!isSafeSubdirectory(subdirectory)) return std::nullopt;
  if (name.empty()) {
    if (type.empty()) return std::nullopt;
    auto all = pathsForResourcesOfType(type, subdirectory);
    if (all.empty()) return std::nullopt;
    return all.front();
  }
  auto file = resourceFileName(name, type);
  if (!file) return std::nullopt;
  std::vector<std::string> order{""};  // the bundle folder first
  for (auto& localization : preferredLocalizations()) order.push_back(localization);
  return findResource(*file, subdirectory, order);
}

std::optional<Path> Bundle::pathForResource(const std::string& name, const std::string& type,
                                            const std::string& subdirectory, const std::string& localization) const {
  if (!isSafeSubdirectory(subdirectory) || localization.empty()) return std::nullopt;
  auto file = resourceFileName(name, type);
  if (!file || !lprojFolder(localization)) return std::nullopt;
  return findResource(*file, subdirectory, {localization});
}

std::vector<Path> Bundle::pathsForResourcesOfType(const std::string& type, const std::string& subdirectory) const {
  std::vector<Path> out;
  if (!isSafeSubdirectory(subdirectory)) return out;
  std::string extension = type.empty() || type.front() == '.' ? type : "." + type;
  if (!extension.empty() && !files::isPlainFileName(extension)) return out;
  Path sub = subdirectory.empty() ? Path() : Path(subdirectory);
  std::vector<Path> folders{path_ / sub};
  for (const auto& localization : preferredLocalizations()) {
    if (auto folder = lprojFolder(localization)) folders.push_back(path_ / *folder / sub);
  }
  std::map<std::string, Path> byName;
  for (const auto& folder : folders) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      const Path& entry = it->path();
      if (!extension.empty() && entry.extension() != extension) continue;
      byName.emplace(entry.filename().string(), entry.lexically_normal());
    }
  }
  for (auto& [name, path] : byName) out.push_back(path);
  return out;
}

std::optional<std::string> Bundle::URLForResource(const std::string& name, const std::string& type,
                                                  const std::string& subdirectory) const {
  auto path = pathForResource(name, type, subdirectory);
  if (!path) return std::nullopt;
  return fileURL(*path);
}

// ---- Strings ----

std::shared_ptr<const StringsTable> Bundle::stringsTable(const std::string& table,
                                                         const std::string& localization) const {
  std::string tableName = table.empty() ? "Localizable" : table;
  auto file = resourceFileName(tableName, "strings");
  if (!file) return nullptr;
  std::string folder;
  if (!localization.empty()) {
    auto found = lprojFolder(localization);
    if (!found) return nullptr;
    folder = *found;
  }
  std::lock_guard lock(tablesMutex_);
  auto key = std::make_pair(folder, tableName);
  if (auto it = tables_.find(key); it != tables_.end()) return it->second;
  std::shared_ptr<const StringsTable> loaded;
  Path path = (folder.empty() ? path_ : path_ / folder) / *file;
  if (existsItem(path)) {
    auto bytes = files::readFile(path);
    if (!bytes.ok()) {
      log::warning(kCategory, "cannot read " + path.string() + ": " + bytes.error().localizedDescription());
    } else if (auto parsed = parseStringsFile(bytes.value(), path.string()); parsed.ok()) {
      loaded = std::make_shared<const StringsTable>(std::move(parsed.value()));
    } else {
      log::warning(kCategory, "cannot parse " + path.string() + ": " + parsed.error().localizedDescription());
    }
  }
  tables_.emplace(std::move(key), loaded);
  return loaded;
}

std::string Bundle::lookUp(const std::string& key, const std::string& value, const std::string& table,
                           const std::vector<std::string>& chain) const {
  std::vector<std::string> order = chain;
  order.emplace_back();  // last, a table in the bundle folder itself
  for (const auto& localization : order) {
    auto strings = stringsTable(table, localization);
    if (!strings) continue;
    if (auto it = strings->find(key); it != strings->end()) return it->second;
  }
  return value.empty() ? key : value;
}

std::string Bundle::localizedString(const std::string& key, const std::string& value, const std::string& table) const {
  return lookUp(key, value, table, preferredLocalizations());
}

std::string Bundle::localizedStringForLanguage(const std::string& key, const std::string& value,
                                               const std::string& table, const std::string& language) const {
  auto chain = chainFor(language);
  for (const char* fallback : {"Base", "en"}) {
    if (lprojFolder(fallback)) addOnce(chain, fallback);
  }
  return lookUp(key, value, table, chain);
}

// ---- Images ----

std::optional<BundleImage> Bundle::imageNamed(const std::string& name) const {
  std::string base = name;
  if (base.size() > 4 && base.ends_with(".png")) base.resize(base.size() - 4);
  if (!files::isPlainFileName(base)) return std::nullopt;
  static const std::pair<const char*, double> kVariants[] = {{"@2x", 2}, {"@3x", 3}, {"", 1}};
  for (const auto& [suffix, scale] : kVariants) {
    auto path = pathForResource(base + suffix, "png");
    if (!path || isDirectory(*path)) continue;
    auto size = pngPixelSize(readPrefix(*path, 32));
    if (!size) {
      log::warning(kCategory, path->string() + " is not a PNG picture");
      continue;
    }
    return BundleImage{base, *path, size->width / scale, size->height / scale, scale};
  }
  return std::nullopt;
}

}  // namespace platform
