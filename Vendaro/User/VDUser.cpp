#include "Vendaro/User/VDUser.h"

#include <algorithm>
#include <cmath>

#include "Foundation/Text/Text.h"
#include "Foundation/Time/DateFormatter.h"
#include "Vendaro/User/VDUserReading.h"

using namespace vduser;
using JsonObject = platform::json::Object;

namespace {

std::optional<std::string> plainString(const JsonObject& object, std::string_view key) {
  const auto* value = object.if_contains(key);
  return value ? platform::json::asStringLike(*value) : std::nullopt;
}

bool contains(const std::vector<std::string>& codes, const std::string& code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

VDUserStatusGenericDetail::VDUserStatusGenericDetail(const JsonObject& dictionary)
    : personalCodes(guardedStrings(dictionary, "personal_codes")),
      companyCodes(guardedStrings(dictionary, "company_codes")),
      kobranaExtraCodes(guardedStrings(dictionary, "kobrana_extra_codes")),
      allow(guardedTruth(dictionary, "allow").value_or(false)) {
  if (const auto* payment = guardedObject(dictionary, "immediate_payment")) immediatePayment.emplace(*payment);
}

bool VDUserStatusGenericDetail::hasKobranaOrPersonalCodes() const {
  return (kobranaExtraCodes && !kobranaExtraCodes->empty()) || (personalCodes && !personalCodes->empty());
}

std::vector<std::string> VDUserStatusGenericDetail::kobranaWithPersonalCodes() const {
  if (!kobranaExtraCodes) return personalCodes.value_or(std::vector<std::string>{});
  std::vector<std::string> codes = *kobranaExtraCodes;
  for (const auto& code : personalCodes.value_or(std::vector<std::string>{})) {
    if (!contains(codes, code)) codes.push_back(code);
  }
  return codes;
}

VDUserStatusDetailList::VDUserStatusDetailList(const JsonObject& dictionary)
    : VDUserStatusGenericDetail(dictionary),
      canFillRegisterForm(guardedTruth(dictionary, "can_fill_register_form").value_or(false)) {}

VDUserStatus::VDUserStatus(const JsonObject& dictionary)
    : siteStatus(guardedString(dictionary, "site_status")),
      kobrana_tc_accepted(guardedTruth(dictionary, "kobrana_tc_accepted")),
      kobrana_account_type(guardedString(dictionary, "kobrana_account_type")),
      portano(guardedString(dictionary, "portano")),
      immediate_payment(guardedTruth(dictionary, "immediate_payment")),
      confirmed_email(guardedTruth(dictionary, "confirmed_email")),
      shouldShowSYIOptionalStepsDivision(
          guardedTruth(dictionary, "should_show_syi_optional_steps_division").value_or(false)),
      catalogAvailable(guardedTruth(dictionary, "is_catalog_available")) {
  if (const auto* detail = guardedObject(dictionary, "list")) list.emplace(*detail);
  if (const auto* detail = guardedObject(dictionary, "buy")) buy.emplace(*detail);
  if (const auto* detail = guardedObject(dictionary, "sell")) sell.emplace(*detail);
  if (const auto* detail = guardedObject(dictionary, "billing")) billing.emplace(*detail);
}

VDUser::VDUser(const JsonObject& dictionary)
    : user_id(plainString(dictionary, "id")),
      nickname(plainString(dictionary, "nickname")),
      first_name(guardedString(dictionary, "first_name")),
      last_name(guardedString(dictionary, "last_name")),
      email(guardedString(dictionary, "email")),
      permalink(plainString(dictionary, "permalink")),
      userType(guardedString(dictionary, "user_type")),
      country_id(guardedString(dictionary, "country_id")),
      messagingServiceDeeplink(plainString(dictionary, "messaging_service_deeplink")),
      site_id(guardedString(dictionary, "site_id")),
      seller_experience(guardedString(dictionary, "seller_experience")),
      isCompany(guardedTruth(dictionary, "is_company").value_or(false)) {
  if (auto date = guardedString(dictionary, "registration_date"); date && date->size() >= 10) {
    static const platform::DateFormatter kDayFormatter("yyyy'-'MM'-'dd", "en_US_POSIX", "GMT");
    registration_date = kDayFormatter.dateFromString(date->substr(0, 10));
  }
  if (const auto* contact = guardedObject(dictionary, "phone")) {
    phone = plainString(*contact, "number");
    areaCode = plainString(*contact, "area_code");
    if (phone && !phone->empty()) phone = platform::text::trimmed(*phone);
    if (areaCode && !areaCode->empty()) areaCode = platform::text::trimmed(*areaCode);
  }
  if (const auto* balance = guardedObject(dictionary, "account_balance")) accountMoney.emplace(*balance);
  if (const auto* list = platform::json::arrayFor(dictionary, "addresses")) {
    for (const auto& element : *list) {
      if (const auto* address = element.if_object()) addresses.emplace_back(*address);
    }
  }
  if (const auto* byType = guardedObject(dictionary, "cards"); byType && !byType->empty()) {
    cards.emplace();
    for (const auto& member : *byType) {
      auto& list = (*cards)[std::string(member.key())];
      if (const auto* array = member.value().if_array()) {
        for (const auto& element : *array) {
          if (const auto* card = element.if_object()) list.push_back(Card::creditCardWithDictionary(*card));
        }
      }
    }
  }
  if (const auto* reputation = guardedObject(dictionary, "seller_reputation")) {
    seller_rep_level_id = plainString(*reputation, "level_id");
    seller_rep_power_seller_status = plainString(*reputation, "power_seller_status");
    if (const auto* transactions = guardedObject(*reputation, "transactions")) {
      seller_rep_trx_period = plainString(*transactions, "period");
      seller_rep_trx_total = platform::json::int64Like(*transactions, "total");
      seller_rep_trx_completed = platform::json::int64Like(*transactions, "completed");
      seller_rep_trx_canceled = platform::json::int64Like(*transactions, "canceled");
      if (const auto* ratings = guardedObject(*transactions, "ratings")) {
        seller_rep_trx_rating_positive = platform::json::numberLike(*ratings, "positive");
        seller_rep_trx_rating_negative = platform::json::numberLike(*ratings, "negative");
        seller_rep_trx_rating_neutral = platform::json::numberLike(*ratings, "neutral");
      }
    }
  }
  if (const auto* value = dictionary.if_contains("messaging_service_active"); value && !value->is_null()) {
    if (value->is_bool()) messagingServiceActive = value->get_bool();
    if (auto number = platform::json::asNumber(*value)) messagingServiceActive = *number != 0;
  }
  if (const auto* status = guardedObject(dictionary, "status")) userStatus.emplace(*status);
  if (const auto* credit = guardedObject(dictionary, "credit")) userCredit.emplace(*credit);
  if (const auto* currencies = platform::json::arrayFor(dictionary, "currencies_for_core")) {
    currenciesForCore = *currencies;
  }
  if (auto modes = guardedStrings(dictionary, "shipping_modes")) hasPn2 = contains(*modes, "pn2");
}

bool VDUser::hasReputation() const { return seller_rep_trx_total.value_or(0) != 0; }

std::vector<std::string> VDUser::registerCodes() const {
  if (!userStatus || !userStatus->list) return {};
  return userStatus->list->kobranaWithPersonalCodes();
}

bool VDUser::mustShowFirstPageSellerRegister() const {
  for (const auto& code : registerCodes()) {
    if (code != "name" && code != "lastname" && code != "address" && code != "comuna") return true;
  }
  return false;
}

bool VDUser::mustShowSecondPageSellerRegister() const {
  auto codes = registerCodes();
  return contains(codes, "address") || contains(codes, "comuna");
}

std::optional<std::string> VDUser::requiredIdTypeForSite(const std::optional<std::string>& siteId) const {
  if (siteId != "VDB") return std::nullopt;
  return isCompany ? "CNPJ" : "CPF";
}

bool VDUser::isCard(const std::string& paymentMethodTypeId) const { return cards && cards->count(paymentMethodTypeId); }

std::vector<platform::Ref<Card>>* VDUser::getCardsOfAvailableOptionsType(const std::string& paymentMethodTypeId) {
  if (!cards) return nullptr;
  auto it = cards->find(paymentMethodTypeId);
  return it == cards->end() ? nullptr : &it->second;
}

platform::Ref<Card> VDUser::getCard(const std::optional<int64_t>& cardId) const {
  if (!cardId || !cards) return nullptr;
  for (const auto& [type, list] : *cards) {
    for (const auto& card : list) {
      if (card && card->cardId == cardId) return card;
    }
  }
  return nullptr;
}

void VDUser::removeCard(const std::optional<int64_t>& cardId) {
  if (!cardId || !cards) return;
  for (auto& [type, list] : *cards) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& card) { return card && card->cardId == cardId; });
    if (it != list.end()) {
      list.erase(it);
      return;
    }
  }
}

void VDUser::addCardForPaymentMethodTypeId(const platform::Ref<Card>& card, const std::string& paymentMethodTypeId) {
  if (!card) return;
  if (auto held = getCard(card->cardId)) removeCard(held->cardId);
  if (!card->cardId) {
    card->cardId = static_cast<int64_t>(std::floor(platform::timeIntervalSince1970(platform::Clock::now())));
  }
  card->status = "NEW";
  std::string type = paymentMethodTypeId;
  if (type == "debit_card" && card->paymentMethodId == "sivale") type = "sivale";
  if (auto* list = getCardsOfAvailableOptionsType(type)) list->push_back(card);
}
