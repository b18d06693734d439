#pragma once
// The data directory and the files under it. Everything the app stores lives below one folder:
// VENDARO_DATA_DIR, or ~/.local/share/vendaro; tests get a fresh temporary one. Writes are atomic.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Foundation/Errors/Result.h"

namespace platform::files {

using Path = std::filesystem::path;

Path dataDirectory();
// Replaces the data directory for the rest of the process (tests, the program's --data option).
void setDataDirectory(const Path& path);
// Folders under the data directory, created on first use.
Path documentsDirectory();
Path cachesDirectory();
Path libraryDirectory();
Path temporaryDirectory();

// Writes the whole file or nothing: a temporary file beside it, flushed, then renamed over it.
Status writeAtomically(const Path& path, std::string_view bytes);
// Removes the temporary files that writes of `path` left behind in another process (one killed mid-write).
// A store calls it when it opens; the temporary files of this process's own writes are left alone.
void removeStaleTemporaryFiles(const Path& path);
// The file's bytes, or an error (no such file: NSCocoaErrorDomain 4).
Result<std::string> readFile(const Path& path);
bool exists(const Path& path);
Status removeItem(const Path& path);

// True when `name` is a plain file name: not empty, no "/" or "\\", not "." or "..", no NUL.
// A name that comes from outside is used in a path only when this holds.
bool isPlainFileName(std::string_view name);

}  // namespace platform::files
