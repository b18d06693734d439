#include "VDHome/Onboarding/VDHomeCountry.h"

#include <algorithm>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Defaults/PropertyList.h"
#include "Foundation/Files/Files.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDCommons/Extensions/VDBundleExtensions.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDHome/Utils/VDHomeUtils.h"
#include "VDNetworking/Operations/VDNetworkingConfiguration.h"
#include "VDNetworking/Session/VDRestClientAuthenticationMode.h"
#include "VDUI/Extensions/VDFontExtensions.h"

VD_REGISTER_CLASS(VDHomeCountryModel, Object);
VD_REGISTER_CLASS(VDHomeCountryService, VDHomeBaseClientService);
VD_REGISTER_CLASS(VDHomeCountrySelectionViewController, VDViewController);

namespace {

// A string-to-string property list of a bundle; empty when missing or of another shape.
std::map<std::string, std::string> stringTable(const platform::Ref<platform::Bundle>& bundle, const std::string& name) {
  std::map<std::string, std::string> table;
  auto path = bundle ? bundle->pathForResource(name, "plist") : std::nullopt;
  if (!path) return table;
  auto bytes = platform::files::readFile(*path);
  if (!bytes) return table;
  auto plist = platform::parsePlist(*bytes);
  const auto* dictionary = plist ? plist->get<platform::PropertyValue::Dictionary>() : nullptr;
  if (!dictionary) return table;
  for (const auto& [key, value] : *dictionary)
    if (const auto* text = value.get<std::string>()) table[key] = *text;
  return table;
}

// The region of the device's first preferred language ("pt-BR" → "BR").
std::optional<std::string> deviceRegion() {
  auto languages = platform::Bundle::preferredLanguages();
  if (languages.empty()) return std::nullopt;
  const auto& first = languages.front();
  auto cut = first.find_first_of("-_");
  if (cut == std::string::npos || first.size() - cut - 1 != 2) return std::nullopt;
  return first.substr(cut + 1);
}

platform::Ref<platform::Bundle> languageFolder() {
  auto strings = VDHomeUtils::homeBundle()->pathForResource(kVDHomeStringsBundle, "bundle");
  if (!strings) return nullptr;
  auto folder = *strings / (VDHomeCountrySelectionViewController::languageForSystemLocale() + ".lproj");
  return platform::Bundle::atPath(folder);
}

class VDHomeCountrySelectionViewCell : public platform::CollectionViewCell {
 public:
  VDHomeCountrySelectionViewCell()
      : flag_(std::make_shared<platform::ImageView>()),
        name_(std::make_shared<platform::Label>()),
        radio_(std::make_shared<platform::ImageView>()) {
    name_->setAccessibilityIdentifier("country.name");
    for (const platform::Ref<platform::View>& view :
         std::initializer_list<platform::Ref<platform::View>>{flag_, name_, radio_})
      contentView()->addSubview(view);
  }
  void show(const std::string& siteId, const std::string& name, bool selected) {
    flag_->setImage(VDHomeUtils::imageFromHomeBundleNamed("vdhome_" + siteId));
    name_->setText(name);
    radio_->setImage(VDHomeUtils::imageFromHomeBundleNamed(selected ? "vdhome_radio_on" : "vdhome_radio_off"));
  }
  void setHighlighted(bool highlighted) override {
    platform::CollectionViewCell::setHighlighted(highlighted);
    contentView()->setBackgroundColor(highlighted ? platform::Color::rgba(0.9333, 0.9333, 0.9333)
                                                  : platform::Color::white());
  }
  void layoutSubviews() override {
    platform::CollectionViewCell::layoutSubviews();
    flag_->setFrame(platform::Rect(16, 20, 32, 24));
    name_->setFrame(platform::Rect(60, 0, std::max(0.0, bounds().width() - 110), bounds().height()));
    radio_->setFrame(platform::Rect(bounds().width() - 40, 20, 24, 24));
  }

 private:
  platform::Ref<platform::ImageView> flag_;
  platform::Ref<platform::Label> name_;
  platform::Ref<platform::ImageView> radio_;
};

}  // namespace

// ---- Service ----

platform::Ref<VDHomeCountryService> VDHomeCountryService::make() {
  auto service = std::make_shared<VDHomeCountryService>();
  service->siteFromCountry_ = stringTable(VDHomeUtils::homeBundle(), "VDHomeCountries");
  auto config = std::make_shared<VDNetworkingConfiguration>();
  config->setHttpMethod(VDNetworkingHttpMethodGET);
  config->setBaseURLString(VDHomeServiceBaseUrl());
  config->setPath(kPath);
  boost::json::object query;
  if (auto region = deviceRegion()) query["suggested_country"] = *region;
  config->setQueryParams(std::move(query));
  service->setConfig(config);
  service->setAuthenticationMode(VDRestClientAuthenticationModeOptional);
  return service;
}

std::optional<std::string> VDHomeCountryService::getSiteIdByCountryId(const std::string& countryId) const {
  if (auto found = siteFromCountry_.find(countryId); found != siteFromCountry_.end()) return found->second;
  return std::nullopt;
}

void VDHomeCountryService::parseWithVDResponseWithCompletionBlock(
    const platform::Ref<VDNetworkingOperationResponse>& response,
    VDRestClientServiceCompletionBlock completion) {  // NOLINT(performance-unnecessary-value-param)
  platform::Ref<VDHomeCountryModel> model;
  if (auto data = response ? response->responseData() : std::nullopt) {
    if (auto json = platform::json::parse(*data); json && json->is_object()) {
      model = std::make_shared<VDHomeCountryModel>();
      model->identifier = vd_stringForKey(*json, "id");
      if (model->identifier) model->siteId = getSiteIdByCountryId(*model->identifier);
    }
  }
  completion(model);
}

platform::Ref<VDHomeCountryService> VDHomeCountryService::resolveSiteIdWithValidSiteIdBlockAndInvalidSiteIdBlock(
    std::function<void(const std::string& siteId)> valid, std::function<void()> invalid) {
  auto service = make();
  service->setSuccessBlock([valid, invalid](const auto&, const std::any& result) {
    const auto* model = std::any_cast<platform::Ref<VDHomeCountryModel>>(&result);
    if (model && *model && (*model)->siteId) {
      if (valid) valid(*(*model)->siteId);
    } else if (invalid) {
      invalid();
    }
  });
  auto fail = [invalid](const auto&, const platform::Error&) {
    if (invalid) invalid();
  };
  service->setFailureBlock(fail);
  service->setCanceledBlock(fail);
  service->dispatch();
  return service;
}

// ---- Selection screen ----

std::string VDHomeCountrySelectionViewController::languageForSystemLocale() {
  auto languages = platform::Bundle::preferredLanguages();
  if (!languages.empty() && languages.front().find("pt") != std::string::npos) return "pt";
  return "es";
}

void VDHomeCountrySelectionViewController::viewDidLoad() {
  VDViewController::viewDidLoad();
  auto folder = languageFolder();
  titleLabel_ = std::make_shared<platform::Label>(
      vd_localizedStringFromTableInBundle("country_selection.title", kVDHomeStringsTable, folder));
  titleLabel_->setFont(vd_lightSystemFontOfSize(26));
  titleLabel_->setAccessibilityIdentifier("country_selection.title");
  titleLabel_->setFrame(platform::Rect(16, 40, view()->bounds().width() - 32, 40));
  view()->addSubview(titleLabel_);
  auto layout = std::make_shared<platform::FlowLayout>();
  layout->setMinimumLineSpacing(0);
  collectionView_ = std::make_shared<platform::CollectionView>(
      platform::Rect(0, 90, view()->bounds().width(), std::max(0.0, view()->bounds().height() - 90)), layout);
  collectionView_->setAccessibilityIdentifier("country_selection.list");
  collectionView_->registerCellClass<VDHomeCountrySelectionViewCell>(kCellIdentifier);
  collectionView_->setDataSource(
      std::static_pointer_cast<platform::CollectionViewDataSource>(self<VDHomeCountrySelectionViewController>()));
  collectionView_->setDelegate(std::static_pointer_cast<platform::CollectionViewDelegate>(
      std::static_pointer_cast<platform::FlowLayoutDelegate>(self<VDHomeCountrySelectionViewController>())));
  view()->addSubview(collectionView_);
  countries_ = stringTable(folder, "VDHomeCountriesConfig");
  allCountryKeys_.clear();
  for (const auto& [key, name] : countries_) allCountryKeys_.push_back(key);
  std::stable_sort(allCountryKeys_.begin(), allCountryKeys_.end(),
                   [&](const std::string& a, const std::string& b) { return countries_[a] < countries_[b]; });
  selectedCountryId_ = VDCoreUserDefaults::coreUserDefaults()->siteId();
}

void VDHomeCountrySelectionViewController::viewWillAppear(bool animated) {
  VDViewController::viewWillAppear(animated);
  if (navigationController()) navigationController()->setNavigationBarHidden(true, false);
  selectedCountryId_ = VDCoreUserDefaults::coreUserDefaults()->siteId();
  collectionView_->reloadData();
}

platform::Ref<platform::CollectionViewCell> VDHomeCountrySelectionViewController::cellForItemAt(
    platform::CollectionView& collection, const platform::IndexPath& indexPath) {
  auto cell = collection.dequeueReusableCell(kCellIdentifier, indexPath);
  const auto& key = allCountryKeys_[static_cast<size_t>(indexPath.row)];
  if (!selectedRow_ && key == selectedCountryId_) selectedRow_ = indexPath.row;
  if (auto country = std::dynamic_pointer_cast<VDHomeCountrySelectionViewCell>(cell))
    country->show(key, countries_[key], selectedRow_ == indexPath.row);
  return cell;
}

std::optional<platform::Size> VDHomeCountrySelectionViewController::sizeForItemAt(platform::CollectionView& collection,
                                                                                 const platform::IndexPath&) {
  return platform::Size{collection.frame().width(), 65};
}

void VDHomeCountrySelectionViewController::didSelectItemAt(platform::CollectionView& collection,
                                                           const platform::IndexPath& indexPath) {
  if (indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= allCountryKeys_.size()) return;
  selectedRow_ = indexPath.row;
  collection.reloadData();
  VDCoreUserDefaults::coreUserDefaults()->setSiteId(allCountryKeys_[static_cast<size_t>(indexPath.row)]);
  platform::NotificationCenter::defaultCenter()->postNotificationName(kVDHomeDidSelectCountryRowNotification);
}
