#pragma once
// Posts a buyer's question about an item and shows the outcome; the screens that receive an ask screen's
// outcome (the item page) make one to show the success or the error message and to offer the notification
// permission prompt.
//
//   auto sender = std::make_shared<VDVIPQuestionsHelper>(screen, delegate, "¿Tiene garantía?", "VDA123");
//   sender->postQuestion();            // the outcome reaches the delegate
//   sender->showErrorWithRetry(error); // a snackbar; its retry posts the same text again
//
// A post is POST /vips/<item id>/questions with {"text": question} under the item page's API base, for a
// signed-in user; it announces the sign-in it may need to the registration flow first. One post at a time:
// a new one invalidates the earlier request. The request's callbacks hold the helper weakly. Main loop.

#include <memory>
#include <optional>
#include <string>

#include "Foundation/Errors/Error.h"
#include "Foundation/Json/Json.h"
#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "VDVIP/Services/VDVIPBaseService.h"

// What the question screens tell the page that opened them; every operation is optional (empty default).
class VDVIPNewQuestionDelegate {
 public:
  virtual ~VDVIPNewQuestionDelegate() = default;
  virtual void showPermissionIfNeeded() {}
  // The posted question as the server answered it.
  virtual void didPostFinishWithQuestion(const platform::json::Value& /*question*/) {}
  virtual void didFailPostWithQuestionError(const std::string& /*question*/, const platform::Error& /*error*/) {}
  virtual void didCancelNewQuestion() {}
};

inline const std::string kVDPermissionRequestVIPNewQuestion = "VDPermissionRequestVIPNewQuestion";

class VDVIPQuestionsHelper : public platform::Object {
  VD_OBJECT(VDVIPQuestionsHelper)

 public:
  // initWithController:delegate: — only shows messages.
  VDVIPQuestionsHelper(platform::Ref<VDViewController> controller, std::weak_ptr<VDVIPNewQuestionDelegate> delegate);
  // initWithController:delegate:question:itemId: — ready to post and to retry.
  VDVIPQuestionsHelper(platform::Ref<VDViewController> controller, std::weak_ptr<VDVIPNewQuestionDelegate> delegate,
                       std::string question, std::string itemId);

  void postQuestion();
  // "question_success_message", default type, 1 second.
  void showSuccess();
  // "question_failure_message" with the action title "VDVIP_connection_error"; a client error (400...499) gets
  // no action and 2 seconds, any other a retry that posts again and stays until dismissed (0).
  void showErrorWithRetry(const platform::Error& error);
  // The notification-permission screen over `controller`, unless notifications are allowed or the prompt
  // for questions is resting.
  static void presentPermissionWithControllerIfNeeded(const platform::Ref<VDViewController>& controller);

  const std::optional<std::string>& question() const { return question_; }
  const std::optional<std::string>& itemId() const { return itemId_; }

 private:
  void registrationPostNotification() const;

  // Weak: the screen keeps its helper, and a strong reference back would keep a closed screen alive.
  platform::Weak<VDViewController> controller_;
  std::weak_ptr<VDVIPNewQuestionDelegate> delegate_;
  std::optional<std::string> question_;
  std::optional<std::string> itemId_;
  platform::Ref<VDVIPBaseService> questionsService_;
};
