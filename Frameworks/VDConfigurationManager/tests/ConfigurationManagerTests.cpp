#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "Foundation/Errors/Log.h"
#include "VDConfigurationManager/Configuration/VDConfigurationManager.h"

namespace {

class Receiver : public VDConfigurationReceiver {
 public:
  explicit Receiver(std::optional<std::string> module) : module_(std::move(module)) {}
  std::optional<std::string> configureModuleName() const override { return module_; }
  void configWithValues(const std::any& values) override { pushes.push_back(std::any_cast<std::string>(values)); }
  std::vector<std::string> pushes;

 private:
  std::optional<std::string> module_;
};

class Provider : public VDConfigurationProvider {
 public:
  Provider(std::optional<std::string> module, std::string value)
      : value(std::move(value)), module_(std::move(module)) {}
  std::optional<std::string> configureModuleName() const override { return module_; }
  std::any values() const override { return value; }
  std::string value;

 private:
  std::optional<std::string> module_;
};

using Strings = std::vector<std::string>;

TEST(ConfigurationManager, PushesWheneverASubscriptionLeavesAModuleComplete) {
  auto manager = VDConfigurationManager::sharedInstance();
  EXPECT_EQ(manager, VDConfigurationManager::sharedInstance());

  // Provider first, then receiver: one push, at the receiver's subscription.
  auto provider = std::make_shared<Provider>("search", "v1");
  manager->suscribeConfigValueProvider(provider);
  EXPECT_FALSE(manager->pairForModule("search")->complete());
  auto receiver = std::make_shared<Receiver>("search");
  manager->suscribeConfigReceiver(receiver);
  EXPECT_EQ(receiver->pushes, Strings{"v1"});
  EXPECT_TRUE(manager->pairForModule("search")->complete());

  // The provider again: the values are read at that moment.
  provider->value = "v2";
  manager->suscribeConfigValueProvider(provider);
  EXPECT_EQ(receiver->pushes, (Strings{"v1", "v2"}));

  // A second receiver replaces the first; only it gets later pushes.
  auto second = std::make_shared<Receiver>("search");
  manager->suscribeConfigReceiver(second);
  manager->suscribeConfigValueProvider(std::make_shared<Provider>("search", "v3"));
  EXPECT_EQ(receiver->pushes, (Strings{"v1", "v2"}));
  EXPECT_EQ(second->pushes, (Strings{"v2", "v3"}));
}

TEST(ConfigurationManager, ModulesStayApart) {
  auto manager = VDConfigurationManager::sharedInstance();
  auto cart = std::make_shared<Receiver>("cart");
  auto home = std::make_shared<Receiver>("home");
  manager->suscribeConfigReceiver(cart);
  manager->suscribeConfigReceiver(home);
  manager->suscribeConfigValueProvider(std::make_shared<Provider>("home", "home values"));
  EXPECT_TRUE(cart->pushes.empty());
  EXPECT_EQ(home->pushes, Strings{"home values"});
  EXPECT_TRUE(manager->pairForModule("cart")->missingConfigurationProvider());
  EXPECT_EQ(manager->pairForModule("other"), nullptr);
}

TEST(ConfigurationManager, SubscribersWithoutAModuleAreRefused) {
  auto manager = VDConfigurationManager::sharedInstance();
  auto nameless = std::make_shared<Receiver>(std::nullopt);
  manager->suscribeConfigReceiver(nameless);
  manager->suscribeConfigValueProvider(std::make_shared<Provider>(std::nullopt, "x"));
  manager->suscribeConfigReceiver(nullptr);
  manager->suscribeConfigValueProvider(nullptr);
  EXPECT_EQ(platform::failedAssertions().size(), 4u);
  EXPECT_TRUE(nameless->pushes.empty());

  // The empty name is a name like any other.
  auto empty = std::make_shared<Receiver>("");
  manager->suscribeConfigReceiver(empty);
  manager->suscribeConfigValueProvider(std::make_shared<Provider>("", "e"));
  EXPECT_EQ(empty->pushes, Strings{"e"});
}

}  // namespace
