#pragma once
// The checkout's two-option question: a centred title, an optional description and two buttons, each reported
// to a delegate (held weakly; a delegate that is gone hears nothing). Every inconsistency question of the
// checkout is a subclass that fills the texts once its view has loaded (the outlets exist only then) and
// answers the two choices. Every subclass shares the one layout "VDCheckoutCommonGenericOptionModalViewController".
// Main loop only.

#include "UI/Controls/Label.h"
#include "UI/Views/LayoutConstraint.h"
#include "VDCheckout/Common/ViewControllers/VDCheckoutCommonViewController.h"
#include "VDUI/Buttons/VDButton.h"

class VDCheckoutCommonGenericOptionModalViewControllerDelegate {
 public:
  virtual ~VDCheckoutCommonGenericOptionModalViewControllerDelegate() = default;
  virtual void firstOptionSelected() = 0;
  virtual void secondOptionSelected() = 0;
};

// The modal's layout: its root view with the five outlets, which the screen takes over when it loads.
class VDCheckoutCommonGenericOptionModalView : public platform::View {
  VD_OBJECT(VDCheckoutCommonGenericOptionModalView)

 public:
  platform::Weak<platform::Label> titleLabel, descriptionLabel;
  platform::Weak<VDButton> firstOptionButton, secondOptionButton;
  platform::Weak<platform::LayoutConstraint> descriptionTop;
};

class VDCheckoutCommonGenericOptionModalViewController : public VDCheckoutCommonViewController {
  VD_OBJECT(VDCheckoutCommonGenericOptionModalViewController)

 public:
  static constexpr double kDescriptionGap = 14;

  template <class T = VDCheckoutCommonGenericOptionModalViewController>
  static platform::Ref<T> initWithWorkflowManagerDelegate(
      platform::Ref<VDCheckoutCommonWorkflowManager> manager,
      platform::Weak<VDCheckoutCommonGenericOptionModalViewControllerDelegate> delegate) {
    auto screen = initWithWorkflowManager<T>(std::move(manager));
    screen->setDelegate(std::move(delegate));
    return screen;
  }

  void setDelegate(platform::Weak<VDCheckoutCommonGenericOptionModalViewControllerDelegate> delegate) {
    delegate_ = std::move(delegate);
  }

  // Outlets (held weakly).
  platform::Weak<platform::Label> titleLabel, descriptionLabel;
  platform::Weak<VDButton> firstOptionButton, secondOptionButton;
  platform::Weak<platform::LayoutConstraint> descriptionTop;

  void configureWithTitleDescriptionFirstButtonTextSecondButtonText(const std::string& title,
                                                                    const std::optional<std::string>& description,
                                                                    const std::string& firstButtonText,
                                                                    const std::string& secondButtonText);
  void configureWithAttributedTitleDescriptionFirstButtonTextSecondButtonText(
      const platform::AttributedText& title, const std::optional<platform::AttributedText>& description,
      const std::string& firstButtonText, const std::string& secondButtonText);
  // The title label only: centred, line spacing 4, the kit's black, light font of the large size. The
  // navigation title is not touched.
  void setTitle(const std::string& title);
  // Non-empty: centred, line spacing 2, dark grey, light font of the extra-small size, 14 points under the title.
  // Empty or absent: no text and no gap.
  void setDescription(const std::optional<std::string>& description);
  void setFirstButtonText(const std::string& text);
  void setSecondButtonText(const std::string& text);

  void fisrtOptionActionSelected();
  void secondOptionActionSelected();

 protected:
  void loadView() override;
  void viewDidLoad() override;

 private:
  platform::Weak<VDCheckoutCommonGenericOptionModalViewControllerDelegate> delegate_;
};
