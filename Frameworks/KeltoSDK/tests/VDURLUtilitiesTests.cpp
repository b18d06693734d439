#include <gtest/gtest.h>

#include <cstdlib>

#include "Foundation/Defaults/PropertyList.h"
#include "Foundation/Files/Files.h"
#include "KeltoSDK/LibraryComponents/LinkScanner/VDVIPLinkScanner.h"
#include "KeltoSDK/LibraryComponents/Share/VDURLShareWrapper.h"
#include "KeltoSDK/LibraryComponents/URLAuthorizationManager/VDURLAuthorizationManager.h"
#include "Testing/Fixture.h"

using platform::Url;
using platform::Utf16Range;

namespace {

bool authorized(const std::string& text, const std::vector<std::string>& domains = {"vendaro.com.ar"}) {
  auto url = Url::parse(text);
  return url && VDURLAuthorizationManager::isURLAuthorizedForDomains(*url, domains);
}

platform::Ref<platform::Bundle> bundleWithPlist(const std::string& folder, const platform::PropertyValue& root) {
  auto dir = platform::testing::testDataDirectory() / folder;
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(
      platform::files::writeAtomically(dir / "VDURLAuthorizationManager.plist", platform::toXmlPlist(root)).ok());
  return platform::Bundle::atPath(dir);
}

}  // namespace

TEST(VDURLAuthorizationManager, DomainAndSubdomainsOverHttpsOnly) {
  struct Case {
    const char* url;
    bool authorized;
  };
  const Case cases[] = {
      {"https://vendaro.com.ar", true},
      {"https://www.vendaro.com.ar/ayuda?x=1#top", true},
      {"https://a.b.vendaro.com.ar:8443/p", true},
      {"https://user@www.vendaro.com.ar/", false},  // credentials in the URL
      {"https://:secret@www.vendaro.com.ar/", false},
      {"https://evilvendaro.com.ar/", false},  // the domain's letters without a dot before them
      {"https://vendaro.com.ar.evil.example/", false},
      {"https://WWW.Vendaro.com.ar/", false},  // compared exactly
      {"http://www.vendaro.com.ar/", false},   // the token never travels over plain http
      {"kelto://www.vendaro.com.ar/", false},
      {"mailto:someone@vendaro.com.ar", false},  // no host
      {"https://www.vendaro.com/", false},
  };
  for (const auto& c : cases) EXPECT_EQ(authorized(c.url), c.authorized) << c.url;
  EXPECT_FALSE(authorized("https://www.vendaro.com.ar/", {}));
}

TEST(VDURLAuthorizationManager, StringsThatDoNotParseAreRefused) {
  EXPECT_FALSE(VDURLAuthorizationManager::isURLStringAuthorized("https://www.vendaro.com.ar/a b"));
  EXPECT_FALSE(VDURLAuthorizationManager::isURLStringAuthorized(""));
  EXPECT_FALSE(VDURLAuthorizationManager::isURLAuthorized(std::nullopt));
}

TEST(VDURLAuthorizationManager, ReadsTheDomainsOfAPropertyList) {
  using Array = platform::PropertyValue::Array;
  auto bundle = bundleWithPlist("good", Array{"vendaro.com.ar", "", 12, "vendaro.com.br"});
  EXPECT_EQ(VDURLAuthorizationManager::whitelistFromBundle(bundle),
            (std::vector<std::string>{"vendaro.com.ar", "vendaro.com.br"}));
  // A dictionary root, a missing file or a damaged one give no domains.
  EXPECT_TRUE(VDURLAuthorizationManager::whitelistFromBundle(
                  bundleWithPlist("dict", platform::PropertyValue::Dictionary{{"a", "vendaro.com.ar"}}))
                  .empty());
  auto damaged = platform::testing::testDataDirectory() / "damaged";
  std::filesystem::create_directories(damaged);
  ASSERT_TRUE(platform::files::writeAtomically(damaged / "VDURLAuthorizationManager.plist", "<plist><arr").ok());
  EXPECT_TRUE(VDURLAuthorizationManager::whitelistFromBundle(platform::Bundle::atPath(damaged)).empty());
  EXPECT_TRUE(VDURLAuthorizationManager::whitelistFromBundle(platform::Bundle::atPath(damaged.parent_path())).empty());
  EXPECT_TRUE(VDURLAuthorizationManager::whitelistFromBundle(nullptr).empty());
}

TEST(VDURLAuthorizationManager, TheSDKListIsReadOnceAndAuthorizesOnlyItsDomains) {
  auto domains = VDURLAuthorizationManager::whitelistArray();
  EXPECT_EQ(VDURLAuthorizationManager::whitelistArray(), domains);
  for (const auto& domain : domains) {
    EXPECT_TRUE(VDURLAuthorizationManager::isURLStringAuthorized("https://www." + domain + "/")) << domain;
    EXPECT_FALSE(VDURLAuthorizationManager::isURLStringAuthorized("http://www." + domain + "/")) << domain;
  }
  EXPECT_FALSE(VDURLAuthorizationManager::isURLStringAuthorized("https://www.example.com/"));
}

TEST(VDVIPLinkScanner, ScansItemLinksInTextOrder) {
  const std::string first = "https://item.vendaro.com.ar/VDA-611-zapatillas-rojas-_JM";
  const std::string other = "https://www.example.com/VDA-1-x-_JM";
  const std::string second = "http://product.vendaro.com.br/VDB-22-bola-_JM#D[S:ADV,L:VIP]";
  const std::string listing = "https://list.vendaro.com.ar/VDA-33-mesa-_JM";
  const std::string text = "Mirá ñandú " + first + ", o " + other + " y (" + second + "). También " + listing;

  auto ranges = VDVIPLinkScanner::scanForVIPLinksInText(text);
  ASSERT_EQ(ranges.size(), 2u);
  EXPECT_EQ(platform::text::substringUtf16(text, ranges[0]), first);  // the comma after it is not part of it
  EXPECT_EQ(platform::text::substringUtf16(text, ranges[1]), second);
  EXPECT_EQ(ranges[0].location, platform::text::utf16Length("Mirá ñandú "));

  auto all = VDVIPLinkScanner::scanForAllVIPLinksInText(text);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(platform::text::substringUtf16(text, all[2]), listing);

  EXPECT_TRUE(VDVIPLinkScanner::scanForInText(7, text).empty());
  EXPECT_TRUE(VDVIPLinkScanner::scanForVIPLinksInText("no links here").empty());
}

TEST(VDVIPLinkScanner, LinkTypes) {
  EXPECT_TRUE(VDVIPLinkScanner::isKeltoVIPURL("HTTPS://ITEM.VENDARO.COM.AR/vda-1-x-_jm"));
  EXPECT_FALSE(VDVIPLinkScanner::isKeltoVIPURL("https://list.vendaro.com.ar/VDA-1-x-_JM"));
  EXPECT_TRUE(VDVIPLinkScanner::isReallyKeltoVIPURL("https://list.vendaro.com.ar/VDA-1-x-_JM"));
  EXPECT_FALSE(VDVIPLinkScanner::isReallyKeltoVIPURL("https://item.vendaro.com.ar/VDA-1-x"));
  EXPECT_FALSE(VDVIPLinkScanner::isURLOfLinkType("https://item.vendaro.com.ar/VDA-1-x-_JM", -1));
}

TEST(VDVIPLinkScanner, HostLabelsAndDomainNamesAreSettings) {
  const std::string link = "https://item.vendaru.com.br/VDB-1-x-_JM";
  EXPECT_FALSE(VDVIPLinkScanner::isKeltoVIPURL(link));
  setenv("VENDARO_ITEM_HOST_LABELS", "goods, item", 1);
  setenv("VENDARO_WEB_DOMAIN_NAMES", "vendaro,vendaru", 1);
  EXPECT_TRUE(VDVIPLinkScanner::isKeltoVIPURL(link));
  EXPECT_TRUE(VDVIPLinkScanner::isKeltoVIPURL("https://item.vendaro.com.ar/VDA-1-x-_JM"));
  EXPECT_FALSE(VDVIPLinkScanner::isKeltoVIPURL("https://product.vendaro.com.br/VDB-1-x-_JM"));
  unsetenv("VENDARO_ITEM_HOST_LABELS");
  unsetenv("VENDARO_WEB_DOMAIN_NAMES");
}

TEST(VDVIPLinkScanner, ItemIds) {
  struct Case {
    const char* url;
    const char* webId;
    const char* deepLinkId;
  };
  const Case cases[] = {
      {"https://item.vendaro.com.ar/VDA-123-mesa-_JM", "VDA123", ""},
      {"https://item.vendaro.com.ar/vda-123-mesa-_JM", "vda123", ""},
      {"kelto://item?id=VDA123", "", "VDA123"},
      {"kelto://item?id=vda123", "", "vda123"},
      {"https://www.vendaro.com.ar/ayuda", "", ""},
  };
  for (const auto& c : cases) {
    auto url = Url::parse(c.url);
    ASSERT_TRUE(url) << c.url;
    EXPECT_EQ(VDVIPLinkScanner::itemIdFromURL(url), c.webId) << c.url;
    EXPECT_EQ(VDVIPLinkScanner::itemIdFromDeepLinkURL(url), c.deepLinkId) << c.url;
  }
  EXPECT_EQ(VDVIPLinkScanner::itemIdFromURL(std::nullopt), std::nullopt);
  EXPECT_EQ(VDVIPLinkScanner::extractTextFromURLWithRegexp(Url::parse("https://a.com/x"), "("), "");
}

TEST(VDURLShareWrapper, AnswersTheShareSheet) {
  auto picture = platform::Image::named("thumb", 90, 90);
  auto wrapper = VDURLShareWrapper::activityItemSourceUrlWithItemUrlMainPictureAndItemTitle(
      "https://item.vendaro.com.ar/VDA-1-mesa-_JM", picture, "Mesa de roble");
  EXPECT_EQ(wrapper->itemTitle(), "Mesa de roble ");
  auto items = wrapper->activityItems();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(std::get<std::string>(items[0]), "Mesa de roble ");
  EXPECT_EQ(std::get<platform::Ref<VDURLShareWrapper>>(items[1]), wrapper);
  for (const std::optional<std::string>& type : {std::optional<std::string>(platform::kActivityTypeMail),
                                                 std::optional<std::string>(), std::optional<std::string>("")}) {
    EXPECT_EQ(wrapper->activityViewControllerItemForActivityType(type), wrapper->url());
    EXPECT_EQ(wrapper->activityViewControllerSubjectForActivityType(type), "Mesa de roble ");
    EXPECT_EQ(wrapper->activityViewControllerThumbnailImageForActivityTypeSuggestedSize(type, {10, 10}), picture);
  }
  EXPECT_EQ(wrapper->activityViewControllerPlaceholderItem(), wrapper->url());
  auto sheetItems = wrapper->shareSheetItems();
  ASSERT_EQ(sheetItems.size(), 2u);
  EXPECT_EQ(std::get<Url>(sheetItems[1]).absoluteString(), wrapper->url());

  auto untitled = VDURLShareWrapper::activityItemSourceUrlWithItemUrlMainPictureAndItemTitle("x", std::nullopt, "");
  EXPECT_EQ(untitled->itemTitle(), "");
  EXPECT_EQ(untitled->activityViewControllerSubjectForActivityType(std::nullopt), "");
  EXPECT_EQ(std::get<std::string>(untitled->shareSheetItems()[1]), "x");
}
