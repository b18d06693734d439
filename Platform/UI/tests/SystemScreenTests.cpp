#include <gtest/gtest.h>

#include "Foundation/Errors/Log.h"
#include "Foundation/Files/Files.h"
#include "Foundation/Threads/MainLoop.h"
#include "UI/Application/DeviceSettings.h"
#include "UI/Controls/Button.h"
#include "UI/Controls/Label.h"
#include "UI/SystemScreens/ActivityViewController.h"
#include "UI/SystemScreens/ImagePickerController.h"
#include "UI/SystemScreens/MailComposeViewController.h"
#include "UI/Views/Window.h"

using namespace platform;

namespace {

class SystemScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    MainLoop::main().runUntilIdle();
  }
  void present(const Ref<ViewController>& screen) {
    root->presentViewController(screen, true);
    MainLoop::main().runUntilIdle();
    ASSERT_EQ(root->presentedViewController(), screen);
  }
  bool tap(const Ref<ViewController>& screen, const std::string& id) {
    auto button = std::dynamic_pointer_cast<Button>(screen->view()->findByAccessibilityIdentifier(id));
    return button && button->simulateTap();
  }
  Ref<Window> window = std::make_shared<Window>();
  Ref<ViewController> root = std::make_shared<ViewController>();
};

}  // namespace

TEST_F(SystemScreenTest, ShareSheetDismissesThenReportsTheChosenActivity) {
  auto sheet = std::make_shared<ActivityViewController>(
      std::vector<ActivityItem>{std::string("Look at this bike"), *Url::parse("https://www.example.com/item/1")});
  std::vector<ActivityResult> results;
  AppearanceState stateAtCompletion = AppearanceState::Appeared;
  sheet->setCompletion([&](const ActivityResult& r) {
    results.push_back(r);
    stateAtCompletion = sheet->appearanceState();
  });
  present(sheet);
  auto label = std::dynamic_pointer_cast<Label>(sheet->view()->descendantsOfType<Label>().at(1));
  EXPECT_EQ(label->text(), "https://www.example.com/item/1");

  ASSERT_TRUE(tap(sheet, "activity." + kActivityTypeMail));
  EXPECT_TRUE(results.empty()) << "the completion waits for the dismissal";
  EXPECT_FALSE(sheet->finish(kActivityTypeMessage)) << "the user chose already";
  MainLoop::main().runUntilIdle();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].activityType, kActivityTypeMail);
  EXPECT_TRUE(results[0].completed);
  EXPECT_EQ(stateAtCompletion, AppearanceState::Disappeared);
  EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(SystemScreenTest, ShareSheetOffersOnlyWhatFitsAndCancelReportsNothing) {
  auto sheet = std::make_shared<ActivityViewController>(std::vector<ActivityItem>{Image::named("bike.jpg", 10, 10)});
  sheet->setExcludedActivityTypes({kActivityTypePrint, kActivityTypeMessage});
  EXPECT_EQ(sheet->availableActivityTypes(), (std::vector<std::string>{kActivityTypeMail, kActivityTypeCopyToPasteboard,
                                                                       kActivityTypeSaveToCameraRoll}));
  EXPECT_EQ(ActivityViewController::describe(sheet->activityItems()[0]), "image:bike.jpg");
  std::optional<ActivityResult> result;
  sheet->setCompletion([&](const ActivityResult& r) { result = r; });
  present(sheet);
  EXPECT_FALSE(sheet->finish(kActivityTypePrint));
  EXPECT_EQ(sheet->view()->findByAccessibilityIdentifier("activity." + kActivityTypePrint), nullptr);
  ASSERT_TRUE(tap(sheet, "activity.cancel"));
  MainLoop::main().runUntilIdle();
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->activityType);
  EXPECT_FALSE(result->completed);
}

TEST_F(SystemScreenTest, MailComposerReportsTheResultToItsDelegate) {
  struct Delegate : MailComposeDelegate {
    std::vector<MailComposeResult> results;
    void mailComposeDidFinish(MailComposeViewController& composer, MailComposeResult result,
                              const std::optional<Error>& error) override {
      results.push_back(result);
      MailComposeDelegate::mailComposeDidFinish(composer, result, error);
    }
  };
  EXPECT_TRUE(MailComposeViewController::canSendMail());
  DeviceSettings::shared()->canSendMail = false;
  EXPECT_FALSE(MailComposeViewController::canSendMail());

  auto composer = std::make_shared<MailComposeViewController>();
  auto delegate = std::make_shared<Delegate>();
  composer->setMailComposeDelegate(delegate);
  composer->setToRecipients({"help@example.com", "ops@example.com"});
  composer->setSubject("Order 12");
  composer->setMessageBody("<b>Hi</b>", true);
  composer->addAttachmentData("bytes", "text/plain", "log.txt");
  present(composer);
  auto to = std::dynamic_pointer_cast<Label>(composer->view()->findByAccessibilityIdentifier("mail.to"));
  ASSERT_TRUE(to);
  EXPECT_EQ(to->text(), "To: help@example.com, ops@example.com");

  ASSERT_TRUE(tap(composer, "mail.send"));
  EXPECT_FALSE(composer->finish(MailComposeResult::Failed));
  MainLoop::main().runUntilIdle();
  EXPECT_EQ(delegate->results, std::vector<MailComposeResult>{MailComposeResult::Sent});
  EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(SystemScreenTest, MailComposerWithoutADelegateDismissesItself) {
  auto composer = std::make_shared<MailComposeViewController>();
  present(composer);
  EXPECT_TRUE(composer->finish(MailComposeResult::Cancelled));
  MainLoop::main().runUntilIdle();
  EXPECT_EQ(composer->result(), MailComposeResult::Cancelled);
  EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(SystemScreenTest, ImagePickerSourcesFollowTheSettings) {
  DeviceSettings::shared()->cameraAvailable = false;
  EXPECT_FALSE(ImagePickerController::isSourceTypeAvailable(ImagePickerSourceType::Camera));
  EXPECT_TRUE(ImagePickerController::availableMediaTypes(ImagePickerSourceType::Camera).empty());
  EXPECT_TRUE(ImagePickerController::isSourceTypeAvailable(ImagePickerSourceType::PhotoLibrary));
  auto picker = std::make_shared<ImagePickerController>();
  EXPECT_FALSE(picker->setSourceType(ImagePickerSourceType::Camera));
  EXPECT_EQ(picker->sourceType(), ImagePickerSourceType::PhotoLibrary);
  EXPECT_EQ(failedAssertions().size(), 1u);
}

TEST_F(SystemScreenTest, ImagePickerHandsOverAPictureFileOrTheCancel) {
  struct Delegate : ImagePickerControllerDelegate {
    std::vector<PickedImage> picked;
    int cancels = 0;
    void imagePickerDidFinishPicking(ImagePickerController& picker, const PickedImage& image) override {
      picked.push_back(image);
      ImagePickerControllerDelegate::imagePickerDidFinishPicking(picker, image);
    }
    void imagePickerDidCancel(ImagePickerController& picker) override {
      ++cancels;
      ImagePickerControllerDelegate::imagePickerDidCancel(picker);
    }
  };
  auto picker = std::make_shared<ImagePickerController>();
  auto delegate = std::make_shared<Delegate>();
  picker->setDelegate(delegate);
  picker->setAllowsEditing(true);
  ASSERT_TRUE(picker->setSourceType(ImagePickerSourceType::Camera));
  present(picker);

  for (const char* bad : {"../escape.jpg", "a/b.jpg", "", ".."}) EXPECT_FALSE(picker->simulatePickImage(bad, 1, 1));
  EXPECT_TRUE(delegate->picked.empty());
  ASSERT_TRUE(picker->simulatePickImage("bike.jpg", 640, 480));
  ASSERT_EQ(delegate->picked.size(), 1u);
  EXPECT_EQ(delegate->picked[0].width, 640);
  EXPECT_TRUE(delegate->picked[0].edited);
  EXPECT_EQ(files::readFile(delegate->picked[0].path).value(), "placeholder image 640x480\n");
  MainLoop::main().runUntilIdle();
  EXPECT_EQ(root->presentedViewController(), nullptr);

  auto second = std::make_shared<ImagePickerController>();
  second->setDelegate(delegate);
  present(second);
  ASSERT_TRUE(tap(second, "imagePicker.cancel"));
  MainLoop::main().runUntilIdle();
  EXPECT_EQ(delegate->cancels, 1);
  EXPECT_EQ(root->presentedViewController(), nullptr);
}
