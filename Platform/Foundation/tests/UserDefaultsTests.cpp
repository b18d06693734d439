#include <gtest/gtest.h>

#include <atomic>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "Foundation/Defaults/PropertyList.h"
#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Files/Files.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Testing/Fixture.h"

using platform::Date;
using platform::PropertyValue;
using platform::Ref;
using platform::UserDefaults;
namespace files = platform::files;

namespace platform {
// Readable failures: JSON, with dates as seconds since 1970 and data as its size.
void PrintTo(const PropertyValue& value, std::ostream* os) {
  switch (value.type()) {
    case PropertyValue::Type::Date:
      *os << "date(" << std::fixed << timeIntervalSince1970(*value.get<Date>()) << ")";
      return;
    case PropertyValue::Type::Data:
      *os << "data(" << value.get<PropertyValue::Data>()->bytes.size() << " bytes)";
      return;
    case PropertyValue::Type::Array: {
      *os << "[";
      for (const auto& item : *value.get<PropertyValue::Array>()) PrintTo(item, os), *os << ", ";
      *os << "]";
      return;
    }
    case PropertyValue::Type::Dictionary: {
      *os << "{";
      for (const auto& [key, item] : *value.get<PropertyValue::Dictionary>())
        *os << key << ": ", PrintTo(item, os), *os << ", ";
      *os << "}";
      return;
    }
    default:
      *os << boost::json::serialize(value.toJson());
  }
}
}  // namespace platform

namespace {

// Dates are kept to the microsecond: the tests use whole microseconds.
Date at(double secondsSince1970) { return Date(std::chrono::microseconds(std::llround(secondsSince1970 * 1e6))); }

// What the store's file holds now.
PropertyValue::Dictionary fileContents(const Ref<UserDefaults>& store) {
  auto bytes = files::readFile(store->filePath());
  if (!bytes) return {};
  auto parsed = platform::parsePlist(*bytes);
  if (!parsed || !parsed->get<PropertyValue::Dictionary>()) return {};
  return *parsed->get<PropertyValue::Dictionary>();
}

// Writes what is pending and forgets the stores, as a restart of the app would.
Ref<UserDefaults> restartedStandard() {
  UserDefaults::dropInMemoryStores();
  return UserDefaults::standard();
}

// ---- property lists ----

PropertyValue sampleTree() {
  PropertyValue::Dictionary nested{{"list", PropertyValue::Array{1, "two", 3.5, true}}, {"when", at(1768478400.25)}};
  return PropertyValue::Dictionary{
      {"string", "Zürich ✓"},
      {"empty", ""},
      {"yes", true},
      {"no", false},
      {"int", int64_t{-9223372036854775807LL - 1}},
      {"big", int64_t{9223372036854775807LL}},
      {"real", -0.125},
      {"date", at(1768478400.123456)},
      {"before2001", at(900000000.5)},
      {"justBefore2001", at(978307199.75)},
      {"data", PropertyValue::Data{std::string("\0\xff\x01 bytes", 9)}},
      {"emptyArray", PropertyValue::Array{}},
      {"nested", nested},
  };
}

TEST(PropertyListTest, BinaryFormKeepsEveryType) {
  PropertyValue tree = sampleTree();
  auto bytes = platform::toBinaryPlist(tree);
  ASSERT_TRUE(bytes.starts_with("bplist00"));
  auto parsed = platform::parsePlist(bytes);
  ASSERT_TRUE(parsed) << parsed.error().debugDescription();
  EXPECT_EQ(*parsed, tree);
}

TEST(PropertyListTest, XmlFormReadsBackWithDatesToTheSecond) {
  PropertyValue tree = PropertyValue::Dictionary{{"name", "a < b & c"},
                                                 {"n", -42},
                                                 {"date", at(1768478400)},
                                                 {"data", PropertyValue::Data{"hi"}},
                                                 {"items", PropertyValue::Array{1.5, false}}};
  auto xml = platform::toXmlPlist(tree);
  EXPECT_NE(xml.find("<integer>-42</integer>"), std::string::npos);
  EXPECT_NE(xml.find("<date>2026-01-15T12:00:00Z</date>"), std::string::npos);
  auto parsed = platform::parsePlist(xml);
  ASSERT_TRUE(parsed) << parsed.error().debugDescription();
  EXPECT_EQ(*parsed, tree);
}

TEST(PropertyListTest, NullsAreLeftOutAndDatesClampedToTheRange) {
  PropertyValue tree =
      PropertyValue::Dictionary{{"gone", nullptr}, {"list", PropertyValue::Array{1, nullptr, 2}}, {"far", at(5e9)}};
  auto parsed = platform::parsePlist(platform::toBinaryPlist(tree));
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->find("gone"), nullptr);
  EXPECT_EQ(*parsed->find("list"), (PropertyValue::Array{1, 2}));
  // The latest date the format keeps here: 2001-01-01 + INT32_MAX seconds.
  EXPECT_EQ(*parsed->find("far")->get<Date>(), at(978307200.0 + 2147483647.0));

  auto nullRoot = platform::parsePlist(platform::toBinaryPlist(PropertyValue()));
  ASSERT_TRUE(nullRoot);
  EXPECT_EQ(*nullRoot, PropertyValue(PropertyValue::Dictionary{}));
}

// The 32-byte trailer of a three-object binary list whose offset table (1-byte offsets) starts at byte 20.
const std::string kTrailer("\0\0\0\0\0\0\x01\x01\0\0\0\0\0\0\0\x03\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x14", 32);

TEST(PropertyListTest, StringValuesMayHoldNul) {
  // {"k": "é\0x"} with the value as UTF-16 text.
  auto parsed = platform::parsePlist(
      std::string("bplist00\xd1\x01\x02\x51\x6b\x63\x00\xe9\x00\x00\x00\x78\x08\x0b\x0d", 23) + kTrailer);
  ASSERT_TRUE(parsed) << parsed.error().debugDescription();
  EXPECT_EQ(*parsed->find("k"), PropertyValue(std::string("\xc3\xa9\0x", 4)));
}

TEST(PropertyListTest, MalformedInputIsAnError) {
  std::string deep;
  for (int i = 0; i < 600; ++i) deep += "<array>";
  for (int i = 0; i < 600; ++i) deep += "</array>";
  const std::vector<std::string> inputs = {
      "",
      "not a plist",
      std::string("bplist00\0\0\0\0", 12),
      "<?xml version=\"1.0\"?><plist><dict><key>a</key></plist>",
      "<?xml version=\"1.0\"?><plist version=\"1.0\">" + deep + "</plist>",
      // A dictionary key of UTF-16 text holding U+0000 ("é\0x"); the library would abort on reading it.
      std::string("bplist00\xd1\x01\x02\x63\x00\xe9\x00\x00\x00\x78\x51\x76\x08\x0b\x12", 23) + kTrailer,
      "<?xml version=\"1.0\"?><plist><dict><key>a&#0;b</key><string>v</string></dict></plist>",
  };
  for (const auto& input : inputs) {
    auto parsed = platform::parsePlist(input);
    EXPECT_FALSE(parsed) << input.substr(0, 60);
    if (!parsed) {
      EXPECT_TRUE(parsed.error().is(platform::kCocoaErrorDomain, platform::CocoaError::kPropertyListReadCorrupt));
    }
  }
}

// ---- hostile binary lists, assembled object by object (references and offsets 4 bytes wide) ----

void appendBigEndian(std::string& out, uint64_t value, int size) {
  for (int i = size - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string binaryPlist(const std::vector<std::string>& objects, uint64_t top = 0) {
  std::string out = "bplist00";
  std::vector<uint64_t> offsets;
  for (const auto& object : objects) offsets.push_back(out.size()), out += object;
  const uint64_t table = out.size();
  for (uint64_t offset : offsets) appendBigEndian(out, offset, 4);
  out += std::string(6, '\0') + "\x04\x04";
  appendBigEndian(out, objects.size(), 8);
  appendBigEndian(out, top, 8);
  appendBigEndian(out, table, 8);
  return out;
}

std::string arrayOf(const std::vector<uint64_t>& refs) {
  std::string out(1, static_cast<char>(0xA0 | refs.size()));
  for (uint64_t ref : refs) appendBigEndian(out, ref, 4);
  return out;
}

std::string dateObject(double secondsSince2001) {
  uint64_t bits = 0;
  std::memcpy(&bits, &secondsSince2001, sizeof bits);
  std::string out = "\x33";
  appendBigEndian(out, bits, 8);
  return out;
}

// Object i is an array holding object i + 1 `width` times; the last one is the integer 1.
std::string chainOfArrays(size_t levels, size_t width) {
  std::vector<std::string> objects;
  for (size_t i = 0; i < levels; ++i) objects.push_back(arrayOf(std::vector<uint64_t>(width, i + 1)));
  objects.push_back("\x10\x01");
  return binaryPlist(objects);
}

using namespace std::string_literals;

bool isCorruptPlistError(const platform::Result<PropertyValue>& parsed) {
  return !parsed && parsed.error().is(platform::kCocoaErrorDomain, platform::CocoaError::kPropertyListReadCorrupt);
}

TEST(PropertyListTest, HostileBinaryListsReadAsDamagedInBoundedTimeAndMemory) {
  const double kTwoCenturies = 200.0 * 365.25 * 86400;
  struct Case {
    const char* label;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      // 40 levels of [next, next]: a few hundred bytes that would expand to 2^40 values.
      {"shared children", chainOfArrays(40, 2)},
      {"deeper than the stack", chainOfArrays(100'000, 1)},
      {"array holding itself", binaryPlist({arrayOf({0})})},
      {"reference past the last object", binaryPlist({arrayOf({7})})},
      {"offset past the objects", binaryPlist({"\x10\x01"}).replace(10 + 3, 1, "\x40")},
      {"top object missing", binaryPlist({"\x10\x01"}, 5)},
      {"text past the objects", binaryPlist({"\x5F\x10\x7F"
                                             "abc"})},
      {"key that is not text", binaryPlist({"\xD1\x00\x00\x00\x01\x00\x00\x00\x01"s, "\x10\x01"})},
      {"ASCII text that is not UTF-8", binaryPlist({"\x51\xFF"})},
      {"date far in the future", binaryPlist({dateObject(1e12)})},
      {"date far in the past", binaryPlist({dateObject(-kTwoCenturies - 86400)})},
      {"date that is not a number", binaryPlist({dateObject(std::nan(""))})},
  };
  for (const auto& c : cases) {
    auto parsed = platform::parsePlist(c.bytes);
    EXPECT_TRUE(isCorruptPlistError(parsed)) << c.label;
  }
  // The same shapes within the limits still read.
  auto shallow = platform::parsePlist(chainOfArrays(10, 2));
  ASSERT_TRUE(shallow) << shallow.error().debugDescription();
  auto late = platform::parsePlist(binaryPlist({dateObject(kTwoCenturies - 86400)}));
  ASSERT_TRUE(late) << late.error().debugDescription();
}

TEST(PropertyListTest, DeepXmlIsRefusedBeforeTheLibraryBuildsIt) {
  std::string deep;
  for (int i = 0; i < 200'000; ++i) deep += "<array>";
  for (int i = 0; i < 200'000; ++i) deep += "</array>";
  const std::string head = "<?xml version=\"1.0\"?><plist version=\"1.0\">";
  EXPECT_TRUE(isCorruptPlistError(platform::parsePlist(head + deep + "</plist>")));
  // Closing tags hidden in a comment or an attribute do not make the nesting look shallower.
  std::string hidden = head;
  for (int i = 0; i < 2'000; ++i) hidden += "<array a=\"</array>\"><!-- </array> -->";
  EXPECT_TRUE(isCorruptPlistError(platform::parsePlist(hidden + "</plist>")));

  std::string fine = head + "<!-- <array> --><dict><key>a</key><array><string>x</string><true/></array></dict>";
  auto parsed = platform::parsePlist(fine + "</plist>");
  ASSERT_TRUE(parsed) << parsed.error().debugDescription();
  EXPECT_EQ(*parsed->find("a"), (PropertyValue::Array{"x", true}));
}

TEST(PropertyValueTest, ConvertsToAndFromJson) {
  auto json =
      boost::json::parse(R"({"s":"x","i":-3,"u":18446744073709551615,"d":1.5,"b":true,"n":null,"a":[1,{"k":[]}]})");
  PropertyValue value = PropertyValue::fromJson(json);
  EXPECT_EQ(*value.find("i"), PropertyValue(-3));
  EXPECT_EQ(value.find("u")->type(), PropertyValue::Type::Real);
  EXPECT_TRUE(value.find("n")->isNull());
  EXPECT_EQ(
      value.toJson(),
      boost::json::parse(R"({"s":"x","i":-3,"u":1.8446744073709552E19,"d":1.5,"b":true,"n":null,"a":[1,{"k":[]}]})"));

  PropertyValue special = PropertyValue::Array{at(1768478400.5), PropertyValue::Data{"hello"}};
  EXPECT_EQ(special.toJson(), boost::json::parse(R"(["2026-01-15T12:00:00Z","aGVsbG8="])"));
}

// ---- user defaults ----

TEST(UserDefaultsTest, EveryTypeSurvivesARestart) {
  auto defaults = UserDefaults::standard();
  EXPECT_EQ(defaults, UserDefaults::standard());
  defaults->set("name", "Ana");
  defaults->set("flag", true);
  defaults->set("count", 42);
  defaults->set("price", 9.75);
  defaults->set("seen", at(1768478400.5));
  defaults->setData("blob", std::string("\0\x01\x02", 3));
  defaults->set("tags", boost::json::array{"a", 1, false});
  defaults->set("profile", boost::json::object{{"id", 7}, {"nick", "an"}, {"roles", boost::json::array{"buyer"}}});

  auto after = restartedStandard();
  ASSERT_NE(after, defaults);
  EXPECT_EQ(after->filePath(), files::libraryDirectory() / "Preferences" / "standard.plist");
  EXPECT_EQ(after->stringForKey("name"), "Ana");
  EXPECT_TRUE(after->boolForKey("flag"));
  EXPECT_EQ(after->integerForKey("count"), 42);
  EXPECT_EQ(after->doubleForKey("price"), 9.75);
  EXPECT_EQ(after->dateForKey("seen"), at(1768478400.5));
  EXPECT_EQ(after->dataForKey("blob"), std::string("\0\x01\x02", 3));
  EXPECT_EQ(after->arrayForKey("tags"), (boost::json::array{"a", 1, false}));
  auto profile = after->dictionaryForKey("profile");
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->at("roles"), (boost::json::array{"buyer"}));
  EXPECT_EQ(after->object("count"), PropertyValue(42));

  after->removeObject("name");
  after = restartedStandard();
  EXPECT_EQ(after->object("name"), std::nullopt);
  EXPECT_EQ(after->integerForKey("count"), 42);
}

TEST(UserDefaultsTest, MissingKeysReadAsTheEmptyValueOfEachType) {
  auto defaults = UserDefaults::standard();
  EXPECT_EQ(defaults->object("none"), std::nullopt);
  EXPECT_EQ(defaults->stringForKey("none"), std::nullopt);
  EXPECT_FALSE(defaults->boolForKey("none"));
  EXPECT_EQ(defaults->integerForKey("none"), 0);
  EXPECT_EQ(defaults->doubleForKey("none"), 0);
  EXPECT_EQ(defaults->dateForKey("none"), std::nullopt);
  EXPECT_EQ(defaults->dataForKey("none"), std::nullopt);
  EXPECT_EQ(defaults->arrayForKey("none"), std::nullopt);
  EXPECT_EQ(defaults->dictionaryForKey("none"), std::nullopt);
  EXPECT_FALSE(files::exists(defaults->filePath()));
}

TEST(UserDefaultsTest, TypedGettersCoerceLikeThePlatform) {
  struct Case {
    PropertyValue stored;
    bool asBool;
    int64_t asInteger;
    double asDouble;
    bool isString;
  };
  const std::vector<Case> cases = {
      {true, true, 1, 1, false},
      {false, false, 0, 0, false},
      {0, false, 0, 0, false},
      {-2, true, -2, -2, false},
      {2.9, true, 2, 2.9, false},
      {-2.9, true, -2, -2.9, false},
      {0.0, false, 0, 0, false},
      {1e300, true, INT64_MAX, 1e300, false},
      {"YES", true, 0, 0, true},
      {"yes", true, 0, 0, true},
      {"true", true, 0, 0, true},
      {"1", true, 1, 1, true},
      {" 12 ", true, 12, 12, true},
      {"3.75", true, 3, 3.75, true},
      {"-8abc", true, -8, -8, true},
      {"1e3", true, 1000, 1000, true},
      {"99999999999999999999", true, INT64_MAX, 1e20, true},
      {"NO", false, 0, 0, true},
      {"false", false, 0, 0, true},
      {"0", false, 0, 0, true},
      {"abc", false, 0, 0, true},
      {"", false, 0, 0, true},
      {at(1768478400), false, 0, 0, false},
      {PropertyValue::Data{"1"}, false, 0, 0, false},
      {PropertyValue::Array{1}, false, 0, 0, false},
  };
  auto defaults = UserDefaults::standard();
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto& c = cases[i];
    defaults->set("k", c.stored);
    SCOPED_TRACE("case " + std::to_string(i) + ": " + boost::json::serialize(c.stored.toJson()));
    EXPECT_EQ(defaults->boolForKey("k"), c.asBool);
    EXPECT_EQ(defaults->integerForKey("k"), c.asInteger);
    EXPECT_DOUBLE_EQ(defaults->doubleForKey("k"), c.asDouble);
    EXPECT_EQ(defaults->stringForKey("k").has_value(), c.isString);
    EXPECT_EQ(defaults->dateForKey("k").has_value(), c.stored.type() == PropertyValue::Type::Date);
    EXPECT_EQ(defaults->dataForKey("k").has_value(), c.stored.type() == PropertyValue::Type::Data);
    EXPECT_EQ(defaults->arrayForKey("k").has_value(), c.stored.type() == PropertyValue::Type::Array);
    EXPECT_FALSE(defaults->dictionaryForKey("k").has_value());
  }
}

TEST(UserDefaultsTest, RegistrationDefaultsAnswerButAreNeverWritten) {
  auto defaults = UserDefaults::standard();
  defaults->registerDefaults(boost::json::object{{"volume", 5}, {"theme", "light"}, {"skip", nullptr}});
  defaults->registerDefaults(PropertyValue::Dictionary{{"theme", "dark"}});
  EXPECT_EQ(defaults->integerForKey("volume"), 5);
  EXPECT_EQ(defaults->stringForKey("theme"), "dark");
  EXPECT_EQ(defaults->object("skip"), std::nullopt);

  defaults->set("volume", 8);
  EXPECT_EQ(defaults->integerForKey("volume"), 8);
  auto all = defaults->dictionaryRepresentation();
  EXPECT_EQ(all.at("volume"), PropertyValue(8));
  EXPECT_EQ(all.at("theme"), PropertyValue("dark"));

  defaults->removeObject("volume");
  EXPECT_EQ(defaults->integerForKey("volume"), 5);
  defaults->removeObject("theme");  // no stored value: the registration stays
  EXPECT_EQ(defaults->stringForKey("theme"), "dark");

  defaults->set("other", 1);
  ASSERT_TRUE(defaults->synchronize());
  EXPECT_EQ(fileContents(defaults), (PropertyValue::Dictionary{{"other", 1}}));
  EXPECT_EQ(restartedStandard()->object("theme"), std::nullopt);
}

TEST(UserDefaultsTest, ValuesTheFileCannotGiveBackAreRefusedAndTheRestSurvives) {
  auto defaults = UserDefaults::standard();
  defaults->set("name", "Ana");
  PropertyValue deep = 1;
  for (int i = 0; i < 600; ++i) deep = PropertyValue::Array{deep};
  const std::vector<std::pair<std::string, PropertyValue>> refused = {
      {"bad", "\xFF"},
      {"\xFF", "fine"},
      {std::string("a\0b", 3), "fine"},
      {"nested", PropertyValue::Dictionary{{"inner", PropertyValue::Array{"ok", "\xC3"}}}},
      {"deep", deep},
  };
  for (const auto& [key, value] : refused) {
    platform::log::clear();
    defaults->set(key, value);
    EXPECT_EQ(defaults->object(key), std::nullopt);
    EXPECT_TRUE(platform::log::containsText("not storing a value")) << key;
  }
  ASSERT_TRUE(defaults->synchronize());
  auto after = restartedStandard();
  EXPECT_EQ(after->dictionaryRepresentation(), (PropertyValue::Dictionary{{"name", "Ana"}}));
}

TEST(UserDefaultsTest, OpeningAStoreRemovesTemporaryFilesOfInterruptedWrites) {
  auto path = UserDefaults::standard()->filePath();
  UserDefaults::dropInMemoryStores();
  std::filesystem::create_directories(path.parent_path());
  auto stale = path.parent_path() / (path.filename().string() + ".tmp-999999999-0");
  auto otherStore = path.parent_path() / "other.plist.tmp-999999999-0";
  for (const auto& file : {stale, otherStore}) ASSERT_TRUE(files::writeAtomically(file, std::string(256 << 10, 'x')));

  UserDefaults::standard()->set("k", 1);
  EXPECT_FALSE(files::exists(stale));
  EXPECT_TRUE(files::exists(otherStore));
  ASSERT_TRUE(UserDefaults::standard()->synchronize());
  EXPECT_EQ(restartedStandard()->integerForKey("k"), 1);
}

TEST(UserDefaultsTest, DamagedFileReadsAsEmptyAndIsReplacedOnTheNextWrite) {
  struct Case {
    const char* label;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"garbage", "\x01\x02 not a property list"},
      {"truncated", platform::toBinaryPlist(PropertyValue::Dictionary{{"a", 1}, {"b", "x"}}).substr(0, 20)},
      {"array root", platform::toBinaryPlist(PropertyValue::Array{1, 2})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    UserDefaults::dropInMemoryStores();
    platform::log::clear();
    auto path = UserDefaults::standard()->filePath();
    ASSERT_TRUE(files::writeAtomically(path, c.bytes));

    auto defaults = UserDefaults::standard();
    EXPECT_TRUE(defaults->dictionaryRepresentation().empty());
    EXPECT_TRUE(platform::log::containsText("damaged defaults file"));

    defaults->set("fresh", "value");
    ASSERT_TRUE(defaults->synchronize());
    EXPECT_EQ(fileContents(defaults), (PropertyValue::Dictionary{{"fresh", "value"}}));
  }
}

TEST(UserDefaultsTest, SuiteNamesStayInsideThePreferencesFolder) {
  struct Case {
    std::string name;
    std::optional<std::string> fileName;
  };
  const std::vector<Case> cases = {
      {"group.app.shared", "group.app.shared.plist"},
      {"my-suite_2", "my-suite_2.plist"},
      {"../../etc/passwd", "..%2F..%2Fetc%2Fpasswd.plist"},
      {"a\\b", "a%5Cb.plist"},
      {"100%", "100%25.plist"},
      {"é", "%C3%A9.plist"},
      {std::string("nul\0x", 5), "nul%00x.plist"},
      {"...", "....plist"},
      {"", std::nullopt},
      {".", std::nullopt},
      {"..", std::nullopt},
      {std::string(100, '/'), std::nullopt},  // too long once encoded
  };
  auto preferences = files::libraryDirectory() / "Preferences";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UserDefaults::fileNameForSuite(c.name), c.fileName);
    auto suite = UserDefaults::suite(c.name);
    if (!c.fileName) {
      EXPECT_EQ(suite, nullptr);
      continue;
    }
    ASSERT_NE(suite, nullptr);
    EXPECT_EQ(suite->filePath(), preferences / *c.fileName);
    suite->set("k", c.name);
    ASSERT_TRUE(suite->synchronize());
    EXPECT_TRUE(files::exists(preferences / *c.fileName));
  }
  // Only the Preferences folder gained files.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(platform::testing::testDataDirectory()))
    if (entry.is_regular_file()) {
      EXPECT_EQ(entry.path().parent_path(), preferences) << entry.path();
    }
}

TEST(UserDefaultsTest, SuitesAreSeparateStoresSharedByName) {
  auto a = UserDefaults::suite("shop.a");
  auto b = UserDefaults::suite("shop.b");
  EXPECT_EQ(a, UserDefaults::suite("shop.a"));
  EXPECT_NE(a, b);
  EXPECT_EQ(UserDefaults::suite("standard"), UserDefaults::standard());

  a->set("k", "in a");
  EXPECT_EQ(b->object("k"), std::nullopt);
  EXPECT_EQ(UserDefaults::standard()->object("k"), std::nullopt);
  UserDefaults::dropInMemoryStores();
  EXPECT_EQ(UserDefaults::suite("shop.a")->stringForKey("k"), "in a");
}

TEST(UserDefaultsTest, NullsRemoveKeysAndAreLeftOutOfCollections) {
  auto defaults = UserDefaults::standard();
  defaults->set("k", "v");
  defaults->set("k", nullptr);
  EXPECT_EQ(defaults->object("k"), std::nullopt);
  defaults->set("k", 1);
  defaults->set("k", PropertyValue());
  EXPECT_EQ(defaults->object("k"), std::nullopt);

  defaults->set("list", boost::json::parse(R"([1,null,{"a":null,"b":2}])"));
  EXPECT_EQ(defaults->arrayForKey("list"), boost::json::parse(R"([1,{"b":2}])").as_array());
  EXPECT_EQ(restartedStandard()->arrayForKey("list"), boost::json::parse(R"([1,{"b":2}])").as_array());
}

TEST(UserDefaultsTest, PostsAChangeOnTheCallingThreadOnlyWhenSomethingChanged) {
  auto defaults = UserDefaults::standard();
  auto observer = std::make_shared<platform::Object>();
  std::vector<std::thread::id> threads;
  std::vector<std::string> valuesSeen;
  auto center = platform::NotificationCenter::defaultCenter();
  center->addObserver(observer, platform::kUserDefaultsDidChangeNotification, [&](const platform::Notification& n) {
    EXPECT_EQ(n.object, defaults);
    threads.push_back(std::this_thread::get_id());
    // The new value is readable from the callback, without deadlock.
    valuesSeen.push_back(defaults->stringForKey("k").value_or("-"));
  });

  defaults->set("k", "a");
  defaults->set("k", "a");  // unchanged
  defaults->removeObject("missing");
  defaults->registerDefaults(PropertyValue::Dictionary{{"r", 1}});
  std::thread([&] { defaults->set("k", "b"); }).join();
  std::thread::id worker;
  std::thread([&] {
    worker = std::this_thread::get_id();
    defaults->removeObject("k");
  }).join();

  EXPECT_EQ(valuesSeen, (std::vector<std::string>{"a", "b", "-"}));
  ASSERT_EQ(threads.size(), 3u);
  EXPECT_EQ(threads[0], std::this_thread::get_id());
  EXPECT_EQ(threads[2], worker);
}

TEST(UserDefaultsTest, ConcurrentSetsFromManyThreadsAllLand) {
  auto defaults = UserDefaults::standard();
  auto observer = std::make_shared<platform::Object>();
  std::atomic<int> notifications{0};
  platform::NotificationCenter::defaultCenter()->addObserver(observer, platform::kUserDefaultsDidChangeNotification,
                                                             [&](const platform::Notification&) { ++notifications; });

  constexpr int kThreads = 6, kKeys = 150;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kKeys; ++i) {
        defaults->set("t" + std::to_string(t) + "." + std::to_string(i), i);
        defaults->integerForKey("t0.0");
        defaults->set("shared", t);
      }
    });
  for (auto& th : threads) th.join();

  EXPECT_GE(notifications.load(), kThreads * kKeys);
  auto after = restartedStandard();
  auto all = after->dictionaryRepresentation();
  EXPECT_EQ(all.size(), size_t(kThreads * kKeys + 1));
  for (int t = 0; t < kThreads; ++t)
    for (int i = 0; i < kKeys; i += 37)
      EXPECT_EQ(after->integerForKey("t" + std::to_string(t) + "." + std::to_string(i)), i);
  EXPECT_EQ(all.at("shared"), defaults->object("shared"));
}

TEST(UserDefaultsTest, AFailedWriteIsRetriedBySynchronize) {
  auto defaults = UserDefaults::standard();
  // A folder where the file should go makes the write fail.
  std::filesystem::create_directories(defaults->filePath());
  defaults->set("k", "v");
  EXPECT_FALSE(defaults->synchronize());
  EXPECT_TRUE(platform::log::containsText("cannot write"));

  std::filesystem::remove(defaults->filePath());
  EXPECT_TRUE(defaults->synchronize());
  EXPECT_EQ(fileContents(defaults), (PropertyValue::Dictionary{{"k", "v"}}));
}

TEST(UserDefaultsTest, StoresStartEmptyInEveryTest) {
  // The fixture drops the stores and gives each test its own data folder, so nothing leaks between tests.
  UserDefaults::standard()->set("leak", 1);
  platform::testing::tearDownTestEnvironment();
  platform::testing::setUpTestEnvironment();
  EXPECT_EQ(UserDefaults::standard()->object("leak"), std::nullopt);
  EXPECT_TRUE(UserDefaults::standard()->dictionaryRepresentation().empty());
}

}  // namespace
