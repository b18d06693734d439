#pragma once
// What the core SDK exports to the program and the other frameworks besides its classes.
//
// The app's credentials are settings read at run time, never compiled into callers and never logged:
//   VDSDKAppId()                the numeric client id: VENDARO_APP_ID, else the networking layer's default
//   VDSDKAppSecret()            the OAuth client secret: VENDARO_APP_SECRET, else the networking layer's default
//   VDSDKCrashReporterApiKey()  the crash reporter's default key: VENDARO_CRASH_REPORTER_API_KEY, else the entry
//                               "VDSDKCrashReporterApiKey" of the framework bundle's Info.plist
//   VDSDKMobileLocalApiUrl()    the base URL of the mobile API host (follows VENDARO_API_BASE)
// The placeholders below stand in the generic request headers for values that are not known.

#include <string>

inline const std::string VDSDKUnknownValue = "unknown";
inline const std::string VDSDKGuestValue = "guest";
inline const std::string VDSDKUndefinedValue = "undefined";

inline const std::string kVDSDKCrashReporterApiKeyVariable = "VENDARO_CRASH_REPORTER_API_KEY";
inline const std::string kVDSDKCrashReporterApiKeyInfoKey = "VDSDKCrashReporterApiKey";

std::string VDSDKAppId();
// A secret: never log it.
std::string VDSDKAppSecret();
// A secret: never log it.
std::string VDSDKCrashReporterApiKey();
std::string VDSDKMobileLocalApiUrl();
