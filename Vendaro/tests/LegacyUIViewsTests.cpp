#include <gtest/gtest.h>

#include "UI/Screens/NavigationController.h"
#include "UI/Testing/UIDriver.h"
#include "UI/Text/TextMeasurement.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "Vendaro/LegacyUI/LinesView.h"
#include "Vendaro/LegacyUI/UIMultipartLabel.h"
#include "Vendaro/LegacyUI/VDEmptyResultView.h"
#include "Vendaro/LegacyUI/VDHeaderFooterViews.h"
#include "Vendaro/LegacyUI/VDTableView.h"
#include "Vendaro/LegacyUI/VDViewCategories.h"

namespace {

using platform::Font;
using platform::Rect;

TEST(LegacyTables, TableHeadersNeverFloatFootersOnRequest) {
  VDTableView table(Rect(0, 0, 320, 480), platform::TableViewStyle::Grouped);
  EXPECT_EQ(table.backgroundColor(), vd_iOS7TableViewBackgroundColor());
  EXPECT_FALSE(table.allowsHeaderViewsToFloat());
  EXPECT_FALSE(table.allowsFooterViewsToFloat());
  table.setAllowsFooterToFloat(true);
  EXPECT_TRUE(table.allowsFooterViewsToFloat());
  EXPECT_FALSE(table.allowsHeaderViewsToFloat());
}

TEST(LegacyTables, EmptyResultMessageStaysAboveTheMiddle) {
  auto view = std::make_shared<VDEmptyResultView>(Rect(0, 0, 320, 480));
  EXPECT_EQ(view->noResultMessageLabel()->frame(), Rect(160 - 145, 170 - 25, 290, 50));
  EXPECT_EQ(view->noResultMessageLabel()->numberOfLines(), 2);
  view->setFrame(Rect(0, 0, 375, 667));
  EXPECT_EQ(view->noResultMessageLabel()->center(), (platform::Point{187.5, 263.5}));
  EXPECT_EQ(view->noResultMessageLabel()->frame().width(), 290);
}

TEST(LegacyLabels, PartsSitSideBySideCentredOnTheTallest) {
  UIMultipartLabel label(Rect(0, 0, 300, 40));
  label.setTextForLabel("ignored", 0);  // no parts yet
  EXPECT_FALSE(label.labels());

  auto shared = std::make_shared<UIMultipartLabel>(Rect(0, 0, 300, 40));
  shared->updateNumberOfLabels(2);
  shared->setTextAndFontForLabel("Precio", Font::system(17), 0);
  shared->setTextAndFontAndColorForLabel("$ 100", Font::system(12), platform::Color::gray(), 1);
  const auto& parts = *shared->labels();
  auto first = platform::measureText("Precio", Font::system(17));
  auto second = platform::measureText("$ 100", Font::system(12));
  EXPECT_EQ(parts[0]->frame(), Rect(0, 0, first.width, first.height));
  int d = static_cast<int>(first.height - second.height);
  EXPECT_EQ(parts[1]->frame(), Rect(first.width, d / 2, second.width, second.height));
  EXPECT_EQ(parts[1]->textColor(), platform::Color::gray());
  EXPECT_EQ(shared->containerView()->frame(), Rect(0, 0, first.width + second.width, first.height));

  // Attributed parts measure themselves; the font is set before the text.
  shared->setAttributedTextAndFontForLabel({platform::TextRun("x")}, Font::system(30), 1);
  EXPECT_EQ(parts[1]->font(), Font::system(30));
  EXPECT_EQ(shared->containerView()->frame().height(), platform::lineHeight(Font::system(30)));
  EXPECT_EQ(parts[0]->frame().y(), static_cast<int>(platform::lineHeight(Font::system(30)) - first.height) / 2);

  for (int bad : {-1, 2}) shared->setTextForLabel("nope", bad);
  EXPECT_EQ(parts[0]->text(), "Precio");

  shared->updateNumberOfLabels(0);
  EXPECT_TRUE(shared->labels()->empty());
  EXPECT_EQ(shared->containerView()->frame(), Rect(0, 0, 0, 0));
  EXPECT_EQ(shared->subviews().size(), 1u);
}

TEST(LegacyLabels, TappableLabelBecomesFirstResponder) {
  auto screen = std::make_shared<platform::ViewController>();
  auto driver = platform::testing::UIDriver::forRoot(screen);
  auto label = std::make_shared<PRLabel>();
  label->setInputView(std::make_shared<platform::View>());
  screen->view()->addSubview(label);
  EXPECT_TRUE(label->isUserInteractionEnabled());
  label->touchesEnded();
  EXPECT_TRUE(label->isFirstResponder());
  label->touchesEnded();
  EXPECT_TRUE(label->isFirstResponder());
}

TEST(LegacyHeaders, HeaderChainBandTitleDivider) {
  auto top = VDGenericHeaderView::topGenericHeaderView();
  EXPECT_EQ(top->backgroundView()->frame(), Rect(0, 0, 320, 10));
  EXPECT_EQ(top->titleLabel()->frame(), Rect(10, 10, 300, 24));
  EXPECT_EQ(top->division()->frame(), Rect(0, 34, 320, 2));
  EXPECT_EQ(top->division()->lineColor(), platform::Color::rgb255(208, 208, 210));
  EXPECT_EQ(top->verticalAlignConstraints().size(), 4u);

  top->setYOffset(0);
  EXPECT_EQ(top->titleLabel()->frame(), Rect(10, 0, 300, 34));
  top->setXOffset(15);
  EXPECT_EQ(top->titleLabel()->frame(), Rect(15, 0, 290, 34));
  EXPECT_EQ(top->titleLabelTrailingConstraint()->constant(), -15);

  EXPECT_EQ(VDGenericHeaderView::normalGenericHeaderView()->titleLabel()->frame().height(), 27);
  EXPECT_EQ(VDGenericHeaderView::bigGenericHeaderView()->titleLabel()->frame().height(), 38);
}

TEST(LegacyHeaders, FootersPlaceTheirTitle) {
  auto separated = VDGenericFooterView::footerViewWithSeparatorViewWithFrame(Rect(0, 0, 320, 40));
  EXPECT_EQ(separated->subviews()[0]->frame(), Rect(13, 0, 307, 1));
  EXPECT_EQ(separated->titleLabel()->frame(), Rect(10, 6, 300, 20));
  EXPECT_FALSE(separated->backgroundView());

  auto plain = VDGenericFooterView::normalGenericFooterView();
  EXPECT_EQ(plain->titleLabel()->frame(), Rect(10, 7, 300, 25));
  plain->setXOffset(20);
  EXPECT_EQ(plain->titleLabel()->frame().width(), 296);
  plain->setYOffset(12);  // no divider: only band and title move
  EXPECT_EQ(plain->backgroundView()->frame(), Rect(0, 0, 320, 12));
  EXPECT_EQ(plain->titleLabel()->frame().y(), 12);
  plain->setDivision(std::make_shared<LinesView>());
  plain->setYOffset(5);
  EXPECT_EQ(plain->division()->frame(), Rect(0, 30, 320, 2));
}

class ContinueCounter : public VDContinueFooterViewDelegate {
 public:
  void continueFooterViewButtonTapped() override { ++taps; }
  int taps = 0;
};

TEST(LegacyHeaders, ContinueFooterReportsEveryTap) {
  auto footer = VDContinueFooterView::create(Rect(0, 0, 320, 60));
  EXPECT_EQ(footer->subviews().front(), footer->continueButton());
  EXPECT_EQ(footer->continueButton()->frame(), Rect(0, 10, 320, 40));
  EXPECT_EQ(footer->continueButton()->title(), "Continuar");
  EXPECT_TRUE(footer->continueButton()->simulateTap());  // no delegate: ignored
  auto delegate = std::make_shared<ContinueCounter>();
  footer->setDelegate(delegate);
  footer->setTitleForButton("Seguir");
  footer->continueButton()->simulateTap();
  footer->continueButton()->simulateTap();
  EXPECT_EQ(delegate->taps, 2);
  EXPECT_EQ(footer->continueButton()->title(), "Seguir");
}

TEST(LegacyHeaders, TitleHeaderReportsItsFittingHeight) {
  VDTableViewHeaderTitleView header;
  header.label()->setText(std::string(200, 'a'));
  double text = platform::measureText(std::string(200, 'a'), header.label()->font(), 290).height;
  EXPECT_EQ(header.height(), text + 20);
}

TEST(LegacySmallViews, LineDrawsTwoPointsBelowTheTop) {
  LinesView line(Rect(0, 5, 300, 40));
  EXPECT_EQ(line.frame(), Rect(0, 5, 300, 2));
  line.drawRect(line.bounds());
  ASSERT_TRUE(line.lastDrawing());
  EXPECT_EQ(line.lastDrawing()->from, (platform::Point{10, 2}));
  EXPECT_EQ(line.lastDrawing()->to, (platform::Point{290, 2}));
  EXPECT_EQ(line.lastDrawing()->lineWidth, 1);
  EXPECT_EQ(line.lastDrawing()->color, platform::Color::lightGray());
  EXPECT_TRUE(line.lastDrawing()->dashes.empty());
  line.setDashes(std::vector<double>{4, 2});
  line.drawRect(line.bounds());
  EXPECT_EQ(line.lastDrawing()->dashes, (std::vector<double>{4, 2}));
  EXPECT_EQ(line.lastDrawing()->dashPhase, 0);
}

TEST(LegacySmallViews, FittingHeightsAndFillingSubviews) {
  auto cell = std::make_shared<platform::TableViewCell>();
  cell->contentView()->setFixedSize(platform::Size{320, 43});
  EXPECT_EQ(vd_heightForCompressedSize(cell), 44);
  auto plain = std::make_shared<platform::View>();
  plain->setFixedSize(platform::Size{320, 43});
  EXPECT_EQ(vd_heightForExpandedSize(plain), 43);

  auto host = std::make_shared<platform::View>(Rect(0, 0, 200, 100));
  auto child = std::make_shared<platform::View>();
  vd_addSubviewWithConstraints(host, child);
  EXPECT_EQ(child->frame(), Rect(0, 0, 200, 100));
  ASSERT_EQ(host->constraints().size(), 4u);
  int required = 0, high = 0;
  for (const auto& c : host->constraints()) {
    if (c->priority() == platform::kLayoutPriorityRequired) ++required;
    if (c->priority() == platform::kLayoutPriorityDefaultHigh) ++high;
  }
  EXPECT_EQ(required, 2);
  EXPECT_EQ(high, 2);
}

class OtherScreen : public platform::ViewController {
  VD_OBJECT(OtherScreen)
};
class SubScreen : public OtherScreen {
  VD_OBJECT(SubScreen)
};

TEST(LegacySmallViews, PopsToTheNearestScreenOfExactlyThatClass) {
  auto root = std::make_shared<platform::ViewController>();
  auto lower = std::make_shared<OtherScreen>(), upper = std::make_shared<OtherScreen>();
  auto sub = std::make_shared<SubScreen>();
  auto top = std::make_shared<platform::ViewController>();
  auto nav = platform::NavigationController::withRoot(root);
  auto driver = platform::testing::UIDriver::forRoot(nav);
  nav->setViewControllers({root, lower, upper, sub, top});
  driver.settle();

  vd_popToViewControllerOfClass(nav, "Nothing", false);
  EXPECT_EQ(nav->viewControllers().size(), 5u);
  nav->setViewControllers({root, sub, top});
  driver.settle();
  vd_popToViewControllerOfClass(nav, "OtherScreen", false);  // only a subclass is in the stack
  EXPECT_EQ(nav->topViewController(), top);
  nav->setViewControllers({root, lower, upper, sub, top});
  driver.settle();
  vd_popToViewControllerOfClass(nav, "OtherScreen", false);
  driver.settle();
  EXPECT_EQ(nav->topViewController(), upper);
  vd_popToViewControllerOfClass(nav, "OtherScreen", false);
  EXPECT_EQ(nav->topViewController(), upper);
}

}  // namespace

#include "VDUI/Extensions/VDFontExtensions.h"
#include "Vendaro/LegacyUI/VDSimpleTableViewCells.h"

namespace {

TEST(LegacyTables, SimpleCellsUseTheKitFonts) {
  VDKeyValueTableViewCell keyValue;
  EXPECT_EQ(keyValue.keyLabel()->font(), vd_systemFontFromFont(platform::Font::system(17)));
  EXPECT_EQ(keyValue.valueLabel()->font(), vd_systemFontFromFont(platform::Font::system(17)));
  VDTitleTableViewCell title;
  EXPECT_EQ(title.reuseIdentifier(), "TitleTableViewCell");
  EXPECT_EQ(title.myTitleLabel()->superview(), title.contentView());
  VDGenericHeaderInfoView info;
  info.setMessageText("Elegí una categoría");
  EXPECT_EQ(info.infoLabel()->text(), "Elegí una categoría");
}

}  // namespace
