#include "VDAppRater/dao/rules/VDAppRatingRulesDAOFileSystem.h"

#include "Foundation/Archives/KeyedArchiver.h"
#include "Foundation/Errors/Log.h"
#include "VDAppRater/helpers/VDAppRatingBundle.h"

VD_REGISTER_ABSTRACT_CLASS(VDAppRatingRulesDAOProtocol, Object);
VD_REGISTER_CLASS(VDAppRatingRulesDAOFileSystem, VDAppRatingRulesDAOProtocol);

platform::files::Path VDAppRatingRulesDAOFileSystem::getFileName() {
  return platform::files::documentsDirectory() / (kVDAppRatingRuleSetFileName + ".json");
}

platform::Ref<VDAppRatingRuleSet> VDAppRatingRulesDAOFileSystem::getRuleSet() {
  std::lock_guard lock(mutex_);
  if (!ruleSet_) ruleSet_ = loadRules();
  return ruleSet_;
}

platform::Ref<VDAppRatingRuleSet> VDAppRatingRulesDAOFileSystem::loadRules() const {
  if (auto stored = loadRulesFromDocuments()) return stored;
  return loadRulesFromBundle();
}

platform::Ref<VDAppRatingRuleSet> VDAppRatingRulesDAOFileSystem::loadRulesFromDocuments() const {
  auto path = getFileName();
  std::error_code ignored;
  if (!std::filesystem::exists(path, ignored)) return nullptr;
  platform::Error error;
  auto object = platform::KeyedUnarchiver::unarchiveFromFile(path, VDAppRatingRuleSet::archivedClassNames(), &error);
  auto ruleSet = std::dynamic_pointer_cast<VDAppRatingRuleSet>(object);
  if (!ruleSet)
    platform::log::warning("VDAppRater", "The stored rule set is unreadable: " + error.localizedDescription());
  return ruleSet;
}

std::optional<platform::json::Object> VDAppRatingRulesDAOFileSystem::loadRulesJSONDictionaryFromBundle() const {
  auto path = VDAppRatingBundle::bundle()->pathForResource(kVDAppRatingRuleSetFileName, "json");
  if (!path) return std::nullopt;
  auto bytes = platform::files::readFile(*path);
  if (!bytes) return std::nullopt;
  auto parsed = platform::json::parse(bytes.value());
  const auto* object = parsed ? platform::json::asObject(parsed.value()) : nullptr;
  if (!object) return std::nullopt;
  return *object;
}

platform::Ref<VDAppRatingRuleSet> VDAppRatingRulesDAOFileSystem::loadRulesFromBundle() const {
  auto document = loadRulesJSONDictionaryFromBundle();
  if (!document) platform::log::error("VDAppRater", "The default rule set is missing or not a JSON object");
  return VDAppRatingRuleSet::ruleSetWithDictionary(document.value_or(platform::json::Object{}));
}

void VDAppRatingRulesDAOFileSystem::updateRuleSet(const platform::Ref<VDAppRatingRuleSet>& ruleSet) {
  {
    std::lock_guard lock(mutex_);
    ruleSet_ = ruleSet;
  }
  storeRuleSetIntoDocuments(ruleSet);
}

void VDAppRatingRulesDAOFileSystem::storeRuleSetIntoDocuments(const platform::Ref<VDAppRatingRuleSet>& ruleSet) const {
  if (!ruleSet) return;
  if (auto status = platform::KeyedArchiver::archiveToFile(getFileName(), ruleSet); !status)
    platform::log::error("VDAppRater", "The rule set could not be stored: " + status.error().localizedDescription());
}

void VDAppRatingRulesDAOFileSystem::deleteRulesFromDocuments() {
  std::error_code ignored;
  std::filesystem::remove(getFileName(), ignored);
  std::lock_guard lock(mutex_);
  ruleSet_ = nullptr;
}
