#include "VDOnDemandResources/Cache/VDODCache.h"

#include "Foundation/Archives/KeyedArchiver.h"
#include "Foundation/Archives/KeyedUnarchiver.h"
#include "Foundation/Errors/Log.h"
#include "VDOnDemandResources/RemoteResources/VDODConstants.h"

VD_REGISTER_CLASS(VDODCache, Object);

namespace {

// What a cache file holds: the image record, as a keyed archive with one root object.
class VDODCachedImage : public platform::Object, public platform::Coding {
  VD_OBJECT(VDODCachedImage)

 public:
  VDODCachedImage() = default;
  explicit VDODCachedImage(platform::Image image) : image(std::move(image)) {}

  void encodeWithCoder(platform::KeyedArchiver& coder) const override {
    coder.encodeString("name", image.name);
    coder.encodeDouble("width", image.width);
    coder.encodeDouble("height", image.height);
    coder.encodeString("url", image.url);
  }
  bool initWithCoder(platform::KeyedUnarchiver& coder) override {
    image.name = coder.decodeString("name").value_or("");
    image.width = coder.decodeDouble("width");
    image.height = coder.decodeDouble("height");
    image.url = coder.decodeString("url").value_or("");
    return image.width >= 0 && image.height >= 0;
  }

  platform::Image image;
};

}  // namespace

VD_REGISTER_CLASS(VDODCachedImage, Object);

VDODCache::VDODCache() : dataPath_(platform::files::documentsDirectory() / kOnDemandImagesPath.substr(1)) {}

std::optional<platform::files::Path> VDODCache::filePathWithFilename(const std::string& filename) const {
  if (!platform::files::isPlainFileName(filename)) return std::nullopt;
  return dataPath_ / filename;
}

bool VDODCache::storeObjectWithFilename(const platform::Image& image, const std::string& filename) {
  auto path = filePathWithFilename(filename);
  if (!path) {
    platform::log::warning(kLogCategory, "did not store an image with a name that is not a plain file name");
    return false;
  }
  auto status = platform::KeyedArchiver::archiveToFile(*path, std::make_shared<VDODCachedImage>(image));
  platform::log::info(kLogCategory,
                      (status ? "did store image in path " : "did not store image in path ") + path->string());
  return status.ok();
}

bool VDODCache::removeFile(const std::string& filename) {
  auto path = filePathWithFilename(filename);
  if (!path || !platform::files::exists(*path)) return false;
  if (!platform::files::removeItem(*path)) return false;
  platform::log::info(kLogCategory, "Successfully removed " + dataPath_.string() + "/" + filename);
  return true;
}

std::optional<platform::Image> VDODCache::loadImageInFile(const std::string& filename) const {
  auto path = filePathWithFilename(filename);
  if (!path) return std::nullopt;
  auto object = platform::KeyedUnarchiver::unarchiveFromFile(*path, {VDODCachedImage::staticClassName()});
  auto cached = std::dynamic_pointer_cast<VDODCachedImage>(object);
  if (!cached) return std::nullopt;
  return cached->image;
}

bool VDODCache::fileExistsWithFilename(const std::string& filename) const {
  auto path = filePathWithFilename(filename);
  return path && platform::files::exists(*path);
}
