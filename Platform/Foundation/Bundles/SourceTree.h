#pragma once
// The source tree the program was built from.
//
// The build names library resources and test fixtures by their path inside the source tree, so that the
// same source compiles to the same object in every checkout; this resolves such a path against the
// checkout the build came from. An absolute path is returned as it is.
#include <filesystem>

namespace platform {

std::filesystem::path sourceTreePath(const std::filesystem::path& path);

}  // namespace platform
