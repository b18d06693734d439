#pragma once
// Error kinds from an HTTP status or URL error code, and the texts of the generic error string table.

#include <cstdint>
#include <string>

enum VDErrorType : int64_t {
  VDErrorTypeService = 0,  // the server answered with a client error (HTTP 400-499)
  VDErrorTypeTimeout = 1,  // the request timed out (URL error -1001)
  VDErrorTypeOther = 2,    // any other code
};

inline const std::string kVDGenericErrorLocalizationBundleName = "VDGenericErrorLocalization";
inline const std::string kVDGenericErrorLocalizableTable = "VDGenericErrorLocalizable";

class VDErrorUtils {
 public:
  // errorTypeFromCode:
  static VDErrorType errorTypeFromCode(int64_t code);
  // localizedString: the key's text in the table "VDGenericErrorLocalizable" of the SDK's nested bundle
  // "VDGenericErrorLocalization" (the key itself when the bundle or the key is missing).
  static std::string localizedString(const std::string& key);
};
