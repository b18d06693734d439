#pragma once
// A failed checkout request: the platform error (domain and code of the failed request, which decide
// whether a retry is offered) with the texts for the user that the server's error body carried.

#include <optional>
#include <string>

#include "Foundation/Errors/Error.h"

struct VDCheckoutCommonError {
  platform::Error error;
  std::optional<std::string> userTitle;
  std::optional<std::string> userDescription;

  int64_t code() const { return error.code; }
};
