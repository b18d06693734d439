#pragma once
// The signed-in user's favourite item ids, for the whole run of the app.
//
// Screens ask isAFavorite() and call addFavoriteWithItemId() / removeFavoriteWithId(); they learn the outcome
// only through the notifications below, posted on the default centre with the item id as object
// (VDBookmarksItemId) and no user info:
//
//   kFavoriteAddedSuccessfullyNotification     at the start of an add (the set already holds the id)
//   kFavoriteFailToAddNotification             the add failed (any error but "bookmark_already_exists"):
//                                              the id is taken out again
//   kFavoriteCancelAddNotification             the add was cancelled (also a login the user gave up): id out
//   kFavoriteRemovedSuccessfullyNotification   at the start of a remove (the id is already out)
//   kFavoriteFailToRemoveNotification          the remove failed (any error but "bookmark_does_not_exist"):
//                                              the id is put back
//   kFavoriteCancelRemoveNotification          the remove was cancelled: the id is put back
//
// Every add also posts kRegistrationFlowConfigurationNotification first (no object; user info
// "registrationFlow" = "favorite", "registrationOrigin" = "VDBOOKMARKS_ADD_FAVORITE", "registrationItemId" =
// the id): the context of the login or sign-up that the add may start.
//
// refreshFavoritesIds() asks the server for the whole list; while a write is in flight it waits for the next
// successful write. The list's answer replaces the set, unless it is stale: an answer of an older list request,
// or one sent before a write started since (it could not know that write; the list is asked again).
// A list answer that is not an array of strings is a failure: the set keeps its content.
//
// On VDRestClientDidUserLogoutNotification the set is emptied and both flags cleared, and the answers of
// requests made before the logout are dropped, so the former user's ids never come back.
//
// Main loop only: every entry point and every callback runs there.

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "Foundation/Errors/Error.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "VDBookmarks/Bookmarks/VDBookmarksService.h"

class VDBookmarksManager : public platform::Object {
  VD_OBJECT(VDBookmarksManager)

 public:
  static inline const std::string kFavoriteAddedSuccessfullyNotification = "FAVORITE_ADDED_SUCCESSFULLY";
  static inline const std::string kFavoriteFailToAddNotification = "FAVORITE_FAIL_TO_ADD";
  static inline const std::string kFavoriteCancelAddNotification = "FAVORITE_CANCEL_ADD";
  static inline const std::string kFavoriteRemovedSuccessfullyNotification = "FAVORITE_REMOVED_SUCCESSFULLY";
  static inline const std::string kFavoriteFailToRemoveNotification = "FAVORITE_FAIL_TO_REMOVE";
  static inline const std::string kFavoriteCancelRemoveNotification = "FAVORITE_CANCEL_REMOVE";
  static inline const std::string kRegistrationFlowConfigurationNotification = "VDRegistrationFlowConfiguration";
  static inline const std::string kRegistrationFlowKey = "registrationFlow";
  static inline const std::string kRegistrationOriginKey = "registrationOrigin";
  static inline const std::string kRegistrationItemIdKey = "registrationItemId";
  static inline const std::string kRegistrationFlowFavorite = "favorite";
  static inline const std::string kRegistrationOriginAddFavorite = "VDBOOKMARKS_ADD_FAVORITE";
  // Error codes of the API that mean the user's intent already holds.
  static inline const std::string kBookmarkAlreadyExists = "bookmark_already_exists";
  static inline const std::string kBookmarkDoesNotExist = "bookmark_does_not_exist";

  static platform::Ref<VDBookmarksManager> sharedBookmarksInstance();

  // Use sharedBookmarksInstance(); a manager made otherwise observes the logout only after startObserving().
  VDBookmarksManager() = default;
  ~VDBookmarksManager() override;
  void startObserving();

  void refreshFavoritesIds();
  // True when the set holds the id; false for nothing.
  bool isAFavorite(const std::optional<std::string>& itemId) const;
  // Optimistic add, then POST. An empty id is refused (logged) and changes nothing.
  void addFavoriteWithItemId(const std::string& itemId);
  // Optimistic remove, then DELETE. An empty id is refused (logged) and changes nothing.
  void removeFavoriteWithId(const std::string& itemId);
  // Replaces the set with `ids` when it is an array of strings only; anything else is ignored as a whole.
  // True when the set was replaced.
  bool setFavorites(const platform::json::Value& ids);
  // Empties the set and clears both flags.
  void clearData();

  const std::set<std::string>& favoritesIds() const { return favoritesIds_; }
  bool isWriteOperationInProgress() const { return writeOperationInProgress_; }
  bool isEnqueuedDispatchRefreshOperation() const { return enqueueDispatchRefreshOperation_; }

  // Sends the list request now.
  void dispatchRefreshFavoritesIds();
  // The "error" member of the JSON body that a failed request carries under "response", or nothing.
  static std::optional<std::string> getErrorMessageWithError(const platform::Error& error);
  // Posts kRegistrationFlowConfigurationNotification for an add of `itemId`.
  void registrationPostNotification(const std::string& itemId);

 private:
  enum class Write { Add, Remove };
  void startWrite(Write kind, const std::string& itemId);
  void writeSucceeded(uint64_t generation);
  void writeFailed(Write kind, uint64_t generation, const platform::Ref<VDBookmarksService>& service,
                   const platform::Error& error);
  void writeCancelled(Write kind, uint64_t generation, const platform::Ref<VDBookmarksService>& service);
  // Undoes the optimistic change of a write that did not happen.
  void undo(Write kind, const platform::Ref<VDBookmarksService>& service);
  void listAnswered(uint64_t generation, uint64_t request, uint64_t writesAtSend, const std::any& result);
  void post(const std::string& name, const std::optional<std::string>& itemId);

  std::set<std::string> favoritesIds_;
  bool writeOperationInProgress_ = false;
  bool enqueueDispatchRefreshOperation_ = false;
  uint64_t generation_ = 0;        // moves on every clearData: answers of earlier requests are dropped
  uint64_t writesStarted_ = 0;     // adds and removes started so far
  uint64_t listRequestsSent_ = 0;  // the last list request's number: only its answer counts
};
