// HTML to styled runs: a table of markup and what it becomes, malformed markup, base attributes, limits.
#include <gtest/gtest.h>

#include "VDUI/Extensions/VDFontExtensions.h"
#include "VDUI/Html/VDHtml.h"
#include "VDUI/StyleSheet/VDStyleSheetManager.h"

using platform::AttributedText;
using platform::Color;
using platform::Font;
using platform::FontWeight;

namespace {

// Runs as text: `text{flags}` joined by "|"; flags: b (bold), i (italic), u, s, the colour, ->link.
std::string describe(const AttributedText& runs) {
  std::string out;
  for (const auto& run : runs) {
    if (!out.empty()) out += "|";
    out += run.text;
    std::vector<std::string> flags;
    if (run.font && run.font->isBold()) flags.push_back("b");
    if (run.font && run.font->name.ends_with("-Italic")) flags.push_back("i");
    if (run.underline) flags.push_back("u");
    if (run.strikethrough) flags.push_back("s");
    if (run.color) flags.push_back(run.color->hexString());
    if (run.link) flags.push_back("->" + *run.link);
    if (!flags.empty()) {
      out += "{";
      for (size_t i = 0; i < flags.size(); ++i) out += (i ? "," : "") + flags[i];
      out += "}";
    }
  }
  return out;
}

std::string convert(const std::string& html) {
  auto result = VDHtml::attributedStringWithHtmlAttributes(html);
  if (!result) return "error: " + result.error().localizedDescription();
  return describe(result.value());
}

struct Case {
  const char* html;
  const char* runs;
};

TEST(VDHtml, ConvertsTheTagsItKnows) {
  const Case cases[] = {
      {"plain text", "plain text"},
      {"<b>bold</b> and <strong>strong</strong>", "bold{b}| and |strong{b}"},
      {"<i>it</i><em>em</em>", "item{i}"},
      {"<u>under</u> <s>gone</s> <del>old</del>", "under{u}| |gone{s}| |old{s}"},
      {"<b><i>both</i></b>", "both{b,i}"},
      {"a<span>b</span>c", "abc"},
      {"<h2>Title</h2>text", "Title{b}|\ntext"},
      {"<a href=\"https://example.com/a?b=1&amp;c=2\">link</a>", "link{->https://example.com/a?b=1&c=2}"},
      {"<a href=\" kelto://item?id=1 \">item</a>", "item{->kelto://item?id=1}"},
      {"<a href=\"javascript:alert(1)\">x</a><a href=\"DATA:text/html,hi\">y</a><a>z</a>", "xyz"},
      {"<font color=\"#ff0000\">red</font>", "red{#FF0000}"},
      {"<font color=\"#0f0\">short</font><font color=\"blue\">named</font>", "short{#00FF00}|named{#0000FF}"},
      {"<font color=\"nonsense\">plain</font><font color=\"#12345\">odd</font>", "plainodd"},
      {"<span style=\"color: rgb(0, 128, 0); font-weight: bold\">ok</span>", "ok{b,#008000}"},
      {"<span style=\"font-style:italic;text-decoration:underline line-through\">x</span>", "x{i,u,s}"},
      {"<b><span style=\"font-weight: normal\">thin</span></b>", "thin"},
      {"<span style=\"color: rgba(255,0,0,0.5)\">half</span>", "half{#FF000080}"},
      {"a<br>b<br/>c", "a\nb\nc"},
      {"<p>one</p><p>two</p>", "one\ntwo"},
      {"<div>x</div><div></div><div>y</div>", "x\ny"},
      {"<ul><li>a</li><li>b</li></ul>after", "\u2022 a\n\u2022 b\nafter"},
      {"&lt;tag&gt; &amp; caf&eacute; &#x263A; &#233;", "<tag> & caf\u00e9 \u263a \u00e9"},
      {"a&nbsp;&nbsp;b", "a\u00a0\u00a0b"},
      {"  a \n\t b  ", "a b"},
      {"<p>  spaced  </p>  <p> out </p>", "spaced\nout"},
      {"<script>alert(1)</script>visible<style>p { color: red }</style>", "visible"},
      {"<html><head><title>T</title></head><body>body</body></html>", "body"},
      {"<!-- note -->seen<img src=\"https://example.com/x.png\">", "seen"},
      {"<noscript>no</noscript><iframe src=\"https://example.com\">i</iframe>yes", "yes"},
  };
  for (const auto& c : cases) EXPECT_EQ(convert(c.html), c.runs) << c.html;
}

TEST(VDHtml, MalformedMarkupRecovers) {
  const Case cases[] = {
      {"<b>unclosed", "unclosed{b}"},
      {"</i>stray close", "stray close"},
      {"<b>x<i>y</b>z</i>", "x{b}|y{b,i}|z"},
      {"<p><b>inside</p>outside", "inside{b}|\noutside"},
      {"a < b & c > d", "a < b & c > d"},
      {"<span style=\"color:\">x</span><span style=\";;;\">y</span><span style=\"color\">z</span>", "xyz"},
      {"<a href>empty</a>", "empty"},
      {"<font color=\"rgb(1,2)\">bad</font>", "bad"},
      {"&bogus; &amp", "&bogus; &amp"},
  };
  for (const auto& c : cases) EXPECT_EQ(convert(c.html), c.runs) << c.html;
}

TEST(VDHtml, OddInputNeverCrashes) {
  // Deep nesting, unterminated tags and comments, invalid UTF-8 and NUL bytes.
  auto nested = [](int depth) {
    std::string html;
    for (int i = 0; i < depth; ++i) html += "<span><b>";
    return html + "deep";
  };
  std::string inputs[] = {nested(20000),
                          "<b",
                          "<!-- never closed",
                          std::string("a\xff\xfe"
                                      "b"),
                          std::string("x\0y", 3),
                          "<a href=\"",
                          "<p><p><p><p>",
                          std::string(5000, '<'),
                          "<<>>",
                          "&#xZZ; &#99999999;"};
  for (const auto& input : inputs) {
    auto result = VDHtml::attributedStringWithHtmlAttributes(input);
    (void)result;
  }
  // Nesting within the parser's depth limit keeps its text and styles.
  auto result = VDHtml::attributedStringWithHtmlAttributes(nested(100));
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(describe(result.value()), "deep{b}");
}

TEST(VDHtml, BaseAttributesReachEveryRun) {
  VDHtmlAttributes base;
  base.font = vd_regularSystemFontOfSize(12);
  base.color = Color::rgb255(51, 51, 51);
  base.linkColor = Color::rgb255(0, 0, 255);
  auto runs = VDHtml::attributedStringWithHtmlAttributes(
                  "Llega <b>hoy</b> a <a href=\"https://example.com\">tu casa</a> <font color=red>!</font>", base)
                  .value();
  ASSERT_EQ(runs.size(), 6u);
  EXPECT_EQ(runs[0].font, base.font);
  EXPECT_EQ(runs[0].color, base.color);
  EXPECT_EQ(runs[1].font, vd_boldSystemFontOfSize(12));
  EXPECT_EQ(runs[3].color, base.linkColor);
  EXPECT_EQ(runs[3].link, "https://example.com");
  EXPECT_EQ(runs[5].color, Color::rgb255(255, 0, 0));
  for (const auto& run : runs) EXPECT_EQ(run.font->size, 12);

  // Without a base font, only styled runs carry one: the platform's default font, changed.
  auto plain = VDHtml::attributedStringWithHtmlAttributes("a<b>b</b>").value();
  ASSERT_EQ(plain.size(), 2u);
  EXPECT_FALSE(plain[0].font.has_value());
  EXPECT_EQ(plain[1].font, Font::system(17, FontWeight::Bold));
}

TEST(VDHtml, EmptyTooLargeAndTheErrorSlot) {
  EXPECT_TRUE(VDHtml::attributedStringWithHtmlAttributes("").value().empty());
  EXPECT_TRUE(VDHtml::attributedStringWithHtmlAttributes(" \n ").value().empty());
  EXPECT_TRUE(VDHtml::attributedStringWithHtmlAttributes("<p></p><br>").value().size() <= 1);

  std::string huge(kVDHtmlMaxInputSize + 1, 'a');
  auto result = VDHtml::attributedStringWithHtmlAttributes(huge);
  ASSERT_FALSE(result.ok());
  EXPECT_TRUE(result.error().is(kVDHtmlErrorDomain, kVDHtmlErrorTooLarge));

  platform::Error error;
  EXPECT_FALSE(VDHtml::attributedStringWithHtmlAttributesError(huge, {}, &error).has_value());
  EXPECT_TRUE(error.is(kVDHtmlErrorDomain, kVDHtmlErrorTooLarge));
  EXPECT_FALSE(VDHtml::attributedStringWithHtmlAttributesError(huge, {}, nullptr).has_value());
  auto ok = VDHtml::attributedStringWithHtmlAttributesError("<b>x</b>", {}, &error);
  ASSERT_TRUE(ok.has_value());
  EXPECT_EQ(platform::plainText(*ok), "x");
}

// Doubles the size of every "big" element and records the tags it was asked about.
struct Growing : VDHtmlAttributeProvider {
  std::vector<std::string> tags;
  void processAttributesForTagAttributes(const std::string& tag, VDHtmlTagAttributes& attributes) override {
    tags.push_back(tag);
    if (tag == "big" && attributes.font) {
      attributes.font = attributes.font->withSize(attributes.font->size * 2);
      attributes.baselineOffset += 1;
    }
  }
};

TEST(Html, APerTagProviderChangesTheTextOfItsElementsAndNestedOnesStartFromIt) {
  Growing provider;
  auto runs = VDHtml::attributedStringWithHtmlAttributesProviderAttributes(
      "a<BIG>b<b>c</b></BIG>d", &provider, {Font::system(10), Color::black(), std::nullopt});
  ASSERT_TRUE(runs.ok());
  ASSERT_EQ(runs->size(), 4u);
  EXPECT_EQ((*runs)[1].text, "b");
  EXPECT_EQ((*runs)[1].font->size, 20);
  EXPECT_EQ((*runs)[1].baselineOffset, 1);
  EXPECT_EQ((*runs)[2].text, "c");
  EXPECT_EQ((*runs)[2].font->size, 20);
  EXPECT_EQ((*runs)[2].font->weight, FontWeight::Bold);
  EXPECT_EQ((*runs)[3].font->size, 10);
  EXPECT_EQ((*runs)[3].baselineOffset, 0);
  EXPECT_EQ(provider.tags, (std::vector<std::string>{"html", "body", "p", "big", "b"}));
}

}  // namespace
