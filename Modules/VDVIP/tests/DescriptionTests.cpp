#include <gtest/gtest.h>

#include "Foundation/Http/HttpClient.h"
#include "KeltoSDK/LibraryComponents/ErrorView/VDFullScreenGenericErrorView.h"
#include "KeltoSDK/LibraryComponents/WebView/VDNativeWebViewController.h"
#include "UI/Images/Bitmap.h"
#include "UI/Views/LayoutConstraint.h"
#include "VDVIP/Model/Description/VDVIPDescriptionModels.h"
#include "VDVIP/Classifieds/VDVIPActionModels.h"
#include "VDVIP/Screen/Description/VDVIPFullDescriptionViewController.h"
#include "VDVIP/Services/VDVIPDescriptionService.h"
#include "VDVIP/Views/Description/VDVIPDescriptionSectionView.h"
#include "VDVIP/Views/Description/VDVIPDescriptionViews.h"
#include "VDVIP/Views/Description/VDVIPGenericContainerView.h"
#include "VIPTestSupport.h"

namespace {

using platform::Ref;
using testserver::Answer;

using viptest::jsonOf;

// A constraint of `view`'s superview on `view`'s top, as the visual format made it.
std::optional<double> topSpace(const Ref<platform::View>& holder, const platform::View* view) {
  for (const auto& constraint : holder->constraints()) {
    if (constraint->firstItem().get() == view && constraint->firstAttribute() == platform::LayoutAttribute::Top) {
      return constraint->constant();
    }
  }
  return std::nullopt;
}

TEST(DescriptionModelTest, RecordsReadTheirKeysAndKeepOnlyDisclaimers) {
  auto model = std::make_shared<VDVIPDescriptionModel>(jsonOf(R"({
    "content": "Texto", "thumbnail": "https://img.vendaro.com/t.jpg", "title": "Auriculares",
    "attributes": [{"label": "  Marca\n", "value": " Sonora "}, 7],
    "special_conditions": [
      {"type": "DISCLAIMER", "label": "<b>Uno</b>", "icon": "truck", "action": {"type": "DeepLink", "label": "kelto://x"}},
      {"type": "info", "label": "Dos"},
      {"type": "disclaimer", "label": "", "action": {"type": "tooltip"}}],
    "additional_info": [{"title": "Garantía", "text": "90 días"}]})"));
  ASSERT_EQ(model->descriptionItems.size(), 2u);
  EXPECT_EQ(model->descriptionItems[0].labelItem, "Marca");
  EXPECT_EQ(model->descriptionItems[0].valueItem, "Sonora");
  EXPECT_FALSE(model->descriptionItems[1].labelItem);  // not an object: an item without fields
  ASSERT_EQ(model->specialConditions.size(), 2u);
  const auto& first = *model->specialConditions[0];
  EXPECT_EQ(first.icon, "VDVIPtruck");
  EXPECT_EQ(first.actionType, VDVIPSpecialConditionActionDeeplink);
  EXPECT_EQ(first.actionLabel, "kelto://x");
  ASSERT_TRUE(first.label);
  EXPECT_EQ(platform::plainText(*first.label), "Uno");
  const auto& second = *model->specialConditions[1];
  EXPECT_FALSE(second.label);
  EXPECT_FALSE(second.icon);
  EXPECT_EQ(second.actionType, VDVIPSpecialConditionActionNone);  // a tooltip without a label
  ASSERT_EQ(model->additionalInfo.size(), 1u);
  EXPECT_EQ(model->additionalInfo[0].text, "90 días");

  EXPECT_TRUE(VDVIPDescriptionModel(jsonOf(R"({"attributes": "x"})")).descriptionItems.empty());
  for (auto [style, disabled] : std::vector<std::pair<std::optional<std::string>, bool>>{
           {"DISABLED", true}, {"disabled", true}, {"enabled", false}, {std::nullopt, false}}) {
    EXPECT_EQ(VDVIPDescriptionModel::isDisableStyle(style), disabled) << style.value_or("none");
  }
}

TEST(DescriptionModelTest, SectionTypesPickTheirElementModelsExactly) {
  auto information = VDVIPDescriptionInformation(jsonOf(R"({"sections": [
    {"id": "a", "type": "attributes", "model": {"attributes": [{"label": "A", "value": "1"}]}},
    {"type": "secondary_attributes", "model": {}},
    {"type": "list", "model": {"list": ["uno", "dos"]}},
    {"type": "html", "model": {"content": "<p>x</p>", "image_url": "https://img.vendaro.com/d.png"}},
    {"type": "Text", "title": "Mayúscula", "model": {"content": "x"}},
    {"type": "actions", "actions": [{"id": "quotation", "label": "Ver", "target_url": "kelto://search?q=x"}]},
    {"type": "text"}]})"));
  const auto& sections = information.sections;
  ASSERT_EQ(sections.size(), 7u);
  EXPECT_TRUE(std::dynamic_pointer_cast<VDVIPAttributesTypeDescriptionModel>(sections[0]->model));
  EXPECT_TRUE(std::dynamic_pointer_cast<VDVIPAttributesTypeDescriptionModel>(sections[1]->model));
  auto list = std::dynamic_pointer_cast<VDVIPListTypeDescriptionModel>(sections[2]->model);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->listArray, (std::vector<std::string>{"uno", "dos"}));
  auto html = std::dynamic_pointer_cast<VDVIPHTMLTypeDescriptionModel>(sections[3]->model);
  ASSERT_TRUE(html);
  EXPECT_EQ(html->imageUrl, "https://img.vendaro.com/d.png");
  EXPECT_FALSE(sections[4]->model) << "types match with their case";
  EXPECT_EQ(sections[4]->title, "Mayúscula");
  ASSERT_TRUE(sections[5]->actions);
  EXPECT_EQ(sections[5]->actions->actions.size(), 1u);
  EXPECT_TRUE(std::dynamic_pointer_cast<VDVIPTextTypeDescriptionModel>(sections[6]->model))
      << "a listed type without a model object still gets an empty element model";
  EXPECT_TRUE(VDVIPDescriptionInformation(jsonOf("{}")).sections.empty());
}

TEST(DescriptionViewTest, ContainersStackTheirElementsOneOrTwoPerRow) {
  auto section = [](const std::string& type, const std::string& model, std::optional<std::string> title) {
    auto made = std::make_shared<VDVIPGenericDescriptionSection>(
        jsonOf(R"({"type": ")" + type + R"(", "model": )" + model + "}"));
    return VDVIPDescriptionSectionContent{made->identifier, made->type, std::move(title), made->model};
  };
  const std::string five = R"({"attributes": [{"label": "1"}, {"label": "2"}, {"label": "3"}, {"label": "4"}, {"label": "5"}]})";
  auto grid = VDVIPGenericContainerView::initWithSection(section("attributes", five, "Principales"));
  ASSERT_TRUE(grid->stackView());
  const auto rows = grid->stackView()->arrangedSubviews();
  ASSERT_EQ(rows.size(), 3u);
  auto lastRow = std::dynamic_pointer_cast<platform::StackView>(rows[2]);
  ASSERT_TRUE(lastRow);
  EXPECT_EQ(lastRow->arrangedSubviews().size(), 1u) << "the fifth element fills its row alone";
  EXPECT_EQ(rows[0]->borderWidth(), 1);
  EXPECT_EQ(grid->generalView()->backgroundColor(), platform::Color::white());
  EXPECT_TRUE(std::dynamic_pointer_cast<VDVIPDescriptionElementSectionView>(grid->elementViews()[0]));

  auto list = VDVIPGenericContainerView::initWithSection(section("list", R"({"list": ["a", "b"]})", std::nullopt));
  const auto wrappers = list->stackView()->arrangedSubviews();
  ASSERT_EQ(wrappers.size(), 2u);
  EXPECT_EQ(wrappers[0]->layoutMargins().top, 0) << "the first element's top margin is dropped";
  EXPECT_EQ(wrappers[1]->layoutMargins().top, 10);
  EXPECT_TRUE(list->titleSection()->isHidden());
  EXPECT_TRUE(list->separatorView()->isHidden());
  EXPECT_EQ(list->separatorSpace(), 0);

  auto secondary = VDVIPGenericContainerView::initWithSection(
      section("secondary_attributes", R"({"attributes": [{"label": "a"}, {"label": "b"}]})", "Otras"));
  ASSERT_EQ(secondary->elementViews().size(), 2u);
  EXPECT_TRUE(std::dynamic_pointer_cast<VDVIPDescriptionHorizontalElement>(secondary->elementViews()[1]));
  secondary->toggleTopSeparator();
  secondary->toggleTopSeparator();
  EXPECT_TRUE(secondary->topSeparator()->isHidden());
}

TEST(DescriptionViewTest, HtmlPagesRunNoScriptAndFollowNoLinkThemselves) {
  auto element = std::make_shared<VDVIPDescriptionHTMLElement>(std::string("<a href='javascript:alert(1)'>x</a>"));
  element->load();
  std::vector<std::string> opened;
  element->linkBlock = [&](const std::string& url) { opened.push_back(url); };
  auto web = element->webContentView();
  platform::MainLoop::main().runUntilIdle();  // the page finishes loading
  EXPECT_FALSE(web->javaScriptEnabled());
  EXPECT_TRUE(web->html().starts_with("<meta name=\"viewport\"")) << web->html();
  for (const char* link : {"javascript:alert(1)", "file:///etc/passwd", "data:text/html,x", "https://www.vendaro.com.ar/a",
                           "kelto://item?id=VDA1"}) {
    web->simulateLinkTap(link);
    platform::MainLoop::main().runUntilIdle();
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"https://www.vendaro.com.ar/a", "kelto://item?id=VDA1"}));
  EXPECT_FALSE(web->url() && web->url()->starts_with("https")) << "the web view itself went nowhere";
}

class DescriptionScreenTest : public viptest::VIPServerTest {
 protected:
  Ref<VDVIPFullDescriptionViewController> openDescription(const std::string& link) {
    auto screen = std::dynamic_pointer_cast<VDVIPFullDescriptionViewController>(
        VDRouter::router()->viewControllerForURLIsPublic(platform::Url::parse(link), false));
    EXPECT_TRUE(screen) << link;
    if (!screen) return nullptr;
    navigation = platform::NavigationController::withRoot(std::make_shared<platform::ViewController>());
    driver.emplace(platform::testing::UIDriver::forRoot(navigation));
    navigation->pushViewController(screen, false);
    driver->settle();
    return screen;
  }
  // The full-screen error the screen shows, when it shows one.
  static Ref<VDFullScreenGenericErrorView> errorView(const Ref<VDVIPFullDescriptionViewController>& screen) {
    std::vector<Ref<platform::View>> pending{screen->view()};
    while (!pending.empty()) {
      auto view = pending.back();
      pending.pop_back();
      if (auto error = std::dynamic_pointer_cast<VDFullScreenGenericErrorView>(view)) return error;
      pending.insert(pending.end(), view->subviews().begin(), view->subviews().end());
    }
    return nullptr;
  }
};

TEST_F(DescriptionScreenTest, SectionsStackWithTheirNoticesInFront) {
  server.route("GET", "/vips/VDA123/description", Answer::json(R"({"sections": [
    {"id": "main", "type": "text", "title": "Descripción", "model": {"content": "Texto",
      "special_conditions": [{"type": "DISCLAIMER", "label": "Reacondicionado", "action": {"type": "tooltip", "label": "90 días"}},
                             {"type": "info", "label": "No"}]}},
    {"id": "more", "type": "html", "title": "Más", "model": {"content": "<p>Bluetooth</p>"}}]})")
                                                            .withDelay(100));
  auto screen = openDescription("kelto://item/VDA123/description?source=x&vertical=4");
  ASSERT_TRUE(screen);
  EXPECT_TRUE(driver->showsText("Cargando"));
  ASSERT_TRUE(waitFor([&] { return !screen->stackedViews().empty(); }));
  EXPECT_FALSE(driver->showsText("Cargando"));
  auto request = server.lastRequest();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->path, "/vips/VDA123/description");
  EXPECT_EQ(request->query, "source=x");
  EXPECT_EQ(screen->vertical(), 4);

  const auto& views = screen->stackedViews();
  ASSERT_EQ(views.size(), 3u);
  auto notices = views[0];
  ASSERT_EQ(notices->subviews().size(), 1u);
  auto stack = std::dynamic_pointer_cast<platform::StackView>(notices->subviews()[0]);
  ASSERT_TRUE(stack);
  EXPECT_EQ(stack->arrangedSubviews().size(), 1u) << "only the disclaimer is a notice";
  EXPECT_EQ(topSpace(notices, stack.get()), 24);
  auto text = std::dynamic_pointer_cast<VDVIPGenericContainerView>(views[1]);
  auto html = std::dynamic_pointer_cast<VDVIPGenericContainerView>(views[2]);
  ASSERT_TRUE(text && html);
  EXPECT_FALSE(text->bottomSeparator()->isHidden());
  EXPECT_TRUE(html->bottomSeparator()->isHidden());
  EXPECT_EQ(notices->superview(), screen->scrollDescriptionView());

  // The notice's tooltip; a second one replaces the first, and leaving removes it.
  auto notice = std::dynamic_pointer_cast<VDVIPDisclaimerView>(stack->arrangedSubviews()[0]);
  ASSERT_TRUE(notice);
  notice->didTouch();
  auto first = screen->tooltip();
  ASSERT_TRUE(first);
  notice->didTouch();
  EXPECT_FALSE(first->superview());
  ASSERT_TRUE(screen->tooltip());
  navigation->popViewController(false);
  driver->settle();
  EXPECT_FALSE(screen->tooltip() && screen->tooltip()->superview());
}

TEST_F(DescriptionScreenTest, FailuresShowTheErrorWithARetryOnlyWhereItHelps) {
  server.route("GET", "/vips/VDA404/description", Answer::json(R"({"message": "not found"})", 404));
  server.route("GET", "/vips/VDA500/description",
               {Answer::json("{}", 500), Answer::json(R"({"sections": [{"type": "text", "model": {"content": "x"}}]})")});
  auto missing = openDescription("kelto://item/VDA404/description");
  ASSERT_TRUE(waitFor([&] { return errorView(missing) != nullptr; }));
  auto notFound = errorView(missing);
  ASSERT_TRUE(notFound);
  EXPECT_TRUE(notFound->actionButton()->isHidden());
  EXPECT_EQ(server.lastRequest()->query, "") << "no source, no query";

  auto broken = openDescription("kelto://item/VDA500/description");
  ASSERT_TRUE(waitFor([&] { return errorView(broken) != nullptr; }));
  auto retry = errorView(broken);
  ASSERT_TRUE(retry);
  EXPECT_FALSE(retry->actionButton()->isHidden());
  retry->actionButtonTapped();
  EXPECT_TRUE(driver->showsText("Cargando"));
  ASSERT_TRUE(waitFor([&] { return !broken->stackedViews().empty(); }));
  EXPECT_EQ(server.requestCount("GET", "/vips/VDA500/description"), 2u);
}

TEST_F(DescriptionScreenTest, ALoneHtmlSectionShowsItsPictureOrFallsBackToTheHtml) {
  platform::Bitmap picture = platform::Bitmap::make(40, 30, 4);
  server.route("GET", "/pictures/d.png", Answer::text(picture.pngData()));
  server.route("GET", "/pictures/missing.png", Answer::text("missing", 404));
  auto answer = [&](const std::string& path) {
    return Answer::json(R"({"sections": [{"type": "html", "model": {"content": "<p>Ficha</p>", "image_url": ")" +
                        server.url(path) + R"("}}]})");
  };
  server.route("GET", "/vips/VDA1/description", answer("/pictures/d.png"));
  server.route("GET", "/vips/VDA2/description", answer("/pictures/missing.png"));

  auto shown = openDescription("kelto://item/VDA1/description");
  ASSERT_TRUE(waitFor([&] {
    return shown->descriptionImageView() && shown->descriptionImageView()->image() &&
           platform::HttpClient::requestsInFlight() == 0;
  }));
  EXPECT_EQ(shown->descriptionImageView()->image()->size(), (platform::Size{40, 30}));
  EXPECT_EQ(shown->scrollDescriptionView()->minimumZoomScale(), 1);
  EXPECT_EQ(shown->scrollDescriptionView()->maximumZoomScale(), 4);
  EXPECT_EQ(shown->viewForZooming(), shown->descriptionImageView());
  const double width = shown->descriptionImageView()->frame().size.width;
  EXPECT_DOUBLE_EQ(shown->descriptionImageView()->frame().size.height, width / (40.0f / 30.0f));
  EXPECT_FALSE(shown->fullHtmlView());

  auto fallback = openDescription("kelto://item/VDA2/description");
  ASSERT_TRUE(waitFor([&] { return fallback->fullHtmlView() && platform::HttpClient::requestsInFlight() == 0; }));
  EXPECT_FALSE(fallback->descriptionImageView());
  EXPECT_EQ(server.requestCount("GET", "/pictures/missing.png"), 1u);
  auto html = std::dynamic_pointer_cast<VDVIPDescriptionHTMLElement>(fallback->fullHtmlView());
  ASSERT_TRUE(html);
  EXPECT_EQ(html->htmlString(), "<p>Ficha</p>");
}

TEST_F(DescriptionScreenTest, LinksOpenThroughTheRouterOrAWebScreenAndNothingElse) {
  server.route("GET", "/vips/VDA123/description", Answer::json(R"({"sections": [{"type": "text", "model": {"content": "x"}}]})"));
  auto screen = openDescription("kelto://item/VDA123/description");
  ASSERT_TRUE(waitFor([&] { return !screen->stackedViews().empty(); }));
  auto& strategy = *screen->sectionsStrategy();
  const size_t depth = navigation->viewControllers().size();
  for (const char* link : {"javascript:alert(1)", "file:///etc/hosts", "data:text/html,x"}) {
    screen->sectionsStrategyWantsToOpenDeeplinkTitle(strategy, link, std::nullopt);
    driver->settle();
    EXPECT_EQ(navigation->viewControllers().size(), depth) << link;
  }
  screen->sectionsStrategyWantsToOpenDeeplinkTitle(strategy, "https://www.vendaro.com.ar/ayuda", std::string("Ayuda"));
  driver->settle();
  auto web = std::dynamic_pointer_cast<VDNativeWebViewController>(navigation->topViewController());
  ASSERT_TRUE(web);
  EXPECT_EQ(web->title(), "Ayuda");
}

}  // namespace

namespace {

Ref<VDVIPDescriptionSectionView> card(const std::string& sectionJson) {
  auto section = std::make_shared<VDVIPSection>(viptest::jsonOf(sectionJson));
  return VDVIPSectionView::make<VDVIPDescriptionSectionView>(std::make_shared<VDVIP>(), section);
}

TEST(DescriptionCardTest, TextAttributesAndStyleSetTheCardsLook) {
  const std::string model = R"("model": {"content": "Texto largo", "attributes": [{"label": "A"}, {"label": "B"}, {"label": "C"}],
    "special_conditions": [{"type": "disclaimer", "label": "Uno"}, {"type": "DISCLAIMER", "label": "Dos"}]})";
  auto linked = card(R"({"type": "description", "title": "Descripción", "url": "kelto://item/VDA1/description", )" + model + "}");
  EXPECT_EQ(linked->spaces().quoteTop, 13);
  EXPECT_EQ(linked->spaces().bottomClassifiedElementView, 8);
  EXPECT_EQ(linked->spaces().heightView, 25);
  EXPECT_EQ(linked->spaces().descriptionElement, 16);
  ASSERT_EQ(linked->gridElements().size(), 3u);
  EXPECT_FALSE(linked->gridElementAbove(1));
  EXPECT_EQ(linked->gridElementAbove(2), 1u) << "a row starts under the previous row's right element";
  EXPECT_TRUE(linked->gradientView());
  EXPECT_EQ(linked->specialConditionsView()->arrangedSubviews().size(), 2u);
  EXPECT_EQ(linked->spaces().specialConditionsBottom, 22);
  EXPECT_FALSE(linked->disclosureImageView()->isHidden());

  auto disabled = card(R"({"type": "description", "style": "disabled", "url": "kelto://x", )" + model + "}");
  EXPECT_EQ(disabled->descriptionLabel()->textColor(), platform::Color::rgba(0.2, 0.2, 0.2));
  EXPECT_TRUE(disabled->disclosureImageView()->isHidden());
  EXPECT_TRUE(disabled->quoteView()->isHidden());
  EXPECT_FALSE(disabled->gradientView());

  auto picture = card(R"({"type": "description", "model": {"thumbnail": "https://img.vendaro.com/t.png", "title": "Auriculares"}})");
  EXPECT_EQ(picture->placeholderView()->itemTitleLabel()->text(), "Auriculares");
  EXPECT_EQ(picture->spaces().placeholderViewTop, 16);
  EXPECT_EQ(picture->spaces().quoteTop, 0);
  EXPECT_EQ(picture->spaces().quoteHeight, 0);
  EXPECT_TRUE(picture->specialConditionsView()->isHidden());
  EXPECT_EQ(picture->spaces().specialConditionsBottom, 0);
  EXPECT_TRUE(picture->disclosureImageView()->isHidden()) << "no link, no disclosure mark";

  auto placeholder = std::make_shared<VDVIPSection>(viptest::jsonOf(R"({"type": "description"})"));
  placeholder->sectionType = VDVIPSectionTypePlaceholder;
  auto provisional = VDVIPSectionView::make<VDVIPDescriptionSectionView>(std::make_shared<VDVIP>(), placeholder);
  EXPECT_FALSE(provisional->classifiedPlaceholderView()->isHidden());
  EXPECT_TRUE(provisional->containerView()->isHidden());
}

TEST(DescriptionCardTest, NoticesUseTheBlocksSetWhenTheyAreTouched) {
  auto notices = card(R"({"type": "description", "model": {"content": "x", "special_conditions": [
    {"type": "disclaimer", "label": "Envío", "action": {"type": "deeplink", "label": "kelto://shipping"}},
    {"type": "disclaimer", "label": "Garantía", "action": {"type": "tooltip", "label": "90 días"}}]}})");
  auto views = notices->specialConditionsView()->arrangedSubviews();
  ASSERT_EQ(views.size(), 2u);
  auto link = std::dynamic_pointer_cast<VDVIPDisclaimerView>(views[0]);
  auto tooltip = std::dynamic_pointer_cast<VDVIPDisclaimerView>(views[1]);
  ASSERT_TRUE(link && tooltip);
  tooltip->didTouch();  // no block yet: nothing
  std::vector<std::string> opened;
  notices->openDeeplinkBlock = [&](const std::string& url) { opened.push_back(url); };
  notices->showTooltipBlock = [&](const Ref<platform::View>& target, const std::string& message) {
    EXPECT_EQ(target, tooltip);
    opened.push_back("tooltip " + message);
  };
  link->didTouch();
  tooltip->didTouch();
  EXPECT_EQ(opened, (std::vector<std::string>{"kelto://shipping", "tooltip 90 días"}));
}

}  // namespace
