#include "Vendaro/Utilities/VDStringUtils.h"

#include <cstdlib>
#include <string_view>
#include <utility>

#include "Foundation/Text/Text.h"
#include "Vendaro/Utilities/VDUtil.h"

std::string vd_emptyString() { return std::string(); }

std::string vd_stringWithBool(bool value) { return value ? "true" : "false"; }

bool vd_isStringEmpty(const std::string& text) { return text.empty(); }

std::string vd_formattingByType(const std::string& text, const std::string& type) {
  if (text.empty()) return std::string();
  auto length = static_cast<int64_t>(platform::text::utf16Length(text));
  auto groups = VDUtil::getReferenceCodeFormattingSettingByType(type, length);
  if (!groups) return text;
  std::u32string characters = platform::text::decodeUtf8(text);
  std::string out;
  size_t position = 0;
  bool first = true;
  for (const auto& group : *groups) {
    char* end = nullptr;
    long size = std::strtol(group.c_str(), &end, 10);
    if (size <= 0 || position >= characters.size()) continue;
    if (!first) out += "  ";
    first = false;
    out += platform::text::encodeUtf8(std::u32string_view(characters).substr(position, static_cast<size_t>(size)));
    position += static_cast<size_t>(size);
  }
  return out;
}

namespace {

// The named references of ISO 8859-1 (U+00A1 to U+00FF) and of markup, less nbsp, shy and deg; middot is
// the bullet.
const std::vector<std::pair<std::string_view, char32_t>>& htmlReferences() {
  static const std::vector<std::pair<std::string_view, char32_t>> kReferences = {
      {"&quot;", U'"'},   {"&lt;", U'<'},     {"&gt;", U'>'},     {"&iexcl;", 0xA1},    {"&cent;", 0xA2},
      {"&pound;", 0xA3},  {"&curren;", 0xA4}, {"&yen;", 0xA5},    {"&brvbar;", 0xA6},   {"&sect;", 0xA7},
      {"&uml;", 0xA8},    {"&copy;", 0xA9},   {"&ordf;", 0xAA},   {"&laquo;", 0xAB},    {"&not;", 0xAC},
      {"&reg;", 0xAE},    {"&macr;", 0xAF},   {"&plusmn;", 0xB1}, {"&sup2;", 0xB2},     {"&sup3;", 0xB3},
      {"&acute;", 0xB4},  {"&micro;", 0xB5},  {"&para;", 0xB6},   {"&middot;", 0x2022}, {"&cedil;", 0xB8},
      {"&sup1;", 0xB9},   {"&ordm;", 0xBA},   {"&raquo;", 0xBB},  {"&frac14;", 0xBC},   {"&frac12;", 0xBD},
      {"&frac34;", 0xBE}, {"&iquest;", 0xBF}, {"&Agrave;", 0xC0}, {"&Aacute;", 0xC1},   {"&Acirc;", 0xC2},
      {"&Atilde;", 0xC3}, {"&Auml;", 0xC4},   {"&Aring;", 0xC5},  {"&AElig;", 0xC6},    {"&Ccedil;", 0xC7},
      {"&Egrave;", 0xC8}, {"&Eacute;", 0xC9}, {"&Ecirc;", 0xCA},  {"&Euml;", 0xCB},     {"&Igrave;", 0xCC},
      {"&Iacute;", 0xCD}, {"&Icirc;", 0xCE},  {"&Iuml;", 0xCF},   {"&ETH;", 0xD0},      {"&Ntilde;", 0xD1},
      {"&Ograve;", 0xD2}, {"&Oacute;", 0xD3}, {"&Ocirc;", 0xD4},  {"&Otilde;", 0xD5},   {"&Ouml;", 0xD6},
      {"&times;", 0xD7},  {"&Oslash;", 0xD8}, {"&Ugrave;", 0xD9}, {"&Uacute;", 0xDA},   {"&Ucirc;", 0xDB},
      {"&Uuml;", 0xDC},   {"&Yacute;", 0xDD}, {"&THORN;", 0xDE},  {"&szlig;", 0xDF},    {"&agrave;", 0xE0},
      {"&aacute;", 0xE1}, {"&acirc;", 0xE2},  {"&atilde;", 0xE3}, {"&auml;", 0xE4},     {"&aring;", 0xE5},
      {"&aelig;", 0xE6},  {"&ccedil;", 0xE7}, {"&egrave;", 0xE8}, {"&eacute;", 0xE9},   {"&ecirc;", 0xEA},
      {"&euml;", 0xEB},   {"&igrave;", 0xEC}, {"&iacute;", 0xED}, {"&icirc;", 0xEE},    {"&iuml;", 0xEF},
      {"&eth;", 0xF0},    {"&ntilde;", 0xF1}, {"&ograve;", 0xF2}, {"&oacute;", 0xF3},   {"&ocirc;", 0xF4},
      {"&otilde;", 0xF5}, {"&ouml;", 0xF6},   {"&divide;", 0xF7}, {"&oslash;", 0xF8},   {"&ugrave;", 0xF9},
      {"&uacute;", 0xFA}, {"&ucirc;", 0xFB},  {"&uuml;", 0xFC},   {"&yacute;", 0xFD},   {"&thorn;", 0xFE},
      {"&yuml;", 0xFF},   {"&#34;", U'"'},    {"&#37;", U'%'},    {"&#39;", U'\''},     {"&#40;", U'('},
      {"&#41;", U')'},    {"&#43;", U'+'},    {"&amp;", U'&'},
  };
  return kReferences;
}

}  // namespace

std::optional<std::string> vd_decodeHTML(const std::string& text) {
  if (text.empty()) return std::nullopt;
  // One left-to-right pass: a replaced character is never read again, so "&amp;lt;" gives "&lt;" and no
  // reference is decoded twice.
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '&') {
      bool matched = false;
      for (const auto& [reference, character] : htmlReferences()) {
        if (text.compare(i, reference.size(), reference) == 0) {
          platform::text::appendUtf8(out, character);
          i += reference.size();
          matched = true;
          break;
        }
      }
      if (matched) continue;
    }
    out += text[i++];
  }
  return out;
}

void vd_setObjectIfNotNilWithValue(platform::json::Object& dictionary, const platform::json::Value* value,
                                   const std::optional<std::string>& key) {
  if (!value || !key) return;
  dictionary[*key] = *value;
}

std::vector<double> vd_createCGFloatArray(const platform::json::Array& array) {
  std::vector<double> out;
  out.reserve(array.size());
  for (const auto& element : array) {
    out.push_back(static_cast<double>(static_cast<float>(platform::json::asNumber(element).value_or(0))));
  }
  return out;
}
