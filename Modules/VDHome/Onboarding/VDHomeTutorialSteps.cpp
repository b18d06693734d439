#include "VDHome/Onboarding/VDHomeTutorialSteps.h"

#include <algorithm>
#include <array>

#include "Foundation/Testing/Reset.h"
#include "KeltoSDK/LibraryComponents/NSBundle/VDSDKBundle.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDCommons/Extensions/VDBundleExtensions.h"
#include "VDHome/Utils/VDHomeUtils.h"
#include "VDNetworking/Session/VDRestClientManager.h"

VD_REGISTER_CLASS(VDHomeTutorialStepModel, Object);
VD_REGISTER_CLASS(VDHomeTutorialConfigService, Object);

namespace {

constexpr std::array<const char*, 4> kInfoSteps = {"discover", "payment", "free_sell", "shipping"};
const std::string kCallToActionStep = "registration_login";
const std::string kFacebookOption = "fb";

std::optional<std::string> homeText(const std::string& key) {
  std::string text = VDHomeUtils::localizedString(key);
  if (text == key) return std::nullopt;
  return text;
}

std::string loginText(const std::string& key) {
  platform::Ref<platform::Bundle> strings;
  if (auto path = VDSDKBundle::bundle()->pathForResource("VDLoginUI", "bundle"))
    strings = platform::Bundle::atPath(*path);
  return vd_localizedStringFromTableInBundle(key, "VDLoginLocalizable", strings);
}

}  // namespace

VDHomeTutorialStepModel::VDHomeTutorialStepModel(std::string stepName, std::vector<std::string> stepOptions)
    : name(std::move(stepName)), options(std::move(stepOptions)) {
  std::string site = VDCoreUserDefaults::coreUserDefaults()->siteId().value_or("");
  if (!(name == kCallToActionStep && usesFacebook())) image = "vdhome_tutorial_" + name;
  title = localizableTextForField("title");
  caption = localizableTextForField("caption");
  if (usesFacebook()) tyc = loginText("LOGIN_REGISTER_CHOSER_HTML_" + site);
}

bool VDHomeTutorialStepModel::usesFacebook() const {
  return std::find(options.begin(), options.end(), kFacebookOption) != options.end();
}

std::optional<std::string> VDHomeTutorialStepModel::localizableTextForField(const std::string& field) const {
  return localizableTextForFieldStepNameAndOptions(field, name, options);
}

std::optional<std::string> VDHomeTutorialStepModel::localizableTextForFieldStepNameAndOptions(
    const std::string& field, const std::string& stepName, const std::vector<std::string>& options) {
  for (const auto& option : options)
    if (auto text = localizableTextForFieldStepNameAndOptions(field, stepName + "-" + option, {})) return text;
  std::string site = VDCoreUserDefaults::coreUserDefaults()->siteId().value_or("");
  for (const std::string& key : {"tutorial." + site + "." + stepName + "." + field, "tutorial." + site + "." + field,
                                 "tutorial." + stepName + "." + field, "tutorial." + field})
    if (auto text = homeText(key)) return text;
  return std::nullopt;
}

std::optional<std::map<std::string, std::string>> VDHomeTutorialStepModel::actions() const {
  if (type != kVDHomeTutorialStepCallToAction) return std::nullopt;
  std::map<std::string, std::string> actions;
  std::vector<std::string> fields{"button-reg-email", "button-login"};
  if (usesFacebook()) fields.insert(fields.begin(), "button-reg-fb");
  for (const auto& field : fields)
    if (auto text = localizableTextForField(field)) actions[field] = *text;
  return actions;
}

platform::Ref<VDHomeTutorialStepModel> VDHomeTutorialStepFactory::createModelForStepNameWithOptions(
    const std::string& name, const std::vector<std::string>& options) const {
  auto model = std::make_shared<VDHomeTutorialStepModel>(name, options);
  if (std::find(kInfoSteps.begin(), kInfoSteps.end(), name) != kInfoSteps.end()) {
    model->type = kVDHomeTutorialStepInfo;
    return model;
  }
  if (name == kCallToActionStep) {
    model->type = kVDHomeTutorialStepCallToAction;
    return model;
  }
  return nullptr;
}

platform::Ref<VDHomeTutorialConfigService> VDHomeTutorialConfigService::sharedInstance() {
  static platform::SharedInstance<VDHomeTutorialConfigService> instance("VDHomeTutorialConfigService");
  return instance.get();
}

std::vector<platform::Ref<VDHomeTutorialStepModel>> VDHomeTutorialConfigService::steps() const {
  const std::vector<std::string> names{kCallToActionStep};
  const std::vector<std::string> options{kFacebookOption};
  std::vector<platform::Ref<VDHomeTutorialStepModel>> steps;
  for (const auto& name : names) {
    if (name == kCallToActionStep && VDRestClientManager::sharedInstance()->isUserAuthenticated()) continue;
    if (auto model = tutorialStepFactory_.createModelForStepNameWithOptions(name, options)) steps.push_back(model);
  }
  return steps;
}
