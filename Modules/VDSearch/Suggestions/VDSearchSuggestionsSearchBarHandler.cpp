#include "VDSearch/Suggestions/VDSearchSuggestionsSearchBarHandler.h"

#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "UI/Gestures/TapGestureRecognizer.h"

VD_REGISTER_CLASS(VDSearchSuggestionsSearchBarHandler, Object);
VD_REGISTER_CLASS(VDSearchBar, View);
VD_REGISTER_CLASS(VDSearchSuggestionsViewController, VDViewController);

void VDSearchSuggestionsSearchBarHandler::searchBarTapped() {
  auto root = rootController();
  if (!root || !root->navigationController()) return;
  root->navigationController()->pushViewController(std::make_shared<VDSearchSuggestionsViewController>(), true);
}

VDSearchBar::VDSearchBar() : platform::View(platform::Rect(0, 0, 280, 30)), placeholder_(std::make_shared<platform::Label>()) {
  setAccessibilityIdentifier("search_bar");
  placeholder_->setAccessibilityIdentifier("search_bar.placeholder");
  placeholder_->setFrame(bounds());
  addSubview(placeholder_);
}

void VDSearchSuggestionsViewController::viewDidLoad() {
  VDViewController::viewDidLoad();
  field_ = std::make_shared<platform::TextField>();
  field_->setAccessibilityIdentifier("search_suggestions.field");
  field_->setFrame(platform::Rect(8, 8, view()->bounds().width() - 16, 30));
  view()->addSubview(field_);
}

platform::Ref<VDSearchBar> vd_searchBarWithSearchSuggestionsSearchBarHandler(
    const platform::Ref<VDSearchSuggestionsSearchBarHandler>& handler) {
  auto bar = std::make_shared<VDSearchBar>();
  // Every site trades under the one brand; the site only changes the language of the text.
  auto site = VDCoreUserDefaults::coreUserDefaults()->siteId();
  bar->placeholderLabel()->setText(site == "VDB" ? "Buscar no Vendaro" : "Buscar en Vendaro");
  platform::Weak<VDSearchSuggestionsSearchBarHandler> weak = handler;
  bar->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([weak](auto&) {
    if (auto h = weak.lock()) h->searchBarTapped();
  }));
  return bar;
}
