#include "sandbox/Sandbox.h"

#include <mutex>

#include "Foundation/Files/Files.h"
#include "Foundation/Json/Json.h"

namespace vendaro {

namespace {

platform::Error failure(const std::string& why) { return platform::Error("VendaroSandbox", 1, why); }

}  // namespace

std::filesystem::path Sandbox::defaultFixtures() { return VD_SANDBOX_FIXTURES; }

platform::Result<std::unique_ptr<Sandbox>> Sandbox::start(const std::filesystem::path& fixtures, std::ostream* log) {
  auto text = platform::files::readFile(fixtures / "routes.json");
  if (!text) return failure("cannot read " + (fixtures / "routes.json").string());
  auto json = platform::json::parse(*text);
  if (!json || !json->is_array()) return failure("routes.json is not a list of routes");

  std::unique_ptr<Sandbox> sandbox(new Sandbox);
  auto logMutex = std::make_shared<std::mutex>();
  for (const auto& entry : json->get_array()) {
    const auto* route = entry.if_object();
    const auto* method = route ? route->if_contains("method") : nullptr;
    const auto* path = route ? route->if_contains("path") : nullptr;
    const auto* file = route ? route->if_contains("file") : nullptr;
    if (!method || !method->is_string() || !path || !path->is_string() || !file || !file->is_string())
      return failure("a route needs a method, a path and a file");
    std::string name(file->get_string());
    if (!platform::files::isPlainFileName(name)) return failure("not a plain file name: " + name);
    auto body = platform::files::readFile(fixtures / name);
    if (!body) return failure("cannot read fixture " + name);
    int status = 200;
    if (const auto* s = route->if_contains("status"); s && s->is_int64()) status = static_cast<int>(s->get_int64());
    std::string answer = *body;
    sandbox->server_.route(std::string(method->get_string()), std::string(path->get_string()),
                           [answer, status, log, logMutex](const testserver::RecordedRequest& request) {
                             if (log) {
                               std::lock_guard lock(*logMutex);
                               *log << "[sandbox] " << request.method << " " << request.path
                                    << (request.query.empty() ? "" : "?" + request.query) << " -> " << status << "\n";
                             }
                             return testserver::Answer::json(answer, status);
                           });
  }
  return sandbox;
}

}  // namespace vendaro
