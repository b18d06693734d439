#include <gtest/gtest.h>

#include <fstream>

#include "Foundation/Threads/MainLoop.h"
#include "Testing/Fixture.h"
#include "UI/Animation/Transaction.h"
#include "UI/Application/Pasteboard.h"
#include "UI/Controls/PickerView.h"
#include "UI/Views/FontRegistry.h"
#include "UI/Views/View.h"

namespace platform {
namespace {

TEST(AnimationSwitch, OffAppliesAtOnceAndStillCompletesOnTheNextTurn) {
  View view;
  View::setAnimationsEnabled(false);
  std::optional<bool> finished;
  view.animate(
      5, [&] { view.setAlpha(0.5); }, [&](bool f) { finished = f; });
  EXPECT_EQ(view.alpha(), 0.5);
  EXPECT_FALSE(finished);
  MainLoop::main().runUntilIdle();
  EXPECT_EQ(finished, true);
  View::setAnimationsEnabled(true);
}

TEST(Transaction, NestedTransactionsAndTheLongestAnimation) {
  View a, b;
  std::vector<std::string> order;
  Transaction::begin();
  Transaction::setCompletionBlock([&] { order.push_back("outer"); });
  a.animate(1, {});
  Transaction::begin();
  Transaction::setCompletionBlock([&] { order.push_back("inner"); });
  b.animate(2, {});
  Transaction::commit();
  Transaction::commit();
  MainLoop::main().runUntilIdle();
  EXPECT_TRUE(order.empty());
  MainLoop::main().advanceBy(2);
  EXPECT_EQ(order, (std::vector<std::string>{"inner", "outer"}));  // the outer one waits for the inner's animation
}

TEST(Pasteboard, KeepsOneTextAndCountsChanges) {
  auto& pasteboard = Pasteboard::general();
  EXPECT_FALSE(pasteboard.string());
  pasteboard.setString("a");
  pasteboard.setString("b");
  EXPECT_EQ(pasteboard.string(), "b");
  EXPECT_EQ(pasteboard.changeCount(), 2);
}

TEST(FontRegistry, RegistersAFontFileOnce) {
  auto font = testing::testDataDirectory() / "Card-Mono.ttf";
  std::ofstream(font) << std::string("\x00\x01\x00\x00", 4) << "glyphs";
  auto text = testing::testDataDirectory() / "notes.ttf";
  std::ofstream(text) << "hello";

  EXPECT_TRUE(FontRegistry::registerFontFromFile(font));
  EXPECT_TRUE(FontRegistry::isRegistered("Card-Mono"));
  EXPECT_FALSE(FontRegistry::registerFontFromFile(font));  // a repeat fails
  EXPECT_FALSE(FontRegistry::registerFontFromFile(text));  // not a font
  EXPECT_FALSE(FontRegistry::registerFontFromFile(testing::testDataDirectory() / "missing.ttf"));
}

TEST(PickerView, SelectsRowsOfItsDataAndTellsTheDelegateOnUserChoices) {
  struct Data : PickerViewDataSource, PickerViewDelegate {
    int numberOfComponentsInPickerView(PickerView&) override { return 1; }
    int numberOfRowsInComponent(PickerView&, int) override { return 3; }
    std::optional<std::string> titleForRow(PickerView&, int row, int) override { return "row " + std::to_string(row); }
    void didSelectRow(PickerView&, int row, int) override { chosen.push_back(row); }
    std::vector<int> chosen;
  };
  auto data = std::make_shared<Data>();
  PickerView picker;
  picker.setDataSource(data);
  picker.setDelegate(data);
  EXPECT_EQ(picker.selectedRowInComponent(0), -1);
  picker.selectRow(1, 0);
  EXPECT_EQ(picker.selectedRowInComponent(0), 1);
  EXPECT_FALSE(picker.simulateSelectRow(3, 0));
  EXPECT_TRUE(picker.simulateSelectRow(2, 0));
  EXPECT_EQ(data->chosen, (std::vector<int>{2}));
  EXPECT_EQ(picker.titleForRow(2, 0), "row 2");
}

}  // namespace
}  // namespace platform
