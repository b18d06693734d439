#include <gtest/gtest.h>

#include "UI/Application/Application.h"
#include "UI/Gestures/GestureSimulation.h"
#include "UI/Text/TextMeasurement.h"
#include "VDUI/Html/VDHtml.h"
#include "Vendaro/LegacyUI/GenericWarningView.h"

namespace {

using platform::Font;
using platform::Image;
using platform::Rect;

class CountingDelegate : public GenericWarningViewDelegate {
 public:
  void warningViewButtonTapped(GenericWarningView&) override { ++taps; }
  int taps = 0;
};

platform::Ref<GenericWarningView> box() {
  auto view = GenericWarningView::create(Rect(0, 0, 320, 10));
  view->setBackgroundColorAndMessageTextColor(platform::Color::white(), platform::Color::darkGray());
  return view;
}

double lineHeight13() { return platform::lineHeight(Font::system(13)); }

TEST(LegacyWarningView, MessageColumnFollowsTheIconAndTheBoxFitsTheText) {
  auto view = box();
  view->setWarningTextAndWarningIcon("Tu publicación está pausada", std::nullopt);
  auto message = view->warningMessage()->frame();
  EXPECT_EQ(message.x(), 5);
  EXPECT_EQ(message.y(), 10);
  EXPECT_EQ(message.width(), 305);
  EXPECT_EQ(message.height(), lineHeight13());
  EXPECT_EQ(view->frame().height(), message.height() + 20);
  EXPECT_FALSE(view->warningMessage()->isHidden());

  view->setWarningTextAndWarningIcon("Tu publicación está pausada", Image::named("list_warning", 16, 16));
  EXPECT_EQ(view->warningIcon()->frame(), Rect(10, 10, 16, 16));
  EXPECT_EQ(view->warningMessage()->frame().x(), 31);
  EXPECT_EQ(view->warningMessage()->frame().width(), 279);
}

TEST(LegacyWarningView, LineFeedsBreakLinesAndOnlyWebAndAppLinksStayLive) {
  auto view = box();
  view->setWarningTextAndWarningIcon("uno\ndos", std::nullopt);
  EXPECT_EQ(view->warningMessage()->text(), "uno\ndos");
  EXPECT_EQ(view->warningMessage()->frame().height(), 2 * lineHeight13());

  view->setWarningTextAndWarningIcon(
      "Mirá <b>las</b> <a href=\"https://www.vendaro.com/ayuda\">reglas</a>, <a href=\"kelto://item?id=1\">el "
      "aviso</a> y <a href=\"sms:123\">esto</a>",
      std::nullopt);
  const auto& runs = view->warningMessage()->attributedText();
  int links = 0;
  for (const auto& run : runs) {
    EXPECT_EQ(run.font, Font::system(13)) << run.text;  // the box's font replaces the HTML's bold
    EXPECT_EQ(run.color, platform::Color::darkGray()) << run.text;
    if (run.link) ++links;
    if (run.text == "esto") {
      EXPECT_FALSE(run.link);
    }
  }
  EXPECT_EQ(links, 2);
  auto app = platform::Application::shared();
  EXPECT_TRUE(view->warningMessage()->simulateTapOnLink("https://www.vendaro.com/ayuda"));
  EXPECT_FALSE(view->warningMessage()->simulateTapOnLink("sms:123"));
  ASSERT_EQ(app->openURLRecords().size(), 1u);
  EXPECT_EQ(app->openURLRecords()[0].url, "https://www.vendaro.com/ayuda");
}

TEST(LegacyWarningView, TitleAndButtonRelayoutTheBox) {
  auto view = box();
  view->setWarningTextAndWarningIcon("Mensaje", std::nullopt);
  double before = view->frame().height();
  view->addWarningTitleWithFontAndTextColor("Atención", Font::system(13), platform::Color::black());
  auto title = view->warningTitle()->frame();
  EXPECT_EQ(title, Rect(5, 10, 305, lineHeight13()));
  EXPECT_EQ(view->warningMessage()->frame().y(), title.maxY() + 5);
  EXPECT_EQ(view->frame().height(), before + title.height() + 5);

  // A long title is cut to 40 points.
  view->addWarningTitleWithFontAndTextColor(std::string(400, 'x'), Font::system(13), platform::Color::black());
  EXPECT_LE(view->warningTitle()->frame().height(), 40);

  auto delegate = std::make_shared<CountingDelegate>();
  view->setDelegate(delegate);
  view->showButtonWithTitle("X");
  EXPECT_EQ(view->button()->frame(), Rect(290, 10, 20, 20));
  EXPECT_EQ(view->warningMessage()->frame().y(), 10);  // back at the top, over the title
  EXPECT_EQ(view->warningMessage()->frame().width(), 280);
  EXPECT_EQ(view->frame().height(), view->warningMessage()->frame().maxY() + 10);

  EXPECT_TRUE(view->button()->simulateTap());
  EXPECT_TRUE(view->tapGesture()->simulateTap());
  EXPECT_EQ(delegate->taps, 2);

  view->hideButton(true);
  EXPECT_TRUE(view->button()->isHidden());
  EXPECT_TRUE(view->gestureRecognizers().empty());
  EXPECT_FALSE(view->canPerformActionWithSender("copy:"));
  EXPECT_FALSE(view->canPerformActionWithSender("selectAll:"));
}

TEST(LegacyWarningView, CentringUsesTheCurrentHeight) {
  auto view = box();
  view->setWarningTextAndWarningIcon("Hola", Image::named("operation_failed", 20, 20));
  view->setFrame(Rect(0, 0, 320, 60));
  view->setComponentsCentered();
  EXPECT_EQ(view->warningIcon()->frame().y(), 20);
  EXPECT_EQ(view->warningMessage()->frame().x(), 35);
  EXPECT_EQ(view->warningMessage()->frame().midY(), 30);
}

TEST(LegacyWarningView, UnreadableHtmlShowsThePlainText) {
  platform::Error error;
  auto converted = GenericWarningView::attributedStringFromHtml(std::string(kVDHtmlMaxInputSize + 1, 'a'), std::nullopt,
                                                                std::nullopt, error);
  EXPECT_FALSE(converted);
  EXPECT_EQ(error.domain, kVDHtmlErrorDomain);

  auto view = box();
  view->setWarningTextAndWarningIcon(std::string(kVDHtmlMaxInputSize, 'a') + "\nb", std::nullopt);
  EXPECT_TRUE(view->warningMessage()->attributedText().empty());
  EXPECT_EQ(view->warningMessage()->text().substr(kVDHtmlMaxInputSize), "<br>b");
}

}  // namespace
