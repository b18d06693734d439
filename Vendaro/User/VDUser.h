#pragma once
// The legacy record of a marketplace user as the user API ("/users/%@") returns it: identity, contact data,
// seller reputation, account status with its permissions, saved cards by payment-method type, addresses and
// the payments-account balance, with the derived answers the older sell and sign-up screens read.
//
// Built once from a JSON object; a member of the wrong shape reads as missing, never as a failure. A JSON
// null under a plain member reads as missing too.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Time/Clock.h"
#include "Vendaro/Neighbours/LegacyAccountRecords.h"

class VDUserStatusGenericDetail {
 public:
  VDUserStatusGenericDetail() = default;
  explicit VDUserStatusGenericDetail(const platform::json::Object& dictionary);
  virtual ~VDUserStatusGenericDetail() = default;

  std::optional<std::vector<std::string>> personalCodes;
  std::optional<std::vector<std::string>> companyCodes;
  std::optional<std::vector<std::string>> kobranaExtraCodes;
  bool allow = false;
  std::optional<SYIUserImmediatePayment> immediatePayment;

  bool hasKobranaOrPersonalCodes() const;
  // The extra codes, then the personal codes they lack; or the personal codes as they are.
  std::vector<std::string> kobranaWithPersonalCodes() const;
};

class VDUserStatusDetailList : public VDUserStatusGenericDetail {
 public:
  VDUserStatusDetailList() = default;
  explicit VDUserStatusDetailList(const platform::json::Object& dictionary);

  bool canFillRegisterForm = false;
};

class VDUserStatus {
 public:
  VDUserStatus() = default;
  explicit VDUserStatus(const platform::json::Object& dictionary);

  std::optional<std::string> siteStatus;
  std::optional<VDUserStatusDetailList> list;
  std::optional<VDUserStatusGenericDetail> buy;
  std::optional<VDUserStatusGenericDetail> sell;
  std::optional<VDUserStatusGenericDetail> billing;
  std::optional<bool> kobrana_tc_accepted;
  std::optional<std::string> kobrana_account_type;
  std::optional<std::string> portano;
  std::optional<bool> immediate_payment;
  std::optional<bool> confirmed_email;
  bool shouldShowSYIOptionalStepsDivision = false;
  std::optional<bool> catalogAvailable;
};

class VDUser : public platform::Object {
  VD_OBJECT(VDUser)

 public:
  using CardLists = std::map<std::string, std::vector<platform::Ref<Card>>>;

  VDUser() = default;
  explicit VDUser(const platform::json::Object& dictionary);
  static platform::Ref<VDUser> initWithDictionary(const platform::json::Object& dictionary) {
    return std::make_shared<VDUser>(dictionary);
  }

  // "id", numbers written as text.
  std::optional<std::string> user_id;
  std::optional<std::string> nickname;
  // Midnight GMT of the first ten characters ("yyyy-MM-dd"); nothing when they are no date.
  std::optional<platform::Date> registration_date;
  std::optional<std::string> first_name;
  std::optional<std::string> last_name;
  std::optional<std::string> email;
  std::optional<std::string> phone;
  std::optional<std::string> areaCode;
  std::optional<std::string> points;
  std::optional<std::string> permalink;
  std::optional<std::string> userType;
  std::optional<std::string> country_id;
  std::optional<AccountMoney> accountMoney;
  std::vector<Address> addresses;
  // Absent when "cards" is missing or has no keys: then card operations find and add nothing.
  std::optional<CardLists> cards;
  std::optional<std::string> seller_rep_level_id;
  std::optional<std::string> seller_rep_power_seller_status;
  std::optional<std::string> seller_rep_trx_period;
  std::optional<int64_t> seller_rep_trx_total;
  std::optional<int64_t> seller_rep_trx_completed;
  std::optional<int64_t> seller_rep_trx_canceled;
  std::optional<double> seller_rep_trx_rating_positive;
  std::optional<double> seller_rep_trx_rating_negative;
  std::optional<double> seller_rep_trx_rating_neutral;
  std::optional<bool> messagingServiceActive;
  std::optional<std::string> messagingServiceDeeplink;
  std::optional<std::string> site_id;
  std::optional<std::string> seller_experience;
  std::optional<VDUserStatus> userStatus;
  std::optional<SYIUserCredit> userCredit;
  std::optional<platform::json::Array> currenciesForCore;
  bool hasPn2 = false;
  bool isCompany = false;

  bool hasReputation() const;
  bool mustShowFirstPageSellerRegister() const;
  bool mustShowSecondPageSellerRegister() const;
  // "CNPJ" or "CPF" on "VDB", nothing elsewhere.
  std::optional<std::string> requiredIdTypeForSite(const std::optional<std::string>& siteId) const;
  bool isCard(const std::string& paymentMethodTypeId) const;
  std::vector<platform::Ref<Card>>* getCardsOfAvailableOptionsType(const std::string& paymentMethodTypeId);
  platform::Ref<Card> getCard(const std::optional<int64_t>& cardId) const;
  void removeCard(const std::optional<int64_t>& cardId);
  // Replaces a card of the same id, gives an id-less card one (the current second), marks it "NEW" and
  // appends it to its type's list ("sivale" debit cards under "sivale"); nothing when there is no such list.
  void addCardForPaymentMethodTypeId(const platform::Ref<Card>& card, const std::string& paymentMethodTypeId);

 private:
  std::vector<std::string> registerCodes() const;
};
