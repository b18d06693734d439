#include "VDKeltodata/Experiments/VDKeltodataExperimentsManager.h"

#include "Foundation/Errors/Log.h"
#include "Foundation/Json/Json.h"

VD_REGISTER_CLASS(VDKeltodataExperimentsManager, Object);

namespace {
const std::string kLogCategory = "VDKeltodataExperiments";

// The assignment document as a map by name, or nothing when it is not an array. Elements that are not
// objects or have no name cannot be looked up and are left out; a later element of the same name wins.
std::shared_ptr<const VDKeltodataExperimentsManager::ExperimentMap> mapFromResult(const std::any& result) {
  const auto* value = std::any_cast<platform::json::Value>(&result);
  const auto* array = value ? value->if_array() : nullptr;
  if (!array) return nullptr;
  auto map = std::make_shared<VDKeltodataExperimentsManager::ExperimentMap>();
  for (const auto& element : *array) {
    const auto* object = element.if_object();
    if (!object) continue;
    auto experiment = std::make_shared<VDKeltodataExperiment>(*object);
    if (!experiment->name()) continue;
    (*map)[*experiment->name()] = std::move(experiment);
  }
  return map;
}
}  // namespace

VDKeltodataExperimentsManager::VDKeltodataExperimentsManager()
    : experimentMap_(std::make_shared<const ExperimentMap>()),
      lastDumpDate_(platform::dateFromTimeIntervalSince1970(0)),
      defaultExperiment_(createDefaultExperiment()),
      serialQueue_(platform::DispatchQueue::create("com.vendaro.keltodata-experiments")) {
  // The first service is never dispatched (a refresh makes its own); it has no manager to call back yet.
  experimentService_ = createExperimentService();
}

void VDKeltodataExperimentsManager::start() { checkAndTriggerApiCall(); }

void VDKeltodataExperimentsManager::checkAndTriggerApiCall() {
  auto service = experimentService();
  if (service && service->isExecuting()) return;
  if (expired()) triggerApiCall();
}

void VDKeltodataExperimentsManager::triggerApiCall() {
  auto service = createExperimentService();
  {
    std::lock_guard lock(mutex_);
    experimentService_ = service;
  }
  service->dispatch();
}

bool VDKeltodataExperimentsManager::expired() {
  bool result = true;
  serialQueue_->sync([&] {
    std::lock_guard lock(mutex_);
    auto freshUntil = platform::dateByAdding(lastDumpDate_, maxAgeInSeconds_);
    result = !refreshed_ || platform::Clock::now() > freshUntil;
  });
  return result;
}

platform::Ref<VDKeltodataExperiment> VDKeltodataExperimentsManager::getExperimentWithName(
    const std::optional<std::string>& name) {
  checkAndTriggerApiCall();
  auto map = experimentMap();
  if (name) {
    if (auto found = map->find(*name); found != map->end() && found->second->isActive()) return found->second;
  }
  return defaultExperiment_;
}

platform::Ref<VDKeltodataExperimentService> VDKeltodataExperimentsManager::createExperimentService() {
  auto service = std::make_shared<VDKeltodataExperimentService>();
  platform::Weak<VDKeltodataExperimentsManager> weakManager =
      std::static_pointer_cast<VDKeltodataExperimentsManager>(weak_from_this().lock());
  service->setSuccessBlock([weakManager](const auto&, const std::any& result) {
    auto map = mapFromResult(result);
    if (!map) {
      // Not an assignment document: the assignments held keep answering.
      platform::log::error(kLogCategory, "Error when refreshing experiments dump");
      return;
    }
    if (auto manager = weakManager.lock()) manager->storeDump(std::move(map));
  });
  service->setFailureBlock([](const auto&, const VDNetworkingOperationError& error) {
    platform::log::error(kLogCategory, "Error when refreshing experiments dump");
  });
  service->setCanceledBlock([](const auto&, const VDNetworkingOperationError& error) {
    platform::log::info(kLogCategory, "Cancelation when refreshing experiments dump");
  });
  return service;
}

platform::Ref<VDKeltodataExperiment> VDKeltodataExperimentsManager::createDefaultExperiment() {
  auto variant = std::make_shared<VDKeltodataVariant>();
  variant->setIdentifier(kDefaultName);
  variant->setConfiguration(platform::json::Object());
  auto experiment = std::make_shared<VDKeltodataExperiment>();
  experiment->setIdentifier(kDefaultName);
  experiment->setPath(kDefaultName);
  experiment->setName(kDefaultName);
  experiment->setStatus("active");
  experiment->setVariant(variant);
  return experiment;
}

void VDKeltodataExperimentsManager::storeDump(std::shared_ptr<const ExperimentMap> map) {
  auto self = this->self<VDKeltodataExperimentsManager>();
  serialQueue_->async([self, map = std::move(map)] {
    std::lock_guard lock(self->mutex_);
    self->experimentMap_ = map;
    self->lastDumpDate_ = platform::Clock::now();
    self->refreshed_ = true;
  });
}

std::shared_ptr<const VDKeltodataExperimentsManager::ExperimentMap> VDKeltodataExperimentsManager::experimentMap()
    const {
  std::lock_guard lock(mutex_);
  return experimentMap_;
}

platform::Date VDKeltodataExperimentsManager::lastDumpDate() const {
  std::lock_guard lock(mutex_);
  return lastDumpDate_;
}

platform::Ref<VDKeltodataExperimentService> VDKeltodataExperimentsManager::experimentService() const {
  std::lock_guard lock(mutex_);
  return experimentService_;
}

platform::TimeInterval VDKeltodataExperimentsManager::maxAgeInSeconds() const {
  std::lock_guard lock(mutex_);
  return maxAgeInSeconds_;
}

void VDKeltodataExperimentsManager::setMaxAgeInSeconds(platform::TimeInterval seconds) {
  std::lock_guard lock(mutex_);
  maxAgeInSeconds_ = seconds;
}
