#pragma once
// What a recommendations request asks for. Every field may be unset.
//
//   client       name of the embedding place ("feedback_congrats")   query "client"
//   siteId       site id of the signed-in session                     query "site_id"
//   itemId       item the recommendations relate to                   query "item_id"
//   categoryId   category the recommendations relate to               query "category_id"
//   userId       id of the signed-in user                             path only

#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

class VDRecommendationsRequestData : public platform::Object {
  VD_OBJECT(VDRecommendationsRequestData)

 public:
  VDRecommendationsRequestData() = default;

  const std::optional<std::string>& client() const { return client_; }
  void setClient(std::optional<std::string> value) { client_ = std::move(value); }
  const std::optional<std::string>& siteId() const { return siteId_; }
  void setSiteId(std::optional<std::string> value) { siteId_ = std::move(value); }
  const std::optional<std::string>& itemId() const { return itemId_; }
  void setItemId(std::optional<std::string> value) { itemId_ = std::move(value); }
  const std::optional<std::string>& categoryId() const { return categoryId_; }
  void setCategoryId(std::optional<std::string> value) { categoryId_ = std::move(value); }
  const std::optional<std::string>& userId() const { return userId_; }
  void setUserId(std::optional<std::string> value) { userId_ = std::move(value); }

  // The query: "client", "site_id", "item_id" and "category_id", in that order, each only when set (an empty
  // text is sent too).
  platform::json::Object toDictionary() const;

 private:
  std::optional<std::string> client_;
  std::optional<std::string> siteId_;
  std::optional<std::string> itemId_;
  std::optional<std::string> categoryId_;
  std::optional<std::string> userId_;
};
