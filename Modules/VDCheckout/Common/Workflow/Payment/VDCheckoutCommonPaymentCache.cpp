#include "VDCheckout/Common/Workflow/Payment/VDCheckoutCommonPaymentCache.h"

#include <algorithm>

VD_REGISTER_CLASS(VDCheckoutCommonCardTokenCache, Object);
VD_REGISTER_CLASS(VDCheckoutCommonPaymentCache, Object);

void VDCheckoutCommonCardTokenCache::wipeSecCode() {
  if (secCode) {
    // Overwrite through a volatile pointer so the stores are not dropped as dead.
    volatile char* characters = secCode->data();
    for (size_t i = 0; i < secCode->size(); ++i) characters[i] = 0;
  }
  secCode.reset();
}

std::string VDCheckoutCommonCardTokenCache::description() const {
  return "<VDCheckoutCommonCardTokenCache tokens: " + std::to_string(cardTokens.size()) +
         (isValid ? " valid" : " invalid") + (secCode ? " security code: set>" : " security code: none>");
}

VDCheckoutCommonCardTokenCache* VDCheckoutCommonPaymentCache::entry(CardId cardId) const {
  auto found = cardTokensCacheList_.find(cardId);
  return found == cardTokensCacheList_.end() ? nullptr : found->second.get();
}

void VDCheckoutCommonPaymentCache::saveCardTokensForCardIdCardTokensToStoreSecurityCode(
    CardId cardId, std::vector<std::string> tokens, std::optional<std::string> securityCode) {
  auto& stored = cardTokensCacheList_[cardId];
  if (!stored) stored = std::make_shared<VDCheckoutCommonCardTokenCache>();
  stored->cardTokens = std::move(tokens);
  stored->wipeSecCode();
  stored->secCode = std::move(securityCode);
  stored->isValid = true;
}

void VDCheckoutCommonPaymentCache::setAsValidCardTokensForCardId(CardId cardId) {
  if (auto* card = entry(cardId)) card->isValid = true;
}

void VDCheckoutCommonPaymentCache::invalidateCardTokensForCardId(CardId cardId) {
  if (auto* card = entry(cardId)) card->isValid = false;
}

void VDCheckoutCommonPaymentCache::updateSecurityCodeForCardIdSecurityCode(CardId cardId,
                                                                          std::optional<std::string> securityCode) {
  auto* card = entry(cardId);
  if (!card) return;
  card->wipeSecCode();
  card->secCode = std::move(securityCode);
}

std::optional<std::vector<std::string>> VDCheckoutCommonPaymentCache::cardTokensForCardId(CardId cardId) const {
  auto* card = entry(cardId);
  if (!card) return std::nullopt;
  return card->cardTokens;
}

std::optional<std::vector<std::string>> VDCheckoutCommonPaymentCache::validCardTokensForCardId(CardId cardId) const {
  auto* card = entry(cardId);
  if (!card || !card->isValid) return std::nullopt;
  return card->cardTokens;
}

bool VDCheckoutCommonPaymentCache::isCardTokenValidForCardId(CardId cardId) const {
  auto* card = entry(cardId);
  return card && card->isValid;
}

std::optional<std::string> VDCheckoutCommonPaymentCache::cardSecurityCodeForCardId(CardId cardId) const {
  auto* card = entry(cardId);
  return card ? card->secCode : std::nullopt;
}

void VDCheckoutCommonPaymentCache::wipeSecurityCodes() {
  for (auto& [cardId, card] : cardTokensCacheList_) card->wipeSecCode();
}

platform::Ref<VDCheckoutCommonPaymentCache> VDCheckoutCommonPaymentCache::copy() const {
  auto copied = std::make_shared<VDCheckoutCommonPaymentCache>();
  copied->addedNewCardsList_ = addedNewCardsList_;
  copied->cardTokensCacheList_ = cardTokensCacheList_;  // the same entries, shared
  copied->authenticationCode_ = authenticationCode_;
  copied->userHasSecondPassword_ = userHasSecondPassword_;
  copied->authenticationCodeValid_ = authenticationCodeValid_;
  return copied;
}

std::string VDCheckoutCommonPaymentCache::description() const {
  return "<VDCheckoutCommonPaymentCache cards: " + std::to_string(cardTokensCacheList_.size()) +
         " added cards: " + std::to_string(addedNewCardsList_.size()) +
         " bin helpers: " + std::to_string(binHelpers_.size()) +
         (authenticationCode_ ? " authentication code: set>" : " authentication code: none>");
}
