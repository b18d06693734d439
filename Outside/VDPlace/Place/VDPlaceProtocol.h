#pragma once
// What a deep-link handler class adopts: VDPlace makes a fresh object of the class (by its registered class
// name) each time a link it registered for is shown, and calls didExcecuteDeepLinkURL with that link.
//
//   class ItemLinkHandler : public platform::Object, public VDPlaceProtocol {
//     VD_OBJECT(ItemLinkHandler)
//    public:
//     void didExcecuteDeepLinkURL(const platform::Url& url) override { ... }
//   };
//   // in the .cpp:
//   VD_REGISTER_CLASS(ItemLinkHandler, Object);
//   VD_REGISTER_PLACE_HANDLER(ItemLinkHandler, "kelto://item");

#include "Foundation/Url/Url.h"

class VDPlaceProtocol {
 public:
  virtual ~VDPlaceProtocol() = default;
  // The link that was shown (the whole link, query included). Called on the thread that reported it.
  virtual void didExcecuteDeepLinkURL(const platform::Url& url) = 0;
};
