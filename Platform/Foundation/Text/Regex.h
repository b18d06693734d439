#pragma once
// ICU regular expressions over UTF-8 text. Ranges of matches are in UTF-16 code units, as text fields
// count them (see Text.h). A compiled Regex is immutable: copies share it and any thread may use it.
//
// Every match runs under a time limit, so a pathological pattern over outside input fails with an error
// instead of hanging the app: the result is an Error of kRegexErrorDomain / RegexError::kTimeLimitExceeded.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Errors/Result.h"
#include "Foundation/Text/Text.h"

// ICU's own forward declaration (icu is an alias of a versioned namespace).
#include <unicode/uversion.h>
U_NAMESPACE_BEGIN
class RegexPattern;
U_NAMESPACE_END

namespace platform {

inline const std::string kRegexErrorDomain = "platform.Regex";

namespace RegexError {
inline constexpr int64_t kInvalidPattern = 1;
inline constexpr int64_t kTimeLimitExceeded = 2;
inline constexpr int64_t kStackOverflow = 3;
inline constexpr int64_t kInvalidTemplate = 4;
inline constexpr int64_t kMatchFailed = 5;
}  // namespace RegexError

struct RegexOptions {
  bool caseInsensitive = false;
  bool multiline = false;  // ^ and $ match at line ends too
  bool dotAll = false;     // . matches line ends too
  bool comments = false;   // white space and #-comments in the pattern are ignored
  // Work allowed per match operation, in ICU's steps of ten thousand engine operations: the default is
  // some 60 ms on a desktop machine, far beyond what a sane pattern needs on text of an app's sizes.
  // 0 means no limit; only for patterns and text that are both our own.
  int32_t timeLimit = 500;
};

// One group of a match: its text and where it is in the subject, in UTF-16 units.
struct RegexCapture {
  std::string text;
  Utf16Range range;
};

struct RegexMatch {
  // groups[0] is the whole match; a group that took no part in the match is nothing.
  std::vector<std::optional<RegexCapture>> groups;

  const std::string& text() const { return groups[0]->text; }
  Utf16Range range() const { return groups[0]->range; }
  // The text of group `index`, or nothing when it did not take part or does not exist.
  std::optional<std::string> group(size_t index) const;
};

class Regex {
 public:
  // Compiles `pattern` (ICU syntax). A bad pattern gives an Error of kRegexErrorDomain /
  // RegexError::kInvalidPattern whose description names the problem and its offset.
  static Result<Regex> compile(std::string_view pattern, RegexOptions options = {});
  // The pattern text with every character that has a meaning in a pattern escaped: for building a
  // pattern around words typed by the user.
  static std::string escapedPattern(std::string_view text);

  const std::string& pattern() const { return pattern_; }
  const RegexOptions& options() const { return options_; }
  size_t numberOfCaptureGroups() const;
  // The number of a named group ("(?<price>...)").
  std::optional<size_t> groupIndex(std::string_view name) const;

  // Whether the whole text matches.
  Result<bool> matches(std::string_view text) const;
  // Whether a match occurs anywhere in the text.
  Result<bool> isFound(std::string_view text) const;
  // The first match, or nothing.
  Result<std::optional<RegexMatch>> firstMatch(std::string_view text) const;
  // Every match, left to right, not overlapping.
  Result<std::vector<RegexMatch>> allMatches(std::string_view text) const;
  // Each match replaced by the template, where $0..$9 and ${name} insert groups and \ escapes the next
  // character. A template naming a group the pattern does not have is an Error (kInvalidTemplate).
  Result<std::string> replaceAll(std::string_view text, std::string_view replacementTemplate) const;

 private:
  Regex() = default;
  std::string pattern_;
  RegexOptions options_;
  std::shared_ptr<const icu::RegexPattern> compiled_;
};

}  // namespace platform
