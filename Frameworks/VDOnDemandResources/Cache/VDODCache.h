#pragma once
// The disk cache of on-demand images: one file per image, named exactly by the image name, in the folder
// "vdOnDemandImages" of the documents directory. No index, no expiry, no size limit; the refresh of
// VDODRemoteResources deletes what changed on the server.
//
// A file name must be a plain name (files::isPlainFileName): any other name is refused by every operation, so
// nothing outside the folder is ever read, written or deleted. Files are written atomically, so a load never
// sees half a file. Safe from any thread; the file system is the only shared state.

#include <optional>
#include <string>

#include "Foundation/Files/Files.h"
#include "Foundation/Objects/Object.h"
#include "UI/Controls/ImageView.h"

class VDODCache : public platform::Object {
  VD_OBJECT(VDODCache)

 public:
  static inline const std::string kLogCategory = "VDOnDemandResources";

  // The folder under the documents directory; it is made when the first image is stored.
  VDODCache();
  explicit VDODCache(platform::files::Path dataPath) : dataPath_(std::move(dataPath)) {}

  const platform::files::Path& dataPath() const { return dataPath_; }
  // dataPath/filename; nothing for a name that is not a plain file name.
  std::optional<platform::files::Path> filePathWithFilename(const std::string& filename) const;

  // Archives the image to its file; logs the outcome. False when the name is refused or the write failed.
  bool storeObjectWithFilename(const platform::Image& image, const std::string& filename);
  bool storeImageWithId(const platform::Image& image, const std::string& imageId) {
    return storeObjectWithFilename(image, imageId);
  }
  // Deletes the file; true (and logged) when it was removed, false silently otherwise.
  bool removeFile(const std::string& filename);
  bool removeImageWithId(const std::string& imageId) { return removeFile(imageId); }
  // The image of the file; nothing when it is missing, unreadable or not an image archive.
  std::optional<platform::Image> loadImageInFile(const std::string& filename) const;
  std::optional<platform::Image> loadImageWithId(const std::string& imageId) const { return loadImageInFile(imageId); }
  bool fileExistsWithFilename(const std::string& filename) const;
  bool existsImageWithImageId(const std::string& imageId) const { return fileExistsWithFilename(imageId); }

 private:
  platform::files::Path dataPath_;
};
