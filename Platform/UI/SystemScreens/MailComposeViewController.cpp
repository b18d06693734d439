#include "UI/SystemScreens/MailComposeViewController.h"

#include <tuple>

#include "UI/Application/DeviceSettings.h"
#include "UI/Controls/Button.h"
#include "UI/Controls/Label.h"
#include "UI/Controls/StackView.h"

namespace platform {
namespace {

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (auto& p : parts) out += (out.empty() ? "" : ", ") + p;
  return out;
}

}  // namespace

const char* toString(MailComposeResult result) {
  switch (result) {
    case MailComposeResult::Cancelled:
      return "cancelled";
    case MailComposeResult::Saved:
      return "saved";
    case MailComposeResult::Sent:
      return "sent";
    case MailComposeResult::Failed:
      return "failed";
  }
  return "unknown";
}

void MailComposeDelegate::mailComposeDidFinish(MailComposeViewController& composer, MailComposeResult,
                                               const std::optional<Error>&) {
  composer.dismissViewController(true);
}

bool MailComposeViewController::canSendMail() { return DeviceSettings::shared()->canSendMail; }

void MailComposeViewController::viewDidLoad() {
  auto stack = std::make_shared<StackView>(LayoutAxis::Vertical);
  stack->setFrame(view()->bounds());
  stack->setAutoresizingMask(Autoresizing::kFlexibleSize);
  auto line = [&](const std::string& id, const std::string& text) {
    auto label = std::make_shared<Label>(text);
    label->setAccessibilityIdentifier(id);
    stack->addArrangedSubview(label);
  };
  line("mail.to", "To: " + joined(to_));
  if (!cc_.empty()) line("mail.cc", "Cc: " + joined(cc_));
  line("mail.subject", "Subject: " + subject_);
  line("mail.body", body_);
  for (auto& attachment : attachments_) line("mail.attachment", "Attachment: " + attachment.fileName);
  auto weak = weakSelf<MailComposeViewController>();
  for (auto [id, title, result] : {std::tuple{"mail.cancel", "Cancel", MailComposeResult::Cancelled},
                                   std::tuple{"mail.send", "Send", MailComposeResult::Sent}}) {
    auto button = std::make_shared<Button>(title);
    button->setAccessibilityIdentifier(id);
    button->addAction(ControlEvent::TouchUpInside, [weak, result = result](Control&) {
      if (auto composer = weak.lock()) composer->finish(result);
    });
    stack->addArrangedSubview(button);
  }
  view()->addSubview(stack);
}

bool MailComposeViewController::finish(MailComposeResult result, const std::optional<Error>& error) {
  if (result_) return false;
  result_ = result;
  auto keepAlive = self<MailComposeViewController>();
  if (auto d = mailComposeDelegate()) {
    d->mailComposeDidFinish(*this, result, error);
  } else {
    dismissViewController(true);
  }
  return true;
}

VD_REGISTER_CLASS(MailComposeViewController, ViewController);

}  // namespace platform
