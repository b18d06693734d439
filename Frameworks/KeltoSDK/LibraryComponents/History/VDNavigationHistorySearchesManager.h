#pragma once
// The recent searches of the navigation history, in two lists, newest first:
//   loggedInSearches     "queries_cross_device"  the logged-in user's searches, kept in step with the server; at
//                                                most 50 after a local addition; may hold entries marked deleted
//   notLoggedInSearches  "queries"               searches made while nobody was logged in; at most 5; handed to
//                                                the server at the next refresh after a login, then emptied
// "Logged in" is asked afresh of VDRestClientManager at every operation.
//
// A search refresh runs at most once per 3 whole minutes after a success (lastRefreshDate, in memory only);
// a failed or cancelled one changes nothing. A refresh answer is applied only when it belongs to the latest
// refresh and to the user still logged in. A search removed while logged in is marked deleted at once (hidden
// from getSearches) and the deletion is sent; if it fails or is cancelled the mark is cleared again, the
// failure is posted and a snackbar tells the user.
//
// Made for the main loop. After a memory warning the lists are read again from the store at the next use.

#include <cstdint>
#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"
#include "Foundation/Time/Clock.h"
#include "KeltoSDK/LibraryComponents/History/VDNavigationHistoryHelper.h"

inline constexpr int64_t kVDMaxSavedSearches = 5;
inline constexpr int64_t kVDLastSearchesQty = 3;
inline constexpr int64_t kVDMinTimeBeforeRefreshInMinutes = 3;

class VDNavigationHistorySearchesManager : public platform::Object {
  VD_OBJECT(VDNavigationHistorySearchesManager)

 public:
  static platform::Ref<VDNavigationHistorySearchesManager> sharedNavigationHistorySearchesInstance();

  // Loads both lists. Call startObserving once the object is held by a Ref (the shared instance does).
  VDNavigationHistorySearchesManager();
  ~VDNavigationHistorySearchesManager() override;
  void startObserving();

  // The searches of the current login state that are not marked deleted, in order.
  VDHistorySearchList getSearches();
  // A missing query is ignored; an empty one is recorded like any other.
  void addSearchWithQuery(const std::optional<std::string>& query);
  void removeSearchWithQuery(const std::optional<std::string>& query);
  // After the server removed the whole history.
  void removeAllSearches();
  void clearData();
  void refreshSearches();
  void forceRefreshSearches();

  bool shouldRefresh();
  int64_t minutesSinceLastRefresh() const;
  VDHistorySearchList getLastSearches();
  VDHistorySearchList getDeletedSearches();

  const std::optional<platform::Date>& lastRefreshDate() const { return lastRefreshDate_; }
  bool reloadData() const { return reloadData_; }
  void handleMemoryWarning();

 private:
  static bool isLoggedIn();
  void reloadIfNeeded();
  void loadLoggedInSearches();
  void loadNotLoggedInSearches();
  void saveLoggedInSearches();
  void saveNotLoggedInSearches();
  void dispatchGetSearchesWithLocalHistoryToMergeLocalHistoryAndDeletedHistory(const VDHistorySearchList& toMerge,
                                                                               const VDHistorySearchList& last,
                                                                               const VDHistorySearchList& deleted);
  void onGetSearchesSuccessWithResultSearches(const VDHistorySearchList& searches);
  void dispatchRemoveSearchWithHistorySearch(const VDHistorySearch& search);
  void onRemoveSearchFailureWithHistorySearch(const std::optional<VDHistorySearch>& search);

  std::optional<VDHistorySearchList> loggedInSearches_;
  std::optional<VDHistorySearchList> notLoggedInSearches_;
  std::optional<platform::Date> lastRefreshDate_;
  bool reloadData_ = false;
  uint64_t refreshGeneration_ = 0;
};
