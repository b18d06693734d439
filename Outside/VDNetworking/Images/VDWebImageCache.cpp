#include "VDNetworking/Images/VDWebImageCache.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"
#include "Foundation/Threads/MainLoop.h"
#include "VDNetworking/Images/VDImageDecoding.h"

VD_REGISTER_ABSTRACT_CLASS(VDWebImageCache, Object);

namespace {

const std::string kFileMagic = "VDIMG1\n";

std::string fileContents(const std::string& url, const std::string& bytes) { return kFileMagic + url + "\n" + bytes; }

// The bytes of an entry file when it holds `url`.
std::optional<std::string> bytesFromFile(const std::string& contents, const std::string& url) {
  const std::string prefix = kFileMagic + url + "\n";
  if (contents.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  return contents.substr(prefix.size());
}

}  // namespace

platform::Ref<VDWebImageCache> VDWebImageCache::shared() {
  static platform::SharedInstance<VDWebImageCache> instance("VDWebImageCache", [] {
    return std::make_shared<VDWebImageCache>(platform::files::cachesDirectory() / "VDWebImageCache");
  });
  return instance.get();
}

VDWebImageCache::VDWebImageCache(platform::files::Path directory)
    : directory_(std::move(directory)), diskQueue_(platform::DispatchQueue::create("VDWebImageCache.disk")) {}

std::string VDWebImageCache::fileNameForURL(const std::string& url) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : url) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string name(16, '0');
  for (int i = 15; i >= 0; --i) {
    name[i] = kHex[hash & 0xF];
    hash >>= 4;
  }
  return name + ".img";
}

size_t VDWebImageCache::costOf(const platform::Image& image, size_t byteCount) {
  if (image.width > 0 && image.height > 0) {
    double cost = image.width * image.height * 4;
    return cost >= 1e18 ? size_t(1e18) : static_cast<size_t>(cost);
  }
  return std::max<size_t>(byteCount, 1);
}

// ---- Memory -----------------------------------------------------------------------------------------------------

void VDWebImageCache::setMemoryCostLimit(size_t cost) {
  std::lock_guard lock(memoryMutex_);
  memoryLimit_ = cost;
  trimMemoryLocked();
}

size_t VDWebImageCache::memoryCostLimit() const {
  std::lock_guard lock(memoryMutex_);
  return memoryLimit_;
}

size_t VDWebImageCache::memoryCost() const {
  std::lock_guard lock(memoryMutex_);
  return memoryCost_;
}

size_t VDWebImageCache::memoryCount() const {
  std::lock_guard lock(memoryMutex_);
  return memory_.size();
}

void VDWebImageCache::trimMemoryLocked() {
  while (memoryCost_ > memoryLimit_ && !memory_.empty()) {
    memoryCost_ -= memory_.back().cost;
    memoryIndex_.erase(memory_.back().url);
    memory_.pop_back();
  }
}

std::optional<platform::Image> VDWebImageCache::imageFromMemory(const std::string& url) {
  std::lock_guard lock(memoryMutex_);
  auto it = memoryIndex_.find(url);
  if (it == memoryIndex_.end()) return std::nullopt;
  memory_.splice(memory_.begin(), memory_, it->second);
  return it->second->image;
}

void VDWebImageCache::storeImage(const std::string& url, const platform::Image& image, std::string bytes) {
  {
    std::lock_guard lock(memoryMutex_);
    if (auto it = memoryIndex_.find(url); it != memoryIndex_.end()) {
      memoryCost_ -= it->second->cost;
      memory_.erase(it->second);
      memoryIndex_.erase(it);
    }
    size_t cost = costOf(image, bytes.size());
    if (cost <= memoryLimit_) {
      memory_.push_front(MemoryEntry{url, image, cost});
      memoryIndex_[url] = memory_.begin();
      memoryCost_ += cost;
      trimMemoryLocked();
    }
  }
  diskQueue_->async([self = self<VDWebImageCache>(), url, bytes = std::move(bytes)] {
    self->loadDiskIndex();
    const std::string name = fileNameForURL(url);
    const std::string contents = fileContents(url, bytes);
    self->removeDiskEntry(name);
    if (contents.size() > self->diskLimit_) return;
    std::error_code ec;
    std::filesystem::create_directories(self->directory_, ec);
    auto status = platform::files::writeAtomically(self->directory_ / name, contents);
    if (!status) {
      platform::log::warning("VDNetworking", "A picture could not be cached: " + status.error().localizedDescription());
      return;
    }
    self->disk_.push_front(DiskEntry{name, contents.size()});
    self->diskIndex_[name] = self->disk_.begin();
    self->diskBytes_ += contents.size();
    self->trimDisk();
  });
}

void VDWebImageCache::removeImage(const std::string& url) {
  {
    std::lock_guard lock(memoryMutex_);
    if (auto it = memoryIndex_.find(url); it != memoryIndex_.end()) {
      memoryCost_ -= it->second->cost;
      memory_.erase(it->second);
      memoryIndex_.erase(it);
    }
  }
  diskQueue_->async([self = self<VDWebImageCache>(), url] {
    self->loadDiskIndex();
    self->removeDiskEntry(fileNameForURL(url));
  });
}

void VDWebImageCache::clearMemory() {
  std::lock_guard lock(memoryMutex_);
  memory_.clear();
  memoryIndex_.clear();
  memoryCost_ = 0;
}

// ---- Disk -------------------------------------------------------------------------------------------------------

void VDWebImageCache::setDiskByteLimit(size_t bytes) {
  diskLimit_ = bytes;
  diskQueue_->async([self = self<VDWebImageCache>()] {
    self->loadDiskIndex();
    self->trimDisk();
  });
}

size_t VDWebImageCache::diskByteLimit() const { return diskLimit_; }

void VDWebImageCache::loadDiskIndex() {
  if (diskLoaded_) return;
  diskLoaded_ = true;
  struct Found {
    std::string name;
    size_t bytes;
    std::filesystem::file_time_type time;
  };
  std::vector<Found> found;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(directory_, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code entryError;
    if (!it->is_regular_file(entryError) || it->path().extension() != ".img") continue;
    auto size = it->file_size(entryError);
    auto time = it->last_write_time(entryError);
    if (entryError) continue;
    found.push_back({it->path().filename().string(), static_cast<size_t>(size), time});
  }
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.time > b.time; });
  for (auto& entry : found) {
    disk_.push_back(DiskEntry{entry.name, entry.bytes});
    diskIndex_[entry.name] = std::prev(disk_.end());
    diskBytes_ += entry.bytes;
  }
  trimDisk();
}

void VDWebImageCache::touchDiskEntry(const std::string& name) {
  auto it = diskIndex_.find(name);
  if (it == diskIndex_.end()) return;
  disk_.splice(disk_.begin(), disk_, it->second);
  std::error_code ec;
  std::filesystem::last_write_time(directory_ / name, std::filesystem::file_time_type::clock::now(), ec);
}

void VDWebImageCache::removeDiskEntry(const std::string& entryName) {
  // A copy: `entryName` may refer into the entry erased below.
  const std::string name = entryName;  // NOLINT(performance-unnecessary-copy-initialization)
  auto it = diskIndex_.find(name);
  if (it == diskIndex_.end()) return;
  diskBytes_ -= it->second->bytes;
  disk_.erase(it->second);
  diskIndex_.erase(it);
  std::error_code ec;
  std::filesystem::remove(directory_ / name, ec);
}

void VDWebImageCache::trimDisk() {
  while (diskBytes_ > diskLimit_ && !disk_.empty()) removeDiskEntry(disk_.back().name);
}

void VDWebImageCache::queryDisk(const std::string& url,
                                std::function<void(std::optional<platform::Image>)> completion) {
  diskQueue_->async([self = self<VDWebImageCache>(), url, completion = std::move(completion)]() mutable {
    self->loadDiskIndex();
    const std::string name = fileNameForURL(url);
    std::optional<platform::Image> image;
    if (self->diskIndex_.count(name)) {
      auto contents = platform::files::readFile(self->directory_ / name);
      auto bytes = contents ? bytesFromFile(*contents, url) : std::nullopt;
      if (bytes) image = vdImageFromData(*bytes, url, true);
      if (image) {
        self->touchDiskEntry(name);
        std::lock_guard lock(self->memoryMutex_);
        if (!self->memoryIndex_.count(url)) {
          size_t cost = costOf(*image, bytes->size());
          if (cost <= self->memoryLimit_) {
            self->memory_.push_front(MemoryEntry{url, *image, cost});
            self->memoryIndex_[url] = self->memory_.begin();
            self->memoryCost_ += cost;
            self->trimMemoryLocked();
          }
        }
      } else if (contents) {
        self->removeDiskEntry(name);  // another URL's entry, or damaged
      }
    }
    platform::dispatchAsyncMain([completion = std::move(completion), image] { completion(image); });
  });
}

void VDWebImageCache::clearDisk() {
  diskQueue_->async([self = self<VDWebImageCache>()] {
    self->loadDiskIndex();
    while (!self->disk_.empty()) self->removeDiskEntry(self->disk_.back().name);
  });
}

void VDWebImageCache::waitForDisk() {
  diskQueue_->sync([] {});
}

size_t VDWebImageCache::diskUsage() {
  size_t bytes = 0;
  diskQueue_->sync([&] {
    loadDiskIndex();
    bytes = diskBytes_;
  });
  return bytes;
}

bool VDWebImageCache::diskContains(const std::string& url) {
  bool found = false;
  diskQueue_->sync([&] {
    loadDiskIndex();
    found = diskIndex_.count(fileNameForURL(url)) > 0;
  });
  return found;
}
