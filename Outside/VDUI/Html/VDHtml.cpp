#include "VDUI/Html/VDHtml.h"

#include <libxml/HTMLparser.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "VDUI/Extensions/VDFontExtensions.h"

using platform::AttributedText;
using platform::Color;
using platform::Error;
using platform::Font;
using platform::FontWeight;
using platform::TextRun;

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// --- Colours -------------------------------------------------------------------------------------------

struct NamedColor {
  const char* name;
  int r, g, b;
};

constexpr NamedColor kCssColors[] = {
    {"black", 0, 0, 0},       {"silver", 192, 192, 192}, {"gray", 128, 128, 128}, {"grey", 128, 128, 128},
    {"white", 255, 255, 255}, {"maroon", 128, 0, 0},     {"red", 255, 0, 0},      {"purple", 128, 0, 128},
    {"fuchsia", 255, 0, 255}, {"magenta", 255, 0, 255},  {"green", 0, 128, 0},    {"lime", 0, 255, 0},
    {"olive", 128, 128, 0},   {"yellow", 255, 255, 0},   {"navy", 0, 0, 128},     {"blue", 0, 0, 255},
    {"teal", 0, 128, 128},    {"aqua", 0, 255, 255},     {"cyan", 0, 255, 255},   {"orange", 255, 165, 0},
};

std::optional<double> number(std::string_view s) {
  s = trim(s);
  if (s.empty()) return std::nullopt;
  std::string text(s);
  bool percent = !text.empty() && text.back() == '%';
  if (percent) text.pop_back();
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0') return std::nullopt;
  return percent ? v / 100 * 255 : v;
}

std::optional<Color> functionalColor(std::string_view text, bool withAlpha) {
  auto open = text.find('(');
  auto close = text.rfind(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return std::nullopt;
  std::string_view inside = text.substr(open + 1, close - open - 1);
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t i = 0; i <= inside.size(); ++i) {
    if (i == inside.size() || inside[i] == ',') {
      parts.push_back(inside.substr(start, i - start));
      start = i + 1;
    }
  }
  if (parts.size() != (withAlpha ? 4u : 3u)) return std::nullopt;
  double c[3];
  for (int i = 0; i < 3; ++i) {
    auto v = number(parts[i]);
    if (!v) return std::nullopt;
    c[i] = std::clamp(*v, 0.0, 255.0) / 255.0;
  }
  double alpha = 1;
  if (withAlpha) {
    std::string a(trim(parts[3]));
    char* end = nullptr;
    alpha = std::strtod(a.c_str(), &end);
    if (a.empty() || *end != '\0') return std::nullopt;
    alpha = std::clamp(alpha, 0.0, 1.0);
  }
  return Color::rgba(c[0], c[1], c[2], alpha);
}

// --- Styles --------------------------------------------------------------------------------------------

struct Style {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  std::optional<Color> color;
  std::optional<std::string> link;
  // Set by a per-tag provider: the font and the baseline offset of the element's text.
  std::optional<Font> font;
  double baselineOffset = 0;
};

bool isSafeLink(std::string_view href) {
  std::string h = lower(trim(href));
  if (h.empty()) return false;
  for (const char* scheme : {"javascript:", "vbscript:", "data:", "file:"}) {
    if (h.rfind(scheme, 0) == 0) return false;
  }
  return true;
}

void applyCss(std::string_view css, Style& style) {
  size_t start = 0;
  while (start < css.size()) {
    size_t end = css.find(';', start);
    if (end == std::string_view::npos) end = css.size();
    std::string_view decl = css.substr(start, end - start);
    start = end + 1;
    auto colon = decl.find(':');
    if (colon == std::string_view::npos) continue;
    std::string property = lower(trim(decl.substr(0, colon)));
    std::string value = lower(trim(decl.substr(colon + 1)));
    if (auto bang = value.find("!important"); bang != std::string::npos)
      value = std::string(trim(value.substr(0, bang)));
    if (property == "color") {
      if (auto c = VDHtml::colorFromCss(value)) style.color = c;
    } else if (property == "font-weight") {
      if (value == "bold" || value == "bolder") {
        style.bold = true;
      } else if (value == "normal" || value == "lighter") {
        style.bold = false;
      } else if (auto n = number(value)) {
        style.bold = *n >= 600;
      }
    } else if (property == "font-style") {
      style.italic = value == "italic" || value == "oblique";
    } else if (property == "text-decoration" || property == "text-decoration-line") {
      if (value == "none") {
        style.underline = style.strikethrough = false;
      } else {
        if (value.find("underline") != std::string::npos) style.underline = true;
        if (value.find("line-through") != std::string::npos) style.strikethrough = true;
      }
    }
  }
}

bool isOneOf(const std::string& name, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

bool isDropped(const std::string& name) {
  return isOneOf(
      name, {"script", "style", "head", "title", "noscript", "template", "iframe", "object", "embed", "svg", "math"});
}

bool isBlock(const std::string& name) {
  return isOneOf(name, {"p",  "div",     "li",         "ul",      "ol",       "dl",     "dt",  "dd",
                        "tr", "table",   "blockquote", "h1",      "h2",       "h3",     "h4",  "h5",
                        "h6", "pre",     "section",    "article", "header",   "footer", "nav", "aside",
                        "hr", "address", "figure",     "form",    "fieldset", "center", "main"});
}

std::optional<std::string> property(xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (!value) return std::nullopt;
  std::string s(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return s;
}

// Builds the runs while the tree is walked.
class Converter {
 public:
  Converter(const VDHtmlAttributes& base, VDHtmlAttributeProvider* provider) : base_(base), provider_(provider) {
    styles_.push_back(Style{});
  }

  void enter(xmlNode* node, const std::string& name) {
    Style style = styles_.back();
    if (isOneOf(name, {"b", "strong", "h1", "h2", "h3", "h4", "h5", "h6"})) style.bold = true;
    if (isOneOf(name, {"i", "em", "cite", "var", "dfn"})) style.italic = true;
    if (isOneOf(name, {"u", "ins"})) style.underline = true;
    if (isOneOf(name, {"s", "strike", "del"})) style.strikethrough = true;
    if (name == "a") {
      if (auto href = property(node, "href"); href && isSafeLink(*href)) {
        style.link = std::string(trim(*href));
        if (base_.linkColor) style.color = base_.linkColor;
      }
    }
    if (name == "font") {
      if (auto color = property(node, "color")) {
        if (auto c = VDHtml::colorFromCss(*color)) style.color = c;
      }
    }
    if (auto css = property(node, "style")) applyCss(*css, style);
    if (provider_) askProvider(name, style);
    styles_.push_back(std::move(style));

    if (isBlock(name)) breakLine();
    if (name == "br") newline();
    if (name == "li") emitRaw("\u2022 ");
  }

  void leave(const std::string& name) {
    if (styles_.size() > 1) styles_.pop_back();
    if (isBlock(name)) breakLine();
  }

  void text(const char* content) {
    for (const char* p = content; *p; ++p) {
      char c = *p;
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
        // A space belongs to the text it was written in, and takes the style there.
        if (!atLineStart_ && !pendingBreak_ && !pendingSpace_) {
          pendingSpace_ = true;
          spaceStyle_ = styles_.back();
        }
        continue;
      }
      if (pendingSpace_) appendRun(" ", spaceStyle_);
      append(std::string(1, c));
    }
  }

  AttributedText finish() { return std::move(runs_); }

 private:
  // A block boundary: what follows starts on a new line (added when something follows).
  void breakLine() {
    pendingSpace_ = false;
    if (!atLineStart_) pendingBreak_ = true;
  }

  void newline() {
    pendingSpace_ = false;
    pendingBreak_ = false;
    appendRun("\n", styles_.back());
    atLineStart_ = true;
  }

  void emitRaw(const std::string& s) {
    pendingSpace_ = false;
    append(s);
  }

  void append(const std::string& s) {
    if (pendingBreak_) {
      pendingBreak_ = false;
      appendRun("\n", styles_.back());
    }
    pendingSpace_ = false;
    atLineStart_ = false;
    appendRun(s, styles_.back());
  }

  void appendRun(const std::string& s, const Style& style) {
    TextRun run = makeRun(style);
    if (!runs_.empty()) {
      TextRun& last = runs_.back();
      if (last.font == run.font && last.color == run.color && last.link == run.link &&
          last.underline == run.underline && last.strikethrough == run.strikethrough &&
          last.baselineOffset == run.baselineOffset) {
        last.text += s;
        return;
      }
    }
    run.text = s;
    runs_.push_back(std::move(run));
  }

  void askProvider(const std::string& name, Style& style) const {
    TextRun now = makeRun(style);
    VDHtmlTagAttributes attributes{now.font, now.color, style.baselineOffset};
    provider_->processAttributesForTagAttributes(name, attributes);
    if (attributes.font != now.font) style.font = attributes.font;
    if (attributes.color != now.color) style.color = attributes.color;
    style.baselineOffset = attributes.baselineOffset;
  }

  TextRun makeRun(const Style& style) const {
    TextRun run;
    std::optional<Font> start = style.font ? style.font : base_.font;
    run.font = start;
    if (style.bold || style.italic) {
      Font font = start.value_or(Font());
      if (style.bold) font = vd_fontWithWeight(font, FontWeight::Bold);
      if (style.italic && !font.name.ends_with("-Italic")) font.name += "-Italic";
      run.font = font;
    }
    run.baselineOffset = style.baselineOffset;
    run.color = style.color ? style.color : base_.color;
    run.link = style.link;
    run.underline = style.underline;
    run.strikethrough = style.strikethrough;
    return run;
  }

  const VDHtmlAttributes& base_;
  VDHtmlAttributeProvider* provider_ = nullptr;
  std::vector<Style> styles_;
  AttributedText runs_;
  bool atLineStart_ = true;
  bool pendingSpace_ = false;
  bool pendingBreak_ = false;
  Style spaceStyle_;
};

std::string nameOf(xmlNode* node) { return lower(reinterpret_cast<const char*>(node->name)); }

AttributedText convert(xmlDoc* doc, const VDHtmlAttributes& attributes, VDHtmlAttributeProvider* provider) {
  Converter converter(attributes, provider);
  xmlNode* top = reinterpret_cast<xmlNode*>(doc);
  xmlNode* n = doc->children;
  // Walks the tree without recursion, so deep nesting cannot exhaust the stack.
  while (n) {
    if (n->type == XML_ELEMENT_NODE) {
      std::string name = nameOf(n);
      if (!isDropped(name)) {
        converter.enter(n, name);
        if (n->children) {
          n = n->children;
          continue;
        }
        converter.leave(name);
      }
    } else if ((n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE) && n->content) {
      converter.text(reinterpret_cast<const char*>(n->content));
    }
    while (n && !n->next) {
      n = n->parent;
      if (!n || n == top) {
        n = nullptr;
        break;
      }
      converter.leave(nameOf(n));
    }
    if (n) n = n->next;
  }
  return converter.finish();
}

struct DocFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

}  // namespace

std::optional<Color> VDHtml::colorFromCss(std::string_view text) {
  std::string s = lower(trim(text));
  if (s.empty()) return std::nullopt;
  if (s[0] == '#') {
    std::string hex = s.substr(1);
    if (hex.size() == 3 || hex.size() == 4) {
      std::string wide;
      for (char c : hex) wide += std::string(2, c);
      hex = wide;
    }
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    auto parsed = Color::fromHex(hex);
    if (!parsed) return std::nullopt;
    return parsed.value();
  }
  if (s.rfind("rgba", 0) == 0) return functionalColor(s, true);
  if (s.rfind("rgb", 0) == 0) return functionalColor(s, false);
  if (s == "transparent") return Color::clear();
  for (const auto& named : kCssColors) {
    if (s == named.name) return Color::rgb255(named.r, named.g, named.b);
  }
  return std::nullopt;
}

platform::Result<AttributedText> VDHtml::attributedStringWithHtmlAttributes(std::string_view html,
                                                                            const VDHtmlAttributes& attributes) {
  return attributedStringWithHtmlAttributesProviderAttributes(html, nullptr, attributes);
}

platform::Result<AttributedText> VDHtml::attributedStringWithHtmlAttributesProviderAttributes(
    std::string_view html, VDHtmlAttributeProvider* provider, const VDHtmlAttributes& attributes) {
  if (html.size() > kVDHtmlMaxInputSize) {
    return Error(kVDHtmlErrorDomain, kVDHtmlErrorTooLarge,
                 "The HTML text is larger than " + std::to_string(kVDHtmlMaxInputSize) + " bytes");
  }
  if (trim(html).empty()) return AttributedText{};
  static std::once_flag once;
  std::call_once(once, [] { xmlInitParser(); });
  try {
    const int options = HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_RECOVER;
    std::unique_ptr<xmlDoc, DocFree> doc(
        htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8", options));
    if (!doc) return Error(kVDHtmlErrorDomain, kVDHtmlErrorUnreadable, "The HTML text could not be read");
    return convert(doc.get(), attributes, provider);
  } catch (const std::bad_alloc&) {
    return Error(kVDHtmlErrorDomain, kVDHtmlErrorUnreadable, "Out of memory while reading the HTML text");
  }
}

std::optional<AttributedText> VDHtml::attributedStringWithHtmlAttributesError(std::string_view html,
                                                                              const VDHtmlAttributes& attributes,
                                                                              Error* error) {
  auto result = attributedStringWithHtmlAttributes(html, attributes);
  if (result) return std::move(result).value();
  if (error) *error = result.error();
  return std::nullopt;
}
