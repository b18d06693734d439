#pragma once
// JSON and URL helpers around the legacy REST calls and web links.
//
// Reading JSON from text or bytes is vd_JSONValue of the commons framework (VDCommons/Extensions/
// VDJSONExtensions.h); this file adds the writer and the URL query helpers.

#include <optional>
#include <string>

#include "Foundation/Errors/Error.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Url/Url.h"

// The indented JSON text of an object or an array: a line break after each opening bracket and each member
// or element, two spaces per level, " : " between a key and its value, members in the object's order.
// Nothing for a value that is neither an object nor an array at the top.
std::optional<std::string> JSONString(const platform::json::Value& value);

inline const std::string kURLDictionaryQueryErrorDomain = "NSURL+DictionaryQuery";
inline constexpr int64_t kURLDictionaryQueryInvalidPairCode = 403;

// "+" becomes a space, then every %XX its byte; nothing for an invalid escape or text that is not UTF-8.
std::optional<std::string> urlDecodeString(const std::string& text);

// The URL's query as name → value: pieces split at "&", each of exactly one "=" (others are skipped), both
// parts decoded; a later name replaces an earlier one. A piece whose name or value decodes to nothing or to
// the empty text is skipped and, when `error` is given, described there ("Invalid key [..]" /
// "Invalid value [..]", code 403); the error then describes the last bad piece.
platform::json::Object queryDictionary(const platform::Url& url, platform::Error* error = nullptr);

// The URL with `query` added after its own query ("?a=1" + "c=3" gives "?a=1&c=3"), the fragment kept;
// the URL itself for an absent or empty query. The parts are written as the URL has them (encoded), so a
// path with escapes survives. Nothing when the result is not a URL.
std::optional<platform::Url> vd_URLByAppendingQueryString(const platform::Url& url,
                                                          const std::optional<std::string>& query);
