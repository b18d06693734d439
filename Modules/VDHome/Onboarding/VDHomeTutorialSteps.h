#pragma once
// What the tutorial's pages show. The configuration is built in: the one step "registration_login" with the
// option "fb", left out for a signed-in user, so the tutorial is the call-to-action page alone.
//
//   for (auto& step : VDHomeTutorialConfigService::sharedInstance()->steps()) ...   // anew on every call
//
// Step names: "discover", "payment", "free_sell", "shipping" (type 0, informative) and "registration_login"
// (type 1, call to action); other names make no step. A text field ("title", "caption", "button-reg-fb",
// "button-reg-email", "button-login") is looked up in "VDHomeLocalizable" first for each option P as the step
// "<name>-P", then for the step itself, each time under tutorial.<site>.<step>.<field>,
// tutorial.<site>.<field>, tutorial.<step>.<field> and tutorial.<field>; the first key with a text wins. With
// the option "fb" the step also carries the terms text of the site (the core SDK's login texts) and no
// background picture. Main loop only.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Objects/Object.h"

inline constexpr unsigned kVDHomeTutorialStepInfo = 0;
inline constexpr unsigned kVDHomeTutorialStepCallToAction = 1;

class VDHomeTutorialStepModel : public platform::Object {
  VD_OBJECT(VDHomeTutorialStepModel)

 public:
  VDHomeTutorialStepModel() = default;
  VDHomeTutorialStepModel(std::string name, std::vector<std::string> options);

  std::string name;
  std::vector<std::string> options;
  unsigned type = kVDHomeTutorialStepInfo;
  std::optional<std::string> image;
  std::optional<std::string> title;
  std::optional<std::string> caption;
  std::optional<std::string> tyc;

  bool usesFacebook() const;
  // The button texts of a call-to-action step by action key; nothing for an informative step.
  std::optional<std::map<std::string, std::string>> actions() const;
  std::optional<std::string> localizableTextForField(const std::string& field) const;
  static std::optional<std::string> localizableTextForFieldStepNameAndOptions(const std::string& field,
                                                                              const std::string& stepName,
                                                                              const std::vector<std::string>& options);
};

class VDHomeTutorialStepFactory {
 public:
  platform::Ref<VDHomeTutorialStepModel> createModelForStepNameWithOptions(
      const std::string& name, const std::vector<std::string>& options) const;
};

class VDHomeTutorialConfigService : public platform::Object {
  VD_OBJECT(VDHomeTutorialConfigService)

 public:
  static platform::Ref<VDHomeTutorialConfigService> sharedInstance();
  VDHomeTutorialConfigService() = default;
  std::vector<platform::Ref<VDHomeTutorialStepModel>> steps() const;

 private:
  VDHomeTutorialStepFactory tutorialStepFactory_;
};
