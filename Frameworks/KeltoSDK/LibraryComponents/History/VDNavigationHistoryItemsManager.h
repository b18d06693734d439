#pragma once
// The visited items of the navigation history: newest first, at most 50 after a local addition, stored under
// "items" of the history store, and merged with the server for the logged-in user.
//
// Made for the main loop. Every operation first reads the list again from the store when a memory warning
// dropped it. A refresh answer is applied only when it belongs to the latest refresh and to the user still
// logged in, so a late answer never overwrites a newer list or another user's history.

#include <cstdint>
#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"
#include "KeltoSDK/LibraryComponents/History/VDNavigationHistoryHelper.h"

class VDNavigationHistoryItemsManager : public platform::Object {
  VD_OBJECT(VDNavigationHistoryItemsManager)

 public:
  static platform::Ref<VDNavigationHistoryItemsManager> sharedNavigationHistoryItemsInstance();

  // Loads the list. Call startObserving once the object is held by a Ref (the shared instance does).
  VDNavigationHistoryItemsManager();
  ~VDNavigationHistoryItemsManager() override;
  void startObserving();

  VDHistoryItemList getItems();
  // A missing or empty id is ignored; an equal id (exact) moves to the front with the current date.
  void addItemWithItemId(const std::optional<std::string>& itemId);
  // Removes every entry whose id equals `itemId` ignoring letter case.
  void removeItemWithItemId(const std::optional<std::string>& itemId);
  void removeAllItems();
  void clearData();
  // Logged in: asks the server for the user's items, handing over the first three local ones.
  void refreshItems();

  bool reloadData() const { return reloadData_; }
  void handleMemoryWarning();

 private:
  void reloadIfNeeded();
  void loadItems();
  void saveItems();
  void dispatchGetItemsWithLocalHistoryToMerge(const VDHistoryItemList& items);
  void onGetItemsSuccessWithResultItems(const VDHistoryItemList& items);

  std::optional<VDHistoryItemList> items_;
  bool reloadData_ = false;
  uint64_t refreshGeneration_ = 0;
};
