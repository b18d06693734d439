#include "Foundation/Bundles/SourceTree.h"

namespace platform {

std::filesystem::path sourceTreePath(const std::filesystem::path& path) {
  if (path.empty() || path.is_absolute()) return path;
  return std::filesystem::path(VD_SOURCE_ROOT) / path;
}

}  // namespace platform
