#include <gtest/gtest.h>

#include "Foundation/Errors/Log.h"
#include "VDCheckout/Common/Model/RichText/VDCheckoutCommonRichText.h"
#include "VDNetworking/Session/VDRestClientManager.h"

namespace json = platform::json;
using Builder = VDCheckoutCommonRichTextBuilder;

namespace {

platform::Ref<VDCheckoutCommonRichTextProtocol> element(const char* text) {
  auto object = json::parse(text).value().as_object();
  return Builder::shared().richTextWithTypeAndDictionary(json::asString(object.at("type")), object);
}

std::string urlOf(const platform::Ref<VDCheckoutCommonRichTextProtocol>& e) {
  return std::dynamic_pointer_cast<VDCheckoutCommonRichTextURL>(e)->urlString();
}

void signIn(const std::string& token) {
  VDSession::Values values;
  values.accessToken = token;
  values.userId = "42";
  VDRestClientManager::sharedInstance()->setSession(std::make_shared<VDSession>(values));
}

TEST(CheckoutRichText, TheTableHasFourKindsAndLinksShareOneClass) {
  auto table = Builder::shared().richTextClassesDict();
  EXPECT_EQ(table.size(), 4u);
  EXPECT_EQ(table.at("link"), table.at("link_authenticated"));

  auto text = element(R"({"type": "text", "value": "Plain"})");
  EXPECT_EQ(text->richTextString(), "Plain");
  EXPECT_FALSE(text->hasActions());
  auto link = element(R"({"type": "link", "value": {"text": "Terms", "url": "https://vendaro.com/t"}})");
  EXPECT_EQ(link->richTextString(), "Terms");
  EXPECT_TRUE(link->hasActions());
  EXPECT_EQ(urlOf(link), "https://vendaro.com/t");
  EXPECT_FALSE(element(R"({"type": "text_with_keys", "value": "x"})")->hasActions());
  EXPECT_EQ(element(R"({"type": "unknown", "value": "x"})"), nullptr);
  EXPECT_FALSE(element(R"({"type": "link"})")->richTextString());  // no value object
  EXPECT_EQ(urlOf(element(R"({"type": "link"})")), "");
}

TEST(CheckoutRichText, TemplatesFillKeysInOrderOrGiveNothing) {
  auto texts = json::parse(R"([
      {"type": "text_with_keys", "value": "${a} and ${a} then ${b}", "keys": ["a", "b"]},
      {"type": "text_with_keys", "value": "${first}", "keys": ["first", "second"]},
      {"type": "text_with_keys", "value": "${x} ${Y}", "keys": ["y"]},
      {"type": "nope"}, 7,
      {"type": "text_with_keys", "value": "raw ${z}"}])")
                   .value()
                   .as_array();
  auto elements = Builder::shared().richTextsUsing(
      texts, {{"a", "A"}, {"b", "B"}, {"first", "${second}"}, {"second", "2"}, {"y", "why"}});
  ASSERT_EQ(elements.size(), 4u);  // the unknown type and the non-object are left out
  EXPECT_EQ(elements[0]->richTextString(), "A and A then B");
  EXPECT_EQ(elements[1]->richTextString(), "2");          // a replacement holding a later placeholder is filled too
  EXPECT_EQ(elements[2]->richTextString(), "${x} ${Y}");  // keys match case-sensitively
  EXPECT_EQ(elements[3]->richTextString(), "raw ${z}");   // no keys: the template as it is

  auto missing = Builder::shared().richTextsUsing(texts, {{"a", "A"}});
  EXPECT_FALSE(missing[0]->richTextString());
  // Built alone (no dictionary): nothing with keys, the raw template without.
  EXPECT_FALSE(element(R"({"type": "text_with_keys", "value": "${k}", "keys": ["k"]})")->richTextString());
  auto copy = elements[0]->copy();
  EXPECT_FALSE(copy->richTextString());  // the replacement dictionary is not copied
}

TEST(CheckoutRichText, TheAccessTokenGoesOnlyToAuthorisedHttpsUrls) {
  const char* json = R"({"type": "link_authenticated",
      "value": {"text": "Pay", "url": "https://www.vendaro.com.ar/pay?t=${ACCESS_token}&u=${access_token}"}})";
  auto link = element(json);
  EXPECT_EQ(urlOf(link), "https://www.vendaro.com.ar/pay?t=${ACCESS_token}&u=${access_token}");  // signed out

  signIn("");
  EXPECT_EQ(urlOf(link), "https://www.vendaro.com.ar/pay?t=${ACCESS_token}&u=${access_token}");  // empty token

  signIn("tok123");
  EXPECT_EQ(urlOf(link), "https://www.vendaro.com.ar/pay?t=tok123&u=tok123");
  EXPECT_EQ(urlOf(link->copy()), "https://www.vendaro.com.ar/pay?t=tok123&u=tok123");  // the copy keeps its type

  for (const char* url : {"http://www.vendaro.com.ar/pay?t=${access_token}", "https://evil.example/?t=${access_token}",
                          "https://notvendaro.com/?t=${access_token}"}) {
    auto other = element(
        (std::string(R"({"type": "link_authenticated", "value": {"text": "x", "url": ")") + url + R"("}})").c_str());
    EXPECT_EQ(urlOf(other), url);
  }
  auto plain = element(R"({"type": "link", "value": {"text": "x", "url": "https://vendaro.com/?t=${access_token}"}})");
  EXPECT_EQ(urlOf(plain), "https://vendaro.com/?t=${access_token}");
  EXPECT_FALSE(platform::log::containsText("tok123"));
}

}  // namespace
