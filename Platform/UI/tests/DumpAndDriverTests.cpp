#include <gtest/gtest.h>

#include "ScreenTestSupport.h"
#include "UI/Alerts/AlertController.h"
#include "UI/Controls/Button.h"
#include "UI/Controls/Label.h"
#include "UI/Controls/Switch.h"
#include "UI/Controls/TextField.h"
#include "UI/Debug/ViewTreeDump.h"
#include "UI/Lists/TableView.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Screens/TabBarController.h"
#include "UI/Testing/UIDriver.h"

namespace platform {
namespace {

using testing::LifecycleLog;
using testing::RecordingScreen;
using testing::UIDriver;

TEST(ViewTreeDumpTest, OneLinePerViewWithTextFlagsAndFrames) {
  auto root = std::make_shared<View>(Rect(0, 0, 320, 100));
  root->setAccessibilityIdentifier("card");
  auto title = std::make_shared<Label>("Vintage \"bike\"\nBlue");
  title->setFrame(Rect(8, 8, 120.5, 21));
  auto buy = std::make_shared<Button>("Buy");
  buy->setAccessibilityIdentifier("buy");
  buy->setEnabled(false);
  buy->setSelected(true);
  buy->setFrame(Rect(8, 40, 60, 30));
  auto toggle = std::make_shared<Switch>();
  toggle->setAccessibilityLabel("Notify me");
  auto hidden = std::make_shared<View>();
  hidden->setHidden(true);
  hidden->addSubview(std::make_shared<Label>("secret"));
  for (Ref<View> v : {Ref<View>(title), Ref<View>(buy), Ref<View>(toggle), hidden}) root->addSubview(v);
  EXPECT_EQ(dumpViewTree(*root),
            "View #card (0,0,320,100)\n"
            "  Label \"Vintage \\\"bike\\\"\\nBlue\" (8,8,120.5,21)\n"
            "  Button #buy \"Buy\" [disabled] [selected] (8,40,60,30)\n"
            "  Switch off label=\"Notify me\" (0,0,0,0)\n"
            "  View [hidden] (0,0,0,0)\n");
}

TEST(ViewTreeDumpTest, ScreenShowsItsNavigationBarAndTree) {
  auto log = std::make_shared<LifecycleLog>();
  auto first = std::make_shared<RecordingScreen>("Home", log);
  auto second = std::make_shared<RecordingScreen>("Item", log);
  auto nav = NavigationController::withRoot(first);
  auto save = BarButtonItem::withSystemItem(BarButtonSystemItem::Save);
  save->setEnabled(false);
  second->navigationItem()->setRightBarButtonItems({save, BarButtonItem::withImage("share")});
  auto driver = UIDriver::forRoot(nav);
  nav->pushViewController(second, false);
  driver.settle();
  EXPECT_EQ(dumpScreen(*second),
            "Screen ViewController \"Item\"\n"
            "  navigation bar: \"Item\" back=\"Home\" right=[\"Save\" [disabled], \"image:share\"]\n"
            "  View (0,0,375,667)\n");
  EXPECT_EQ(dumpScreen(*std::make_shared<ViewController>()), "Screen ViewController\n  (view not loaded)\n");
}

// --- A small marketplace app driven end to end ------------------------------------------------------------

class DigitsOnly : public TextInputDelegate {
 public:
  bool shouldChangeCharactersInRange(TextInputView&, TextRange, const std::string& text) override {
    return text.find_first_not_of("0123456789") == std::string::npos;
  }
};

class DetailScreen : public RecordingScreen {
 public:
  DetailScreen(std::string item, std::shared_ptr<LifecycleLog> log)
      : RecordingScreen("Detail", log), item_(std::move(item)) {}
  Ref<Label> status;
  Ref<Button> buy;
  Ref<TextField> offer;

 protected:
  void viewDidLoad() override {
    RecordingScreen::viewDidLoad();
    setTitle(item_);
    auto heading = std::make_shared<Label>(item_);
    heading->setAccessibilityIdentifier("detail.title");
    status = std::make_shared<Label>("For sale");
    offer = std::make_shared<TextField>();
    offer->setAccessibilityIdentifier("offer");
    offer->setPlaceholder("Your offer");
    offer->setKeyboardType(KeyboardType::NumberPad);
    offer->setDelegate(digits_);
    buy = std::make_shared<Button>("Buy");
    buy->setAccessibilityIdentifier("detail.buy");
    Weak<DetailScreen> weak = self<DetailScreen>();
    buy->addAction(ControlEvent::TouchUpInside, [weak](Control&) {
      if (auto s = weak.lock()) s->confirm();
    });
    for (Ref<View> v : {Ref<View>(heading), Ref<View>(status), Ref<View>(offer), Ref<View>(buy)}) view()->addSubview(v);
  }

 private:
  void confirm() {
    auto alert = AlertController::make("Buy " + item_ + "?", "Offer: " + offer->text());
    alert->addAction(AlertAction::make("Cancel", AlertActionStyle::Cancel));
    Weak<DetailScreen> weak = self<DetailScreen>();
    alert->addAction(AlertAction::make("Buy", AlertActionStyle::Default, [weak](AlertAction&) {
      if (auto s = weak.lock()) {
        s->status->setText("Bought");
        s->buy->setEnabled(false);
      }
    }));
    presentViewController(alert, true);
  }
  std::string item_;
  std::shared_ptr<DigitsOnly> digits_ = std::make_shared<DigitsOnly>();
};

class ListingsScreen : public RecordingScreen, public TableViewDataSource, public TableViewDelegate {
 public:
  explicit ListingsScreen(std::shared_ptr<LifecycleLog> log) : RecordingScreen("Listings", log), log_(log) {}
  std::vector<std::string> items{"Bike", "Lamp", "Chair"};
  Ref<TableView> table;

  int numberOfRowsInSection(TableView&, int) override { return static_cast<int>(items.size()); }
  Ref<TableViewCell> cellForRowAt(TableView& t, const IndexPath& p) override {
    auto cell = t.dequeueReusableCell("item", p);
    cell->textLabel()->setText(items[static_cast<size_t>(p.row)]);
    cell->setAccessoryType(CellAccessoryType::DisclosureIndicator);
    return cell;
  }
  void didSelectRowAt(TableView& t, const IndexPath& p) override {
    t.deselectRow(p, true);
    navigationController()->pushViewController(std::make_shared<DetailScreen>(items[static_cast<size_t>(p.row)], log_),
                                               true);
  }

 protected:
  void viewDidLoad() override {
    RecordingScreen::viewDidLoad();
    table = std::make_shared<TableView>(view()->bounds());
    table->setAutoresizingMask(Autoresizing::kFlexibleSize);
    table->setAccessibilityIdentifier("listings");
    table->registerCellClass<TableViewCell>("item");
    table->setDataSource(self<ListingsScreen>());
    table->setDelegate(self<ListingsScreen>());
    view()->addSubview(table);
    Weak<ListingsScreen> weak = self<ListingsScreen>();
    auto sort = BarButtonItem::withTitle("Sort", BarButtonStyle::Plain, [weak](BarButtonItem&) {
      if (auto s = weak.lock()) {
        std::sort(s->items.begin(), s->items.end());
        s->table->reloadData();
      }
    });
    navigationItem()->setRightBarButtonItem(sort);
  }

 private:
  std::shared_ptr<LifecycleLog> log_;
};

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    listings = std::make_shared<ListingsScreen>(log);
    profile = std::make_shared<RecordingScreen>("Profile", log);
    tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers({NavigationController::withRoot(listings), NavigationController::withRoot(profile)});
  }
  std::shared_ptr<LifecycleLog> log = std::make_shared<LifecycleLog>();
  Ref<ListingsScreen> listings;
  Ref<RecordingScreen> profile;
  Ref<TabBarController> tabs;
};

TEST_F(DriverTest, BrowseBuyAndComeBackWithTheLifeCycleInOrder) {
  auto driver = UIDriver::forRoot(tabs);
  EXPECT_EQ(log->take(), "Listings.viewDidLoad, Listings.willAppear, Listings.didAppear");
  EXPECT_EQ(driver.topScreen(), listings);
  EXPECT_TRUE(driver.showsText("Chair"));

  ASSERT_TRUE(driver.selectRow(IndexPath{0, 1}).ok());
  EXPECT_EQ(log->take(),
            "Detail.viewDidLoad, Listings.willDisappear, Detail.willAppear, Listings.didDisappear, Detail.didAppear");
  auto detail = std::dynamic_pointer_cast<DetailScreen>(driver.topScreen());
  ASSERT_TRUE(detail);
  EXPECT_TRUE(driver.showsText("Lamp"));
  EXPECT_FALSE(listings->table->indexPathForSelectedRow());  // the screen deselected it

  ASSERT_TRUE(driver.typeText("offer", "12a3").ok());
  EXPECT_EQ(detail->offer->text(), "123");  // the delegate refused the letter
  EXPECT_TRUE(detail->offer->isFirstResponder());

  ASSERT_TRUE(driver.tap("detail.buy").ok());
  auto alert = std::dynamic_pointer_cast<AlertController>(driver.topScreen());
  ASSERT_TRUE(alert);
  EXPECT_NE(driver.screenText().find("\"Offer: 123\""), std::string::npos) << driver.screenText();
  EXPECT_EQ(log->take(), "");  // the alert leaves the detail screen on screen

  auto missing = driver.pickAlertAction("Sell");
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.error().localizedDescription().find("actions: Cancel, Buy"), std::string::npos);
  ASSERT_TRUE(driver.pickAlertAction("Buy").ok());
  EXPECT_EQ(driver.topScreen(), detail);
  EXPECT_EQ(detail->status->text(), "Bought");
  auto again = driver.tap("Buy");
  ASSERT_FALSE(again.ok());
  EXPECT_NE(again.error().localizedDescription().find("is disabled"), std::string::npos);

  ASSERT_TRUE(driver.goBack().ok());
  EXPECT_EQ(log->take(), "Detail.willDisappear, Listings.willAppear, Detail.didDisappear, Listings.didAppear");
  EXPECT_EQ(driver.topScreen(), listings);
  EXPECT_FALSE(driver.goBack().ok());  // the root has no back button
}

TEST_F(DriverTest, TapsBarItemsRowsByTextAndTabs) {
  auto driver = UIDriver::forRoot(tabs);
  ASSERT_TRUE(driver.tap("Sort").ok());
  EXPECT_EQ(listings->table->cellForRowAt(IndexPath{0, 0})->textLabel()->text(), "Bike");
  EXPECT_EQ(listings->table->cellForRowAt(IndexPath{0, 2})->textLabel()->text(), "Lamp");
  ASSERT_TRUE(driver.tap("Chair").ok());  // a row by its text
  EXPECT_EQ(driver.topScreen()->title(), "Chair");
  log->take();
  ASSERT_TRUE(driver.tapTab(1).ok());
  EXPECT_EQ(driver.topScreen(), profile);
  EXPECT_EQ(driver.topScreenOfTab(0)->title(), "Chair");
  EXPECT_EQ(log->take(),
            "Profile.viewDidLoad, Detail.willDisappear, Profile.willAppear, Detail.didDisappear, Profile.didAppear");
  ASSERT_TRUE(driver.tapTab(0).ok());
  ASSERT_TRUE(driver.tapTab(0).ok());  // again: back to the root of the stack
  EXPECT_EQ(driver.topScreen(), listings);
  EXPECT_FALSE(driver.tapTab(5).ok());
}

TEST_F(DriverTest, FailuresSayWhatIsOnScreen) {
  auto driver = UIDriver::forRoot(tabs);
  auto result = driver.tap("Checkout");
  ASSERT_FALSE(result.ok());
  std::string message = result.error().localizedDescription();
  EXPECT_NE(message.find("Nothing to tap named \"Checkout\""), std::string::npos);
  EXPECT_NE(message.find("Screen ViewController \"Listings\""), std::string::npos) << message;
  EXPECT_NE(message.find("TableView #listings"), std::string::npos) << message;
  EXPECT_FALSE(driver.typeText("email", "a@b.c").ok());
  EXPECT_FALSE(driver.pickAlertAction("OK").ok());
  EXPECT_FALSE(driver.selectRow(IndexPath{0, 9}).ok());
  EXPECT_FALSE(driver.pressReturn().ok());
  EXPECT_FALSE(driver.pullToRefresh().ok());
}

TEST_F(DriverTest, SelectRowScrollsToRowsOffScreen) {
  for (int i = 0; i < 40; ++i) listings->items.push_back("Extra " + std::to_string(i));
  auto driver = UIDriver::forRoot(tabs);
  ASSERT_TRUE(driver.selectRow("listings", IndexPath{0, 40}).ok());
  EXPECT_EQ(driver.topScreen()->title(), "Extra 37");
  EXPECT_GT(listings->table->contentOffset().y, 0);
}

}  // namespace
}  // namespace platform
