#pragma once
// The list of the marketplace's countries, in the alphabetical order of their names in the language of the
// current site, the current site checked. Choosing a row makes that site the app's site (which posts the
// site-change notification the rest of the app follows) and returns to the previous screen.
//
// The names come from the property list "Countries" (site id -> country name) in the main bundle's folder of
// the site's language ("<language>.lproj"); it is read once per view load. The check mark follows the stored
// site every time the screen appears.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "UI/Lists/TableView.h"
#include "Vendaro/LegacyUI/VDLegacyViewController.h"

class VDTableView;

inline const std::string kCountrySelectionScreenName = "/COUNTRY/SELECT/";

class CountrySelectionViewController : public VDLegacyViewController,
                                       public platform::TableViewDataSource,
                                       public platform::TableViewDelegate {
  VD_OBJECT(CountrySelectionViewController)

 public:
  CountrySelectionViewController();

  // The countries list of a language ("es", "pt"); empty when the list is missing or unreadable.
  static std::map<std::string, std::string> countriesForLanguage(const std::string& language);

  const std::map<std::string, std::string>& countries() const { return countries_; }
  const std::vector<std::string>& allCountryKeys() const { return allCountryKeys_; }
  const std::optional<std::string>& selectedCountryId() const { return selectedCountryId_; }
  const platform::Ref<VDTableView>& tableView() const { return tableView_; }

  // TableViewDataSource
  int numberOfSections(platform::TableView& table) override { return 1; }
  int numberOfRowsInSection(platform::TableView& table, int section) override;
  platform::Ref<platform::TableViewCell> cellForRowAt(platform::TableView& table,
                                                      const platform::IndexPath& indexPath) override;
  // TableViewDelegate
  std::optional<double> heightForHeaderInSection(platform::TableView& table, int section) override;
  std::optional<double> heightForFooterInSection(platform::TableView& table, int section) override;
  platform::Ref<platform::View> viewForHeaderInSection(platform::TableView& table, int section) override;
  platform::Ref<platform::View> viewForFooterInSection(platform::TableView& table, int section) override;
  void willDisplayCell(platform::TableView& table, platform::TableViewCell& cell,
                       const platform::IndexPath& indexPath) override;
  void didSelectRowAt(platform::TableView& table, const platform::IndexPath& indexPath) override;

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

 private:
  platform::Ref<platform::View> sectionSpacer() const;

  std::map<std::string, std::string> countries_;
  std::vector<std::string> allCountryKeys_;
  std::optional<std::string> selectedCountryId_;
  platform::Ref<VDTableView> tableView_;
};
