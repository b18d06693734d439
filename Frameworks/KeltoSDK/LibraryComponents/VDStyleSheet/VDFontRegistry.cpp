#include "KeltoSDK/LibraryComponents/VDStyleSheet/VDFontRegistry.h"

#include <cstdint>
#include <mutex>
#include <set>

#include "Foundation/Testing/Reset.h"

namespace {

struct Registry {
  std::mutex mutex;
  std::set<std::string> names;
};

Registry& registry() {
  static Registry* r = [] {
    auto* made = new Registry;
    platform::registerReset("VDFontRegistry", [made] {
      std::lock_guard lock(made->mutex);
      made->names.clear();
    });
    return made;
  }();
  return *r;
}

platform::Error invalid(const std::string& why) {
  return platform::Error(kVDFontRegistryErrorDomain, kVDFontRegistryErrorInvalidFont, why);
}

bool read16(std::string_view b, size_t at, uint32_t& out) {
  if (at + 2 > b.size()) return false;
  out = (uint32_t(uint8_t(b[at])) << 8) | uint8_t(b[at + 1]);
  return true;
}

bool read32(std::string_view b, size_t at, uint32_t& out) {
  uint32_t hi = 0, lo = 0;
  if (!read16(b, at, hi) || !read16(b, at + 2, lo)) return false;
  out = (hi << 16) | lo;
  return true;
}

// A PostScript name holds printable ASCII without spaces and brackets, at most 63 characters.
bool isValidPostScriptName(const std::string& name) {
  if (name.empty() || name.size() > 63) return false;
  for (char c : name) {
    if (c < 33 || c > 126 || std::string_view("[](){}<>/%").find(c) != std::string_view::npos) return false;
  }
  return true;
}

}  // namespace

platform::Result<std::string> VDFontRegistry::postScriptName(std::string_view bytes) {
  uint32_t version = 0, numTables = 0;
  if (!read32(bytes, 0, version) || !read16(bytes, 4, numTables)) return invalid("The data is not a font.");
  // "OTTO" (CFF outlines), 1.0 (TrueType outlines) or "true".
  if (version != 0x4F54544F && version != 0x00010000 && version != 0x74727565) {
    return invalid("The data is not an OpenType or TrueType font.");
  }
  for (uint32_t i = 0; i < numTables; ++i) {
    size_t record = 12 + size_t(i) * 16;
    uint32_t tag = 0, offset = 0, length = 0;
    if (!read32(bytes, record, tag) || !read32(bytes, record + 8, offset) || !read32(bytes, record + 12, length)) {
      return invalid("The font's table directory is truncated.");
    }
    if (tag != 0x6E616D65) continue;  // "name"
    if (size_t(offset) + length > bytes.size()) return invalid("The font's name table is truncated.");
    std::string_view table = bytes.substr(offset, length);
    uint32_t count = 0, stringOffset = 0;
    if (!read16(table, 2, count) || !read16(table, 4, stringOffset))
      return invalid("The font's name table is truncated.");
    for (uint32_t n = 0; n < count; ++n) {
      size_t at = 6 + size_t(n) * 12;
      uint32_t platformId = 0, encoding = 0, nameId = 0, len = 0, off = 0, language = 0;
      if (!read16(table, at, platformId) || !read16(table, at + 2, encoding) || !read16(table, at + 4, language) ||
          !read16(table, at + 6, nameId) || !read16(table, at + 8, len) || !read16(table, at + 10, off)) {
        return invalid("The font's name records are truncated.");
      }
      if (nameId != 6) continue;
      size_t start = size_t(stringOffset) + off;
      if (start + len > table.size()) return invalid("The font's name string is truncated.");
      std::string_view raw = table.substr(start, len);
      std::string name;
      if (platformId == 3 || platformId == 0) {  // UTF-16 big endian; a PostScript name is ASCII
        for (size_t k = 0; k + 1 < raw.size(); k += 2) {
          if (raw[k] != 0) return invalid("The font's PostScript name is not ASCII.");
          name.push_back(raw[k + 1]);
        }
      } else {
        name.assign(raw);
      }
      if (!isValidPostScriptName(name)) return invalid("The font's PostScript name is not valid.");
      return name;
    }
    return invalid("The font has no PostScript name.");
  }
  return invalid("The font has no name table.");
}

platform::Result<std::string> VDFontRegistry::registerFontData(std::string_view bytes) {
  auto name = postScriptName(bytes);
  if (!name) return name.error();
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  if (!r.names.insert(*name).second) {
    return platform::Error(kVDFontRegistryErrorDomain, kVDFontRegistryErrorAlreadyRegistered,
                           "A font named " + *name + " is already registered.");
  }
  return name;
}

bool VDFontRegistry::isFontRegistered(const std::string& name) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  return r.names.count(name) > 0;
}
