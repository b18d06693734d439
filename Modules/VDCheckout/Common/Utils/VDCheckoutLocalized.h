#pragma once
// The checkout's texts by key, from the module's two string tables: VDCheckoutCommonLocalized for most
// texts, VDCheckoutLocalized for the few of the single-item flow. Each key belongs to one table. The text is
// in the language the app chose for its site; a missing key (or a missing table) gives the key itself.
// Any thread.

#include <string>

class VDCheckoutCommonLocalized {
 public:
  static std::string localizedString(const std::string& key);
};

class VDCheckoutLocalized {
 public:
  static std::string localizedString(const std::string& key);
};
