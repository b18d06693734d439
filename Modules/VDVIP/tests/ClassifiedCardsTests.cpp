#include <gtest/gtest.h>

#include "Foundation/Json/Json.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDNetworking/Session/VDSession.h"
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

}  // namespace
