#pragma once
// Screens that record their life-cycle calls into a shared log, for tests that check the order.

#include <memory>
#include <string>
#include <vector>

#include "UI/Screens/ViewController.h"

namespace platform::testing {

struct LifecycleLog {
  std::vector<std::string> events;
  void add(std::string event) { events.push_back(std::move(event)); }
  // Events joined with ", ", then cleared.
  std::string take() {
    std::string s;
    for (auto& e : events) s += (s.empty() ? "" : ", ") + e;
    events.clear();
    return s;
  }
};

class RecordingScreen : public ViewController {
 public:
  RecordingScreen(std::string name, std::shared_ptr<LifecycleLog> log) : name_(std::move(name)), log_(std::move(log)) {
    setTitle(name_);
  }
  const std::string& name() const { return name_; }
  // Also log willMoveToParent/didMoveToParent (off by default to keep logs short).
  bool logMoves = false;
  // Also log the isMovingToParent / isBeingPresented flags seen in viewWillAppear.
  bool logFlags = false;
  int loadCount = 0;

 protected:
  void viewDidLoad() override {
    ++loadCount;
    log_->add(name_ + ".viewDidLoad");
  }
  void viewWillAppear(bool animated) override {
    std::string flags;
    if (logFlags) {
      flags = std::string("(") + (isMovingToParent() ? "moving" : "") + (isBeingPresented() ? "presented" : "") + ")";
    }
    log_->add(name_ + ".willAppear" + flags);
  }
  void viewDidAppear(bool) override { log_->add(name_ + ".didAppear"); }
  void viewWillDisappear(bool) override {
    std::string flags;
    if (logFlags) {
      flags = std::string("(") + (isMovingFromParent() ? "moving" : "") + (isBeingDismissed() ? "dismissed" : "") + ")";
    }
    log_->add(name_ + ".willDisappear" + flags);
  }
  void viewDidDisappear(bool) override { log_->add(name_ + ".didDisappear"); }

 public:
  void willMoveToParent(ViewController* parent) override {
    if (logMoves) log_->add(name_ + ".willMove(" + (parent ? parent->className() : "nil") + ")");
  }
  void didMoveToParent(ViewController* parent) override {
    if (logMoves) log_->add(name_ + ".didMove(" + (parent ? parent->className() : "nil") + ")");
  }

 private:
  std::string name_;
  std::shared_ptr<LifecycleLog> log_;
};

inline Ref<RecordingScreen> makeScreen(const std::string& name, const std::shared_ptr<LifecycleLog>& log) {
  return std::make_shared<RecordingScreen>(name, log);
}

}  // namespace platform::testing
