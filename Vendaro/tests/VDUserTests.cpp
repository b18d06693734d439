#include <gtest/gtest.h>

#include "Testing/Fixture.h"
#include "Vendaro/User/VDUser.h"

namespace {

platform::json::Object parse(const char* text) { return platform::json::parse(text)->as_object(); }

TEST(VDUser, ReadsIdentityContactAndReputation) {
  auto user = VDUser::initWithDictionary(parse(R"({
    "id": 123, "nickname": "NICK", "registration_date": "2017-03-05T10:20:30.000-04:00",
    "first_name": "", "last_name": null, "email": "a@b.c",
    "phone": {"number": "  4444-5555\n", "area_code": ""},
    "seller_reputation": {"level_id": "5_green", "power_seller_status": "gold",
      "transactions": {"period": "historic", "total": 10, "completed": 9, "canceled": 1,
        "ratings": {"positive": 0.9, "negative": 0.05, "neutral": 0.05}}},
    "shipping_modes": ["pn1", "pn2"], "is_company": true, "site_id": "VDB",
    "messaging_service_active": null
  })"));
  EXPECT_EQ(user->user_id, "123");
  EXPECT_EQ(user->nickname, "NICK");
  ASSERT_TRUE(user->registration_date);
  EXPECT_EQ(platform::timeIntervalSince1970(*user->registration_date), 1488672000);  // 2017-03-05 00:00 GMT
  EXPECT_FALSE(user->first_name);
  EXPECT_FALSE(user->last_name);
  EXPECT_EQ(user->phone, "4444-5555");
  EXPECT_EQ(user->areaCode, "");
  EXPECT_EQ(user->seller_rep_level_id, "5_green");
  EXPECT_EQ(user->seller_rep_trx_total, 10);
  EXPECT_EQ(user->seller_rep_trx_rating_positive, 0.9);
  EXPECT_TRUE(user->hasReputation());
  EXPECT_TRUE(user->hasPn2);
  EXPECT_FALSE(user->messagingServiceActive);
  EXPECT_EQ(user->requiredIdTypeForSite("VDB"), "CNPJ");
  EXPECT_FALSE(user->requiredIdTypeForSite("VDA"));
  EXPECT_FALSE(user->requiredIdTypeForSite(std::nullopt));
}

TEST(VDUser, MissingAndWrongShapedPartsReadAsAbsent) {
  auto bare = VDUser::initWithDictionary(parse(R"({"id": "9", "registration_date": "2017"})"));
  EXPECT_FALSE(bare->seller_rep_level_id);
  EXPECT_FALSE(bare->hasReputation());
  EXPECT_FALSE(bare->registration_date);
  EXPECT_FALSE(bare->hasPn2);
  EXPECT_EQ(bare->requiredIdTypeForSite("VDB"), "CPF");

  auto partial = VDUser::initWithDictionary(parse(R"({
    "seller_reputation": {"level_id": "1_red", "power_seller_status": null},
    "shipping_modes": ["pn1"], "addresses": {"id": 1}, "phone": "555", "cards": {},
    "status": [], "registration_date": 20170305})"));
  EXPECT_EQ(partial->seller_rep_level_id, "1_red");
  EXPECT_FALSE(partial->seller_rep_trx_total);
  EXPECT_FALSE(partial->hasPn2);
  EXPECT_TRUE(partial->addresses.empty());
  EXPECT_FALSE(partial->phone);
  EXPECT_FALSE(partial->cards);
  EXPECT_FALSE(partial->userStatus);
  EXPECT_FALSE(partial->registration_date);
  auto card = std::make_shared<Card>();
  partial->addCardForPaymentMethodTypeId(card, "credit_card");
  EXPECT_FALSE(partial->cards);
}

TEST(VDUser, SellerRegisterPagesFollowTheMissingCodes) {
  struct Case {
    const char* list;
    bool first;
    bool second;
  };
  const Case cases[] = {
      {R"({"personal_codes": ["name", "lastname"]})", false, false},
      {R"({"personal_codes": ["name", "doc_number"]})", true, false},
      {R"({"personal_codes": ["comuna"]})", false, true},
      {R"({"kobrana_extra_codes": ["address"], "personal_codes": ["phone"]})", true, true},
      {R"({})", false, false},
  };
  for (const auto& c : cases) {
    auto user = VDUser::initWithDictionary(parse((std::string(R"({"status": {"list": )") + c.list + "}}").c_str()));
    EXPECT_EQ(user->mustShowFirstPageSellerRegister(), c.first) << c.list;
    EXPECT_EQ(user->mustShowSecondPageSellerRegister(), c.second) << c.list;
  }
}

TEST(VDUserStatus, CodesAndFlags) {
  VDUserStatus status(parse(R"({"site_status": "active", "should_show_syi_optional_steps_division": true,
    "list": {"allow": true, "can_fill_register_form": 1, "kobrana_extra_codes": ["a"], "personal_codes": ["a", "b"],
             "immediate_payment": {"required": true, "reasons": ["r"]}},
    "buy": {"allow": false, "personal_codes": ["b", "b"]}, "sell": null})"));
  EXPECT_EQ(status.siteStatus, "active");
  EXPECT_TRUE(status.shouldShowSYIOptionalStepsDivision);
  ASSERT_TRUE(status.list);
  EXPECT_TRUE(status.list->allow);
  EXPECT_TRUE(status.list->canFillRegisterForm);
  EXPECT_EQ(status.list->kobranaWithPersonalCodes(), (std::vector<std::string>{"a", "b"}));
  ASSERT_TRUE(status.list->immediatePayment);
  EXPECT_EQ(status.list->immediatePayment->required, true);
  ASSERT_TRUE(status.buy);
  EXPECT_EQ(status.buy->kobranaWithPersonalCodes(), (std::vector<std::string>{"b", "b"}));
  EXPECT_TRUE(status.buy->hasKobranaOrPersonalCodes());
  EXPECT_FALSE(status.sell);
  EXPECT_FALSE(VDUserStatusGenericDetail(parse("{}")).hasKobranaOrPersonalCodes());
  EXPECT_TRUE(VDUserStatusGenericDetail(parse("{}")).kobranaWithPersonalCodes().empty());
}

TEST(VDUser, CardsAreKeptByTypeAndReplacedById) {
  auto user = VDUser::initWithDictionary(parse(R"({"cards": {
    "credit_card": [{"id": 1, "payment_method_id": "visa"}, {"id": 2, "payment_method_id": "master"}],
    "debit_card": [], "sivale": []}})"));
  EXPECT_TRUE(user->isCard("credit_card"));
  EXPECT_FALSE(user->isCard("ticket"));
  ASSERT_TRUE(user->getCard(2));
  EXPECT_EQ(user->getCard(2)->paymentMethodId, "master");
  EXPECT_FALSE(user->getCard(std::nullopt));

  // The same id added under another type replaces the old card.
  auto replacement = std::make_shared<Card>();
  replacement->cardId = 2;
  user->addCardForPaymentMethodTypeId(replacement, "debit_card");
  EXPECT_EQ(user->getCardsOfAvailableOptionsType("credit_card")->size(), 1u);
  EXPECT_EQ(user->getCard(2), replacement);
  EXPECT_EQ(replacement->status, "NEW");

  auto sivale = std::make_shared<Card>();
  sivale->paymentMethodId = "sivale";
  user->addCardForPaymentMethodTypeId(sivale, "debit_card");
  EXPECT_EQ(user->getCardsOfAvailableOptionsType("sivale")->size(), 1u);
  EXPECT_EQ(sivale->cardId, static_cast<int64_t>(platform::timeIntervalSince1970(platform::testing::kStartDate)));

  user->removeCard(1);
  EXPECT_FALSE(user->getCard(1));
  user->removeCard(99);
}

TEST(LegacyAccountRecords, BalanceIsExact) {
  AccountMoney money(parse(R"({"available_balance": 1234.56, "currency_id": "ARS", "needs_second_pass": false})"));
  EXPECT_EQ(money.availableMoney, platform::Decimal::fromString("1234.56"));
  EXPECT_EQ(money.currencyId, "ARS");
  EXPECT_EQ(money.needsSecondFactor, false);
  EXPECT_FALSE(money.hasSecondPassword);
  SYIUserCredit credit(parse(R"({"consumed": "", "credit_level_id": "L1"})"));
  EXPECT_FALSE(credit.consumed);
  EXPECT_EQ(credit.creditLevelID, "L1");
}

}  // namespace
