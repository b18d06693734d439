#include <algorithm>

#include "KeltoSDK/LibraryComponents/GA/VDSiteConfigManager.h"
#include "UI/Application/Application.h"
#include "VDAnalytics/Facade/VDAnalyticsFacade.h"
#include "VDAnalyticsHits/Hits/VDAnalyticsHit.h"
#include "VDAnalyticsHits/Hits/VDAnalyticsHits.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"
#include "VDUI/Snackbar/VDSnackbar.h"
#include "VDVIP/Classifieds/VDVIPActionListView.h"
#include "VDVIP/Classifieds/VDVIPActionListViewHandler.h"
#include "VDVIP/Model/VDVIPClassifiedModels.h"
#include "VDVIP/Utils/VDVIPUtils.h"
#include "VIPTestSupport.h"

namespace {

namespace json = platform::json;
using testserver::Answer;

std::vector<std::string> eventActions() {
  std::vector<std::string> actions;
  for (const auto& hit : VDAnalyticsHits::sharedInstance()->sentHits()) {
    if (hit.field(kVDAnalyticsHitEventAction).empty()) continue;  // screen hits
    actions.push_back(hit.field(kVDAnalyticsHitEventAction) + "/" + hit.field(kVDAnalyticsHitEventLabel));
  }
  return actions;
}

std::vector<std::string> trackPaths() {
  std::vector<std::string> paths;
  for (const auto& track : viptest::storedTracks()) {
    auto path = json::stringFor(track, "path");
    if (path && json::stringFor(track, "type") == "event") paths.push_back(*path);
  }
  return paths;
}

TEST(VIPClassifiedActionModels, IdsMatchExactlyStylesAndMainActionTypesIgnoreCase) {
  auto list = VDVIPActionListModel::listWithDictionary(json::parse(R"({"actions": [
      {"id": "call", "label": "Llamar"}, {"id": "Call", "label": "Web", "target_url": "https://www.vendaro.com/x"},
      {"id": "fast-contact", "style": "PRIMARY_OPTION"}, {"id": "contract", "style": "secondary"}, {}]})")
                                                           .value());
  ASSERT_TRUE(list);
  ASSERT_EQ(list->actions.size(), 5u);
  EXPECT_EQ(list->actions[0]->action, VDVIPActionTypeCall);
  EXPECT_EQ(list->actions[1]->action, VDVIPActionTypeWebLink);
  EXPECT_EQ(list->actions[1]->targetUrl->absoluteString(), "https://www.vendaro.com/x");
  EXPECT_EQ(list->actions[2]->action, VDVIPActionTypeFastContact);
  EXPECT_EQ(VDVIPActionViewModel::styleFromString(list->actions[2]->style), VDVIPActionStylePrimaryOption);
  EXPECT_EQ(VDVIPActionViewModel::styleFromString(list->actions[3]->style), VDVIPActionStyleSecondary);
  EXPECT_EQ(list->actions[4]->action, VDVIPActionTypeWebLink);
  EXPECT_FALSE(VDVIPActionListModel::listWithDictionary(json::parse(R"({"actions": {}})").value()));
  EXPECT_FALSE(VDVIPActionListModel::listWithDictionary(static_cast<const json::Value*>(nullptr)));
  EXPECT_TRUE(VDVIPActionListModel::listWithDictionary(json::parse(R"({"actions": []})").value())->actions.empty());

  struct Case {
    const char* record;
    int type;
  } cases[] = {{R"({"type": "FAST-CONTACT"})", 2}, {R"({"type": "Quotation"})", 1}, {R"({"type": 1})", 0}, {"{}", 0}};
  for (const auto& c : cases)
    EXPECT_EQ(VDVIPClassifiedsMainActionModel(json::parse(c.record).value()).type, c.type) << c.record;
  EXPECT_EQ(VDVIPClassifiedsMainActionModel(json::parse(R"({"url": " \tkelto://a\n"})").value()).url, "kelto://a");
  EXPECT_EQ(VDVIPClassifiedsMainActionModel::stringFromType(7), "contact");
  auto record = json::parse(R"({"label": "Coordiná", "additional_info": "Lunes"})").value();
  auto coordination = VDVIPCoordinationInfoModel::modelFromDictionary(&record);
  ASSERT_TRUE(coordination);
  EXPECT_EQ(coordination->additionalInfo, "Lunes");
}

TEST(VIPClassifiedActionList, WithoutCallsTwoEqualButtonsSixteenApartAndDisabledOnesSendNothing) {
  auto list = VDVIPActionListModel::listWithDictionary(json::parse(R"({"actions": [
      {"id": "call", "label": "Llamar"}, {"id": "contact", "label": "Preguntar"},
      {"id": "Call", "label": "Ver", "target_url": "https://www.vendaro.com/x"}]})")
                                                           .value());
  std::vector<VDVIPActionType> tapped;
  auto record = [&](const platform::Ref<VDVIPActionBlockParam>& param) { tapped.push_back(param->type); };
  auto view = VDVIPActionListView::initWithActionsPadding(
      VDVIPActionViewModel::viewModelsByExcludingCallWithCallAvailableEnabledActionBlock(list->actions, false, true,
                                                                                         record),
      platform::EdgeInsets{12, 12, 8, 12});
  auto size = view->sizeThatFits({320, platform::kUnlimited});
  EXPECT_GE(size.height, 12 + 50 + 8);
  view->setFrame(platform::Rect(0, 0, 320, size.height));
  view->layoutIfNeeded();
  const auto& buttons = view->buttons();
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0]->buttonTitle(), "Preguntar");
  EXPECT_EQ(buttons[0]->tag(), 0);
  EXPECT_EQ(buttons[1]->tag(), 1);
  EXPECT_DOUBLE_EQ(buttons[0]->frame().width(), buttons[1]->frame().width());
  EXPECT_DOUBLE_EQ(buttons[1]->frame().x() - buttons[0]->frame().maxX(), 16);
  EXPECT_DOUBLE_EQ(buttons[0]->frame().x(), 12);
  EXPECT_DOUBLE_EQ(buttons[1]->frame().maxX(), 320 - 12);
  EXPECT_GE(buttons[0]->frame().height(), 50);
  ASSERT_TRUE(buttons[1]->simulateTap());
  EXPECT_EQ(tapped, std::vector<VDVIPActionType>{VDVIPActionTypeWebLink});

  auto disabled = VDVIPActionListView::initWithActionsPadding(
      VDVIPActionViewModel::viewModelsByExcludingCallWithCallAvailableEnabledActionBlock(list->actions, true, false,
                                                                                         record));
  ASSERT_EQ(disabled->buttons().size(), 3u);
  EXPECT_FALSE(disabled->buttons()[0]->simulateTap());
  EXPECT_EQ(tapped.size(), 1u);
}

class VIPActionHandlerTest : public viptest::VIPServerTest {
 protected:
  void SetUp() override {
    VIPServerTest::SetUp();
    VDSiteConfigManager::sharedInstance()->siteConfigForSiteId("VDA")->setEventTracking(true);
    VDAnalyticsFacade::sharedInstance()->setTrackingKeys({{"VDA", "UA-1"}});
    VDKeltodata::setTrackerEnabledOnSharedTracker(true);
    root = std::make_shared<platform::ViewController>();
    driver.emplace(platform::testing::UIDriver::forRoot(root));
    model = std::make_shared<VDVIPActionHandlerViewModel>();
    model->itemId = "VDA200";
    model->vertical = 4;
    model->phones = {"+54 11 5555-0100", "11-4444", "11 22 33"};
    model->questionTemplate = "¿Sigue disponible?";
    model->analitycTrackinLabel = "VIP";
    handler = std::make_shared<VDVIPActionListViewHandler>();
    handler->getModel = [this] { return model; };
    handler->openWebViewBlock = [this](const std::optional<platform::Url>& link, const std::optional<std::string>&) {
      opened.push_back(link ? link->absoluteString() : "");
    };
    handler->openDeepLinkBlock = [this](const std::optional<platform::Url>& link) {
      opened.push_back(link ? link->absoluteString() : "");
    };
  }

  bool settleRequests() {
    bool ok = waitFor([] { return VDRestClientServiceManager::sharedInstance()->serviceCount() == 0; });
    driver->settle();
    return ok;
  }

  platform::Ref<platform::ViewController> root;
  platform::Ref<VDVIPActionHandlerViewModel> model;
  platform::Ref<VDVIPActionListViewHandler> handler;
  std::vector<std::string> opened;
};

TEST_F(VIPActionHandlerTest, ACallWithThreePhonesCountsAtOnceAndDialsThePickedOne) {
  handler->handleAction(std::make_shared<VDVIPActionBlockParam>(VDVIPActionTypeCall, std::nullopt, std::nullopt));
  driver->settle();
  EXPECT_EQ(eventActions(), std::vector<std::string>{"CALL/VIP"});
  EXPECT_EQ(trackPaths(), std::vector<std::string>{"/vip/call_seller"});

  auto modal = std::dynamic_pointer_cast<VDModal>(driver->topScreen());
  ASSERT_TRUE(modal);
  EXPECT_EQ(modal->titleLabel()->text(), VDVIPUtils::vipLocalizedString("VDVIP_call_to_modal_title"));
  auto selector = std::dynamic_pointer_cast<VDVIPOptionSelectorController>(modal->contentViewController());
  ASSERT_TRUE(selector);
  EXPECT_DOUBLE_EQ(selector->listTableView()->frame().height(), 180);
  EXPECT_FALSE(selector->listTableView()->isScrollEnabled());
  auto row = std::dynamic_pointer_cast<VDVIPPhoneOptionCell>(selector->listTableView()->cellForRowAt({0, 2}));
  ASSERT_TRUE(row);
  EXPECT_EQ(row->lbTitle()->text(), "11 22 33");  // shown as received

  ASSERT_TRUE(driver->selectRow("option_selector.list", platform::IndexPath{0, 2}));
  EXPECT_EQ(platform::Application::shared()->openedURLs(), std::vector<std::string>{"tel://112233"});
  EXPECT_EQ(eventActions(), (std::vector<std::string>{"CALL/VIP", "MODAL_CALL/2"}));
  EXPECT_FALSE(handler->caller()->modal());
  EXPECT_EQ(driver->topScreen(), root);
}

TEST_F(VIPActionHandlerTest, ContactOpensTheQuestionWithItsTemplateAndQuotationOpensTheMainLink) {
  handler->handleMainAction(0);
  driver->settle();
  auto ask = std::dynamic_pointer_cast<VDVIPNewQuestionViewController>(driver->topScreen());
  ASSERT_TRUE(ask);
  EXPECT_EQ(ask->questionTemplate, "¿Sigue disponible?");
  EXPECT_EQ(ask->itemId, "VDA200");
  EXPECT_EQ(trackPaths(), std::vector<std::string>{"/vip/contact_seller"});
  EXPECT_TRUE(eventActions().empty());

  // A quotation opens the main action's link as a deep link, with no event; without a link, nothing.
  model->mainActionUrl = platform::Url::parse("kelto://item/VDA200/quote");
  handler->handleMainAction(1);
  model->mainActionUrl.reset();
  handler->handleMainAction(1);
  handler->handleMainAction(9);
  EXPECT_EQ(opened, (std::vector<std::string>{"kelto://item/VDA200/quote", ""}));
  EXPECT_EQ(trackPaths().size(), 1u);

  // Web pages open inside the app only over https on the marketplace's hosts.
  handler->handleAction(
      VDVIPActionBlockParam::initWithTitleLink("Ver", platform::Url::parse("http://www.vendaro.com/a")));
  handler->handleAction(
      VDVIPActionBlockParam::initWithTitleLink("Ver", platform::Url::parse("https://evil.example/a")));
  handler->handleAction(
      VDVIPActionBlockParam::initWithTitleLink("Ver", platform::Url::parse("https://www.vendaro.com/a")));
  EXPECT_EQ(opened.back(), "https://www.vendaro.com/a");
  EXPECT_EQ(opened.size(), 3u);
}

TEST_F(VIPActionHandlerTest, FastContactPostsTheTemplateAndShowsTheOutcome) {
  viptest::signIn();
  server.route("POST", "/vips/VDA200/questions", {Answer::json("{}", 201).withDelay(200), Answer::json("{}", 201)});
  handler->handleMainAction(2);
  auto first = handler->questionsService();
  handler->handleAction(VDVIPActionBlockParam::fastContactActionBlock());  // supersedes the first
  EXPECT_NE(handler->questionsService(), first);
  ASSERT_TRUE(settleRequests());
  auto snackbar = VDSnackbar::currentSnackbar();
  ASSERT_TRUE(snackbar);
  EXPECT_EQ(snackbar->title(), VDVIPUtils::vipLocalizedString("question_success_message_fastcontact"));
  EXPECT_EQ(eventActions(), std::vector<std::string>{"CONTACT/VIP"});
  auto posted = server.lastRequest();
  ASSERT_TRUE(posted);
  EXPECT_EQ(json::parse(posted->body).value(), json::parse(R"({"text": "¿Sigue disponible?"})").value());

  server.route("POST", "/vips/VDA200/questions", Answer::json(R"({"error": "x"})", 500));
  handler->handleAction(VDVIPActionBlockParam::fastContactActionBlock());
  ASSERT_TRUE(settleRequests());
  EXPECT_EQ(VDSnackbar::currentSnackbar()->title(), VDVIPUtils::vipLocalizedString("question_failure_message"));

  // Without a template there is nothing to send: the question screen opens instead.
  model->questionTemplate.reset();
  handler->handleAction(VDVIPActionBlockParam::fastContactActionBlock());
  driver->settle();
  EXPECT_TRUE(std::dynamic_pointer_cast<VDVIPNewQuestionViewController>(driver->topScreen()));
}

TEST_F(VIPActionHandlerTest, ReservationAndContractOpenTheirLinkAndCountTheIntention) {
  handler->handleAction(std::make_shared<VDVIPActionBlockParam>(VDVIPActionTypeReservation, std::nullopt,
                                                                platform::Url::parse("kelto://checkout/r")));
  handler->handleAction(std::make_shared<VDVIPActionBlockParam>(VDVIPActionTypeContract, std::nullopt, std::nullopt));
  handler->handleAction(
      std::make_shared<VDVIPActionBlockParam>(VDVIPActionTypeCoordination, std::nullopt, std::nullopt));
  driver->settle();
  EXPECT_EQ(opened, (std::vector<std::string>{"kelto://checkout/r", ""}));
  EXPECT_EQ(eventActions(),
            (std::vector<std::string>{"RESERVE_INTENTION/VIP", "CONTRACT_INTENTION/VIP", "COORDINATE_INTENTION/VIP"}));
  EXPECT_EQ(trackPaths(), (std::vector<std::string>{"/vip/reservation_intention", "/vip/contract_intention",
                                                    "/vip/coordinate_availability"}));
}

TEST(VIPPhoneCaller, OnePhoneDialsAtOnceAndNoPhoneDoesNothing) {
  VDVIPPhoneCaller().call();
  std::make_shared<VDVIPPhoneCaller>("+54 (11) 5555-0100")->call();
  EXPECT_EQ(platform::Application::shared()->openedURLs().size(), 1u);
  EXPECT_EQ(platform::Application::shared()->openedURLs().front().rfind("tel://+54", 0), 0u);

  EXPECT_FALSE(VDVIPPhoneCallTrackerService::initWithItemId(std::nullopt)->config());
  auto service = VDVIPPhoneCallTrackerService::initWithItemId("VDA200");
  ASSERT_TRUE(service->config());
  EXPECT_EQ(service->config()->path(), "/metrics/phone_call");
  const auto& query = service->config()->queryParams();
  EXPECT_EQ(json::stringFor(query, "item_id"), "VDA200");
  EXPECT_EQ(json::stringFor(query, "device"), "ios");
  auto rnd = json::stringFor(query, "rnd").value_or("");
  EXPECT_EQ(rnd.size(), 6u);
  EXPECT_TRUE(std::all_of(rnd.begin(), rnd.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

}  // namespace
