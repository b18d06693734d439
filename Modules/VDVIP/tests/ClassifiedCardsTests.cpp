#include <gtest/gtest.h>

#include "Foundation/Json/Json.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDNetworking/Session/VDSession.h"
#include "VDVIP/Classifieds/VDVIPDeveloperSellerCard.h"
#include "VDVIP/Classifieds/VDVIPReservationCard.h"
#include "VDVIP/Classifieds/VDVIPSpecsCards.h"
#include "VDVIP/Model/VDVIP.h"
#include "VDVIP/Views/VDVIPCards.h"

namespace {

namespace json = platform::json;

platform::Ref<VDVIPSection> sectionOf(const std::string& record) {
  return std::make_shared<VDVIPSection>(json::parse(record).value());
}

TEST(VIPHighlightedSpecs, AlwaysThreeEqualColumnsOfTheFirstAttributes) {
  struct Case {
    const char* model;
    std::vector<std::string> labels;
  } cases[] = {
      {R"({"attributes": [{"label": "Ambientes", "value": "2"}]})", {"Ambientes", "", ""}},
      {R"({"attributes": [{"label": "a"}, {"label": "b"}, {"label": 3}, {"label": "d"}, {"label": "e"}]})",
       {"a", "b", ""}},
      {R"({"attributes": "none"})", {"", "", ""}},
  };
  for (const auto& c : cases) {
    auto card = VDVIPSectionView::make<VDVIPHighlightedSpecsSectionView>(
        nullptr, sectionOf(std::string(R"({"type": "highlighted_specs", "model": )") + c.model + "}"));
    card->setFrame(platform::Rect(0, 0, 375, 100));
    card->layoutIfNeeded();
    auto columns = card->columns();
    ASSERT_EQ(columns.size(), 3u) << c.model;
    std::vector<std::string> labels;
    for (const auto& column : columns) labels.push_back(column->titleLabel()->text());
    EXPECT_EQ(labels, c.labels) << c.model;
    EXPECT_DOUBLE_EQ(columns[0]->frame().width(), columns[2]->frame().width());
    EXPECT_DOUBLE_EQ(columns[1]->frame().x() - columns[0]->frame().maxX(), 18);
    EXPECT_FALSE(card->interactionBlock());
  }
  // A model of another kind: the separator and an empty container.
  auto other = VDVIPSectionView::make<VDVIPHighlightedSpecsSectionView>(
      nullptr, sectionOf(R"({"type": "titled_list", "model": {"items": []}})"));
  EXPECT_TRUE(other->columns().empty());
}

TEST(VIPTitledList, TheTitleOverOneEntryPerItem) {
  auto card = VDVIPSectionView::make<VDVIPTitledListSectionView>(
      nullptr, sectionOf(R"({"type": "titled_list", "title": "Servicios",
                            "model": {"items": [{"title": "Gas", "text": "Natural"}, 4]}})"));
  EXPECT_EQ(card->titleLabel()->text(), "Servicios");
  auto entries = card->listStackView()->arrangedSubviews();
  ASSERT_EQ(entries.size(), 2u);
  auto first = std::dynamic_pointer_cast<VDVIPTitledListItemView>(entries[0]);
  auto second = std::dynamic_pointer_cast<VDVIPTitledListItemView>(entries[1]);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->textLabel()->text(), "Natural");
  EXPECT_EQ(second->titleLabel()->text(), "");
  auto empty = VDVIPSectionView::make<VDVIPTitledListSectionView>(
      nullptr, sectionOf(R"({"type": "titled_list", "title": "Nada", "model": {}})"));
  EXPECT_EQ(empty->titleLabel()->text(), "Nada");
  EXPECT_TRUE(empty->listStackView()->arrangedSubviews().empty());
}

const char* kReservation = R"({"type": "reservation", "title": "Reservá", "url": "kelto://item/VDA1/reservation",
  "model": {"contents": [{"content": "Con $ 500", "content_icon": "calendar_gray",
                          "icons": [{"id": "nothing-bundled", "url": "http://127.0.0.1:1/i.png"}]},
                         {"content": "Devolución", "content_icon": "  "}],
            "action": {"label": "Reservar", "deeplink": "kelto://checkout/VDA1"}}})";

platform::Ref<VDVIP> pageWith(const std::string& status, const std::string& sellerId) {
  return std::make_shared<VDVIP>(
      json::parse(R"({"main_info": {"id": "VDA1", "status": ")" + status + R"(", "seller_id": ")" + sellerId + "\"}}")
          .value());
}

struct Taps : VDVIPReservationSectionViewDelegate {
  int count = 0;
  void reservationSectionViewDidButtonTapped(VDVIPReservationSectionView&) override { ++count; }
};

TEST(VIPReservationCard, RowsButtonAndWhoMayReserve) {
  auto taps = std::make_shared<Taps>();
  auto card = VDVIPSectionView::make<VDVIPReservationSectionView>(pageWith("active", "77"), sectionOf(kReservation));
  card->setReservationDelegate(taps);
  EXPECT_EQ(card->accessibilityIdentifier(), "Reservation section view");
  EXPECT_FALSE(card->disclosureImageView()->isHidden());
  auto rows = card->rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->elementContent()->text(), "Con $ 500");
  EXPECT_FALSE(rows[0]->imgIcon()->isHidden());
  EXPECT_TRUE(rows[1]->imgIcon()->isHidden());  // an icon name of white space only
  ASSERT_EQ(rows[0]->icons().size(), 1u);
  EXPECT_EQ(card->buttonDeepLink(), "kelto://checkout/VDA1");
  EXPECT_FALSE(card->buttonAction()->isHidden());
  EXPECT_DOUBLE_EQ(card->heightBTAction(), 50);
  ASSERT_TRUE(card->buttonAction()->simulateTap());
  EXPECT_EQ(taps->count, 1);

  // A paused item, or the seller signed in: the button shows but sends nothing.
  auto paused = VDVIPSectionView::make<VDVIPReservationSectionView>(pageWith("paused", "77"), sectionOf(kReservation));
  paused->setReservationDelegate(taps);
  EXPECT_FALSE(paused->buttonAction()->isEnabled());
  paused->reservationButtonTapped();
  VDSession::Values seller;
  seller.accessToken = "t";
  seller.userId = "77";
  VDRestClientManager::sharedInstance()->setSession(std::make_shared<VDSession>(seller));
  EXPECT_FALSE(
      VDVIPReservationSectionView::initWithSellerIdAndVIPSection("77", sectionOf(kReservation))->enabledActions());
  // The detail screen's card (no page): enabled for anyone else, whatever the item's state.
  EXPECT_TRUE(
      VDVIPReservationSectionView::initWithSellerIdAndVIPSection("88", sectionOf(kReservation))->enabledActions());
  EXPECT_EQ(taps->count, 1);
}

TEST(VIPReservationCard, MissingPartsTakeNoRoom) {
  auto card = VDVIPSectionView::make<VDVIPReservationSectionView>(
      nullptr,
      sectionOf(
          R"({"type": "reservation", "model": {"contents": {}, "action": {"label": "Reservar", "deeplink": ""}}})"));
  EXPECT_TRUE(card->buttonAction()->isHidden());
  EXPECT_DOUBLE_EQ(card->heightBTAction(), 0);
  EXPECT_DOUBLE_EQ(card->marginTopBTAction(), 0);
  EXPECT_TRUE(card->rows().empty());
  EXPECT_FALSE(card->titleLabel()->superview());  // no title: no heading
  EXPECT_TRUE(card->disclosureImageView()->isHidden());
  auto titled = VDVIPSectionView::make<VDVIPReservationSectionView>(
      nullptr, sectionOf(R"({"type": "reservation", "title": "", "model": {}})"));
  EXPECT_TRUE(titled->titleLabel()->superview());
}

TEST(VIPDeveloperSellerCard, PhonesPropertiesReputationAndTheSellersOwnButton) {
  auto card = VDVIPSectionView::make<VDVIPDeveloperSellerInfoSectionView>(
      pageWith("active", "77"), sectionOf(R"({"type": "developer_seller_info", "title": "Desarrolla",
        "model": {"title": "Desarrollador", "name": "Obras SA", "logo_url": "  ", "phones_label": "Llamá",
                  "phones": [{"label": "Ventas", "value": "11 4444"}, {"label": "Sin número"},
                             {"label": "Oficina", "value": "11 5555"}],
                  "properties": [{"label": "Proyectos", "value": "12"}, {"label": "Años", "value": "30"}],
                  "seller_reputation": {"level_id": "5_green", "style": 1, "title": "<b>Excelente</b>"}}})"));
  std::vector<std::string> called;
  card->phoneTappedBlock = [&](const std::string& phone) { called.push_back(phone); };
  EXPECT_EQ(card->developerTitlePropertyView()->valueLabel()->text(), "Obras SA");
  const auto& buttons = card->phonesView()->buttons();
  ASSERT_EQ(buttons.size(), 2u);  // a phone without a number has no button
  EXPECT_EQ(buttons[1]->tag(), 1);
  EXPECT_EQ(buttons[1]->title(), "Oficina");
  ASSERT_TRUE(buttons[1]->simulateTap());
  EXPECT_EQ(called, std::vector<std::string>{"11 5555"});
  EXPECT_EQ(card->properties().size(), 2u);
  EXPECT_DOUBLE_EQ(card->developerLogoImageViewWidth(), 0);  // a blank logo address loads nothing
  EXPECT_TRUE(card->developerLogoImageView()->imageURL().empty());
  // The server's title is text: its markup is shown, not applied.
  ASSERT_TRUE(card->reputationShown());
  EXPECT_EQ(card->reputationLabel()->text(), "<b>Excelente</b>");
  EXPECT_TRUE(card->actionButton()->isEnabled());

  VDSession::Values seller;
  seller.accessToken = "t";
  seller.userId = "77";
  VDRestClientManager::sharedInstance()->setSession(std::make_shared<VDSession>(seller));
  auto own = VDVIPSectionView::make<VDVIPDeveloperSellerInfoSectionView>(
      pageWith("active", "77"),
      sectionOf(R"({"type": "developer_seller_info", "model": {"logo_url": "https://img.vendaro.com/a%20b.png",
                   "seller_reputation": {"level_id": "5_green"}}})"));
  EXPECT_FALSE(own->actionButton()->isEnabled());
  EXPECT_FALSE(own->reputationShown());
  EXPECT_TRUE(own->phonesView()->buttons().empty());
  EXPECT_EQ(own->developerLogoImageView()->imageURL(), "https://img.vendaro.com/a%20b.png");  // not encoded twice
  EXPECT_TRUE(own->disclosureImage()->isHidden());
}

}  // namespace
