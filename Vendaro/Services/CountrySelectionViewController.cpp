#include "Vendaro/Services/CountrySelectionViewController.h"

#include <algorithm>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Defaults/PropertyList.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Files/Files.h"
#include "KeltoSDK/LibraryComponents/SiteInternationalization/VDSiteInternationalization.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "UI/Screens/NavigationController.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "Vendaro/LegacyUI/VDTableView.h"
#include "Vendaro/Utilities/EnviromentSettings.h"

namespace {

const std::string kCategory = "CountrySelection";
const std::string kCellIdentifier = "Cell";
constexpr double kSectionSpacing = 10;
constexpr double kDefaultCellFontSize = 17;

// The environment setting under `key` as a number.
std::optional<double> numberSetting(const std::string& key) {
  auto value = EnviromentSettings::sharedEnviroment()->objectForKey(key);
  if (!value) return std::nullopt;
  if (const auto* stored = std::get_if<platform::PropertyValue>(&*value)) {
    if (const auto* real = stored->get<double>()) return *real;
    if (const auto* integer = stored->get<int64_t>()) return static_cast<double>(*integer);
  }
  return std::nullopt;
}

std::optional<platform::Color> colorSetting(const std::string& key) {
  auto value = EnviromentSettings::sharedEnviroment()->objectForKey(key);
  if (!value) return std::nullopt;
  if (const auto* color = std::get_if<platform::Color>(&*value)) return *color;
  return std::nullopt;
}

}  // namespace

VD_REGISTER_CLASS(CountrySelectionViewController, VDLegacyViewController);

CountrySelectionViewController::CountrySelectionViewController() {
  setTitle(platform::Bundle::main()->localizedString("Pais"));
  setScreenName(kCountrySelectionScreenName);
}

std::map<std::string, std::string> CountrySelectionViewController::countriesForLanguage(const std::string& language) {
  std::map<std::string, std::string> countries;
  if (!platform::files::isPlainFileName(language)) return countries;
  auto folder = platform::Bundle::main()->pathForResource(language, "lproj");
  if (!folder) return countries;
  auto bytes = platform::files::readFile(*folder / "Countries.plist");
  if (!bytes) return countries;
  auto list = platform::parsePlist(*bytes);
  if (!list) {
    platform::log::warning(kCategory, "The countries list of \"" + language + "\" does not read");
    return countries;
  }
  if (const auto* entries = list->get<platform::PropertyValue::Dictionary>()) {
    for (const auto& [siteId, name] : *entries) {
      if (const auto* text = name.get<std::string>()) countries[siteId] = *text;
    }
  }
  return countries;
}

void CountrySelectionViewController::viewDidLoad() {
  VDLegacyViewController::viewDidLoad();
  auto bounds = view()->bounds();
  tableView_ = std::make_shared<VDTableView>(platform::Rect{0, 0, bounds.size.width, bounds.size.height},
                                             platform::TableViewStyle::Plain);
  tableView_->setBackgroundColor(vd_iOS7TableViewBackgroundColor());
  tableView_->setAutoresizingMask(platform::Autoresizing::kFlexibleHeight);
  tableView_->setAccessibilityIdentifier("country_selection_table");
  auto fontSize = numberSetting("cellLabelFontSize").value_or(kDefaultCellFontSize);
  auto fontColor = colorSetting("cellLabelFontColor");
  tableView_->registerCellClass(kCellIdentifier, [fontSize, fontColor] {
    auto cell = std::make_shared<platform::TableViewCell>(platform::TableViewCellStyle::Default, kCellIdentifier);
    cell->textLabel()->setFont(platform::Font::system(fontSize));
    if (fontColor) cell->textLabel()->setTextColor(*fontColor);
    return platform::Ref<platform::TableViewCell>(cell);
  });
  auto self = this->self<CountrySelectionViewController>();
  tableView_->setDataSource(std::weak_ptr<platform::TableViewDataSource>(self));
  tableView_->setDelegate(std::weak_ptr<platform::TableViewDelegate>(self));
  view()->addSubview(tableView_);

  std::string language =
      VDSiteInternationalization::sharedSiteInternationalization()->getLanguageBasedOnSite().value_or("");
  countries_ = countriesForLanguage(language.substr(0, 2));
  allCountryKeys_.clear();
  for (const auto& entry : countries_) allCountryKeys_.push_back(entry.first);
  std::stable_sort(allCountryKeys_.begin(), allCountryKeys_.end(),
                   [this](const std::string& a, const std::string& b) { return countries_[a] < countries_[b]; });
  selectedCountryId_ = VDCoreUserDefaults::coreUserDefaults()->siteId();
}

void CountrySelectionViewController::viewWillAppear(bool animated) {
  VDLegacyViewController::viewWillAppear(animated);
  selectedCountryId_ = VDCoreUserDefaults::coreUserDefaults()->siteId();
  if (tableView_) tableView_->reloadData();
}

int CountrySelectionViewController::numberOfRowsInSection(platform::TableView&, int) {
  return static_cast<int>(allCountryKeys_.size());
}

platform::Ref<platform::TableViewCell> CountrySelectionViewController::cellForRowAt(
    platform::TableView& table, const platform::IndexPath& indexPath) {
  auto cell = table.dequeueReusableCell(kCellIdentifier, indexPath);
  if (indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= allCountryKeys_.size()) return cell;
  const std::string& key = allCountryKeys_[static_cast<size_t>(indexPath.row)];
  cell->textLabel()->setText(countries_[key]);
  if (platform::Bundle::main()->imageNamed(key)) {
    cell->imageView()->setImageName(key);
  } else {
    cell->imageView()->setImage(std::nullopt);
  }
  cell->setAccessoryType(key == selectedCountryId_ ? platform::CellAccessoryType::Checkmark
                                                   : platform::CellAccessoryType::None);
  return cell;
}

platform::Ref<platform::View> CountrySelectionViewController::sectionSpacer() const {
  auto spacer = std::make_shared<platform::View>();
  spacer->setBackgroundColor(tableView_ ? tableView_->backgroundColor() : std::nullopt);
  return spacer;
}

std::optional<double> CountrySelectionViewController::heightForHeaderInSection(platform::TableView&, int) {
  return kSectionSpacing;
}

std::optional<double> CountrySelectionViewController::heightForFooterInSection(platform::TableView&, int) {
  return kSectionSpacing;
}

platform::Ref<platform::View> CountrySelectionViewController::viewForHeaderInSection(platform::TableView&, int) {
  return sectionSpacer();
}

platform::Ref<platform::View> CountrySelectionViewController::viewForFooterInSection(platform::TableView&, int) {
  return sectionSpacer();
}

void CountrySelectionViewController::willDisplayCell(platform::TableView&, platform::TableViewCell& cell,
                                                     const platform::IndexPath&) {
  cell.setBackgroundColor(platform::Color::white());
}

void CountrySelectionViewController::didSelectRowAt(platform::TableView&, const platform::IndexPath& indexPath) {
  if (indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= allCountryKeys_.size()) return;
  VDCoreUserDefaults::coreUserDefaults()->setSiteId(allCountryKeys_[static_cast<size_t>(indexPath.row)]);
  if (auto navigation = navigationController()) navigation->popViewController(true);
}
