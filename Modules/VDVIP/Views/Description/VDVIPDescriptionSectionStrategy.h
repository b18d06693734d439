#pragma once
// Description content to views.
//
// VDVIPDescriptionSectionStrategy: the sections of a full description (VDVIPDescriptionInformation) to one
// view each, picked by the section's type (table in the .cpp); a section with notices gets a notices view
// just before its own (24 points above it for the first view of the list, 12 otherwise). The last section's
// container hides its bottom separator. Links and tooltips the views ask for go to the delegate; the buttons
// of "actions" sections run through the action handler with the item and seller data given at creation.
//
// VDVIPDescriptionSubSectionStrategy: one section's element model to the element views that a titled
// container (VDVIPGenericContainerView) stacks.
//
// Main loop. Callbacks hold the strategy and the notice views weakly.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "UI/Views/View.h"
#include "VDVIP/Model/Description/VDVIPDescriptionModels.h"

class VDVIPActionListViewHandler;
class VDVIPDescriptionSectionStrategy;
class VDVIPDisclaimerView;

class VDVIPDescriptionSectionStrategyDelegate {
 public:
  virtual ~VDVIPDescriptionSectionStrategyDelegate() = default;
  // sectionsStrategy:wantsToOpenDeeplink:title:
  virtual void sectionsStrategyWantsToOpenDeeplinkTitle(VDVIPDescriptionSectionStrategy& strategy,
                                                        const std::string& url,
                                                        const std::optional<std::string>& title) = 0;
  // sectionsStrategy:wantsToOpenTooltipFromTargetView:message:
  virtual void sectionsStrategyWantsToOpenTooltipFromTargetViewMessage(VDVIPDescriptionSectionStrategy& strategy,
                                                                       const platform::Ref<platform::View>& target,
                                                                       const std::string& message) = 0;
};

// What a titled container shows of a section: a full-description section or a page card's section.
struct VDVIPDescriptionSectionContent {
  std::optional<std::string> identifier;
  std::optional<std::string> type;
  std::optional<std::string> title;
  platform::Ref<VDVIPSectionModel> model;
};

class VDVIPDescriptionSubSectionStrategy {
 public:
  void setSectionContent(VDVIPDescriptionSectionContent content) { sectionContent_ = std::move(content); }
  const VDVIPDescriptionSectionContent& sectionContent() const { return sectionContent_; }
  // The element views of the section; none for a type without a loader.
  std::vector<platform::Ref<platform::View>> getSectionsViewArray() const;

 private:
  VDVIPDescriptionSectionContent sectionContent_;
};

class VDVIPDescriptionSectionStrategy : public platform::Object {
  VD_OBJECT(VDVIPDescriptionSectionStrategy)
 public:
  VDVIPDescriptionSectionStrategy();
  // initWithSellerId:itemId:phone:vertical:isTransaccional:andQuestionTemplate: (call on the shared object
  // before asking for views: it wires the action handler).
  void initWithSellerIdItemIdPhoneVerticalIsTransaccionalAndQuestionTemplate(
      std::optional<std::string> sellerId, std::optional<std::string> itemId, std::optional<std::string> phone,
      int64_t vertical, bool isTransactional, std::optional<std::string> questionTemplate);

  void setInformation(platform::Ref<VDVIPDescriptionInformation> information) { information_ = std::move(information); }
  const platform::Ref<VDVIPDescriptionInformation>& information() const { return information_; }
  void setDelegate(std::weak_ptr<VDVIPDescriptionSectionStrategyDelegate> delegate) { delegate_ = std::move(delegate); }

  std::vector<platform::Ref<platform::View>> getSectionsViewArray();
  // openLink:title: — to the delegate, when the link is not empty.
  void openLinkTitle(const std::string& url, const std::optional<std::string>& title);
  const platform::Ref<VDVIPActionListViewHandler>& actionHandler() const { return actionHandler_; }

 private:
  using Loader = platform::Ref<platform::View> (VDVIPDescriptionSectionStrategy::*)(
      const platform::Ref<VDVIPGenericDescriptionSection>&);
  static const std::map<std::string, Loader>& sectionsDictionary();
  void initActionHandler();

  platform::Ref<platform::View> loadContainer(const platform::Ref<VDVIPGenericDescriptionSection>& section);
  platform::Ref<platform::View> loadTextType(const platform::Ref<VDVIPGenericDescriptionSection>& section);
  platform::Ref<platform::View> loadSeparator(const platform::Ref<VDVIPGenericDescriptionSection>& section);
  platform::Ref<platform::View> loadDisclaimerView(const platform::Ref<VDVIPGenericDescriptionSection>& section);
  platform::Ref<platform::View> loadActionsView(const platform::Ref<VDVIPGenericDescriptionSection>& section);
  platform::Ref<platform::View> createSpecialConditionsViewIsFirstView(const VDVIPSpecialConditions& conditions,
                                                                       bool isFirstView);
  platform::Ref<VDVIPDisclaimerView> createSpecialConditionView(
      const platform::Ref<VDVIPDescriptionSpecialConditionModel>& condition);

  platform::Ref<VDVIPDescriptionInformation> information_;
  std::weak_ptr<VDVIPDescriptionSectionStrategyDelegate> delegate_;
  bool isLastObject_ = false;
  std::optional<std::string> itemId_, phone_, questionTemplate_, sellerId_;
  int64_t vertical_ = 0;
  bool isTransactional_ = false;
  platform::Ref<VDVIPActionListViewHandler> actionHandler_;
};
