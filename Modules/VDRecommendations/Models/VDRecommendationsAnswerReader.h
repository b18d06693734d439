#pragma once
// Reading the members of one object of a recommendations answer. A missing member or a JSON null reads as
// absent; a member of another kind than the field takes (a number where text is expected, an array where an
// object is) also reads as absent, and the first such member is noted, so that the request can refuse a
// wrongly shaped answer while other callers read what they can. Used by the module's models only.

#include <optional>
#include <string>
#include <string_view>

#include "Foundation/Errors/Error.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Url/Url.h"

// The failure of an answer that is not a JSON object, or whose members have the wrong kind.
inline const std::string kVDRecommendationsParsingErrorDomain = "Parcing error";
inline constexpr int64_t kVDRecommendationsParsingErrorCode = -800;

namespace vdrecommendations {

class AnswerReader {
 public:
  // `where` names the object in the note ("recommendations[2]").
  AnswerReader(platform::json::ObjectView object, std::string where) : object_(object), where_(std::move(where)) {}

  std::optional<std::string> string(std::string_view key);
  // A URL made from a text member; text that is not a URL gives none (and is no shape problem).
  std::optional<platform::Url> url(std::string_view key);
  // The truth of a boolean, a number or a text ("true", "yes", "1"); false when absent.
  bool boolean(std::string_view key);
  const platform::json::Object* object(std::string_view key);
  const platform::json::Array* array(std::string_view key);

  // Notes a problem found by the caller (the first one is kept).
  void note(const std::string& problem);
  // Takes over the note of a reader of a nested object.
  void adopt(const AnswerReader& nested);
  const std::optional<std::string>& problem() const { return problem_; }
  // The parsing error for the noted problem.
  platform::Error error() const;

 private:
  const platform::json::Value* member(std::string_view key);
  void wrongKind(std::string_view key, const char* expected);

  platform::json::ObjectView object_;
  std::string where_;
  std::optional<std::string> problem_;
};

}  // namespace vdrecommendations
