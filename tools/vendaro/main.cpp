// The program a user runs: starts the app as the phone would (each framework's load step, then the application
// with VendaroAppDelegate and the launch options of the command line), then reads commands from its arguments
// or from standard input, one per line, and prints what the user would see after each.

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Foundation/Files/Files.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Threads/DispatchQueue.h"
#include "Foundation/Threads/MainLoop.h"
#include "Foundation/Time/Clock.h"
#include "KeltoSDK/LibraryComponents/SDK/VDSDK.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "UI/Alerts/AlertController.h"
#include "UI/Application/Application.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Testing/UIDriver.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "Vendaro/Routing/VDDeeplinkProcessor.h"
#include "Vendaro/Services/VDGateKeeperProxyManager.h"
#include "Vendaro/Shell/VendaroAppDelegate.h"
#include "sandbox/Sandbox.h"

namespace {

const char* kUsage =
    "usage: vendaro [--fresh] [--site <site id>] [--url <kelto url>] [--shortcut <type>] [--universal <web url>] "
    "[command ...]\n"
    "commands: open <url> | universal <web url> | shortcut <type> | push <json> | tab <n> | tap <id or title> |\n"
    "          type <field> <text> | select <row> | alert <n or title> | back | wait <seconds> | activate | resign |\n"
    "          background | foreground | terminate | screen | stacks | quit\n";

std::string trim(const std::string& text) {
  auto begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

std::optional<int> number(const std::string& text) {
  try {
    size_t used = 0;
    int value = std::stoi(text, &used);
    if (used == text.size()) return value;
  } catch (...) {
  }
  return std::nullopt;
}

std::string stacksText(const VDTabBarController& tabBar) {
  std::ostringstream out;
  const auto& tabs = tabBar.viewControllers();
  for (size_t i = 0; i < tabs.size(); ++i) {
    out << (static_cast<int>(i) == tabBar.selectedIndex() ? "* " : "  ") << "tab " << i << ":";
    if (auto navigation = std::dynamic_pointer_cast<platform::NavigationController>(tabs[i])) {
      for (auto& screen : navigation->viewControllers()) out << " " << screen->className();
    } else {
      out << " " << tabs[i]->className();
    }
    out << "\n";
  }
  for (auto presented = tabBar.presentedViewController(); presented; presented = presented->presentedViewController())
    out << "  presented: " << presented->className() << "\n";
  return out.str();
}

class Runner {
 public:
  Runner(platform::Application& app, platform::testing::UIDriver& driver) : app_(app), driver_(driver) {}

  // Runs one command; false when the program should end.
  bool run(const std::string& line) {
    auto text = trim(line);
    if (text.empty() || text[0] == '#') return true;
    auto space = text.find(' ');
    std::string command = text.substr(0, space);
    std::string argument = space == std::string::npos ? "" : trim(text.substr(space + 1));
    std::cout << "> " << text << "\n";
    if (command == "quit" || command == "exit") return false;
    auto status = execute(command, argument);
    if (!status) {
      auto why = status.error().localizedDescription();
      std::cout << "error: " << why.substr(0, why.find('\n')) << "\n";
      return true;
    }
    if (command != "screen" && command != "stacks") {
      pump();
      std::cout << driver_.screenText() << "\n";
    }
    return true;
  }

 private:
  // Lets answers of requests in flight reach the main loop, then settles the screens.
  void pump() {
    (void)platform::MainLoop::main().runUntil([] { return false; }, 0.2);  // a pause: nothing is awaited
    driver_.settle();
  }

  platform::Status fail(const std::string& why) { return platform::Error("vendaro", 1, why); }

  platform::Status execute(const std::string& command, const std::string& argument) {
    if (command == "open") {
      if (!platform::Url::parse(argument)) return fail("not a URL: " + argument);
      std::cout << (app_.simulateOpenURL(argument) ? "opened" : "not handled") << "\n";
      return platform::success();
    }
    if (command == "universal") {
      auto url = platform::Url::parse(argument);
      if (!url) return fail("not a URL: " + argument);
      app_.simulateContinueUserActivity({platform::kUserActivityTypeBrowsingWeb, *url, {}});
      return platform::success();
    }
    if (command == "shortcut") {
      if (argument.empty()) return fail("shortcut needs a type");
      platform::ShortcutItem item;
      item.type = argument;
      app_.simulatePerformShortcut(item);
      return platform::success();
    }
    if (command == "push") {
      auto json = platform::json::parse(argument);
      if (!json || !json->is_object()) return fail("push needs a JSON object");
      app_.simulateRemoteNotification(json->get_object());
      return platform::success();
    }
    if (command == "tab") {
      auto index = number(argument);
      if (!index) return fail("tab needs a number from 0 to 4");
      return driver_.tapTab(*index);
    }
    if (command == "tap") {
      if (argument.empty()) return fail("tap needs an accessibility id or a title");
      return driver_.tap(argument);
    }
    if (command == "type") {
      auto space = argument.find(' ');
      if (space == std::string::npos) return fail("type needs a field and a text");
      return driver_.typeText(argument.substr(0, space), argument.substr(space + 1));
    }
    if (command == "select") {
      auto row = number(argument);
      if (!row || *row < 0) return fail("select needs a row number");
      return driver_.selectRow(platform::IndexPath::forRow(*row, 0));
    }
    if (command == "alert") {
      if (argument.empty()) return fail("alert needs the number or the title of an action");
      // A number picks the alert's action at that position (from 0).
      if (auto index = number(argument)) {
        auto alert = std::dynamic_pointer_cast<platform::AlertController>(driver_.topScreen());
        if (!alert) return fail("no alert is shown");
        if (*index < 0 || *index >= static_cast<int>(alert->actions().size()))
          return fail("the alert has " + std::to_string(alert->actions().size()) + " actions");
        return driver_.pickAlertAction(alert->actions()[*index]->title());
      }
      return driver_.pickAlertAction(argument);
    }
    if (command == "back") return driver_.goBack();
    if (command == "wait") {
      char* end = nullptr;
      double seconds = std::strtod(argument.c_str(), &end);
      if (argument.empty() || *end != '\0' || !(seconds >= 0) || seconds > 86400 * 365)
        return fail("wait needs a number of seconds");
      driver_.advance(seconds);
      return platform::success();
    }
    if (command == "activate") return app_.becomeActive(), platform::success();
    if (command == "resign") return app_.resignActive(), platform::success();
    if (command == "background") return app_.enterBackground(), platform::success();
    if (command == "foreground") return app_.enterForeground(), platform::success();
    if (command == "terminate") return app_.terminate(), platform::success();
    if (command == "screen") {
      std::cout << driver_.screenText() << "\n";
      return platform::success();
    }
    if (command == "stacks") {
      auto tabBar = VDTabBarController::currentTabBar();
      if (!tabBar) return fail("no tab bar");
      std::cout << stacksText(*tabBar);
      return platform::success();
    }
    return fail("unknown command: " + command + " (try --help)");
  }

  platform::Application& app_;
  platform::testing::UIDriver& driver_;
};

}  // namespace

int main(int argc, char** argv) {
  bool fresh = false;
  std::optional<std::string> siteId;
  platform::LaunchOptions options;
  std::vector<std::string> commands;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (arg == "--fresh") {
      fresh = true;
    } else if (arg == "--url" || arg == "--universal") {
      auto text = value();
      auto url = text ? platform::Url::parse(*text) : std::nullopt;
      if (!url) {
        std::cerr << "vendaro: " << arg << " needs a URL\n" << kUsage;
        return 2;
      }
      if (arg == "--url")
        options.url = *url;
      else
        options.userActivity = platform::UserActivity{platform::kUserActivityTypeBrowsingWeb, *url, {}};
    } else if (arg == "--site") {
      auto site = value();
      if (!site) {
        std::cerr << "vendaro: --site needs a site id\n" << kUsage;
        return 2;
      }
      siteId = *site;
    } else if (arg == "--shortcut") {
      auto type = value();
      if (!type) {
        std::cerr << "vendaro: --shortcut needs a type\n" << kUsage;
        return 2;
      }
      options.shortcutItem = platform::ShortcutItem{*type, *type, std::nullopt, std::nullopt, {}};
    } else {
      commands.push_back(arg);
    }
  }

  // The data directory.
  std::filesystem::path dataDir;
  if (const char* dir = std::getenv("VENDARO_DATA_DIR"); dir && *dir) {
    dataDir = dir;
  } else {
    const char* home = std::getenv("HOME");
    dataDir = std::filesystem::path(home && *home ? home : ".") / ".vendaro";
  }
  if (fresh) {
    if (auto removed = platform::files::removeItem(dataDir); !removed) {
      std::cerr << "vendaro: --fresh: " << removed.error().localizedDescription() << "\n";
      return 1;
    }
  }
  std::error_code ignored;
  std::filesystem::create_directories(dataDir, ignored);
  platform::files::setDataDirectory(dataDir);

  // The API: the sandbox on loopback unless a base is set.
  std::unique_ptr<vendaro::Sandbox> sandbox;
  if (const char* base = std::getenv("VENDARO_API_BASE"); !base || !*base) {
    auto started = vendaro::Sandbox::start(vendaro::Sandbox::defaultFixtures(), &std::cerr);
    if (!started) {
      std::cerr << "vendaro: cannot start the sandbox: " << started.error().localizedDescription() << "\n";
      return 1;
    }
    sandbox = std::move(started.value());
    VDNetworkingEnvironment::setApiBaseOverride(sandbox->baseUrl());
    std::cerr << "[sandbox] serving on " << sandbox->baseUrl() << "\n";
  }

  // Time runs only when a command moves it, so a script gives the same screens on every run.
  platform::Clock::useVirtual(platform::Clock::now());

  KeltoSDKLoad();
  // The app's own load steps: deep links posted as "PROCESS_DEEPLINK_URL" are processed, and the feature-flag
  // proxy merges the platform's and the user's flags.
  VDDeeplinkProcessor::load();
  VDGateKeeperProxyManager::load();
  // The site a user picks in the first-launch onboarding, chosen up front.
  if (siteId) {
    auto defaults = VDCoreUserDefaults::coreUserDefaults();
    if (!defaults->isValidSiteId(siteId)) {
      std::cerr << "vendaro: not a site id: " << *siteId << "\n";
      return 2;
    }
    defaults->setSiteId(siteId);
  }
  auto app = platform::Application::shared();
  auto launched = app->launch(VendaroAppDelegate::staticClassName(), options);
  if (!launched) {
    std::cerr << "vendaro: launch failed: " << launched.error().localizedDescription() << "\n";
    return 1;
  }
  platform::testing::UIDriver driver(app->delegate()->window);
  Runner runner(*app, driver);
  (void)platform::MainLoop::main().runUntil([] { return false; }, 0.2);  // a pause: nothing is awaited
  driver.settle();
  std::cout << "started: " << app->delegate()->window->rootViewController()->className() << "\n";
  if (auto tabBar = VDTabBarController::currentTabBar()) std::cout << stacksText(*tabBar);
  std::cout << driver.screenText() << "\n";

  bool going = true;
  if (!commands.empty()) {
    for (const auto& command : commands)
      if (!(going = runner.run(command))) break;
  } else {
    std::string line;
    while (going && std::getline(std::cin, line)) going = runner.run(line);
  }
  if (!app->isTerminated()) app->terminate();
  (void)platform::MainLoop::main().runUntil([] { return false; }, 0.1);  // a pause: nothing is awaited
  std::cout << "bye" << std::endl;
  std::cerr.flush();
  // Deferred writes (user defaults, stores) finish first; then the process ends without tearing the
  // libraries' static objects down under background threads that may still be winding up.
  if (!platform::DispatchQueue::waitUntilAllIdle(5)) std::cerr << "vendaro: background work still running at exit\n";
  std::cout.flush();
  std::cerr.flush();
  std::_Exit(0);
}
