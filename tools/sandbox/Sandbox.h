#pragma once
// A small marketplace API on 127.0.0.1 for running the app without the real servers: a loopback TestServer
// loaded with the routes of a fixture folder. "routes.json" there lists the answers:
//   [ {"method": "GET", "path": "/users/me", "file": "user.json", "status": 200}, ... ]
// A path ending in "*" answers every path that begins with it. Each request is written to the log stream.

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "Foundation/Errors/Result.h"
#include "testserver/TestServer.h"

namespace vendaro {

class Sandbox {
 public:
  // The fixtures shipped with the sources.
  static std::filesystem::path defaultFixtures();
  // Starts the server and loads the routes; fails when the route list cannot be read or is of the wrong shape.
  static platform::Result<std::unique_ptr<Sandbox>> start(const std::filesystem::path& fixtures, std::ostream* log);

  std::string baseUrl() const { return server_.baseUrl(); }
  testserver::TestServer& server() { return server_; }

 private:
  Sandbox() = default;
  testserver::TestServer server_;
};

}  // namespace vendaro
