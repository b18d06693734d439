#pragma once
// The search bar of the home screen's navigation bar, and what a tap on it opens.
//
//   auto handler = std::make_shared<VDSearchSuggestionsSearchBarHandler>(screen);   // the caller keeps it
//   screen->navigationItem()->setTitleView(vd_searchBarWithSearchSuggestionsSearchBarHandler(handler));
//
// The bar's placeholder names the brand in the current site's language ("Buscar en Vendaro", on the
// Portuguese-speaking site "Buscar no Vendaro"), so a site change needs a new bar. A tap pushes the suggestions screen (VDSearchSuggestionsViewController) onto the root screen's
// navigation stack. The search screens themselves are not built yet: the suggestions screen is a plain screen
// with a text field. Main loop only; the handler holds the root screen weakly.

#include <string>

#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "UI/Controls/Label.h"
#include "UI/Controls/TextField.h"

class VDSearchSuggestionsSearchBarHandler : public platform::Object {
  VD_OBJECT(VDSearchSuggestionsSearchBarHandler)

 public:
  VDSearchSuggestionsSearchBarHandler() = default;
  explicit VDSearchSuggestionsSearchBarHandler(const platform::Ref<platform::ViewController>& rootController)
      : rootController_(rootController) {}

  platform::Ref<platform::ViewController> rootController() const { return rootController_.lock(); }
  // What a tap on the bar does.
  void searchBarTapped();

 private:
  platform::Weak<platform::ViewController> rootController_;
};

// The bar: a view that shows its placeholder and takes taps.
class VDSearchBar : public platform::View {
  VD_OBJECT(VDSearchBar)

 public:
  VDSearchBar();
  const platform::Ref<platform::Label>& placeholderLabel() const { return placeholder_; }
  std::string placeholder() const { return placeholder_->text(); }

 private:
  platform::Ref<platform::Label> placeholder_;
};

class VDSearchSuggestionsViewController : public VDViewController {
  VD_OBJECT(VDSearchSuggestionsViewController)

 public:
  VDSearchSuggestionsViewController() = default;
  std::string screenName() override { return "/SEARCH/SUGGESTIONS/"; }
  const platform::Ref<platform::TextField>& searchField() const { return field_; }

 protected:
  void viewDidLoad() override;

 private:
  platform::Ref<platform::TextField> field_;
};

platform::Ref<VDSearchBar> vd_searchBarWithSearchSuggestionsSearchBarHandler(
    const platform::Ref<VDSearchSuggestionsSearchBarHandler>& handler);
