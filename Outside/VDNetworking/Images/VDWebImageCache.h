#pragma once
// The picture cache behind the image-view loading: a memory cache of picture records bounded by a cost, and a
// disk cache of the downloaded bytes bounded by a byte count, both evicting the least recently used entry first.
//
// Memory: the cost of a picture is its decoded size, width x height x 4 bytes (its byte count when the size is
// unknown). A picture costlier than the whole limit is not kept. Reading an entry makes it the most recent.
// Disk: one file per URL under <data directory>/Library/Caches/VDWebImageCache, named by a hash of the URL (a URL
// never becomes a path), holding the URL and the bytes; a file that does not hold its URL is a miss. The order
// of use is the files' modification time, so it survives a restart. All disk work runs on one background
// queue; nothing here touches the disk on the calling thread.
// Thread safety: every member may be called from any thread.

#include <atomic>
#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "Foundation/Files/Files.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Threads/DispatchQueue.h"
#include "UI/Controls/ImageView.h"

class VDWebImageCache : public platform::Object {
  VD_OBJECT(VDWebImageCache)

 public:
  static constexpr size_t kDefaultMemoryCostLimit = size_t{20} << 20;
  static constexpr size_t kDefaultDiskByteLimit = size_t{100} << 20;

  // The process's cache, in the data directory's caches folder.
  static platform::Ref<VDWebImageCache> shared();
  explicit VDWebImageCache(platform::files::Path directory);

  void setMemoryCostLimit(size_t cost);
  size_t memoryCostLimit() const;
  size_t memoryCost() const;
  size_t memoryCount() const;
  void setDiskByteLimit(size_t bytes);
  size_t diskByteLimit() const;

  // The picture of `url` when it is in memory; it becomes the most recently used.
  std::optional<platform::Image> imageFromMemory(const std::string& url);
  // Keeps the picture in memory now and its bytes on disk soon.
  void storeImage(const std::string& url, const platform::Image& image, std::string bytes);
  // Looks for `url` on disk (in the background) and calls `completion` on the main loop with the picture, which
  // then is in memory too, or with nothing.
  void queryDisk(const std::string& url, std::function<void(std::optional<platform::Image>)> completion);
  void removeImage(const std::string& url);
  void clearMemory();
  void clearDisk();

  // Waits for the disk queue, then answers (tests, tools; never on the main loop in the program).
  size_t diskUsage();
  bool diskContains(const std::string& url);
  void waitForDisk();

  static size_t costOf(const platform::Image& image, size_t byteCount);
  // The file name of `url`'s entry: 16 hex digits of its 64-bit FNV-1a hash, then ".img".
  static std::string fileNameForURL(const std::string& url);
  const platform::files::Path& directory() const { return directory_; }

 private:
  struct MemoryEntry {
    std::string url;
    platform::Image image;
    size_t cost;
  };
  struct DiskEntry {
    std::string name;
    size_t bytes;
  };
  void trimMemoryLocked();
  // Disk queue only.
  void loadDiskIndex();
  void touchDiskEntry(const std::string& name);
  void trimDisk();
  void removeDiskEntry(const std::string& entryName);

  platform::files::Path directory_;
  platform::Ref<platform::DispatchQueue> diskQueue_;

  mutable std::mutex memoryMutex_;
  size_t memoryLimit_ = kDefaultMemoryCostLimit;
  size_t memoryCost_ = 0;
  std::list<MemoryEntry> memory_;  // most recent first
  std::unordered_map<std::string, std::list<MemoryEntry>::iterator> memoryIndex_;

  std::atomic<size_t> diskLimit_{kDefaultDiskByteLimit};
  // Touched on the disk queue only.
  bool diskLoaded_ = false;
  size_t diskBytes_ = 0;
  std::list<DiskEntry> disk_;  // most recent first
  std::unordered_map<std::string, std::list<DiskEntry>::iterator> diskIndex_;
};
