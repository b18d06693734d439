#include "Foundation/Text/Regex.h"

#include <unicode/parseerr.h>
#include <unicode/regex.h>

#include "Foundation/Text/IcuSupport.h"

namespace platform {

namespace {

Error matchError(UErrorCode status) {
  switch (status) {
    case U_REGEX_TIME_OUT:
      return icu_support::error(kRegexErrorDomain, RegexError::kTimeLimitExceeded,
                                "The regular expression took too long to match", status);
    case U_REGEX_STACK_OVERFLOW:
      return icu_support::error(kRegexErrorDomain, RegexError::kStackOverflow,
                                "The regular expression ran out of backtracking stack", status);
    default:
      return icu_support::error(kRegexErrorDomain, RegexError::kMatchFailed, "The regular expression failed", status);
  }
}

// The subject as ICU reads it and a matcher over it. The matcher only refers to the subject, so both live
// together.
struct Run {
  icu::UnicodeString subject;
  std::unique_ptr<icu::RegexMatcher> matcher;
};

Result<std::unique_ptr<Run>> startRun(const icu::RegexPattern& pattern, int32_t timeLimit, std::string_view text) {
  auto run = std::make_unique<Run>();
  run->subject = icu_support::toIcu(text);
  UErrorCode status = U_ZERO_ERROR;
  run->matcher.reset(pattern.matcher(run->subject, status));
  if (U_FAILURE(status) || !run->matcher) return matchError(status);
  if (timeLimit > 0) run->matcher->setTimeLimit(timeLimit, status);
  if (U_FAILURE(status)) return matchError(status);
  return run;
}

RegexMatch currentMatch(const Run& run) {
  RegexMatch match;
  const int32_t count = run.matcher->groupCount();
  match.groups.reserve(static_cast<size_t>(count) + 1);
  for (int32_t g = 0; g <= count; ++g) {
    UErrorCode status = U_ZERO_ERROR;
    const int32_t start = run.matcher->start(g, status);
    const int32_t end = run.matcher->end(g, status);
    if (U_FAILURE(status) || start < 0 || end < start) {
      match.groups.emplace_back(std::nullopt);
      continue;
    }
    RegexCapture capture;
    capture.text = icu_support::fromIcu(run.subject.tempSubStringBetween(start, end));
    capture.range = Utf16Range{static_cast<size_t>(start), static_cast<size_t>(end - start)};
    match.groups.emplace_back(std::move(capture));
  }
  return match;
}

}  // namespace

std::optional<std::string> RegexMatch::group(size_t index) const {
  if (index >= groups.size() || !groups[index]) return std::nullopt;
  return groups[index]->text;
}

Result<Regex> Regex::compile(std::string_view pattern, RegexOptions options) {
  uint32_t flags = 0;
  if (options.caseInsensitive) flags |= UREGEX_CASE_INSENSITIVE;
  if (options.multiline) flags |= UREGEX_MULTILINE;
  if (options.dotAll) flags |= UREGEX_DOTALL;
  if (options.comments) flags |= UREGEX_COMMENTS;
  UParseError parseError{};
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexPattern> compiled(
      icu::RegexPattern::compile(icu_support::toIcu(pattern), flags, parseError, status));
  if (U_FAILURE(status) || !compiled) {
    Error error =
        icu_support::error(kRegexErrorDomain, RegexError::kInvalidPattern,
                           "Invalid regular expression at offset " + std::to_string(parseError.offset), status);
    error.userInfo["offset"] = parseError.offset;
    error.userInfo["pattern"] = std::string(pattern);
    return error;
  }
  Regex regex;
  regex.pattern_ = std::string(pattern);
  regex.options_ = options;
  regex.compiled_ = std::move(compiled);
  return regex;
}

std::string Regex::escapedPattern(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    const bool plain = u >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!plain) out += '\\';
    out += c;
  }
  return out;
}

size_t Regex::numberOfCaptureGroups() const {
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString empty;
  std::unique_ptr<icu::RegexMatcher> matcher(compiled_->matcher(empty, status));
  if (U_FAILURE(status) || !matcher) return 0;
  return static_cast<size_t>(matcher->groupCount());
}

std::optional<size_t> Regex::groupIndex(std::string_view name) const {
  UErrorCode status = U_ZERO_ERROR;
  const int32_t index = compiled_->groupNumberFromName(icu_support::toIcu(name), status);
  if (U_FAILURE(status) || index < 0) return std::nullopt;
  return static_cast<size_t>(index);
}

Result<bool> Regex::matches(std::string_view text) const {
  auto run = startRun(*compiled_, options_.timeLimit, text);
  if (!run) return run.error();
  UErrorCode status = U_ZERO_ERROR;
  const bool matched = (*run)->matcher->matches(status);
  if (U_FAILURE(status)) return matchError(status);
  return matched;
}

Result<bool> Regex::isFound(std::string_view text) const {
  auto run = startRun(*compiled_, options_.timeLimit, text);
  if (!run) return run.error();
  UErrorCode status = U_ZERO_ERROR;
  const bool found = (*run)->matcher->find(0, status);
  if (U_FAILURE(status)) return matchError(status);
  return found;
}

Result<std::optional<RegexMatch>> Regex::firstMatch(std::string_view text) const {
  auto run = startRun(*compiled_, options_.timeLimit, text);
  if (!run) return run.error();
  UErrorCode status = U_ZERO_ERROR;
  const bool found = (*run)->matcher->find(0, status);
  if (U_FAILURE(status)) return matchError(status);
  if (!found) return std::optional<RegexMatch>();
  return std::optional<RegexMatch>(currentMatch(**run));
}

Result<std::vector<RegexMatch>> Regex::allMatches(std::string_view text) const {
  auto run = startRun(*compiled_, options_.timeLimit, text);
  if (!run) return run.error();
  std::vector<RegexMatch> matches;
  UErrorCode status = U_ZERO_ERROR;
  // find() without an index continues after the previous match and steps past empty matches.
  while ((*run)->matcher->find(status) && U_SUCCESS(status)) matches.push_back(currentMatch(**run));
  if (U_FAILURE(status)) return matchError(status);
  return matches;
}

Result<std::string> Regex::replaceAll(std::string_view text, std::string_view replacementTemplate) const {
  auto run = startRun(*compiled_, options_.timeLimit, text);
  if (!run) return run.error();
  // RegexMatcher::replaceAll would end quietly at a time-out, leaving the rest of the text unreplaced:
  // the loop is spelled out so every failure is seen.
  icu::RegexMatcher& matcher = *(*run)->matcher;
  const icu::UnicodeString replacement = icu_support::toIcu(replacementTemplate);
  icu::UnicodeString replaced;
  UErrorCode status = U_ZERO_ERROR;
  while (matcher.find(status) && U_SUCCESS(status)) {
    matcher.appendReplacement(replaced, replacement, status);
    if (U_FAILURE(status)) break;
  }
  if (status == U_REGEX_TIME_OUT || status == U_REGEX_STACK_OVERFLOW) return matchError(status);
  if (U_FAILURE(status)) {
    return icu_support::error(kRegexErrorDomain, RegexError::kInvalidTemplate,
                              "Invalid replacement template for the regular expression", status);
  }
  matcher.appendTail(replaced);
  return icu_support::fromIcu(replaced);
}

}  // namespace platform
