#pragma once
// What the rating manager needs of its rules store (VDAppRatingRulesDAOFileSystem is the one in use).

#include "VDAppRater/model/rules/VDAppRatingRuleSet.h"

class VDAppRatingRulesDAOProtocol : public platform::Object {
  VD_OBJECT(VDAppRatingRulesDAOProtocol)

 public:
  virtual platform::Ref<VDAppRatingRuleSet> getRuleSet() = 0;
  virtual void updateRuleSet(const platform::Ref<VDAppRatingRuleSet>& ruleSet) = 0;
  virtual void deleteRulesFromDocuments() = 0;
};
