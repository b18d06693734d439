#pragma once
// Universal links: a marketplace web page is translated into the "kelto" link of the app section it belongs
// to, made into a legacy router and handed to the section navigator.
//
// The section of a page is the first of these whose domain list (a property list of host names, resource
// "<file>.plist" of the app's bundle) has a name that the page's host ends with, by whole labels, and whose
// rule gives a link. A name ending in "." stands for that name under every site's suffix (the authorised
// domains): "www.vendaro." matches www.vendaro.com.ar and shop.www.vendaro.com.ar, never
// www.vendaro.com.ar.example.net.
//   search     VDSearchDomains     kelto://search?go=<page without its query>[&<campaign>]
//   vip        VDVIPDomains        kelto://item?id=<path part 1><path part 2> (path split at "-")[&<campaign>]
//   purchases  VDPurchasesDomains  kelto://purchases/orderId/shipments/<tracking_number>
//   checkout   VDCheckoutDomains   kelto://checkout_cart?purchase_id=<last path part> (cart-recovery hosts)
//   home       VDHomeDomains       kelto://home[?<campaign>] (path "" or "/")
//   pms        VDPMSDomains        the translation of the page its "go" names, its query replaced by the campaign
//   loyalty    VDLoyaltyDomains    kelto://loyalty (path "/premiora"; only while a loyalty summary is stored)
//   reviews    VDReviewsDomains    kelto://reviews?item_id=<path part 2>
// Only the first matching fragment of a list counts. The campaign is "tool=..[&word=..][&pms_ttl=..]
// [&k_clickid=..]" from the page's query (nothing without "tool"). Every value taken from the page is encoded
// for its place in the link, so it never adds a parameter or a path. Stateless; main loop only.

#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Url/Url.h"
#include "UI/Screens/ViewController.h"

class VDDeepLinkSectionNavigator : public platform::Object {
  VD_OBJECT(VDDeepLinkSectionNavigator)

 public:
  VDDeepLinkSectionNavigator() = default;

  bool makeSectionForURL(const platform::Url& url);
  // True when a router was handed to the section navigator (with `pusher` as its pusher screen).
  bool makeSectionForURLPushViewController(const platform::Url& url,
                                           const platform::Ref<platform::ViewController>& pusher);
  std::optional<std::string> decideSectionForURL(const platform::Url& url);
  std::optional<std::string> keltoURLForURLWithContentsOfFileAndSection(const platform::Url& url,
                                                                        const std::string& file,
                                                                        const std::string& section);
  std::optional<std::string> keltoURLStringForURLAndSection(const platform::Url& url, const std::string& section);
  std::optional<std::string> getPMSQueryString(const platform::json::Object& query);

 private:
  // How many campaign redirects ("pms" pages) one translation follows.
  static constexpr int kMaxRedirects = 8;
  int redirects_ = 0;
};
