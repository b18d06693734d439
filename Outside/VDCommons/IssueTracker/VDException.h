#pragma once
// An exception as a value: what the system builds to report a failure to the issue tracker without
// raising it (a name, a reason and plain user info).

#include <exception>
#include <string>

#include "Foundation/Json/Json.h"

struct VDException {
  std::string name;
  std::string reason;
  platform::json::Object userInfo;

  // A C++ exception caught at a boundary: its type as the name ("std::exception" when nothing better is
  // known) and what() as the reason.
  static VDException fromStdException(const std::exception& exception, std::string name = "std::exception");
};
