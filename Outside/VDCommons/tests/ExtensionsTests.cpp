#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Testing/Fixture.h"
#include "UI/Application/DeviceSettings.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Text/TextMeasurement.h"
#include "UI/Views/Window.h"
#include "VDCommons/Extensions/VDApplicationExtensions.h"
#include "VDCommons/Extensions/VDDecimalExtensions.h"
#include "VDCommons/Extensions/VDBundleExtensions.h"
#include "VDCommons/Extensions/VDCollectionExtensions.h"
#include "VDCommons/Extensions/VDDeviceExtensions.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDCommons/Extensions/VDJSONExtensions.h"
#include "VDCommons/Extensions/VDLayoutExtensions.h"
#include "VDCommons/Extensions/VDStringExtensions.h"

namespace json = platform::json;

namespace {

const json::Object kRecord = {{"id", "VDA1"},          {"price", 10.5},    {"quantity", 3},
                              {"big", 1e300},          {"title", nullptr}, {"tags", {"a", "b"}},
                              {"seller", {{"id", 9}}}, {"free", true},     {"numeric_text", "12"},
                              {"yes_text", "YES"},     {"zero", 0}};

}  // namespace

TEST(VDDictionaryExtensions, ObjectForKeyTreatsMissingAndNullAlike) {
  EXPECT_EQ(*vd_objectForKey(kRecord, "id"), json::Value("VDA1"));
  EXPECT_EQ(vd_objectForKey(kRecord, "title"), nullptr);
  EXPECT_EQ(vd_objectForKey(kRecord, "missing"), nullptr);
  // Whatever the receiver: a value that is not an object, or nothing at all, has no keys.
  json::Value notAnObject = {1, 2};
  EXPECT_EQ(vd_objectForKey(notAnObject, "id"), nullptr);
  EXPECT_EQ(vd_objectForKey(nullptr, "id"), nullptr);
  // Reads chain without checks.
  EXPECT_EQ(vd_integerForKey(vd_dictionaryForKey(kRecord, "seller"), "id"), 9);
  EXPECT_EQ(vd_integerForKey(vd_dictionaryForKey(kRecord, "buyer"), "id"), std::nullopt);
}

TEST(VDDictionaryExtensions, TypedReadersAnswerOnlyForTheirKind) {
  struct Case {
    const char* key;
    bool string, number, integer, array, dictionary;
  } cases[] = {
      {"id", true, false, false, false, false},           {"price", false, true, false, false, false},
      {"quantity", false, true, true, false, false},      {"big", false, true, false, false, false},
      {"title", false, false, false, false, false},       {"tags", false, false, false, true, false},
      {"seller", false, false, false, false, true},       {"free", false, false, false, false, false},
      {"numeric_text", true, false, false, false, false}, {"missing", false, false, false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vd_stringForKey(kRecord, c.key).has_value(), c.string) << c.key;
    EXPECT_EQ(vd_numberForKey(kRecord, c.key).has_value(), c.number) << c.key;
    EXPECT_EQ(vd_integerForKey(kRecord, c.key).has_value(), c.integer) << c.key;
    EXPECT_EQ(vd_arrayForKey(kRecord, c.key) != nullptr, c.array) << c.key;
    EXPECT_EQ(vd_dictionaryForKey(kRecord, c.key) != nullptr, c.dictionary) << c.key;
  }
  EXPECT_EQ(vd_numberForKey(kRecord, "price"), 10.5);
  EXPECT_EQ(vd_stringForKey(kRecord, "numeric_text"), std::optional<std::string>("12"));
  json::Value record(kRecord);
  EXPECT_EQ(vd_asDictionary(record), &record.as_object());
  EXPECT_EQ(vd_asDictionary(json::Value("text")), nullptr);
}

TEST(VDDictionaryExtensions, BoolReaderTakesBooleansNumbersAndWords) {
  json::Object flags = {{"t", true},      {"f", false},     {"one", 1},       {"zero", 0},
                        {"yes", "YES"},   {"true", "true"}, {"no", "no"},     {"digit", "7"},
                        {"nul", nullptr}, {"list", {1}},    {"word", "maybe"}};
  struct Case {
    const char* key;
    bool withFalse, withTrue;  // answers with the default false and with the default true
  } cases[] = {
      {"t", true, true},    {"f", false, false},   {"one", true, true},   {"zero", false, false},
      {"yes", true, true},  {"true", true, true},  {"no", false, false},  {"digit", true, true},
      {"nul", false, true}, {"list", false, true}, {"word", false, true}, {"missing", false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vd_boolForKey(flags, c.key), c.withFalse) << c.key;
    EXPECT_EQ(vd_boolForKeyDefaultValue(flags, c.key, true), c.withTrue) << c.key;
  }
}

TEST(VDDictionaryExtensions, SetObjectIgnoresMissingValuesAndKeys) {
  json::Object params = {{"offset", 20}};
  vd_setObjectForKey(params, json::Value(nullptr), std::string("offset"));
  vd_setObjectForKey(params, static_cast<const json::Value*>(nullptr), std::string("offset"));
  vd_setObjectForKey(params, std::optional<int>(), std::string("limit"));
  vd_setObjectForKey(params, json::Value(5), std::nullopt);
  EXPECT_EQ(params, (json::Object{{"offset", 20}}));

  vd_setObjectForKey(params, 50, "limit");
  vd_setObjectForKey(params, std::optional<std::string>("VDA"), "site");
  vd_setObjectForKey(params, vd_objectForKey(kRecord, "tags"), "tags");
  vd_setObjectForKey(params, "", "");  // an empty key is a key, an empty string a value
  EXPECT_EQ(params, (json::Object{{"offset", 20}, {"limit", 50}, {"site", "VDA"}, {"tags", {"a", "b"}}, {"", ""}}));
}

TEST(VDDictionaryExtensions, RemovesNullValuesAtEveryDepth) {
  json::Object answer = {{"a", nullptr},
                         {"features", {{"x", true}, {"y", nullptr}, {"deep", {{"z", nullptr}}}}},
                         {"list", {1, nullptr, {{"k", nullptr}, {"v", 2}}}},
                         {"empty", json::Object{}}};
  json::Value expected = {
      {"features", {{"x", true}, {"deep", json::Object{}}}}, {"list", {1, {{"v", 2}}}}, {"empty", json::Object{}}};
  EXPECT_EQ(json::Value(vd_dictionaryByRemovingNullValues(answer)), expected);
}

TEST(VDCollectionExtensions, MapLeavesOutWhatTheBuilderGivesNothingFor) {
  json::Array segments = {{{"type", "bar"}}, {{"type", "unknown"}}, "not an object", {{"type", "node_dot"}}};
  json::Array types = vd_map(segments, [](const json::Value& v) -> json::Value {
    auto type = vd_stringForKey(v, "type");
    return type && *type != "unknown" ? json::Value(*type) : json::Value(nullptr);
  });
  EXPECT_EQ(types, (json::Array{"bar", "node_dot"}));

  std::vector<std::string> labels = vd_map(segments, [](const json::Value& v) { return vd_stringForKey(v, "type"); });
  EXPECT_EQ(labels, (std::vector<std::string>{"bar", "unknown", "node_dot"}));

  std::vector<int> numbers = {1, 2, 3, 4};
  auto objects = vd_map(numbers, [](int n) { return n % 2 ? std::make_shared<int>(n * 10) : nullptr; });
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(*objects[0], 10);
  EXPECT_EQ(*objects[1], 30);
  EXPECT_TRUE(vd_map(std::vector<int>{}, [](int n) { return n; }).empty());
}

TEST(VDCollectionExtensions, FilterFindAndIndexOf) {
  json::Array items = {{{"id", 1}, {"free", true}}, {{"id", 2}}, 7, {{"id", 3}, {"free", true}}};
  auto isFree = [](const json::Value& v) { return vd_boolForKey(v, "free"); };
  EXPECT_EQ(vd_filter(items, isFree), (json::Array{items[0], items[3]}));
  EXPECT_EQ(vd_find(items, isFree), &items[0]);
  EXPECT_EQ(vd_indexOf(items, [](const json::Value& v) { return v.is_int64(); }), std::optional<size_t>(2));
  EXPECT_EQ(vd_find(items, [](const json::Value&) { return false; }), nullptr);
  EXPECT_EQ(vd_indexOf(items, [](const json::Value&) { return false; }), std::nullopt);

  std::vector<std::string> sites = {"VDA", "VDB", "VDC"};
  EXPECT_EQ(vd_filter(sites, [](const std::string& s) { return s[2] != 'C'; }),
            (std::vector<std::string>{"VDA", "VDB"}));
  EXPECT_EQ(*vd_find(sites, [](const std::string& s) { return s == "VDC"; }), "VDC");

  json::Object dictionary = {{"a", 1}, {"b", nullptr}, {"c", 3}};
  EXPECT_EQ(
      vd_filter(dictionary, [](std::string_view key, const json::Value& v) { return key != "a" && !v.is_null(); }),
      (json::Object{{"c", 3}}));
}

TEST(VDJSONExtensions, ReadsAnyJsonValueOrNothing) {
  EXPECT_EQ(vd_JSONValue("42"), std::optional<json::Value>(42));
  EXPECT_EQ(vd_JSONValue("\"a\""), std::optional<json::Value>("a"));
  EXPECT_EQ(vd_JSONValue(" {\"a\": [1, true]} "), std::optional<json::Value>(json::Value({{"a", {1, true}}})));
  auto null = vd_JSONValue("null");
  ASSERT_TRUE(null.has_value());
  EXPECT_TRUE(null->is_null());
  for (const char* bad : {"", "nul", "{", "1 2", "{'a': 1}", "[1,]", "\xff"}) {
    EXPECT_EQ(vd_JSONValue(bad), std::nullopt) << bad;
  }
}

TEST(VDBundleExtensions, LooksUpTextInTheSelectedLanguage) {
  auto bundle = platform::Bundle::atPath(platform::testing::fixturePath("Strings"));
  ASSERT_NE(bundle, nullptr);
  // Without a selection: the phone's languages (English by default).
  EXPECT_EQ(vd_localizedStringFromTableInBundle("TITLE", "Errors", bundle), "Error");

  vd_setLanguage("es_AR");
  EXPECT_EQ(vd_language(), "es-AR");
  EXPECT_EQ(vd_localizedStringFromTableInBundle("TITLE", "Errors", bundle), "Error (es-AR)");
  EXPECT_EQ(vd_localizedStringFromTableInBundle("RETRY", "Errors", bundle), "Reintentar");  // falls back to es
  EXPECT_EQ(vd_localizedStringFromTableInBundle("HELLO", "", bundle), "Hola");              // default table
  EXPECT_EQ(vd_localizedStringFromTableInBundle("MISSING", "Errors", bundle), "MISSING");
  EXPECT_EQ(vd_localizedStringFromTableInBundle("TITLE", "NoSuchTable", bundle), "TITLE");
  EXPECT_EQ(vd_localizedStringFromTableInBundle("TITLE", "Errors", nullptr), "TITLE");

  vd_setLanguage("pt-BR");  // no Portuguese: English
  EXPECT_EQ(vd_localizedStringFromTableInBundle("TITLE", "Errors", bundle), "Error");
  vd_setLanguage("");
  EXPECT_EQ(vd_language(), "");
}

TEST(VDStringExtensions, MeasuresWithinTheWidthWithoutClampingTheHeight) {
  auto font = platform::Font::system(10);
  std::string text = "aaaa aaaa aaaa";  // each word 20 points wide at size 10
  EXPECT_EQ(vd_boundingRectSizeWithSizeAndFont(text, {1000, 1000}, font), platform::measureText(text, font));
  auto narrow = vd_boundingRectSizeWithSizeAndFont(text, {25, 5}, font);
  EXPECT_LE(narrow.width, 25);
  EXPECT_EQ(narrow.height, 3 * platform::lineHeight(font));  // three lines, more than the 5 points given
  EXPECT_EQ(vd_boundingRectSizeWithSizeAndFont(text, {0, 0}, font), platform::measureText(text, font));
  EXPECT_EQ(vd_boundingRectSizeWithSizeAndFont("", {100, 100}, font), platform::Size{});
}

TEST(VDLayoutExtensions, CollapsesAndRestoresConstraints) {
  auto container = std::make_shared<platform::View>();
  auto view = std::make_shared<platform::View>();
  container->addSubview(view);
  auto top = platform::LayoutConstraint::makeConstant(view, platform::LayoutAttribute::Height, 12);
  auto other = platform::LayoutConstraint::makeConstant(view, platform::LayoutAttribute::Width, 30);
  container->layoutIfNeeded();
  ASSERT_FALSE(view->needsLayout());

  vd_collapseConstraintsCollapse(view, {top, nullptr}, true);
  EXPECT_TRUE(top->isCollapsed());
  EXPECT_EQ(top->effectiveConstant(), 0);
  EXPECT_EQ(top->constant(), 12);
  EXPECT_FALSE(other->isCollapsed());
  EXPECT_TRUE(view->needsLayout());
  EXPECT_TRUE(container->needsLayout());

  vd_collapseConstraintsCollapse({top, other}, false);
  EXPECT_EQ(top->effectiveConstant(), 12);
  EXPECT_EQ(other->effectiveConstant(), 30);
}

TEST(VDDeviceExtensions, PlatformStringNamesTheHardwareModel) {
  EXPECT_EQ(platformString(), "x86_64");
  platform::DeviceSettings::shared()->platformString = "Phone14,2";
  EXPECT_EQ(platformString(), "Phone14,2");
  EXPECT_EQ(platformString(*platform::Device::current()), "Phone14,2");
}

TEST(VDApplicationExtensions, TopViewControllerFollowsTheKeyWindow) {
  auto application = platform::Application::shared();
  EXPECT_EQ(vd_topViewController(*application), nullptr);
  auto root = std::make_shared<platform::ViewController>();
  auto pushed = std::make_shared<platform::ViewController>();
  auto navigation = platform::NavigationController::withRoot(root);
  auto window = std::make_shared<platform::Window>();
  window->setRootViewController(navigation);
  window->makeKeyAndVisible();
  navigation->pushViewController(pushed, false);
  EXPECT_EQ(vd_topViewController(*application), pushed);
}

TEST(VDDecimalExtensions, NumbersAreExactAndOtherKindsAreNothing) {
  auto dictionary = platform::json::parse(R"({"a": 10, "b": 0.1, "c": "12", "d": null, "e": true})").value();
  EXPECT_EQ(vd_decimalForKey(dictionary, "a")->toString(), "10");
  EXPECT_EQ(vd_decimalForKey(dictionary, "b")->toString(), "0.1");
  for (const char* key : {"c", "d", "e", "missing"}) EXPECT_FALSE(vd_decimalForKey(dictionary, key)) << key;
}
