#pragma once
// The tooltip store of the item page: which server tooltips the current user has seen and how often.
//
//   auto store = VDVIPTooltipManager::sharedManager();
//   if (!store->tooltipHasDisplayed(id)) { store->setTooltipHasDisplayed(id); store->saveTooltipLocalStorage(id); }
//   query["showed_tooltips"] = *store->getFormatedStringTooltipsFromLocalStorageForCurrentUser();  // "tip:3,promo:1"
//
// Display marks (`tooltipHasDisplayed`) live only while the app runs and are not per user. The counts persist
// in the standard user defaults under "tooltips": a dictionary from "<user id>.<tooltip id>" to a count, for
// every user of the device ("(null)" stands for the signed-out user). A stored value that is not a dictionary
// counts as nothing stored. Every change is written and flushed at once. Main loop.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

inline const std::string kVDVIPTooltipsDefaultsKey = "tooltips";

class VDVIPTooltipManager : public platform::Object {
  VD_OBJECT(VDVIPTooltipManager)

 public:
  static platform::Ref<VDVIPTooltipManager> sharedManager();

  bool tooltipHasDisplayed(const std::string& tooltipId) const;
  void setTooltipHasDisplayed(const std::string& tooltipId);
  // Sets the mark to false; nothing for an id never marked.
  void resetTooltipHasDisplayed(const std::string& tooltipId);

  // "<user id>.<tooltip id>" of the signed-in user, "(null).<tooltip id>" when nobody is signed in.
  static std::string userSpecificTooltip(const std::string& tooltipId);
  // One more display of the tooltip by the current user.
  void saveTooltipLocalStorage(const std::string& tooltipId);
  int64_t getTooltipFromLocalStorage(const std::string& tooltipId) const;
  // Every stored count of every user; nothing when none is stored.
  std::optional<platform::json::Object> getTooltipsFromLocalStorage() const;
  // The value of the page request's "showed_tooltips": "<tooltip id>:<count>" of the signed-in user's counts,
  // joined with ","; nothing when nobody is signed in, "" when the user has no counts. Only keys that begin
  // with "<user id>." are the user's: another user's "70.promo" is never listed for user 7.
  std::optional<std::string> getFormatedStringTooltipsFromLocalStorageForCurrentUser() const;
  void removeAllTooltipsFromLocalStorage();
  void removeTooltipByIdFromLocalStorage(const std::string& tooltipId);

 private:
  static platform::json::Object storedCounts();
  static void writeCounts(const platform::json::Object& counts);

  std::map<std::string, bool> cache_;
};
