#pragma once
// Text, dictionary and array helpers of the legacy code: boolean words, reference-code grouping for
// display, decoding of HTML character references in item titles, and filling request bodies.

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"

// The empty text.
std::string vd_emptyString();
// "true" or "false".
std::string vd_stringWithBool(bool value);
bool vd_isStringEmpty(const std::string& text);
// The code grouped as "ReferenceCodeForrmatingSetting" says for its type and length, groups joined by two
// spaces; unchanged when the list has no grouping. Groups that run past the end stop at the end.
std::string vd_formattingByType(const std::string& text, const std::string& type);

// Decodes the HTML character references of Latin-1 text and a few numeric ones, in one pass ("&amp;lt;"
// gives "&lt;"). The no-break space, soft hyphen and degree sign stay encoded; "&middot;" gives the bullet.
// Nothing for the empty text.
std::optional<std::string> vd_decodeHTML(const std::string& text);

// Stores the value under the key when both are present (a JSON null is stored).
void vd_setObjectIfNotNilWithValue(platform::json::Object& dictionary, const platform::json::Value* value,
                                   const std::optional<std::string>& key);

// The numbers of the array as doubles (each read as a float first); other elements count as 0.
std::vector<double> vd_createCGFloatArray(const platform::json::Array& array);
