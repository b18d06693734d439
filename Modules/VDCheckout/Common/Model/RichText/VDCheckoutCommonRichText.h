#pragma once
// Server texts made of typed elements (plain text, links, links that carry the user's session, templates with
// placeholders), one class per kind behind VDCheckoutCommonRichTextProtocol. The model only: each element
// gives its visible text, whether it is tappable and the URL to open; the screens style them.
//
//   auto elements = VDCheckoutCommonRichTextBuilder::richTextsUsing(json["texts"], billingData);
//   for (auto& e : elements) text += e->richTextString().value_or("");
//
// JSON of one element: {"type": "text", "value": "..."}; {"type": "link" | "link_authenticated",
// "value": {"text": "...", "url": "..."}}; {"type": "text_with_keys", "value": "Hi ${name}", "keys": ["name"]}.
//
// An authenticated link fills "${access_token}" (any letter case) with the current session's token only when
// its URL is https on one of the core SDK's authorised domains; any other URL keeps the placeholder, so the
// token never leaves for another host. The token is never logged. Main loop (elements are plain values).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

inline const std::string kRichTextTypeText = "text";
inline const std::string kRichTextTypeLink = "link";
inline const std::string kRichTextTypeLinkAuthenticated = "link_authenticated";
inline const std::string kRichTextTypeTextWithKeys = "text_with_keys";
inline const std::string kRichTextAccessTokenPlaceholder = "${access_token}";

class VDCheckoutCommonRichTextProtocol : public platform::Object {
  VD_OBJECT(VDCheckoutCommonRichTextProtocol)

 public:
  virtual void initWithDictionary(const platform::json::Object& dictionary) = 0;
  // The visible text; nothing when the element has none (a template missing a replacement, a link without
  // a value).
  virtual std::optional<std::string> richTextString() const = 0;
  const std::optional<std::string>& type() const { return type_; }
  void setType(std::optional<std::string> type) { type_ = std::move(type); }
  // True when tapping the element opens its URL.
  virtual bool hasActions() const { return false; }
  // Whether the element takes a replacement dictionary (templates do), and giving it one.
  virtual bool acceptsReplacementDictionary() const { return false; }
  virtual void setReplacementDictionary(std::map<std::string, std::string> replacements) {}
  // A copy of everything that came from the JSON.
  virtual platform::Ref<VDCheckoutCommonRichTextProtocol> copy() const = 0;

 protected:
  std::optional<std::string> type_;
};

class VDCheckoutCommonRichText : public VDCheckoutCommonRichTextProtocol {
  VD_OBJECT(VDCheckoutCommonRichText)

 public:
  void initWithDictionary(const platform::json::Object& dictionary) override;
  std::optional<std::string> richTextString() const override { return textValue_; }
  void setTextValue(std::optional<std::string> text) { textValue_ = std::move(text); }
  platform::Ref<VDCheckoutCommonRichTextProtocol> copy() const override;

 private:
  std::optional<std::string> textValue_;
};

struct VDCheckoutCommonRichTextValue {
  std::optional<std::string> text;
  std::optional<std::string> url;
  // Nothing for an absent (or non-object) value.
  static std::optional<VDCheckoutCommonRichTextValue> createInstanceWithDictionary(const platform::json::Value* value);
};

class VDCheckoutCommonRichTextURL : public VDCheckoutCommonRichTextProtocol {
  VD_OBJECT(VDCheckoutCommonRichTextURL)

 public:
  void initWithDictionary(const platform::json::Object& dictionary) override;
  std::optional<std::string> richTextString() const override;
  bool hasActions() const override { return true; }
  const std::optional<VDCheckoutCommonRichTextValue>& textValue() const { return textValue_; }
  // The URL to open, fresh on each call ("" without a value or url); see the top of the file for the token.
  std::string urlString() const;
  platform::Ref<VDCheckoutCommonRichTextProtocol> copy() const override;

 private:
  std::optional<VDCheckoutCommonRichTextValue> textValue_;
};

class VDCheckoutCommonRichTextWithKeys : public VDCheckoutCommonRichTextProtocol {
  VD_OBJECT(VDCheckoutCommonRichTextWithKeys)

 public:
  void initWithDictionary(const platform::json::Object& dictionary) override;
  // Each key in order replaces every "${key}" (case-sensitive) in the text left by the previous ones;
  // nothing as soon as a key has no replacement. No keys: the template as it is ("" without one).
  std::optional<std::string> richTextString() const override;
  bool acceptsReplacementDictionary() const override { return true; }
  void setReplacementDictionary(std::map<std::string, std::string> replacements) override {
    replacementDictionary_ = std::move(replacements);
  }
  const std::vector<std::string>& keys() const { return keys_; }
  // The replacement dictionary is not copied.
  platform::Ref<VDCheckoutCommonRichTextProtocol> copy() const override;

 private:
  std::optional<std::string> textValue_;
  std::vector<std::string> keys_;
  std::optional<std::map<std::string, std::string>> replacementDictionary_;
};

class VDCheckoutCommonRichTextBuilder : public platform::Object {
  VD_OBJECT(VDCheckoutCommonRichTextBuilder)

 public:
  // Type → element class name; a subclass may answer its own table.
  virtual std::map<std::string, std::string> richTextClassesDict() const;
  // A new element of the class the table names for `type`, initialised from the whole object; nothing for an
  // absent or unknown type.
  platform::Ref<VDCheckoutCommonRichTextProtocol> richTextWithTypeAndDictionary(
      const std::optional<std::string>& type, const platform::json::Object& dictionary) const;
  // The elements of the objects in order, each by its own "type"; an object without a known type (or an
  // entry that is not an object) is left out. Templates get `replacements`.
  std::vector<platform::Ref<VDCheckoutCommonRichTextProtocol>> richTextsUsing(
      const platform::json::Array& texts, const std::map<std::string, std::string>& replacements) const;

  static const VDCheckoutCommonRichTextBuilder& shared();
};
