#pragma once
// Random bytes fit for ids that must not be guessed or collide (payment reference ids, nonces), read from
// the operating system's cryptographic source (getrandom). Not for simulations: it is slower than a PRNG.
//
//   auto id = platform::secureRandomHex(20);   // 40 lower-case hexadecimal characters, 160 bits
//   if (!id.ok()) ... id.error() ...
//
// Thread-safe; never blocks once the system's pool is initialised (always, after boot). A failure of the
// source is an Error in kPOSIXErrorDomain with the errno as code; nothing falls back to a weaker source.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Foundation/Errors/Result.h"

namespace platform {

// `count` random bytes.
[[nodiscard]] Result<std::vector<uint8_t>> secureRandomBytes(size_t count);
// `count` random bytes written as 2 × count lower-case hexadecimal characters.
[[nodiscard]] Result<std::string> secureRandomHex(size_t count);

}  // namespace platform
