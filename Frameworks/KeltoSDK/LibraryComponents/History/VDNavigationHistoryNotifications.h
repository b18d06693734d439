#pragma once
// Notifications of the navigation history, posted on the default centre with no object or user info, and the
// platform notification the history's list managers observe.

#include <string>

inline const std::string kVDNavigationHistoryRemoveAllSuccess = "NAV_HISTORY_REMOVE_ALL_SUCCESS";
inline const std::string kVDNavigationHistoryFailToRemoveAll = "NAV_HISTORY_FAIL_TO_REMOVE_ALL";
inline const std::string kVDNavigationHistoryFailToRemoveSearch = "NAV_HISTORY_FAIL_TO_REMOVE_SEARCH";

// The platform's memory warning (the platform layer does not name it yet): on it the list managers drop their
// lists and read them again from the store at the next use.
inline const std::string kVDApplicationDidReceiveMemoryWarningNotification =
    "UIApplicationDidReceiveMemoryWarningNotification";

// Texts of the history's failure snackbars (table "VDHistoryNavigationLocalizable").
inline const std::string kVDHistoryRemoveSearchFailureKey = "REMOVE_SEARCH_FAILURE";
inline const std::string kVDHistoryRemoveAllSearchesFailureKey = "REMOVE_ALL_SEARCHES_FAILURE";
// Duration code of those snackbars.
inline constexpr int kVDHistorySnackbarDuration = 2;
