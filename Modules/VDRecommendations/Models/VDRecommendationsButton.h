#pragma once
// A secondary action carried with a recommended item ("secondary_action" of the answer). No view of the
// module shows it; embedders may.

#include <optional>
#include <string>

#include "Foundation/Errors/Result.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Url/Url.h"

namespace vdrecommendations {
class AnswerReader;
}

class VDRecommendationsButton : public platform::Object {
  VD_OBJECT(VDRecommendationsButton)

 public:
  VDRecommendationsButton() = default;
  // initWithDictionary: members of the wrong kind read as absent.
  explicit VDRecommendationsButton(const platform::json::Object& dictionary);
  // The same, reading through `reader` (which notes members of the wrong kind).
  explicit VDRecommendationsButton(vdrecommendations::AnswerReader& reader);

  const std::optional<platform::Url>& thumbnail() const { return thumbnail_; }
  const std::optional<std::string>& text() const { return text_; }
  const std::optional<platform::Url>& intent() const { return intent_; }
  const std::optional<std::string>& action() const { return action_; }

 private:
  std::optional<platform::Url> thumbnail_;  // "thumbnail"
  std::optional<std::string> text_;         // "text"
  std::optional<platform::Url> intent_;     // "intent"
  std::optional<std::string> action_;       // "action"
};
