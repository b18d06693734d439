#include <gtest/gtest.h>

#include "Foundation/Bundles/Bundle.h"
#include "Testing/Fixture.h"
#include "UI/Text/TextMeasurement.h"
#include "VDUI/Extensions/VDFontExtensions.h"
#include "Vendaro/LegacyUI/GenericErrorTableViewCell.h"
#include "Vendaro/Utilities/EnviromentSettings.h"

namespace {

using platform::Rect;

class LegacyErrorCellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fixture's settings give a default height of 44.5 and no colours.
    platform::Bundle::setMainBundlePath(platform::testing::fixturePath("MainBundle"));
  }
  const std::string longText_ = std::string(120, 'a') + " " + std::string(20, 'b');
};

TEST_F(LegacyErrorCellTest, StripShowsAboveTheContentAndGrowsTheRow) {
  auto cell = UIErrorTableViewCell::create();
  EXPECT_FALSE(cell->isShowingError());
  EXPECT_DOUBLE_EQ(cell->cellHeight(), 44.5);
  EXPECT_FALSE(cell->error());
  EXPECT_EQ(cell->customContainerView()->frame(), cell->contentView()->bounds());

  cell->setError("Campo obligatorio");
  double strip = cell->smallErrorView()->frame().height();
  EXPECT_GE(strip, 27);
  EXPECT_TRUE(cell->isShowingError());
  EXPECT_DOUBLE_EQ(cell->customContainerView()->frame().y(), strip);
  EXPECT_DOUBLE_EQ(cell->cellHeight(), 44.5 + strip);
  EXPECT_DOUBLE_EQ(cell->errorHeight(), strip);
  cell->showError();
  EXPECT_DOUBLE_EQ(cell->customContainerView()->frame().y(), strip);

  cell->setError(longText_);
  EXPECT_GT(cell->errorHeight(), strip);
  EXPECT_DOUBLE_EQ(cell->cellHeight(), 44.5 + cell->errorHeight());

  cell->setError("");
  EXPECT_FALSE(cell->isShowingError());
  EXPECT_DOUBLE_EQ(cell->cellHeight(), 44.5);
  EXPECT_DOUBLE_EQ(cell->customContainerView()->frame().y(), 0);
  EXPECT_EQ(cell->error(), longText_);
  cell->setError(std::nullopt);
  EXPECT_FALSE(cell->isShowingError());
}

TEST_F(LegacyErrorCellTest, FrameChangeFollowsTheStateAndPlacesTheArrow) {
  EnviromentSettings::sharedEnviroment()->setEnviromentVariables(platform::PropertyValue::Dictionary{
      {"cellDefaultHeight", 50.0},
      {"errorBackgroundDefaultColor",
       platform::PropertyValue::Dictionary{
           {"type", "UIColor"}, {"r", int64_t{255}}, {"g", int64_t{0}}, {"b", int64_t{0}}, {"a", int64_t{255}}}}});
  auto cell = UIErrorTableViewCell::create();
  EXPECT_DOUBLE_EQ(cell->cellHeight(), 50);
  cell->setError("Falta el dato");
  double strip = cell->smallErrorView()->frame().height();
  cell->setFrame(Rect(0, 0, 320, 50 + strip));
  EXPECT_EQ(cell->backgroundColor(), platform::Color::rgb255(255, 0, 0));
  EXPECT_EQ(cell->customContainerView()->frame(), Rect(0, strip, 320, 50));

  cell->setDisclosureViewHidden(false);
  EXPECT_TRUE(cell->isCustomDisclosureBeingShown());
  auto arrow = cell->disclosureImageView()->frame();
  EXPECT_DOUBLE_EQ(arrow.midY(), 25);
  EXPECT_DOUBLE_EQ(arrow.midX(), 320 - arrow.width() - 10);
  cell->setDisclosureViewHidden(true);
  EXPECT_FALSE(cell->isCustomDisclosureBeingShown());

  cell->setError("");
  cell->setFrame(Rect(0, 0, 320, 50));
  EXPECT_FALSE(cell->backgroundColor());
  EXPECT_EQ(cell->customContainerView()->frame(), Rect(0, 0, 320, 50));
}

TEST_F(LegacyErrorCellTest, GenericCellShowsTheBoxBelowTheContent) {
  auto cell = GenericErrorTableViewCell::create();
  EXPECT_FALSE(cell->isShowingError());
  EXPECT_FALSE(cell->error());
  EXPECT_DOUBLE_EQ(cell->cellHeight(), 44.5);
  cell->setMustRoundTop(true);  // no box yet: nothing happens

  double containerHeight = cell->customContainerView()->frame().height();
  cell->setError("Ingresá un código postal");
  auto box = cell->genericErrorView();
  EXPECT_DOUBLE_EQ(box->frame().height(), 40);
  EXPECT_DOUBLE_EQ(box->frame().y(), containerHeight);
  EXPECT_DOUBLE_EQ(cell->customContainerView()->frame().y(), 0);
  EXPECT_DOUBLE_EQ(cell->cellHeight(), 44.5 + 40);
  EXPECT_DOUBLE_EQ(cell->errorHeight(), 40);

  cell->setFrame(Rect(0, 0, 375, 100));
  EXPECT_DOUBLE_EQ(cell->customContainerView()->frame().height(), 60);
  EXPECT_DOUBLE_EQ(box->frame().y(), 60);

  cell->setError("");
  EXPECT_FALSE(cell->isShowingError());
  EXPECT_FALSE(box->superview());
  EXPECT_DOUBLE_EQ(cell->cellHeight(), 44.5);
  EXPECT_EQ(cell->error(), "Ingresá un código postal");

  cell->setMustRoundTop(true);
  EXPECT_DOUBLE_EQ(box->backgroundImageView()->cornerRadius(), 12);
  EXPECT_TRUE(box->backgroundImageView()->clipsToBounds());
  cell->setMustRoundTop(false);
  EXPECT_DOUBLE_EQ(box->backgroundImageView()->cornerRadius(), 0);
}

TEST_F(LegacyErrorCellTest, BoxFitsWrappedTextAndStylesByType) {
  auto box = GenericErrorView::create(Rect(0, 0, 320, 21));
  box->setErrorMessage(longText_);
  double labelWidth = 320 - 24;
  double fitted = platform::measureText(longText_, platform::Font::system(13), labelWidth).height;
  ASSERT_GT(fitted + 16, 40);
  EXPECT_DOUBLE_EQ(box->frame().height(), fitted + 16);
  EXPECT_DOUBLE_EQ(box->errorLabel()->frame().y(), 8);
  EXPECT_EQ(box->backgroundImageView()->imageName(), "ErrorBackground");

  box->setErrorMessageAndMessageType("Revisá <bold>el número</bold> de la tarjeta", 1);
  EXPECT_EQ(box->backgroundImageView()->imageName(), "WarningBackground");
  const auto& runs = box->errorLabel()->attributedText();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[1].text, "el número");
  EXPECT_EQ(runs[1].font, vd_boldSystemFontOfSize(12));
  EXPECT_EQ(runs[0].font, platform::Font::system(12));
  EXPECT_EQ(box->error(), "Revisá el número de la tarjeta");

  box->setErrorMessageAndMessageType("otro", 7);  // no style: the text stays, the background goes
  EXPECT_FALSE(box->backgroundImageView()->image());
  EXPECT_EQ(box->error(), "Revisá el número de la tarjeta");

  box->setErrorXOffset(20);
  EXPECT_DOUBLE_EQ(box->errorLabel()->frame().x(), 20);
  EXPECT_DOUBLE_EQ(box->errorLabel()->frame().width(), 280);
}

TEST(LegacyMarkup, UnbalancedTagsStayText) {
  auto regular = platform::Font::system(12), bold = platform::Font::boldSystem(12);
  auto runs = vd_legacyMarkupText("a <bold>b", regular, bold);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, "a <bold>b");
  EXPECT_TRUE(vd_legacyMarkupText("", regular, bold).empty());
}

}  // namespace
