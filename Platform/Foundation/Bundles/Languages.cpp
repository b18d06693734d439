#include "Foundation/Bundles/Languages.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <optional>

#include "Foundation/Testing/Reset.h"

namespace platform::languages {
namespace {

struct State {
  std::mutex mutex;
  std::optional<std::vector<std::string>> preferred;  // nothing: the default from the environment
};

State& state() {
  static State s;
  return s;
}

const bool kResetRegistered = [] {
  registerReset("Bundle.preferredLanguages", [] {
    std::lock_guard lock(state().mutex);
    state().preferred.reset();
  });
  return true;
}();

std::vector<std::string> defaultLanguages() {
  std::vector<std::string> tags;
  if (const char* env = std::getenv("VENDARO_LANGUAGE"); env && *env) {
    std::string_view rest(env);
    while (!rest.empty()) {
      size_t cut = rest.find(',');
      std::string tag = normalizedTag(rest.substr(0, cut));
      if (!tag.empty()) tags.push_back(std::move(tag));
      rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    }
  }
  if (tags.empty()) tags.emplace_back("en");
  return tags;
}

void addOnce(std::vector<std::string>& list, const std::string& tag) {
  if (std::find(list.begin(), list.end(), tag) == list.end()) list.push_back(tag);
}

}  // namespace

std::string normalizedTag(std::string_view tag) {
  while (!tag.empty() && std::isspace(static_cast<unsigned char>(tag.front()))) tag.remove_prefix(1);
  while (!tag.empty() && std::isspace(static_cast<unsigned char>(tag.back()))) tag.remove_suffix(1);
  if (tag == "Base" || tag == "base") return "Base";
  std::string out;
  size_t part = 0;
  std::string current;
  auto flush = [&] {
    if (current.empty()) return;
    // The first part is the language; a two-letter later part is a region; longer parts (scripts) are
    // title-cased.
    for (auto& c : current) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (part > 0 && current.size() == 2) {
      for (auto& c : current) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    } else if (part > 0 && current.size() == 4) {
      current[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(current[0])));
    }
    if (!out.empty()) out += '-';
    out += current;
    current.clear();
    ++part;
  };
  for (char c : tag) {
    if (c == '-' || c == '_') {
      flush();
    } else if (std::isalnum(static_cast<unsigned char>(c))) {
      current += c;
    } else {
      return {};  // not a language tag
    }
  }
  flush();
  return out;
}

std::vector<std::string> tagWithParents(std::string_view tag) {
  std::vector<std::string> out;
  std::string current = normalizedTag(tag);
  while (!current.empty()) {
    out.push_back(current);
    size_t cut = current.rfind('-');
    if (cut == std::string::npos) break;
    current.resize(cut);
  }
  return out;
}

std::vector<std::string> fallbackChain(std::string_view tag) {
  std::vector<std::string> chain;
  for (auto& t : tagWithParents(tag)) addOnce(chain, t);
  addOnce(chain, "Base");
  addOnce(chain, "en");
  return chain;
}

std::vector<std::string> preferred() {
  {
    std::lock_guard lock(state().mutex);
    if (state().preferred) return *state().preferred;
  }
  return defaultLanguages();
}

void setPreferred(const std::vector<std::string>& tags) {
  std::vector<std::string> clean;
  for (auto& t : tags) {
    std::string n = normalizedTag(t);
    if (!n.empty()) addOnce(clean, n);
  }
  std::lock_guard lock(state().mutex);
  if (clean.empty()) {
    state().preferred.reset();
  } else {
    state().preferred = std::move(clean);
  }
}

}  // namespace platform::languages
