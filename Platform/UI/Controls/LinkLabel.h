#pragma once
// A label whose links can be tapped: the runs of its attributed text that carry a link (TextRun::link) are
// tappable, and a tap on one calls the link handler with the run's link, on the main loop, once per tap.
// A label without a handler, or a tap beside the links, does nothing. It decides nothing about the link:
// the owner checks it before opening anything.
//
//   auto terms = std::make_shared<platform::LinkLabel>();
//   terms->setAttributedText(html);
//   terms->setLinkTapHandler([weak](const std::string& link) { ... });
//   terms->simulateLinkTap("Terms");          // a user's tap on the link whose text (or target) is "Terms"

#include <functional>
#include <string>
#include <vector>

#include "UI/Controls/Label.h"

namespace platform {

class LinkLabel : public Label {
  VD_OBJECT(LinkLabel)

 public:
  using LinkTapHandler = std::function<void(const std::string& link)>;

  LinkLabel() = default;
  void setLinkTapHandler(LinkTapHandler handler) { handler_ = std::move(handler); }
  // The links shown, in text order.
  std::vector<std::string> links() const;
  // A user's tap on the first link whose run text or link is `target`. False when no link matches or the
  // label takes no touches; true once the tap reached the label (with or without a handler).
  bool simulateLinkTap(const std::string& target);
  std::string debugAttributes() const override;

 private:
  LinkTapHandler handler_;
};

}  // namespace platform
