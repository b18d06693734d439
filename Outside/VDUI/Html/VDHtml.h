#pragma once
// Simple HTML to styled text runs, for captions and messages that servers send as HTML. The text is
// parsed with libxml2's HTML parser, which recovers from malformed markup; nothing is ever fetched (no
// network, no images, no external entities).
//
//   b, strong, h1-h6        bold (the base font in the bold weight; the style sheet's bold font for its own)
//   i, em, cite, var, dfn   italic: the font's name gets the suffix "-Italic"
//   u, ins                  underline            s, strike, del   strikethrough
//   a href="…"              a link to the address as written (javascript:, vbscript:, data: and file:
//                           addresses are dropped); in linkColor when one is given
//   font color="…"          the colour; span (or any element) style="color: …; font-weight: bold;
//                           font-style: italic; text-decoration: underline | line-through | none"
//   br                      a line break
//   p, div, li, ul, ol, tr, table, blockquote, headings, …   start on a line of their own; li adds "• "
//   script, style, head, title, noscript, template, iframe, object, embed, svg   dropped with their content
//   any other element       its text, unstyled
// Colours: #rgb, #rrggbb, #rrggbbaa, rgb(r, g, b), rgba(r, g, b, a) and the CSS basic colour names; an
// unreadable colour is ignored. Entities (&amp;, &nbsp;, &#233; ...) are decoded. White space collapses as
// in a browser: runs of spaces, tabs and newlines become one space, none at the start or end of a line.
//
// Runs: every run carries the base attributes given (font, colour), changed by its elements; with no base
// font, runs keep no font unless an element changes it (then it changes the platform's default font).
// Neighbouring runs with the same attributes are merged.
//
// A per-tag provider (VDHtmlAttributeProvider) may change, for each element, the font, colour and baseline
// offset that the element's text gets; nested elements start from what their parent's provider call left.
//
// Failures (kVDHtmlErrorDomain): text over kVDHtmlMaxInputSize bytes (kVDHtmlErrorTooLarge), text the
// parser cannot read at all (kVDHtmlErrorUnreadable). Empty text gives no runs.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "Foundation/Errors/Result.h"
#include "UI/Text/AttributedText.h"
#include "UI/Views/Color.h"
#include "UI/Views/Font.h"

inline const std::string kVDHtmlErrorDomain = "VDHtmlErrorDomain";
inline constexpr int64_t kVDHtmlErrorTooLarge = 1;
inline constexpr int64_t kVDHtmlErrorUnreadable = 2;
inline constexpr size_t kVDHtmlMaxInputSize = 1 << 20;

// The attributes every run starts from.
struct VDHtmlAttributes {
  std::optional<platform::Font> font;
  std::optional<platform::Color> color;
  std::optional<platform::Color> linkColor;
};

// What a per-tag provider sees, and may change in place, for the text of one element.
struct VDHtmlTagAttributes {
  std::optional<platform::Font> font;
  std::optional<platform::Color> color;
  double baselineOffset = 0;
};

class VDHtmlAttributeProvider {
 public:
  virtual ~VDHtmlAttributeProvider() = default;
  // processAttributesForTag:attributes: `tag` is the element's lower-case name.
  virtual void processAttributesForTagAttributes(const std::string& tag, VDHtmlTagAttributes& attributes) = 0;
};

class VDHtml {
 public:
  // vd_attributedStringWithHtml:attributesProvider:attributes:error: (a null provider changes nothing).
  static platform::Result<platform::AttributedText> attributedStringWithHtmlAttributesProviderAttributes(
      std::string_view html, VDHtmlAttributeProvider* provider, const VDHtmlAttributes& attributes = {});
  static platform::Result<platform::AttributedText> attributedStringWithHtmlAttributes(
      std::string_view html, const VDHtmlAttributes& attributes = {});
  // As above; on failure answers nothing and fills `error` when given.
  static std::optional<platform::AttributedText> attributedStringWithHtmlAttributesError(
      std::string_view html, const VDHtmlAttributes& attributes, platform::Error* error);

  // A CSS colour as this converter reads it, or nothing.
  static std::optional<platform::Color> colorFromCss(std::string_view text);
};
