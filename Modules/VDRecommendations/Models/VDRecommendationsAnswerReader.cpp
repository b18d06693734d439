#include "VDRecommendations/Models/VDRecommendationsAnswerReader.h"

#include "VDCommons/Extensions/VDDictionaryExtensions.h"

namespace vdrecommendations {

const platform::json::Value* AnswerReader::member(std::string_view key) { return vd_objectForKey(object_, key); }

void AnswerReader::wrongKind(std::string_view key, const char* expected) {
  note("\"" + std::string(key) + "\" of " + where_ + " is not " + expected);
}

std::optional<std::string> AnswerReader::string(std::string_view key) {
  const auto* value = member(key);
  if (!value) return std::nullopt;
  if (auto text = platform::json::asString(*value)) return text;
  wrongKind(key, "a string");
  return std::nullopt;
}

std::optional<platform::Url> AnswerReader::url(std::string_view key) {
  auto text = string(key);
  if (!text) return std::nullopt;
  return platform::Url::parse(*text);
}

bool AnswerReader::boolean(std::string_view key) {
  const auto* value = member(key);
  if (!value) return false;
  if (value->is_object() || value->is_array()) {
    wrongKind(key, "a boolean");
    return false;
  }
  return vd_boolForKey(object_, key);
}

const platform::json::Object* AnswerReader::object(std::string_view key) {
  const auto* value = member(key);
  if (!value) return nullptr;
  if (const auto* object = value->if_object()) return object;
  wrongKind(key, "an object");
  return nullptr;
}

const platform::json::Array* AnswerReader::array(std::string_view key) {
  const auto* value = member(key);
  if (!value) return nullptr;
  if (const auto* array = value->if_array()) return array;
  wrongKind(key, "an array");
  return nullptr;
}

void AnswerReader::note(const std::string& problem) {
  if (!problem_) problem_ = problem;
}

void AnswerReader::adopt(const AnswerReader& nested) {
  if (nested.problem_) note(*nested.problem_);
}

platform::Error AnswerReader::error() const {
  return platform::Error(kVDRecommendationsParsingErrorDomain, kVDRecommendationsParsingErrorCode,
                         problem_.value_or("The recommendations answer is not a JSON object."));
}

}  // namespace vdrecommendations
