#include "Foundation/Files/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>

#include "Foundation/Errors/Log.h"

namespace platform::files {
namespace {

std::mutex& dirMutex() {
  static std::mutex m;
  return m;
}

Path& currentDataDirectory() {
  static Path dir = [] {
    if (const char* env = std::getenv("VENDARO_DATA_DIR"); env && *env) return Path(env);
    if (const char* home = std::getenv("HOME"); home && *home) return Path(home) / ".local/share/vendaro";
    return std::filesystem::temp_directory_path() / "vendaro";
  }();
  return dir;
}

Path ensured(const Path& p) {
  std::error_code ec;
  std::filesystem::create_directories(p, ec);
  return p;
}

Error posixError(int err, const Path& path, const std::string& what) {
  Error e(kPOSIXErrorDomain, err, what + " " + path.string() + ": " + std::strerror(err));
  return e;
}

}  // namespace

Path dataDirectory() {
  std::lock_guard lock(dirMutex());
  return ensured(currentDataDirectory());
}

void setDataDirectory(const Path& path) {
  std::lock_guard lock(dirMutex());
  currentDataDirectory() = path;
}

Path documentsDirectory() { return ensured(dataDirectory() / "Documents"); }
Path libraryDirectory() { return ensured(dataDirectory() / "Library"); }
Path cachesDirectory() { return ensured(dataDirectory() / "Library" / "Caches"); }
Path temporaryDirectory() { return ensured(dataDirectory() / "tmp"); }

namespace {
// A temporary file of `path` is "<name>.tmp-<pid>-<n>".
std::string temporaryPrefix(const Path& path) { return path.filename().string() + ".tmp-"; }
}  // namespace

Status writeAtomically(const Path& path, std::string_view bytes) {
  static std::atomic<uint64_t> counter{0};
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  Path tmp =
      path.parent_path() / (temporaryPrefix(path) + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return posixError(errno, path, "cannot create");
  size_t written = 0;
  while (written < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      ::unlink(tmp.c_str());
      return posixError(err, path, "cannot write");
    }
    written += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    return posixError(err, path, "cannot flush");
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    return posixError(err, path, "cannot replace");
  }
  return success();
}

void removeStaleTemporaryFiles(const Path& path) {
  const std::string prefix = temporaryPrefix(path);
  const std::string ours = prefix + std::to_string(::getpid()) + "-";
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), ec)) {
    std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix) || name.starts_with(ours)) continue;
    if (std::filesystem::remove(entry.path(), ec)) {
      log::info("Files", "removed a temporary file left by an interrupted write: " + name);
    }
  }
}

Result<std::string> readFile(const Path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return Error(kCocoaErrorDomain, CocoaError::kFileNoSuchFile,
                 "The file " + path.filename().string() + " couldn't be opened.");
  }
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) return Error(kCocoaErrorDomain, CocoaError::kFileReadCorruptFile, "Cannot read " + path.string());
  return out.str();
}

bool exists(const Path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

Status removeItem(const Path& path) {
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
  if (ec) return posixError(ec.value(), path, "cannot remove");
  return success();
}

bool isPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\0') return false;
  return true;
}

}  // namespace platform::files
