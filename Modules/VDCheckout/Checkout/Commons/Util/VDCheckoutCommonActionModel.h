#pragma once
// An action the server sends with a screen: its id ("id"), its label ("text") and the link it opens ("url").
// Values are kept as they come; a missing key or a value that is not text leaves the field absent.

#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

class VDCheckoutCommonActionModel : public platform::Object {
  VD_OBJECT(VDCheckoutCommonActionModel)

 public:
  VDCheckoutCommonActionModel() = default;
  static platform::Ref<VDCheckoutCommonActionModel> initWithDictionary(const platform::json::Object& dictionary);

  const std::optional<std::string>& actionId() const { return actionId_; }
  const std::optional<std::string>& text() const { return text_; }
  const std::optional<std::string>& url() const { return url_; }

 private:
  std::optional<std::string> actionId_;
  std::optional<std::string> text_;
  std::optional<std::string> url_;
};
