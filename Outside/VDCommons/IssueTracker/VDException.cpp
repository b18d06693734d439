#include "VDCommons/IssueTracker/VDException.h"

VDException VDException::fromStdException(const std::exception& exception, std::string name) {
  return VDException{std::move(name), exception.what(), {}};
}
