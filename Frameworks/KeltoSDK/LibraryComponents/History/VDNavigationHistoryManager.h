#pragma once
// The navigation history as the app uses it: visited items and recent searches, kept on the device and in step
// with the server for the logged-in user. Forwards to the two list managers, refreshes at login, empties
// everything at logout, and removes the whole history.
//
// removeAll: logged out, the three lists are emptied and "NAV_HISTORY_REMOVE_ALL_SUCCESS" is posted at once.
// Logged in, the server is asked first; on success the searches are marked deleted, the items emptied and the
// success posted; on failure or cancellation "NAV_HISTORY_FAIL_TO_REMOVE_ALL" is posted, a snackbar tells the
// user and nothing local changes.
//
// Made for the main loop.

#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"
#include "KeltoSDK/LibraryComponents/History/VDNavigationHistoryHelper.h"
#include "KeltoSDK/LibraryComponents/History/VDNavigationHistoryNotifications.h"

class VDNavigationHistoryManager : public platform::Object {
  VD_OBJECT(VDNavigationHistoryManager)

 public:
  // Made on first use: creates the searches manager and starts observing login end and logout.
  static platform::Ref<VDNavigationHistoryManager> sharedNavigationHistoryInstance();

  VDNavigationHistoryManager() = default;
  ~VDNavigationHistoryManager() override;
  void startObserving();

  VDHistorySearchList getSearches();
  void addSearchWithQuery(const std::optional<std::string>& query);
  void removeSearchWithQuery(const std::optional<std::string>& query);
  void refreshSearches();
  void forceRefreshSearches();
  VDHistoryItemList getItems();
  void addItemWithItemId(const std::optional<std::string>& itemId);
  void removeItemWithItemId(const std::optional<std::string>& itemId);
  void removeItems();
  void refreshItems();
  void refresh();
  void forceRefresh();
  void clearData();
  void removeAll();

 private:
  void dispatchRemoveAll();
  void onRemoveAllSuccess();
  void onRemoveAllFailure();
};
