#pragma once
// Choosing the site on a fresh install.
//
// VDHomeCountryService asks the front-end API which country the user is in (GET "/countries/me", query
// "suggested_country" = the region of the device's first preferred language when it has one, optional
// authentication) and maps the answer's "id" to a site through the home bundle's "VDHomeCountries" table.
//
//   service_ = VDHomeCountryService::resolveSiteIdWithValidSiteIdBlockAndInvalidSiteIdBlock(
//       [](const std::string& siteId) { ... }, [] { ... });   // exactly one of the two, once
//
// VDHomeCountrySelectionViewController lists the countries ("VDHomeCountriesConfig" of the "pt" or "es"
// folder, by the device's first language, ordered by name) with flag, name and radio mark; choosing one
// stores its site (VDCoreUserDefaults) and posts "DidSelectCountryRow". Main loop only.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Lists/CollectionView.h"
#include "VDHome/Services/VDHomeBaseClientService.h"

inline const std::string kVDHomeDidSelectCountryRowNotification = "DidSelectCountryRow";

class VDHomeCountryModel : public platform::Object {
  VD_OBJECT(VDHomeCountryModel)

 public:
  VDHomeCountryModel() = default;
  std::optional<std::string> identifier;
  std::optional<std::string> siteId;
};

class VDHomeCountryService : public VDHomeBaseClientService {
  VD_OBJECT(VDHomeCountryService)

 public:
  static inline const std::string kPath = "/countries/me";

  static platform::Ref<VDHomeCountryService> make();
  static platform::Ref<VDHomeCountryService> resolveSiteIdWithValidSiteIdBlockAndInvalidSiteIdBlock(
      std::function<void(const std::string& siteId)> valid, std::function<void()> invalid);

  VDHomeCountryService() = default;
  std::optional<std::string> getSiteIdByCountryId(const std::string& countryId) const;
  // The success result is a platform::Ref<VDHomeCountryModel>, empty when the answer is not an object.
  void parseWithVDResponseWithCompletionBlock(const platform::Ref<VDNetworkingOperationResponse>& response,
                                              VDRestClientServiceCompletionBlock completion) override;

 private:
  std::map<std::string, std::string> siteFromCountry_;
};

class VDHomeCountrySelectionViewController : public VDViewController,
                                             public platform::CollectionViewDataSource,
                                             public platform::FlowLayoutDelegate {
  VD_OBJECT(VDHomeCountrySelectionViewController)

 public:
  static inline const std::string kCellIdentifier = "CountrySelectionCell";

  VDHomeCountrySelectionViewController() = default;
  std::string screenName() override { return "/ONBOARDING/SITES/"; }
  // "pt" when the first preferred language mentions "pt", else "es".
  static std::string languageForSystemLocale();

  const std::vector<std::string>& allCountryKeys() const { return allCountryKeys_; }
  const std::map<std::string, std::string>& countries() const { return countries_; }
  const platform::Ref<platform::CollectionView>& collectionView() const { return collectionView_; }
  const platform::Ref<platform::Label>& titleLabel() const { return titleLabel_; }
  const std::optional<int>& selectedRow() const { return selectedRow_; }

  int numberOfItemsInSection(platform::CollectionView&, int) override {
    return static_cast<int>(allCountryKeys_.size());
  }
  platform::Ref<platform::CollectionViewCell> cellForItemAt(platform::CollectionView& collection,
                                                           const platform::IndexPath& indexPath) override;
  std::optional<platform::Size> sizeForItemAt(platform::CollectionView& collection,
                                             const platform::IndexPath& indexPath) override;
  void didSelectItemAt(platform::CollectionView& collection, const platform::IndexPath& indexPath) override;

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

 private:
  std::map<std::string, std::string> countries_;
  std::vector<std::string> allCountryKeys_;
  std::optional<std::string> selectedCountryId_;
  std::optional<int> selectedRow_;
  platform::Ref<platform::CollectionView> collectionView_;
  platform::Ref<platform::Label> titleLabel_;
};
