#pragma once
// The parse step of the item-page requests whose answer is one JSON object made into one record.

#include <any>
#include <memory>
#include <string>

#include "Foundation/Errors/Result.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Url/Url.h"
#include "VDVIP/Services/VDVIPBaseService.h"

namespace vdvip {

// A parse step that makes a T from the decoded answer (platform::Ref<T> as the result); an answer that is not
// a JSON object fails with kCannotParseResponse, naming `what`.
template <class T>
VDVIPBaseService::ParseRequestBlock objectParser(std::string what) {
  return [what = std::move(what)](const platform::json::Value* decoded) -> platform::Result<std::any> {
    if (!decoded || !decoded->is_object()) {
      return platform::Error(platform::kURLErrorDomain, platform::URLError::kCannotParseResponse,
                             "The " + what + " answer is not a JSON object.");
    }
    return std::any(platform::Ref<T>(std::make_shared<T>(*decoded)));
  };
}

}  // namespace vdvip
