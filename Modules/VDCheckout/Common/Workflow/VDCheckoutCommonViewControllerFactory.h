#pragma once
// The screen factory of a checkout flow: screen class name → builder. A flow's manager asks it for every
// screen it starts by class:
//
//   auto factory = VDCheckoutCommonViewControllerFactory::init();          // the builders all flows share
//   factory->addBuilderForViewController(std::make_shared<MyBuilder>(), "VDCheckoutCommonReviewViewController");
//   auto screen = factory->createViewControllerWithWorkflowManagerAndBuilder(
//       "VDCheckoutCommonReviewViewController", manager, nullptr);
//
// A builder given by the caller wins over the registered one; without either the class is made by name and
// handed the manager (it must be a checkout screen class, else nothing is made). A builder may answer the
// checkout screen itself or a header container holding it. Main loop only.

#include <map>
#include <string>

#include "Foundation/Objects/Object.h"
#include "UI/Screens/ViewController.h"

class VDCheckoutCommonWorkflowManager;

// What builds one configured checkout screen for a flow.
class VDCheckoutCommonViewControllerBuilderProtocol {
 public:
  virtual ~VDCheckoutCommonViewControllerBuilderProtocol() = default;
  virtual platform::Ref<platform::ViewController> buildWithWorkflowManager(
      const platform::Ref<VDCheckoutCommonWorkflowManager>& manager) = 0;
};
using VDCheckoutCommonViewControllerBuilderRef = platform::Ref<VDCheckoutCommonViewControllerBuilderProtocol>;

class VDCheckoutCommonViewControllerFactory : public platform::Object {
  VD_OBJECT(VDCheckoutCommonViewControllerFactory)

 public:
  // Registers the builders every flow shares (the payment agencies' map, the card issuer choice).
  VDCheckoutCommonViewControllerFactory();
  static platform::Ref<VDCheckoutCommonViewControllerFactory> init() {
    return std::make_shared<VDCheckoutCommonViewControllerFactory>();
  }

  const std::map<std::string, VDCheckoutCommonViewControllerBuilderRef>& classToBuilder() const {
    return classToBuilder_;
  }

  platform::Ref<platform::ViewController> createViewControllerWithWorkflowManagerAndBuilder(
      const std::string& viewControllerClass, const platform::Ref<VDCheckoutCommonWorkflowManager>& manager,
      const VDCheckoutCommonViewControllerBuilderRef& builder);
  // The caller's builder, else the registered one, else nothing.
  VDCheckoutCommonViewControllerBuilderRef resolveBuilderForViewController(
      const VDCheckoutCommonViewControllerBuilderRef& builder, const std::string& viewControllerClass) const;
  // A later builder for the same class replaces the earlier one; a missing builder changes nothing; an empty
  // class name is a programming error ("viewController cannot be nil").
  void addBuilderForViewController(VDCheckoutCommonViewControllerBuilderRef builder,
                                   const std::string& viewControllerClass);

 private:
  std::map<std::string, VDCheckoutCommonViewControllerBuilderRef> classToBuilder_;
};
