#pragma once
// The store of the current marketing campaign: one campaign, in memory and in the keyed archive
// "vd_pms_data.dat" of the documents folder, dropped (from memory and file) at the first read after it has
// expired; and the affiliate providers that a link's parameters may name, read from the property list
// "VDPMSAffiliateProviders" of the module's bundle (an array of {"name", "urlParameterName"}).
//
// File work runs in the background, one task at a time in the order it was asked for, so a save never races
// a load or a delete. A campaign saved while the launch load is still running is not replaced by the older
// campaign of the file. A damaged file leaves no campaign; a failed write keeps the campaign in memory for
// this run. Safe from any thread.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Files/Files.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Threads/DispatchQueue.h"
#include "VDPMS/Campaign/VDPMS.h"
#include "VDPMS/Campaign/VDPMSProvider.h"
#include "VDPMS/Campaign/VDPMSProviderType.h"

class VDPMSManager : public platform::Object {
  VD_OBJECT(VDPMSManager)

 public:
  static inline const std::string kFileName = "vd_pms_data.dat";
  static inline const std::string kProvidersResource = "VDPMSAffiliateProviders";

  // The shared manager, made once whatever the thread.
  static platform::Ref<VDPMSManager> sharedInstance();
  // init / initPrivate: no campaign, no providers.
  VDPMSManager();

  // Starts loadPMS, then loadCampaignProviders, in the background; returns at once.
  void initialize();

  // A new campaign that replaces the current one at once and is written in the background; nothing (and no
  // change) when the tool id is not valid.
  platform::Ref<VDPMS> saveCampaignWithToolIdAndQueryAndTypeAndProviderAndTtl(
      const std::optional<std::string>& toolId, const std::optional<std::string>& query, int64_t type,
      const platform::Ref<VDPMSProvider>& provider, const std::optional<platform::json::Value>& ttl);
  // The current campaign; an expired one is dropped first (and its file removed).
  platform::Ref<VDPMS> currentPMS();
  // The provider named in a link's parameters: the last listed provider type whose parameter the link holds
  // (as text or a number); nothing when none is, or no providers are loaded.
  platform::Ref<VDPMSProvider> getAffiliateProviderFromDictionary(const platform::json::Object& parameters) const;
  // One decimal integer (an optional sign, then digits) apart from white space around it, and no leading
  // zero unless it is "0".
  static bool isValidToolId(const std::optional<std::string>& toolId);

  // The campaign file's full path (documents folder of the data directory when the manager was made).
  const platform::files::Path& path() const { return path_; }
  // The queue of the file work (serial).
  const platform::Ref<platform::DispatchQueue>& pmsQueue() const { return pmsQueue_; }

  void loadPMS();
  void savePMS();
  void deletePMS();
  void loadCampaignProviders();

  // Nothing until loaded, or when the providers file is missing or unreadable.
  std::optional<std::vector<platform::Ref<VDPMSProviderType>>> campaignProviders() const;
  void setCampaignProviders(std::optional<std::vector<platform::Ref<VDPMSProviderType>>> providers);

  // The bundle that holds the providers file: the module's own unless set (tests).
  platform::Ref<platform::Bundle> providersBundle() const;
  void setProvidersBundle(platform::Ref<platform::Bundle> bundle);

 private:
  mutable std::mutex mutex_;
  platform::Ref<VDPMS> current_;
  uint64_t generation_ = 0;  // counts changes of the current campaign made by callers
  std::optional<std::vector<platform::Ref<VDPMSProviderType>>> campaignProviders_;
  platform::Ref<platform::Bundle> providersBundle_;
  platform::Ref<platform::DispatchQueue> pmsQueue_;
  const platform::files::Path path_;
};
