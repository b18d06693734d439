#pragma once
// Pull to refresh. beginRefreshing/endRefreshing by code send nothing; a user's pull (simulatePull) starts
// refreshing and sends valueChanged, unless it is already refreshing.

#include <string>

#include "UI/Controls/Control.h"

namespace platform {

class RefreshControl : public Control {
  VD_OBJECT(RefreshControl)

 public:
  RefreshControl() = default;
  bool isRefreshing() const { return refreshing_; }
  void beginRefreshing() { refreshing_ = true; }
  void endRefreshing() { refreshing_ = false; }
  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }

  // False when ignored (disabled, not touchable, or already refreshing).
  bool simulatePull();
  std::string debugAttributes() const override { return refreshing_ ? "refreshing" : ""; }

 private:
  bool refreshing_ = false;
  std::string title_;
};

}  // namespace platform
