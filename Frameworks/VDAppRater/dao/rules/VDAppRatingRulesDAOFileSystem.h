#pragma once
// The current rating rule set: kept in memory once read; the last downloaded one is archived (keyed archive,
// only the rule set's own classes decoded) at "<Documents>/VDAppRatingRuleSet.json"; without it, the default
// document "VDAppRatingRuleSet.json" of the framework's resources applies.
//
// A downloaded rule set wins over the default one whatever their versions, until deleteRulesFromDocuments.
// An archive that cannot be read counts as absent; a failed write is logged and the rule set still applies
// for the run. getRuleSet takes a lock; the other operations run on the rating manager's queue.

#include <mutex>

#include "Foundation/Files/Files.h"
#include "VDAppRater/dao/rules/VDAppRatingRulesDAOProtocol.h"

inline const std::string kVDAppRatingRuleSetFileName = "VDAppRatingRuleSet";

class VDAppRatingRulesDAOFileSystem : public VDAppRatingRulesDAOProtocol {
  VD_OBJECT(VDAppRatingRulesDAOFileSystem)

 public:
  platform::Ref<VDAppRatingRuleSet> getRuleSet() override;
  void updateRuleSet(const platform::Ref<VDAppRatingRuleSet>& ruleSet) override;
  void deleteRulesFromDocuments() override;

  // The downloaded rule set, else the default one; keeps nothing.
  platform::Ref<VDAppRatingRuleSet> loadRules() const;
  platform::Ref<VDAppRatingRuleSet> loadRulesFromDocuments() const;
  platform::Ref<VDAppRatingRuleSet> loadRulesFromBundle() const;
  std::optional<platform::json::Object> loadRulesJSONDictionaryFromBundle() const;
  void storeRuleSetIntoDocuments(const platform::Ref<VDAppRatingRuleSet>& ruleSet) const;
  static platform::files::Path getFileName();

  platform::Ref<VDAppRatingRuleSet> ruleSet() const { return ruleSet_; }

 private:
  std::mutex mutex_;
  platform::Ref<VDAppRatingRuleSet> ruleSet_;
};
