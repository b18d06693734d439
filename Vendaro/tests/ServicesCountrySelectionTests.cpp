#include <gtest/gtest.h>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "KeltoSDK/LibraryComponents/SiteInternationalization/VDSiteInternationalization.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "Testing/Fixture.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Testing/UIDriver.h"
#include "Vendaro/LegacyUI/VDTableView.h"
#include "Vendaro/Services/CountrySelectionViewController.h"

using platform::IndexPath;
using platform::Ref;

namespace {

class CountrySelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Bundle::setMainBundlePath(platform::testing::fixturePath("ServicesBundle"));
    VDSiteInternationalization::initializeWithDatasource(VDCoreUserDefaults::coreUserDefaults());
    settings = std::make_shared<platform::ViewController>();
    navigation = platform::NavigationController::withRoot(settings);
    driver = std::make_unique<platform::testing::UIDriver>(platform::testing::UIDriver::forRoot(navigation));
  }

  Ref<CountrySelectionViewController> open() {
    auto screen = std::make_shared<CountrySelectionViewController>();
    navigation->pushViewController(screen, true);
    driver->settle();
    return screen;
  }
  // Per row: name, image name and whether it is checked.
  static std::vector<std::string> rows(const Ref<CountrySelectionViewController>& screen) {
    std::vector<std::string> shown;
    auto table = screen->tableView();
    for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
      auto cell = table->cellForRowAt(IndexPath::forRow(row, 0));
      std::string line = cell->textLabel()->text() + "|" + cell->imageView()->imageName();
      if (cell->accessoryType() == platform::CellAccessoryType::Checkmark) line += "|checked";
      shown.push_back(line);
    }
    return shown;
  }

  Ref<platform::ViewController> settings;
  Ref<platform::NavigationController> navigation;
  std::unique_ptr<platform::testing::UIDriver> driver;
};

}  // namespace

TEST_F(CountrySelectionTest, ListIsInTheSiteLanguageOrderedByNameWithTheSiteChecked) {
  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA");
  auto screen = open();
  EXPECT_EQ(screen->screenName(), "/COUNTRY/SELECT/");
  EXPECT_EQ(screen->allCountryKeys(), (std::vector<std::string>{"VDA", "VDB", "VEC", "VSV", "VDM"}));
  // Only the flag that the bundle has is shown.
  EXPECT_EQ(rows(screen),
            (std::vector<std::string>{"Argentina|VDA|checked", "Brasil|", "Ecuador|", "El Salvador|", "México|"}));
  auto cell = screen->tableView()->cellForRowAt(IndexPath::forRow(0, 0));
  EXPECT_EQ(cell->textLabel()->font().size, 15);

  navigation->popViewController(false);
  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDB");
  screen = open();
  EXPECT_EQ(screen->allCountryKeys(), (std::vector<std::string>{"VDA", "VDB", "VSV", "VEC", "VDM"}));
  EXPECT_EQ(rows(screen)[1], "Brasil||checked");
  EXPECT_EQ(rows(screen)[3], "Equador|");
}

TEST_F(CountrySelectionTest, ChoosingACountryStoresItAndReturns) {
  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA");
  int changes = 0;
  auto token = platform::NotificationCenter::defaultCenter()->addObserverForName(
      VDSDKCountryChangedNotification, nullptr, [&](const platform::Notification&) { ++changes; });

  open();
  ASSERT_TRUE(driver->selectRow(IndexPath::forRow(4, 0)).ok());  // México
  EXPECT_EQ(VDCoreUserDefaults::coreUserDefaults()->siteId(), "VDM");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(driver->topScreen(), settings);

  // Back on the screen the check mark is on the new site; choosing it again stores it again.
  auto screen = open();
  EXPECT_EQ(rows(screen)[4], "México||checked");
  EXPECT_EQ(rows(screen)[0], "Argentina|VDA");
  ASSERT_TRUE(driver->selectRow(IndexPath::forRow(4, 0)).ok());
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(driver->topScreen(), settings);
  platform::NotificationCenter::defaultCenter()->removeObserver(token.get());
}

TEST_F(CountrySelectionTest, CheckMarkFollowsTheStoredSiteAtEachAppearance) {
  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA");
  auto screen = open();
  auto detail = std::make_shared<platform::ViewController>();
  navigation->pushViewController(detail, false);
  driver->settle();
  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VSV");
  navigation->popViewController(false);
  driver->settle();
  EXPECT_EQ(screen->selectedCountryId(), "VSV");
  EXPECT_EQ(rows(screen)[3], "El Salvador||checked");
  EXPECT_EQ(rows(screen)[0], "Argentina|VDA");
}

TEST_F(CountrySelectionTest, MissingOrUnsafeListGivesNoRows) {
  EXPECT_TRUE(CountrySelectionViewController::countriesForLanguage("fr").empty());
  EXPECT_TRUE(CountrySelectionViewController::countriesForLanguage("../es").empty());
  EXPECT_TRUE(CountrySelectionViewController::countriesForLanguage("").empty());
  // No site: no language, an empty list.
  auto screen = open();
  EXPECT_TRUE(screen->allCountryKeys().empty());
}
