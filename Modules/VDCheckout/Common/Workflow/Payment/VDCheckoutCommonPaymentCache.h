#pragma once
// One checkout's payment data that the buyer must not be asked for twice and that the order needs later:
// per card its tokens, their validity and the typed security code; the cards added in this checkout; the
// BIN helpers of the last card number; the account-money authentication code and its flags.
//
//   cache->saveCardTokensForCardIdCardTokensToStoreSecurityCode(cardId, {"tok1"}, "123");
//   cache->invalidateCardTokensForCardId(cardId);          // tokens and code kept, not valid
//   cache->wipeSecurityCodes();                            // purchase done or checkout left
//
// Security codes, tokens and the authentication code are the buyer's secrets: they live only in memory,
// never appear in description() or logs, and wipeSecurityCodes() overwrites and forgets every security code.
// Operations on a card without an entry change nothing and read as nothing. A copy (for a new flow on the
// same purchase) shares the token entries and the added cards, starts without BIN helpers and allows the
// options' authentication code again. Main loop; no locks.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Objects/Object.h"
#include "VDCheckout/Common/Model/Payment/VDCheckoutCommonPaymentOptionStandIns.h"

// One card's entry.
class VDCheckoutCommonCardTokenCache : public platform::Object {
  VD_OBJECT(VDCheckoutCommonCardTokenCache)

 public:
  std::vector<std::string> cardTokens;
  bool isValid = false;
  std::optional<std::string> secCode;

  // Overwrites the security code's characters and forgets it.
  void wipeSecCode();
  // Says whether a code is held, never the code.
  std::string description() const override;
};

class VDCheckoutCommonPaymentCache : public platform::Object {
  VD_OBJECT(VDCheckoutCommonPaymentCache)

 public:
  using CardId = int64_t;

  void saveCardTokensForCardIdCardTokensToStoreSecurityCode(CardId cardId, std::vector<std::string> tokens,
                                                            std::optional<std::string> securityCode);
  void setAsValidCardTokensForCardId(CardId cardId);
  void invalidateCardTokensForCardId(CardId cardId);
  void updateSecurityCodeForCardIdSecurityCode(CardId cardId, std::optional<std::string> securityCode);
  // The tokens whether valid or not; nothing without an entry.
  std::optional<std::vector<std::string>> cardTokensForCardId(CardId cardId) const;
  // The tokens while the entry is valid.
  std::optional<std::vector<std::string>> validCardTokensForCardId(CardId cardId) const;
  bool isCardTokenValidForCardId(CardId cardId) const;
  std::optional<std::string> cardSecurityCodeForCardId(CardId cardId) const;
  // Forgets every card's security code (tokens and validity stay).
  void wipeSecurityCodes();

  const std::map<CardId, platform::Ref<VDCheckoutCommonCardTokenCache>>& cardTokensCacheList() const {
    return cardTokensCacheList_;
  }
  const std::optional<std::string>& authenticationCode() const { return authenticationCode_; }
  void setAuthenticationCode(std::optional<std::string> code) { authenticationCode_ = std::move(code); }
  bool userHasSecondPassword() const { return userHasSecondPassword_; }
  void setUserHasSecondPassword(bool value) { userHasSecondPassword_ = value; }
  bool authenticationCodeValid() const { return authenticationCodeValid_; }
  void setAuthenticationCodeValid(bool value) { authenticationCodeValid_ = value; }
  bool authenticationCodeCheckoutOptionValid() const { return authenticationCodeCheckoutOptionValid_; }
  void setAuthenticationCodeCheckoutOptionValid(bool value) { authenticationCodeCheckoutOptionValid_ = value; }
  std::vector<platform::Ref<VDCheckoutCommonBinHelper>>& binHelpers() { return binHelpers_; }
  std::vector<platform::Ref<VDCheckoutCommonPaymentOption>>& addedNewCardsList() { return addedNewCardsList_; }

  // copyWithZone:
  platform::Ref<VDCheckoutCommonPaymentCache> copy() const;
  std::string description() const override;

 private:
  VDCheckoutCommonCardTokenCache* entry(CardId cardId) const;

  std::map<CardId, platform::Ref<VDCheckoutCommonCardTokenCache>> cardTokensCacheList_;
  std::optional<std::string> authenticationCode_;
  bool userHasSecondPassword_ = false;
  bool authenticationCodeValid_ = false;
  bool authenticationCodeCheckoutOptionValid_ = true;
  std::vector<platform::Ref<VDCheckoutCommonBinHelper>> binHelpers_;
  std::vector<platform::Ref<VDCheckoutCommonPaymentOption>> addedNewCardsList_;
};
