#pragma once
// Runs operations: addOperation() starts one at once (on the calling thread, see VDNetworkingOperation) and
// keeps it until its outcome has been reported; cancelAllOperations() cancels every one still running.
// Safe from any thread.

#include <mutex>
#include <vector>

#include "Foundation/Objects/Object.h"
#include "VDNetworking/Operations/VDNetworkingOperation.h"

class VDNetworkingOperationManager : public platform::Object {
  VD_OBJECT(VDNetworkingOperationManager)

 public:
  static platform::Ref<VDNetworkingOperationManager> sharedInstance();

  void addOperation(const platform::Ref<VDNetworkingOperation>& operation);
  void cancelAllOperations();
  // Operations added and not finished yet.
  size_t operationCount() const;
  std::vector<platform::Ref<VDNetworkingOperation>> operations() const;

 private:
  mutable std::mutex mutex_;
  std::vector<platform::Ref<VDNetworkingOperation>> running_;
};
