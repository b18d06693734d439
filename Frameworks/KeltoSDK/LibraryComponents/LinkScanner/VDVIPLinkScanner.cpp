#include "KeltoSDK/LibraryComponents/LinkScanner/VDVIPLinkScanner.h"

#include <cstdlib>

#include "Foundation/Errors/Log.h"
#include "Foundation/Text/Regex.h"

namespace {

const char* const kLogCategory = "VDVIPLinkScanner";
const char* const kItemTail = R"(.+\/(\w{3}-[0-9]+)-(.+)-_JM(#D\[.*\])?)";
const char* const kWebItemIdPattern = R"(/V[A-Z]{2}-\d+)";
const char* const kDeepLinkItemIdPattern = R"(V[A-Z]{2}\d+)";
// Scheme or "www.", then everything up to white space or a character that cannot end a link in text.
const char* const kLinkPattern = R"((?:https?://|www\.)[^\s<>"]+)";
const std::string kTrailingPunctuation = ".,;:!?'";

// A closing bracket at the end belongs to the link only when the link opened it.
bool isUnbalancedCloser(const std::string& link, size_t length) {
  char closer = link[length - 1];
  char opener = closer == ')' ? '(' : closer == ']' ? '[' : closer == '}' ? '{' : '\0';
  if (!opener) return false;
  long balance = 0;
  for (size_t i = 0; i < length; ++i) {
    if (link[i] == opener) ++balance;
    if (link[i] == closer) --balance;
  }
  return balance < 0;
}

std::vector<std::string> settingList(const std::string& variable, const std::vector<std::string>& fallback) {
  const char* value = std::getenv(variable.c_str());
  if (!value || !*value) return fallback;
  std::vector<std::string> items;
  std::string text(value);
  size_t start = 0;
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    std::string item =
        platform::text::trimmed(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (!item.empty()) items.push_back(item);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return items.empty() ? fallback : items;
}

// "(a|b)" of the escaped items.
std::string alternation(const std::vector<std::string>& items) {
  std::string out = "(";
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += "|";
    out += platform::Regex::escapedPattern(items[i]);
  }
  return out + ")";
}

std::optional<platform::Regex> compileCaseInsensitive(const std::string& pattern) {
  platform::RegexOptions options;
  options.caseInsensitive = true;
  auto regex = platform::Regex::compile(pattern, options);
  if (!regex) {
    platform::log::warning(kLogCategory, "Bad pattern: " + regex.error().localizedDescription());
    return std::nullopt;
  }
  return std::move(regex).value();
}

}  // namespace

std::optional<std::string> VDVIPLinkScanner::patternForLinkType(int64_t type) {
  const std::string domain =
      alternation(settingList(kVDVIPLinkScannerWebDomainNamesVariable, kVDVIPLinkScannerDefaultWebDomainNames));
  switch (type) {
    case VDVIPLinkTypeItemHost:
      return R"(http(s)?:\/\/)" +
             alternation(settingList(kVDVIPLinkScannerItemHostLabelsVariable, kVDVIPLinkScannerDefaultItemHostLabels)) +
             R"(\.)" + domain + kItemTail;
    case VDVIPLinkTypeAnyHost:
      return R"(http(s)?:\/\/.+\.)" + domain + kItemTail;
    default:
      return std::nullopt;
  }
}

bool VDVIPLinkScanner::isURLOfLinkType(const std::string& urlString, int64_t type) {
  auto pattern = patternForLinkType(type);
  if (!pattern) return false;
  auto regex = compileCaseInsensitive(*pattern);
  if (!regex) return false;
  auto found = regex->isFound(urlString);
  return found.ok() && found.value();
}

std::vector<platform::Utf16Range> VDVIPLinkScanner::detectLinks(const std::string& text) {
  std::vector<platform::Utf16Range> ranges;
  auto regex = compileCaseInsensitive(kLinkPattern);
  if (!regex) return ranges;
  auto matches = regex->allMatches(text);
  if (!matches) return ranges;
  for (const auto& match : matches.value()) {
    std::string link = match.text();
    size_t trimmedLength = link.size();
    while (trimmedLength > 0 && (kTrailingPunctuation.find(link[trimmedLength - 1]) != std::string::npos ||
                                 isUnbalancedCloser(link, trimmedLength))) {
      --trimmedLength;
    }
    // The punctuation removed is ASCII: one UTF-16 unit per byte.
    platform::Utf16Range range = match.range();
    range.length -= link.size() - trimmedLength;
    if (range.length > 0) ranges.push_back(range);
  }
  return ranges;
}

std::vector<platform::Utf16Range> VDVIPLinkScanner::scanForInText(int64_t type, const std::string& text) {
  std::vector<platform::Utf16Range> ranges;
  if (!patternForLinkType(type)) return ranges;
  for (const auto& range : detectLinks(text)) {
    auto link = platform::text::substringUtf16(text, range);
    if (link && isURLOfLinkType(*link, type)) ranges.push_back(range);
  }
  return ranges;
}

std::vector<platform::Utf16Range> VDVIPLinkScanner::scanForVIPLinksInText(const std::string& text) {
  return scanForInText(VDVIPLinkTypeItemHost, text);
}

std::vector<platform::Utf16Range> VDVIPLinkScanner::scanForAllVIPLinksInText(const std::string& text) {
  return scanForInText(VDVIPLinkTypeAnyHost, text);
}

std::optional<std::string> VDVIPLinkScanner::extractTextFromURLWithRegexp(const std::optional<platform::Url>& url,
                                                                          const std::string& pattern) {
  if (!url) return std::nullopt;
  auto regex = compileCaseInsensitive(pattern);
  if (!regex) return std::string();
  auto match = regex->firstMatch(url->absoluteString());
  if (!match || !match.value()) return std::string();
  return match.value()->text();
}

std::optional<std::string> VDVIPLinkScanner::itemIdFromURL(const std::optional<platform::Url>& url) {
  auto found = extractTextFromURLWithRegexp(url, kWebItemIdPattern);
  if (!found || found->empty()) return found;
  std::string id;
  for (char c : found->substr(1)) {
    if (c != '-') id += c;
  }
  return id;
}

std::optional<std::string> VDVIPLinkScanner::itemIdFromDeepLinkURL(const std::optional<platform::Url>& url) {
  return extractTextFromURLWithRegexp(url, kDeepLinkItemIdPattern);
}
