#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Bundles/Languages.h"
#include "Foundation/Bundles/StringsFile.h"
#include "Foundation/Defaults/PropertyList.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Files/Files.h"
#include "Foundation/Testing/Reset.h"
#include "Testing/Fixture.h"

using platform::Bundle;
using platform::PropertyValue;
using platform::StringsTable;
using platform::testing::fixturePath;
namespace fs = std::filesystem;

namespace {

// Sets an environment variable for one test and restores it after.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

bool warned() {
  for (const auto& line : platform::log::recentLines())
    if (line.level == platform::LogLevel::Warning && line.category == "Bundle") return true;
  return false;
}

StringsTable parse(std::string_view bytes) {
  auto table = platform::parseStringsFile(bytes, "test.strings");
  EXPECT_TRUE(table.ok()) << table.error().debugDescription();
  return table.ok() ? table.value() : StringsTable{};
}

std::string utf16(std::u16string_view text, bool bigEndian, bool bom) {
  std::string out;
  auto put = [&](char16_t unit) {
    char hi = static_cast<char>(unit >> 8), lo = static_cast<char>(unit & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  };
  if (bom) put(0xFEFF);
  for (char16_t unit : text) put(unit);
  return out;
}

// ---- .strings tables ----

struct StringsCase {
  const char* name;
  std::string input;
  StringsTable expected;
  bool warns;
};

TEST(StringsFile, ParsesTextForm) {
  const StringsCase cases[] = {
      {"plain entries", "\"a\" = \"b\";\n\"c\"=\"d\";", {{"a", "b"}, {"c", "d"}}, false},
      {"comments anywhere",
       "/* header\n spanning lines */\n\"a\" /* in between */ = // to the end\n \"b\"; // after\n",
       {{"a", "b"}},
       false},
      {"escapes", R"("k" = "q\"uote \\ back\nnl\ttab\rcr\'";)", {{"k", "q\"uote \\ back\nnl\ttab\rcr'"}}, false},
      {"unicode escapes", R"("k" = "\U00e9\u00F1 \UD83D\UDE00 \U41";)", {{"k", "éñ 😀 A"}}, false},
      {"unpaired surrogate", R"("k" = "x\UD83Dy";)", {{"k", "x\xEF\xBF\xBDy"}}, false},
      {"octal escape", R"("k" = "\101\102";)", {{"k", "AB"}}, false},
      {"key alone maps to itself", "\"Cancel\";", {{"Cancel", "Cancel"}}, false},
      {"unquoted words", "title = Vendaro_2.0;", {{"title", "Vendaro_2.0"}}, false},
      {"value over two lines", "\"a\" = \"one\ntwo\";", {{"a", "one\ntwo"}}, false},
      {"later key wins", "\"a\" = \"1\";\n\"a\" = \"2\";", {{"a", "2"}}, false},
      {"UTF-8 mark", "\xEF\xBB\xBF\"a\" = \"ñ\";", {{"a", "ñ"}}, false},
      {"dictionary braces", "{\n  \"a\" = \"b\";\n}\n", {{"a", "b"}}, false},
      {"empty", "", {}, false},
      {"invalid UTF-8 replaced", "\"a\" = \"x\xFFy\";", {{"a", "x\xEF\xBF\xBDy"}}, false},
      {"value missing", "\"a\" = \"1\";\n\"b\" = ;\n\"c\" = \"3\";", {{"a", "1"}, {"c", "3"}}, true},
      {"semicolon missing", "\"a\" = \"1\"\n\"c\" = \"3\";", {{"c", "3"}}, true},
      {"equals missing", "\"a\" \"1\";\n\"c\" = \"3\";", {{"c", "3"}}, true},
      {"stray text", "#!junk\n\"c\" = \"3\";", {{"c", "3"}}, true},
      {"unterminated string", "\"a\" = \"1\";\n\"b\" = \"oops", {{"a", "1"}}, true},
      {"unterminated comment", "\"a\" = \"1\"; /* never closed", {{"a", "1"}}, true},
      {"backslash at the end", "\"a\" = \"1\";\n\"b\" = \"x\\", {{"a", "1"}}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::log::clear();
    EXPECT_EQ(parse(c.input), c.expected);
    EXPECT_EQ(warned(), c.warns);
  }
}

TEST(StringsFile, ReadsUtf16WithOrWithoutMark) {
  const std::u16string text = u"/* c */\n\"greeting\" = \"Olá \U0001F600\";\n";
  for (bool bigEndian : {false, true}) {
    for (bool bom : {true, false}) {
      SCOPED_TRACE(std::string(bigEndian ? "BE" : "LE") + (bom ? " with mark" : " without mark"));
      EXPECT_EQ(parse(utf16(text, bigEndian, bom)), (StringsTable{{"greeting", "Olá 😀"}}));
    }
  }
  // An odd trailing byte is dropped with a warning; the entries before it load.
  platform::log::clear();
  EXPECT_EQ(parse(utf16(u"\"a\" = \"b\";", false, true) + "x"), (StringsTable{{"a", "b"}}));
  EXPECT_TRUE(warned());
}

TEST(StringsFile, ReadsPropertyListForms) {
  PropertyValue::Dictionary dict{{"title", "Título"}, {"count", 3}};
  for (const std::string& bytes : {platform::toBinaryPlist(dict), platform::toXmlPlist(dict)}) {
    platform::log::clear();
    EXPECT_EQ(parse(bytes), (StringsTable{{"title", "Título"}}));
    EXPECT_TRUE(warned());  // the number is skipped
  }
  auto notDictionary = platform::parseStringsFile(platform::toXmlPlist(PropertyValue::Array{"a"}));
  ASSERT_FALSE(notDictionary.ok());
  EXPECT_EQ(notDictionary.error().code, platform::CocoaError::kPropertyListReadCorrupt);
  EXPECT_FALSE(platform::parseStringsFile("bplist00 damaged beyond repair").ok());
}

TEST(StringsFile, DamagedInputNeverCrashes) {
  const std::string sample = "/* c */ \"a\" = \"b\\U00e9\\n\"; // x\n\"k\";\nw = v;\n\"q\" = \"\\UD83D\\UDE00\\101\";";
  platform::log::setPrintLevel(platform::LogLevel::Fault);  // thousands of expected warnings
  std::mt19937 random(7);
  for (int round = 0; round < 2000; ++round) {
    std::string bytes = sample.substr(0, random() % (sample.size() + 1));
    for (int flips = random() % 4; flips > 0 && !bytes.empty(); --flips)
      bytes[random() % bytes.size()] = static_cast<char>(random() % 256);
    if (round % 3 == 0) bytes = utf16(std::u16string(bytes.begin(), bytes.end()), round % 2 == 0, true);
    (void)platform::parseStringsFile(bytes);  // damaged input: only that it returns matters
  }
  platform::log::setPrintLevel(platform::LogLevel::Warning);
}

// ---- languages ----

TEST(Languages, NormalisesTagsAndBuildsFallbacks) {
  using platform::languages::fallbackChain;
  using platform::languages::normalizedTag;
  EXPECT_EQ(normalizedTag("es_ar"), "es-AR");
  EXPECT_EQ(normalizedTag(" PT-br "), "pt-BR");
  EXPECT_EQ(normalizedTag("zh-hant-tw"), "zh-Hant-TW");
  EXPECT_EQ(normalizedTag("base"), "Base");
  EXPECT_EQ(normalizedTag("../es"), "");
  EXPECT_EQ(fallbackChain("es-AR"), (std::vector<std::string>{"es-AR", "es", "Base", "en"}));
  EXPECT_EQ(fallbackChain("en-GB"), (std::vector<std::string>{"en-GB", "en", "Base"}));
}

TEST(Languages, DefaultComesFromTheEnvironmentAndResets) {
  {
    ScopedEnv env("VENDARO_LANGUAGE", nullptr);
    EXPECT_EQ(Bundle::preferredLanguages(), std::vector<std::string>{"en"});
  }
  ScopedEnv env("VENDARO_LANGUAGE", "es_AR, en");
  EXPECT_EQ(Bundle::preferredLanguages(), (std::vector<std::string>{"es-AR", "en"}));
  Bundle::setPreferredLanguages({"pt-BR"});
  EXPECT_EQ(Bundle::preferredLanguages(), std::vector<std::string>{"pt-BR"});
  platform::resetAll();  // what the test fixture does between tests
  EXPECT_EQ(Bundle::preferredLanguages(), (std::vector<std::string>{"es-AR", "en"}));
}

// ---- bundles ----

class BundleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Bundle::setMainBundlePath(fixturePath("Bundles/App"));
    Bundle::setPreferredLanguages({"en"});
  }
  platform::Ref<Bundle> app() { return Bundle::main(); }
};

TEST_F(BundleTest, ReadsTheInformationDictionary) {
  auto bundle = app();
  EXPECT_EQ(bundle->bundleIdentifier(), "com.vendaro.app");
  EXPECT_EQ(bundle->objectForInfoDictionaryKey("CFBundleShortVersionString"), PropertyValue("4.12.0"));
  EXPECT_EQ(bundle->objectForInfoDictionaryKey("VDBuildNumber"), PropertyValue(4120));
  EXPECT_EQ(bundle->objectForInfoDictionaryKey("KELTODATA_DEBUG_MODE"), PropertyValue(false));
  EXPECT_EQ(bundle->objectForInfoDictionaryKey("Missing"), std::nullopt);
  EXPECT_EQ(bundle->objectForInfoDictionaryKey("CFBundleDisplayName"), PropertyValue("Vendaro"));
  Bundle::setPreferredLanguages({"es"});  // es.lproj/InfoPlist.strings localises the name
  EXPECT_EQ(bundle->objectForInfoDictionaryKey("CFBundleDisplayName"), PropertyValue("Vendaro en español"));
}

TEST_F(BundleTest, OpensNestedBundlesWithBinaryInfoAndPlistTables) {
  auto path = app()->pathForResource("Nested", "bundle");
  ASSERT_TRUE(path);
  auto nested = Bundle::atPath(*path);
  ASSERT_TRUE(nested);
  EXPECT_EQ(nested, Bundle::atPath(fixturePath("Bundles/App/Nested.bundle/")));  // one object per folder
  EXPECT_EQ(nested->bundleIdentifier(), "com.vendaro.nested");
  EXPECT_EQ(nested->localizedString("title", "", "Nested"), "Nested title");
  EXPECT_EQ(nested->localizedStringForLanguage("title", "", "Nested", "es-MX"), "Título anidado");
  EXPECT_EQ(Bundle::atPath(fixturePath("Bundles/NoSuchBundle")), nullptr);
  EXPECT_EQ(Bundle::atPath(fixturePath("Bundles/App/Settings.json")), nullptr);
}

TEST_F(BundleTest, LocalisedStringsFallBackThroughTheLanguageChain) {
  struct Case {
    std::vector<std::string> preferred;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {{"es-AR"}, "greeting", "¡Hola, che!"},
      {{"es-AR"}, "farewell", "Adiós"},        // es-AR → es
      {{"es-AR"}, "base_only", "From Base"},   // → Base
      {{"es-AR"}, "only_en", "English only"},  // → en
      {{"es-AR"}, "root_only", "From the bundle folder"},
      {{"es_ar"}, "greeting", "¡Hola, che!"},
      {{"es"}, "greeting", "Hola"},
      {{"es-MX"}, "greeting", "Hola"},
      {{"pt-BR"}, "farewell", "Tchau ❤"},  // UTF-16 table
      {{"pt"}, "greeting", "Olá"},         // a bare language finds its regional folder
      {{"fr", "es"}, "greeting", "Hola"},  // the first preferred language the bundle has
      {{"fr"}, "greeting", "Base hello"},  // none: Base before en
      {{"en"}, "greeting", "Hello"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.preferred.front() + " " + c.key);
    Bundle::setPreferredLanguages(c.preferred);
    EXPECT_EQ(app()->localizedString(c.key), c.expected);
  }
  Bundle::setPreferredLanguages({"en"});
  EXPECT_EQ(app()->localizedString("network", "", "Errors"), "No connection");
  EXPECT_EQ(app()->localizedStringForLanguage("network", "", "Errors", "es-AR"), "Sin conexión");
  EXPECT_EQ(app()->localizedStringForLanguage("greeting", "", "", "es-AR"), "¡Hola, che!");
}

TEST_F(BundleTest, MissingKeyGivesTheDefaultOrTheKey) {
  auto bundle = app();
  EXPECT_EQ(bundle->localizedString("NO_SUCH_KEY"), "NO_SUCH_KEY");
  EXPECT_EQ(bundle->localizedString("NO_SUCH_KEY", "Fallback"), "Fallback");
  EXPECT_EQ(bundle->localizedString("greeting", "", "NoSuchTable"), "greeting");
  EXPECT_EQ(bundle->localizedString("greeting", "", "../en.lproj/Localizable"), "greeting");
}

TEST_F(BundleTest, TablesAreCachedPerBundle) {
  // A writable copy of the bundle, so the test can change a table under it.
  fs::path copy = platform::testing::testDataDirectory() / "App";
  fs::copy(fixturePath("Bundles/App"), copy, fs::copy_options::recursive);
  auto bundle = Bundle::atPath(copy);
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->localizedString("greeting"), "Hello");
  ASSERT_TRUE(platform::files::writeAtomically(copy / "en.lproj/Localizable.strings", "\"greeting\" = \"Hi\";").ok());
  EXPECT_EQ(bundle->localizedString("greeting"), "Hello");
  EXPECT_EQ(Bundle::atPath(copy)->localizedString("greeting"), "Hello");  // same object, same cache
  auto table = bundle->stringsTable("Localizable", "en");
  EXPECT_EQ(table, bundle->stringsTable("", "en"));
  platform::resetAll();  // a fresh start reads the file again
  EXPECT_EQ(Bundle::atPath(copy)->localizedString("greeting"), "Hi");
}

TEST_F(BundleTest, ConcurrentLookUpsAgree) {
  auto bundle = app();
  std::vector<std::thread> threads;
  std::atomic<int> wrong{0};
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      const char* language = t % 2 ? "es" : "pt-BR";
      const char* expected = t % 2 ? "Hola" : "Olá";
      for (int i = 0; i < 200; ++i) {
        if (bundle->localizedStringForLanguage("greeting", "", "", language) != expected) ++wrong;
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(wrong, 0);
}

TEST_F(BundleTest, FindsResourcesInTheFolderThenTheLanguage) {
  auto bundle = app();
  const fs::path root = fixturePath("Bundles/App").lexically_normal();
  EXPECT_EQ(bundle->pathForResource("Settings", "json"), root / "Settings.json");
  EXPECT_EQ(bundle->pathForResource("Settings.json", ""), root / "Settings.json");
  EXPECT_EQ(bundle->pathForResource("Settings", ".json"), root / "Settings.json");
  EXPECT_EQ(bundle->pathForResource("Terms", "txt"), root / "en.lproj/Terms.txt");
  EXPECT_EQ(bundle->pathForResource("Countries", "plist"), std::nullopt);
  EXPECT_EQ(bundle->pathForResource("es", "lproj"), root / "es.lproj");
  EXPECT_EQ(bundle->pathForResource("Terms", "txt", "", "es"), root / "es.lproj/Terms.txt");
  EXPECT_EQ(bundle->pathForResource("Settings", "json", "", "es"), std::nullopt);
  EXPECT_EQ(bundle->pathForResource("Localizable", "strings", "Nested.bundle/en.lproj"), std::nullopt);
  EXPECT_EQ(bundle->pathForResource("Nested", "strings", "Nested.bundle/en.lproj"),
            root / "Nested.bundle/en.lproj/Nested.strings");

  Bundle::setPreferredLanguages({"es-AR"});
  EXPECT_EQ(bundle->pathForResource("Terms", "txt"), root / "es.lproj/Terms.txt");
  auto countries = bundle->pathForResource("Countries", "plist");
  ASSERT_TRUE(countries);
  auto parsed = platform::parsePlist(platform::files::readFile(*countries).value());
  ASSERT_TRUE(parsed.ok());
  EXPECT_EQ(*parsed->find("VDA"), PropertyValue("Argentina"));

  std::vector<std::string> names;
  for (auto& path : bundle->pathsForResourcesOfType("png")) names.push_back(path.filename().string());
  EXPECT_EQ(names, (std::vector<std::string>{"badge@3x.png", "broken.png", "flag.png", "icon.png", "icon@2x.png",
                                             "logo.png"}));
  EXPECT_EQ(bundle->URLForResource("icon@2x", "png"), "file://" + root.string() + "/icon%402x.png");
  EXPECT_EQ(bundle->pathForResource("", "json"), root / "Settings.json");
}

TEST_F(BundleTest, NamesNeverLeaveTheBundle) {
  auto bundle = app();
  ASSERT_TRUE(platform::files::exists(fixturePath("Bundles/Outside.txt")));
  EXPECT_EQ(bundle->pathForResource("../Outside", "txt"), std::nullopt);
  EXPECT_EQ(bundle->pathForResource("..", ""), std::nullopt);
  EXPECT_EQ(bundle->pathForResource("Outside", "txt", ".."), std::nullopt);
  EXPECT_EQ(bundle->pathForResource("Outside", "txt", "es.lproj/../.."), std::nullopt);
  EXPECT_EQ(bundle->pathForResource("Outside", "txt", "/work"), std::nullopt);
  EXPECT_EQ(bundle->pathForResource("en.lproj/Terms", "txt"), std::nullopt);
  EXPECT_EQ(bundle->pathForResource("Terms", "txt/../../Outside.txt"), std::nullopt);
  EXPECT_EQ(bundle->pathForResource("Terms", "txt", "", "../en"), std::nullopt);
  EXPECT_EQ(bundle->imageNamed("../App/icon"), std::nullopt);
  EXPECT_TRUE(bundle->pathsForResourcesOfType("txt", "..").empty());
}

TEST_F(BundleTest, ImagesByNameWithTheirPngSize) {
  auto bundle = app();
  auto icon = bundle->imageNamed("icon");
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->path.filename(), "icon@2x.png");  // the 2x file is preferred
  EXPECT_EQ(icon->scale, 2);
  EXPECT_EQ(icon->width, 20);
  EXPECT_EQ(icon->height, 30);
  EXPECT_EQ(bundle->imageNamed("icon.png")->path, icon->path);

  auto logo = bundle->imageNamed("logo");
  ASSERT_TRUE(logo);
  EXPECT_EQ(logo->name, "logo");
  EXPECT_EQ(logo->scale, 1);
  EXPECT_EQ(logo->width, 16);
  EXPECT_EQ(logo->height, 8);

  auto badge = bundle->imageNamed("badge");
  ASSERT_TRUE(badge);
  EXPECT_EQ(badge->scale, 3);
  EXPECT_EQ(badge->width, 10);

  EXPECT_EQ(bundle->imageNamed("missing"), std::nullopt);
  EXPECT_EQ(bundle->imageNamed("flag"), std::nullopt);  // only in es.lproj
  Bundle::setPreferredLanguages({"es"});
  EXPECT_EQ(bundle->imageNamed("flag")->width, 12);

  platform::log::clear();
  EXPECT_EQ(bundle->imageNamed("broken"), std::nullopt);
  EXPECT_TRUE(warned());
}

TEST(PngSize, ReadsOnlyAWellFormedHeader) {
  std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x00\0\0\0\x02", 24);
  auto size = platform::pngPixelSize(header);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 256u);
  EXPECT_EQ(size->height, 2u);
  EXPECT_EQ(platform::pngPixelSize(header.substr(0, 23)), std::nullopt);
  std::string zeroWidth = header;
  zeroWidth[18] = 0;
  EXPECT_EQ(platform::pngPixelSize(zeroWidth), std::nullopt);
  std::string notPng = header;
  notPng[1] = 'J';
  EXPECT_EQ(platform::pngPixelSize(notPng), std::nullopt);
}

TEST(LibraryBundle, ResourcesDirectoryOverridesTheSourceTree) {
  const fs::path source = fixturePath("Bundles/SampleLib/Resources");
  {
    ScopedEnv env("VENDARO_RESOURCES_DIR", nullptr);
    EXPECT_EQ(Bundle::forLibrary("SampleLib", source)->localizedString("origin"), "source tree");
    EXPECT_EQ(Bundle::forLibraryNamed("SampleLib")->localizedString("origin"), "source tree");
  }
  ScopedEnv env("VENDARO_RESOURCES_DIR", fixturePath("Bundles/Installed").c_str());
  EXPECT_EQ(Bundle::forLibrary("SampleLib", source)->localizedString("origin"), "installed");
  EXPECT_EQ(Bundle::forLibraryNamed("SampleLib")->localizedString("origin"), "installed");
  EXPECT_EQ(Bundle::forLibraryNamed("NoSuchLibrary"), nullptr);
  // A library without resources still has a bundle; it finds nothing.
  auto empty = Bundle::forLibrary("EmptyLib", fixturePath("Bundles/EmptyLib/Resources"));
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->localizedString("origin"), "origin");
  EXPECT_EQ(empty->pathForResource("Info", "plist"), std::nullopt);
}

// As the build defines them for a library's own sources.
#define VD_LIBRARY_NAME "MacroLib"
#define VD_LIBRARY_RESOURCES VD_TEST_FIXTURES "/Bundles/SampleLib/Resources"
VD_REGISTER_LIBRARY_BUNDLE();
TEST(LibraryBundle, LibraryCodeReachesItsOwnBundle) {
  ScopedEnv env("VENDARO_RESOURCES_DIR", nullptr);
  // Registered when the code loaded, so other code finds it by name before the library asks for it.
  auto registered = Bundle::forLibraryNamed("MacroLib");
  ASSERT_TRUE(registered);
  EXPECT_EQ(registered, VD_LIBRARY_BUNDLE());
  EXPECT_EQ(VD_LIBRARY_BUNDLE()->localizedString("origin"), "source tree");
}
#undef VD_LIBRARY_NAME
#undef VD_LIBRARY_RESOURCES

TEST(MainBundle, DefaultsToTheProgramFolderAndResets) {
  fs::path exeFolder = fs::read_symlink("/proc/self/exe").parent_path();
  EXPECT_EQ(Bundle::main()->bundlePath(), exeFolder);
  Bundle::setMainBundlePath(fixturePath("Bundles/App"));
  EXPECT_EQ(Bundle::main()->bundleIdentifier(), "com.vendaro.app");
  platform::resetAll();
  EXPECT_EQ(Bundle::main()->bundlePath(), exeFolder);
  EXPECT_EQ(Bundle::main()->bundleIdentifier(), std::nullopt);
}

}  // namespace
