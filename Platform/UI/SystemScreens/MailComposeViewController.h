#pragma once
// The mail composer: the app fills in recipients, subject, body and attachments and presents it; the user's
// choice (sent, saved, cancelled, failed) comes from a test or the program - finish(result), or a tap on
// the composer's "mail.send" / "mail.cancel" buttons - and goes to the delegate, which dismisses the
// composer (the default delegate call does; without a delegate the composer dismisses itself). Nothing is
// ever sent. canSendMail() answers DeviceSettings::canSendMail.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Errors/Error.h"
#include "UI/Screens/ViewController.h"

namespace platform {

class MailComposeViewController;

enum class MailComposeResult { Cancelled, Saved, Sent, Failed };

struct MailAttachment {
  std::string data;
  std::string mimeType;
  std::string fileName;
};

class MailComposeDelegate {
 public:
  virtual ~MailComposeDelegate() = default;
  // The default dismisses the composer.
  virtual void mailComposeDidFinish(MailComposeViewController& composer, MailComposeResult result,
                                    const std::optional<Error>& error);
};

class MailComposeViewController : public ViewController {
  VD_OBJECT(MailComposeViewController)

 public:
  MailComposeViewController() = default;

  static bool canSendMail();

  const std::vector<std::string>& toRecipients() const { return to_; }
  void setToRecipients(std::vector<std::string> recipients) { to_ = std::move(recipients); }
  const std::vector<std::string>& ccRecipients() const { return cc_; }
  void setCcRecipients(std::vector<std::string> recipients) { cc_ = std::move(recipients); }
  const std::vector<std::string>& bccRecipients() const { return bcc_; }
  void setBccRecipients(std::vector<std::string> recipients) { bcc_ = std::move(recipients); }
  const std::string& subject() const { return subject_; }
  void setSubject(std::string subject) { subject_ = std::move(subject); }
  const std::string& messageBody() const { return body_; }
  bool isBodyHTML() const { return bodyIsHTML_; }
  void setMessageBody(std::string body, bool isHTML) {
    body_ = std::move(body);
    bodyIsHTML_ = isHTML;
  }
  const std::vector<MailAttachment>& attachments() const { return attachments_; }
  void addAttachmentData(std::string data, std::string mimeType, std::string fileName) {
    attachments_.push_back(MailAttachment{std::move(data), std::move(mimeType), std::move(fileName)});
  }

  void setMailComposeDelegate(Weak<MailComposeDelegate> delegate) { delegate_ = std::move(delegate); }
  Ref<MailComposeDelegate> mailComposeDelegate() const { return delegate_.lock(); }

  // The user's choice; a second call is ignored (false).
  bool finish(MailComposeResult result, const std::optional<Error>& error = std::nullopt);
  const std::optional<MailComposeResult>& result() const { return result_; }

 protected:
  void viewDidLoad() override;

 private:
  std::vector<std::string> to_;
  std::vector<std::string> cc_;
  std::vector<std::string> bcc_;
  std::string subject_;
  std::string body_;
  bool bodyIsHTML_ = false;
  std::vector<MailAttachment> attachments_;
  Weak<MailComposeDelegate> delegate_;
  std::optional<MailComposeResult> result_;
};

const char* toString(MailComposeResult result);

}  // namespace platform
