#pragma once
// The share sheet: shows what is shared (texts, URLs, images) and the activities the phone offers for it.
// Present it like any screen. The user's choice comes from a test or the program - finish(activityType)
// or cancel(), or a tap on the sheet's buttons ("activity.<type>", "activity.cancel") - and the sheet then
// dismisses itself and, once dismissed, calls the completion. Nothing leaves the process.

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Foundation/Url/Url.h"
#include "UI/Controls/ImageView.h"
#include "UI/Screens/ViewController.h"

namespace platform {

inline const std::string kActivityTypeMail = "ActivityTypeMail";
inline const std::string kActivityTypeMessage = "ActivityTypeMessage";
inline const std::string kActivityTypeCopyToPasteboard = "ActivityTypeCopyToPasteboard";
inline const std::string kActivityTypeSaveToCameraRoll = "ActivityTypeSaveToCameraRoll";
inline const std::string kActivityTypePrint = "ActivityTypePrint";

using ActivityItem = std::variant<std::string, Url, Image>;

struct ActivityResult {
  // Nothing when the user closed the sheet.
  std::optional<std::string> activityType;
  bool completed = false;
};

class ActivityViewController : public ViewController {
  VD_OBJECT(ActivityViewController)

 public:
  using Completion = std::function<void(const ActivityResult&)>;

  ActivityViewController() = default;
  explicit ActivityViewController(std::vector<ActivityItem> items) : items_(std::move(items)) {}

  const std::vector<ActivityItem>& activityItems() const { return items_; }
  const std::vector<std::string>& excludedActivityTypes() const { return excluded_; }
  void setExcludedActivityTypes(std::vector<std::string> types) { excluded_ = std::move(types); }
  // Mail, message, copy and print, plus saving when an image is shared, minus the excluded ones.
  std::vector<std::string> availableActivityTypes() const;

  void setCompletion(Completion completion) { completion_ = std::move(completion); }

  // The user performs `activityType`; false (nothing happens) when the sheet does not offer it or the user
  // already chose.
  bool finish(const std::string& activityType);
  // The user closes the sheet.
  void cancel();
  // What the user chose, once they have.
  const std::optional<ActivityResult>& result() const { return result_; }

  // Texts of the items as the sheet lists them: the text, the URL, or "image:<name>".
  static std::string describe(const ActivityItem& item);

 protected:
  void viewDidLoad() override;

 private:
  void complete(const ActivityResult& result);

  std::vector<ActivityItem> items_;
  std::vector<std::string> excluded_;
  Completion completion_;
  std::optional<ActivityResult> result_;
};

}  // namespace platform
