#include "UI/Controls/LinkLabel.h"

#include "Foundation/Threads/MainLoop.h"

namespace platform {

VD_REGISTER_CLASS(LinkLabel, Label);

std::vector<std::string> LinkLabel::links() const {
  std::vector<std::string> links;
  for (const auto& run : attributedText())
    if (run.link) links.push_back(*run.link);
  return links;
}

bool LinkLabel::simulateLinkTap(const std::string& target) {
  assertOnMainLoop();
  if (!isUserInteractionEnabled()) return false;
  for (const auto& run : attributedText()) {
    if (!run.link || (run.text != target && *run.link != target)) continue;
    if (handler_) handler_(*run.link);
    return true;
  }
  return false;
}

std::string LinkLabel::debugAttributes() const {
  std::string text = Label::debugAttributes();
  for (const auto& link : links()) text += " link=" + quotedForDump(link);
  return text;
}

}  // namespace platform
