#pragma once
// The item page's option screens (variation, subscription frequency; the quantity screen has its own file) and the
// payment methods card, until the purchase sections land: each keeps what it was opened with, shows it
// ("<class>.summary") and hands a choice back through its block or delegate, then dismisses itself.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Errors/Error.h"
#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "VDVIP/Model/VDVIPMainInfo.h"
#include "VDVIP/Questions/VDVIPQuestionsHelper.h"

class VDVIPOptionScreen : public VDViewController {
  VD_OBJECT(VDVIPOptionScreen)
 public:
  // What the screen shows about how it was opened.
  virtual std::string summary() const { return className(); }

 protected:
  void viewDidLoad() override;
  // Closes the screen (its own navigation controller when it has one).
  void close();
};

class VDVIPVariationViewControllerDelegate {
 public:
  virtual ~VDVIPVariationViewControllerDelegate() = default;
  virtual void didSelectAttributeValueForAttribute(const VDVIPAttributeValueRef& value,
                                                   const platform::Ref<VDVIPItemVariationAttribute>& attribute) = 0;
};

class VDVIPVariationViewController : public VDVIPOptionScreen {
  VD_OBJECT(VDVIPVariationViewController)
 public:
  std::string summary() const override;
  // The user picks the value at `index` of the attribute.
  void chooseValueAtIndex(size_t index);

  platform::Ref<VDVIPItemVariationAttribute> attribute;
  VDVIPVariations variations;
  VDVIPVariationAttributes variationsAttributes;
  std::optional<std::string> itemId;
  platform::Ref<VDVIPReviewsAttribute> reviewsAttribute;
  std::weak_ptr<VDVIPVariationViewControllerDelegate> delegate;
};

class VDVIPSubscriptionsFrequencyViewController : public VDVIPOptionScreen {
  VD_OBJECT(VDVIPSubscriptionsFrequencyViewController)
 public:
  std::string summary() const override;
  void chooseFrequencyAtIndex(size_t index);

  std::vector<VDVIPSubscriptionsFrequency> frequencies;
  std::optional<VDVIPSubscriptionsFrequency> selectedFrequency;
  int64_t selectedQuantity = 0;
  std::function<void(const VDVIPSubscriptionsFrequency& frequency)> didSelectFrequency;
};

// The payment methods page of an item, a web card.
class VDVIPPurchaseInfoCardViewController : public VDVIPOptionScreen {
  VD_OBJECT(VDVIPPurchaseInfoCardViewController)
 public:
  std::string summary() const override { return className() + " " + url; }
  std::string url;
};

// The ask-a-question screen: presented full screen for an item; posting a question runs the block with it.
// Opened with a question template, its text starts as the template and it can be sent at once.
class VDVIPNewQuestionViewController : public VDVIPOptionScreen {
  VD_OBJECT(VDVIPNewQuestionViewController)
 public:
  using DidMakeQuestionBlock = std::function<void(const std::string& question)>;
  // presentViewControllerWithDelegate:itemId:vertical:isTransactional:phones:andDidMakeQuestionBlock:
  static platform::Ref<VDVIPNewQuestionViewController>
  presentViewControllerWithDelegateItemIdVerticalIsTransactionalPhonesAndDidMakeQuestionBlock(
      const platform::Ref<platform::ViewController>& presenter, const std::optional<std::string>& itemId,
      int64_t vertical, bool isTransactional, const std::vector<std::string>& phones, DidMakeQuestionBlock block);
  // presentViewControllerWithDelegate:itemId:vertical:isTransactional:phones:andTemplate:, over the key
  // window's top screen.
  static platform::Ref<VDVIPNewQuestionViewController>
  presentViewControllerWithDelegateItemIdVerticalIsTransactionalPhonesAndTemplate(
      std::weak_ptr<VDVIPNewQuestionDelegate> delegate, const std::optional<std::string>& itemId, int64_t vertical,
      bool isTransactional, const std::vector<std::string>& phones, const std::optional<std::string>& questionTemplate);
  std::string summary() const override;
  // The user sends `question`: the screen closes and the block gets it.
  void post(const std::string& question);

  std::optional<std::string> itemId;
  int64_t vertical = 0;
  bool isTransactional = false;
  std::vector<std::string> phones;
  DidMakeQuestionBlock didMakeQuestionBlock;
  std::weak_ptr<VDVIPNewQuestionDelegate> delegate;
  // The text the question starts from.
  std::optional<std::string> questionTemplate;
};
