#include "VDCheckout/Common/Model/RichText/VDCheckoutCommonRichText.h"

#include "Foundation/Url/Url.h"
#include "KeltoSDK/LibraryComponents/URLAuthorizationManager/VDURLAuthorizationManager.h"
#include "VDCheckout/Common/Utils/VDCheckoutFoundationHelpers.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDNetworking/Session/VDRestClientManager.h"

namespace json = platform::json;
using platform::Ref;

VD_REGISTER_ABSTRACT_CLASS(VDCheckoutCommonRichTextProtocol, Object);
VD_REGISTER_CLASS(VDCheckoutCommonRichText, VDCheckoutCommonRichTextProtocol);
VD_REGISTER_CLASS(VDCheckoutCommonRichTextURL, VDCheckoutCommonRichTextProtocol);
VD_REGISTER_CLASS(VDCheckoutCommonRichTextWithKeys, VDCheckoutCommonRichTextProtocol);
VD_REGISTER_CLASS(VDCheckoutCommonRichTextBuilder, Object);

namespace {

std::string asciiLowercased(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::optional<std::string> textOf(const json::Value* value) { return value ? json::asString(*value) : std::nullopt; }

// Every occurrence of `placeholder` in `text` replaced by `replacement`; ASCII case ignored when asked.
std::string replacingAll(std::string text, const std::string& placeholder, const std::string& replacement,
                         bool ignoreCase) {
  if (placeholder.empty()) return text;
  std::string haystack = ignoreCase ? asciiLowercased(text) : text;
  std::string needle = ignoreCase ? asciiLowercased(placeholder) : placeholder;
  std::string result;
  size_t from = 0;
  for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, from)) {
    result.append(text, from, at - from);
    result += replacement;
    from = at + needle.size();
  }
  result.append(text, from, std::string::npos);
  return result;
}

}  // namespace

void VDCheckoutCommonRichText::initWithDictionary(const json::Object& dictionary) {
  type_ = textOf(vd_objectForKey(dictionary, "type"));
  textValue_ = textOf(vd_objectForKey(dictionary, "value"));
}

Ref<VDCheckoutCommonRichTextProtocol> VDCheckoutCommonRichText::copy() const {
  auto copy = std::make_shared<VDCheckoutCommonRichText>();
  copy->type_ = type_;
  copy->textValue_ = textValue_;
  return copy;
}

std::optional<VDCheckoutCommonRichTextValue> VDCheckoutCommonRichTextValue::createInstanceWithDictionary(
    const json::Value* value) {
  const json::Object* object = value ? value->if_object() : nullptr;
  if (!object) return std::nullopt;
  return VDCheckoutCommonRichTextValue{textOf(vd_objectForKey(*object, "text")),
                                       textOf(vd_objectForKey(*object, "url"))};
}

void VDCheckoutCommonRichTextURL::initWithDictionary(const json::Object& dictionary) {
  type_ = textOf(vd_objectForKey(dictionary, "type"));
  textValue_ = VDCheckoutCommonRichTextValue::createInstanceWithDictionary(vd_objectForKey(dictionary, "value"));
}

std::optional<std::string> VDCheckoutCommonRichTextURL::richTextString() const {
  return textValue_ ? textValue_->text : std::nullopt;
}

std::string VDCheckoutCommonRichTextURL::urlString() const {
  std::string url = textValue_ ? textValue_->url.value_or("") : "";
  if (type_ != kRichTextTypeLinkAuthenticated) return url;
  auto session = VDRestClientManager::sharedInstance()->session();
  std::optional<std::string> token = session ? std::optional(session->accessToken()) : std::nullopt;
  if (!isNotEmpty(token)) return url;
  // The address actually opened must be https on an authorised domain; anywhere else the placeholder stays.
  std::string filled = replacingAll(url, kRichTextAccessTokenPlaceholder, *token, true);
  return VDURLAuthorizationManager::isURLStringAuthorized(filled) ? filled : url;
}

Ref<VDCheckoutCommonRichTextProtocol> VDCheckoutCommonRichTextURL::copy() const {
  auto copy = std::make_shared<VDCheckoutCommonRichTextURL>();
  copy->type_ = type_;
  copy->textValue_ = textValue_;
  return copy;
}

void VDCheckoutCommonRichTextWithKeys::initWithDictionary(const json::Object& dictionary) {
  type_ = vd_stringForKey(dictionary, "type");
  textValue_ = vd_stringForKey(dictionary, "value");
  keys_.clear();
  if (const json::Array* keys = vd_arrayForKey(dictionary, "keys")) {
    for (const auto& key : *keys) {
      if (auto name = json::asString(key)) keys_.push_back(*name);
    }
  }
}

std::optional<std::string> VDCheckoutCommonRichTextWithKeys::richTextString() const {
  std::string text = textValue_.value_or("");
  for (const auto& key : keys_) {
    if (!replacementDictionary_) return std::nullopt;
    auto it = replacementDictionary_->find(key);
    if (it == replacementDictionary_->end()) return std::nullopt;
    text = replacingAll(text, "${" + key + "}", it->second, false);
  }
  return text;
}

Ref<VDCheckoutCommonRichTextProtocol> VDCheckoutCommonRichTextWithKeys::copy() const {
  auto copy = std::make_shared<VDCheckoutCommonRichTextWithKeys>();
  copy->type_ = type_;
  copy->textValue_ = textValue_;
  copy->keys_ = keys_;
  return copy;
}

std::map<std::string, std::string> VDCheckoutCommonRichTextBuilder::richTextClassesDict() const {
  return {
      {kRichTextTypeText, "VDCheckoutCommonRichText"},
      {kRichTextTypeLink, "VDCheckoutCommonRichTextURL"},
      {kRichTextTypeLinkAuthenticated, "VDCheckoutCommonRichTextURL"},
      {kRichTextTypeTextWithKeys, "VDCheckoutCommonRichTextWithKeys"},
  };
}

Ref<VDCheckoutCommonRichTextProtocol> VDCheckoutCommonRichTextBuilder::richTextWithTypeAndDictionary(
    const std::optional<std::string>& type, const json::Object& dictionary) const {
  if (!type) return nullptr;
  auto table = richTextClassesDict();
  auto it = table.find(*type);
  if (it == table.end()) return nullptr;
  auto element = std::dynamic_pointer_cast<VDCheckoutCommonRichTextProtocol>(platform::Class::create(it->second));
  if (element) element->initWithDictionary(dictionary);
  return element;
}

std::vector<Ref<VDCheckoutCommonRichTextProtocol>> VDCheckoutCommonRichTextBuilder::richTextsUsing(
    const json::Array& texts, const std::map<std::string, std::string>& replacements) const {
  std::vector<Ref<VDCheckoutCommonRichTextProtocol>> elements;
  for (const auto& entry : texts) {
    const json::Object* object = entry.if_object();
    if (!object) continue;
    auto element = richTextWithTypeAndDictionary(textOf(vd_objectForKey(*object, "type")), *object);
    if (!element) continue;
    if (element->acceptsReplacementDictionary()) element->setReplacementDictionary(replacements);
    elements.push_back(std::move(element));
  }
  return elements;
}

const VDCheckoutCommonRichTextBuilder& VDCheckoutCommonRichTextBuilder::shared() {
  static const auto* builder = new VDCheckoutCommonRichTextBuilder();  // stateless, lives to the end
  return *builder;
}
