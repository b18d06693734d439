#pragma once
// One saved location of the location filter: a unique id and the location filters (country, state, city...)
// the user chose. Archive keys: "historyId", "location" (each filter under VDSearchFilter's keys); the
// search preferences store keeps these archives, so the keys never change.

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Archives/Coding.h"
#include "Foundation/Objects/Object.h"
#include "VDSearch/Model/VDSearchFilter.h"

class VDSearchSelectorLocationHistory : public platform::Object, public platform::Coding {
  VD_OBJECT(VDSearchSelectorLocationHistory)

 public:
  VDSearchSelectorLocationHistory() = default;

  void encodeWithCoder(platform::KeyedArchiver& coder) const override;
  bool initWithCoder(platform::KeyedUnarchiver& coder) override;

  std::optional<std::string> historyId;
  std::vector<platform::Ref<VDSearchFilter>> location;
};
