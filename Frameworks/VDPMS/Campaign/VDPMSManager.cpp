#include "VDPMS/Campaign/VDPMSManager.h"

#include <cctype>

#include "Foundation/Archives/KeyedArchiver.h"
#include "Foundation/Archives/KeyedUnarchiver.h"
#include "Foundation/Defaults/PropertyList.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"

VD_REGISTER_CLASS(VDPMSManager, Object);
VD_REGISTER_LIBRARY_BUNDLE();

namespace {
const std::string kLogCategory = "VDPMS";

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}
}  // namespace

platform::Ref<VDPMSManager> VDPMSManager::sharedInstance() {
  static platform::SharedInstance<VDPMSManager> shared("VDPMSManager");
  return shared.get();
}

VDPMSManager::VDPMSManager()
    : pmsQueue_(platform::DispatchQueue::create("com.vendaro.pms")),
      path_(platform::files::documentsDirectory() / kFileName) {}

void VDPMSManager::initialize() {
  loadPMS();
  loadCampaignProviders();
}

bool VDPMSManager::isValidToolId(const std::optional<std::string>& toolId) {
  if (!toolId || toolId->empty()) return false;
  auto text = trimmed(*toolId);
  size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  if (at == text.size()) return false;
  for (size_t i = at; i < text.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  return !(text.size() >= 2 && text.front() == '0');
}

platform::Ref<VDPMS> VDPMSManager::saveCampaignWithToolIdAndQueryAndTypeAndProviderAndTtl(
    const std::optional<std::string>& toolId, const std::optional<std::string>& query, int64_t type,
    const platform::Ref<VDPMSProvider>& provider, const std::optional<platform::json::Value>& ttl) {
  if (!isValidToolId(toolId)) return nullptr;
  auto campaign = std::make_shared<VDPMS>(*toolId, query, type, provider, ttl);
  {
    std::lock_guard lock(mutex_);
    current_ = campaign;
    ++generation_;
  }
  savePMS();
  return campaign;
}

platform::Ref<VDPMS> VDPMSManager::currentPMS() {
  bool dropped = false;
  platform::Ref<VDPMS> campaign;
  {
    std::lock_guard lock(mutex_);
    if (current_ && current_->isExpired()) {
      current_.reset();
      ++generation_;
      dropped = true;
    }
    campaign = current_;
  }
  if (dropped) deletePMS();
  return campaign;
}

platform::Ref<VDPMSProvider> VDPMSManager::getAffiliateProviderFromDictionary(
    const platform::json::Object& parameters) const {
  auto providers = campaignProviders();
  if (!providers) return nullptr;
  platform::Ref<VDPMSProvider> found;
  for (const auto& type : *providers) {
    const auto* value = vd_objectForKey(parameters, type->urlParameterName());
    if (auto identifier = value ? platform::json::asStringLike(*value) : std::nullopt)
      found = std::make_shared<VDPMSProvider>(*identifier, type);
  }
  return found;
}

void VDPMSManager::loadPMS() {
  uint64_t generation;
  {
    std::lock_guard lock(mutex_);
    generation = generation_;
  }
  auto self = this->self<VDPMSManager>();
  pmsQueue_->async([self, generation] {
    auto file = self->path();
    platform::Ref<VDPMS> loaded;
    bool keepCurrent = false;
    if (platform::files::exists(file)) {
      platform::Error error;
      loaded = std::dynamic_pointer_cast<VDPMS>(platform::KeyedUnarchiver::unarchiveFromFile(
          file, {VDPMS::staticClassName(), VDPMSProvider::staticClassName(), VDPMSProviderType::staticClassName()},
          &error));
      if (!loaded) {
        platform::log::warning(kLogCategory, "The campaign file could not be read: " + error.localizedDescription());
        keepCurrent = true;
      }
    }
    std::lock_guard lock(self->mutex_);
    // A campaign saved (or dropped) since the load began is newer than the file.
    if (keepCurrent || self->generation_ != generation) return;
    self->current_ = loaded;
  });
}

void VDPMSManager::savePMS() {
  auto self = this->self<VDPMSManager>();
  pmsQueue_->async([self] {
    auto campaign = self->currentPMS();
    if (!campaign) return;
    if (auto status = platform::KeyedArchiver::archiveToFile(self->path(), campaign); !status)
      platform::log::warning(kLogCategory,
                             "The campaign could not be written: " + status.error().localizedDescription());
  });
}

void VDPMSManager::deletePMS() {
  auto self = this->self<VDPMSManager>();
  pmsQueue_->async([self] {
    auto file = self->path();
    if (!platform::files::exists(file)) return;
    if (auto removed = platform::files::removeItem(file); !removed) {
      platform::log::error(kLogCategory,
                           "The campaign file could not be removed: " + removed.error().localizedDescription());
    }
  });
}

void VDPMSManager::loadCampaignProviders() {
  auto self = this->self<VDPMSManager>();
  pmsQueue_->async([self] {
    std::optional<std::vector<platform::Ref<VDPMSProviderType>>> providers;
    auto bundle = self->providersBundle();
    auto file = bundle ? bundle->pathForResource(kProvidersResource, "plist") : std::nullopt;
    auto bytes = file ? platform::files::readFile(*file) : platform::Result<std::string>(platform::Error());
    auto list = bytes ? platform::parsePlist(*bytes) : platform::Result<platform::PropertyValue>(bytes.error());
    if (const auto* array = list ? list->get<platform::PropertyValue::Array>() : nullptr) {
      providers.emplace();
      for (const auto& element : *array) {
        const auto* name = element.find("name");
        const auto* parameter = element.find("urlParameterName");
        const auto* nameText = name ? name->get<std::string>() : nullptr;
        const auto* parameterText = parameter ? parameter->get<std::string>() : nullptr;
        // An entry without both texts names no provider a link could carry.
        if (!nameText || !parameterText) continue;
        providers->push_back(std::make_shared<VDPMSProviderType>(*nameText, *parameterText));
      }
    }
    self->setCampaignProviders(std::move(providers));
  });
}

std::optional<std::vector<platform::Ref<VDPMSProviderType>>> VDPMSManager::campaignProviders() const {
  std::lock_guard lock(mutex_);
  return campaignProviders_;
}

void VDPMSManager::setCampaignProviders(std::optional<std::vector<platform::Ref<VDPMSProviderType>>> providers) {
  std::lock_guard lock(mutex_);
  campaignProviders_ = std::move(providers);
}

platform::Ref<platform::Bundle> VDPMSManager::providersBundle() const {
  {
    std::lock_guard lock(mutex_);
    if (providersBundle_) return providersBundle_;
  }
  return VD_LIBRARY_BUNDLE();
}

void VDPMSManager::setProvidersBundle(platform::Ref<platform::Bundle> bundle) {
  std::lock_guard lock(mutex_);
  providersBundle_ = std::move(bundle);
}
