#pragma once
// The shared queue of REST services: enqueueService() starts the service at once (on the calling thread: its
// request is prepared there) and keeps it until its outcome has been reported, so callers may drop it.
// Safe from any thread.

#include <mutex>
#include <vector>

#include "Foundation/Objects/Object.h"
#include "VDNetworking/Service/VDRestClientService.h"

class VDRestClientServiceManager : public platform::Object {
  VD_OBJECT(VDRestClientServiceManager)

 public:
  static platform::Ref<VDRestClientServiceManager> sharedInstance();

  // Runs `service`; enqueueing the same service again while it runs does nothing.
  void enqueueService(const platform::Ref<VDRestClientService>& service);
  // Cancels every service still running (each gets its cancel hook).
  void cancelAllServices();
  size_t serviceCount() const;

 private:
  mutable std::mutex mutex_;
  std::vector<platform::Ref<VDRestClientService>> running_;
};
