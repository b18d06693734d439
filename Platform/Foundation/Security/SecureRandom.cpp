#include "Foundation/Security/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <system_error>

namespace platform {

Result<std::vector<uint8_t>> secureRandomBytes(size_t count) {
  std::vector<uint8_t> bytes(count);
  size_t filled = 0;
  while (filled < count) {
    ssize_t read = getrandom(bytes.data() + filled, count - filled, 0);
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) {
      int code = errno;
      return Error(kPOSIXErrorDomain, code, "The secure random source failed: " + std::system_category().message(code));
    }
    filled += static_cast<size_t>(read);
  }
  return bytes;
}

Result<std::string> secureRandomHex(size_t count) {
  auto bytes = secureRandomBytes(count);
  if (!bytes.ok()) return bytes.error();
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(count * 2);
  for (uint8_t byte : *bytes) {
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 0x0f]);
  }
  return text;
}

}  // namespace platform
