#pragma once
// The user's preferred languages and how a language falls back to others.
//
// The list is process-wide: the program sets it (or VENDARO_LANGUAGE gives it: one tag or several
// separated by commas, default "en"); tests set it and the test fixture restores the default. Tags are
// written "es", "es-AR", "pt-BR"; "es_AR" and "PT-br" are read as "es-AR" and "pt-BR".

#include <string>
#include <string_view>
#include <vector>

namespace platform::languages {

// The conventional form of a tag: language in lower case, region in upper case, "-" between them.
std::string normalizedTag(std::string_view tag);

// The tag and its shorter forms, most specific first: "es-AR" → {"es-AR", "es"}.
std::vector<std::string> tagWithParents(std::string_view tag);

// The folders to search for a language, in order: the tag, its parents, "Base", "en"
// ("es-AR" → es-AR, es, Base, en). No duplicates.
std::vector<std::string> fallbackChain(std::string_view tag);

std::vector<std::string> preferred();
// Replaces the preferred languages; an empty list restores the default.
void setPreferred(const std::vector<std::string>& tags);

}  // namespace platform::languages
