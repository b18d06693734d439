#include "UI/Web/WebView.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>

#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"
#include "Foundation/Threads/MainLoop.h"
#include "Foundation/Url/Url.h"

namespace platform {
namespace {

std::atomic<bool>& defaultAutoFinishFlag() {
  static std::atomic<bool> flag{false};
  static const bool registered = [] {
    registerReset("WebView.defaultAutoFinish", [] { flag = false; });
    return true;
  }();
  (void)registered;
  return flag;
}

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

void appendUTF8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Decodes the common named entities and numeric references; anything else stays as written.
std::string decodeEntities(std::string_view text) {
  static const std::pair<const char*, const char*> kNamed[] = {{"amp", "&"},   {"lt", "<"},   {"gt", ">"},
                                                               {"quot", "\""}, {"apos", "'"}, {"nbsp", "\xC2\xA0"}};
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      out.push_back(text[i]);
      continue;
    }
    size_t semi = text.find(';', i + 1);
    if (semi == std::string_view::npos || semi - i > 10) {
      out.push_back('&');
      continue;
    }
    std::string_view entity = text.substr(i + 1, semi - i - 1);
    bool decoded = false;
    if (entity.size() > 1 && entity[0] == '#') {
      bool hex = entity[1] == 'x' || entity[1] == 'X';
      std::string_view digits = entity.substr(hex ? 2 : 1);
      uint32_t cp = 0;
      bool valid = !digits.empty();
      for (char c : digits) {
        int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                : hex && std::isxdigit(static_cast<unsigned char>(c))
                    ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                    : -1;
        if (v < 0) valid = false;
        if (!valid) break;
        cp = cp * (hex ? 16 : 10) + static_cast<uint32_t>(v);
        if (cp > 0x10FFFF) valid = false;
      }
      if (valid && cp != 0 && !(cp >= 0xD800 && cp <= 0xDFFF)) {
        appendUTF8(out, cp);
        decoded = true;
      }
    } else {
      for (auto& [name, value] : kNamed) {
        if (lowered(entity) == name) {
          out += value;
          decoded = true;
          break;
        }
      }
    }
    if (decoded) {
      i = semi;
    } else {
      out.push_back('&');
    }
  }
  return out;
}

// The attributes of the tag that starts at `pos` (just after its name), up to its closing ">".
std::map<std::string, std::string> readAttributes(const std::string& html, size_t& pos) {
  std::map<std::string, std::string> attributes;
  while (pos < html.size()) {
    while (pos < html.size() && (isSpace(html[pos]) || html[pos] == '/')) ++pos;
    if (pos >= html.size() || html[pos] == '>') break;
    size_t nameStart = pos;
    while (pos < html.size() && !isSpace(html[pos]) && html[pos] != '=' && html[pos] != '>' && html[pos] != '/') ++pos;
    std::string name = lowered(std::string_view(html).substr(nameStart, pos - nameStart));
    while (pos < html.size() && isSpace(html[pos])) ++pos;
    std::string value;
    if (pos < html.size() && html[pos] == '=') {
      ++pos;
      while (pos < html.size() && isSpace(html[pos])) ++pos;
      if (pos < html.size() && (html[pos] == '"' || html[pos] == '\'')) {
        char quote = html[pos++];
        size_t end = html.find(quote, pos);
        if (end == std::string::npos) end = html.size();
        value = html.substr(pos, end - pos);
        pos = std::min(end + 1, html.size());
      } else {
        size_t start = pos;
        while (pos < html.size() && !isSpace(html[pos]) && html[pos] != '>') ++pos;
        value = html.substr(start, pos - start);
      }
    }
    if (!name.empty()) attributes.emplace(std::move(name), decodeEntities(value));
  }
  return attributes;
}

HttpRequest requestFor(const std::string& url) {
  HttpRequest request;
  request.url = url;
  return request;
}

bool isShowableScheme(const std::string& scheme) {
  return scheme == "http" || scheme == "https" || scheme == "about" || scheme == "data";
}

}  // namespace

std::map<std::string, std::string> parseMetaTags(const std::string& html) {
  std::map<std::string, std::string> tags;
  std::string lower = lowered(html);
  size_t pos = 0;
  while ((pos = lower.find("<meta", pos)) != std::string::npos) {
    pos += 5;
    if (pos < html.size() && !isSpace(html[pos]) && html[pos] != '/' && html[pos] != '>') continue;  // <metadata>
    auto attributes = readAttributes(html, pos);
    auto name = attributes.find("name");
    if (name == attributes.end()) name = attributes.find("property");
    auto content = attributes.find("content");
    if (name != attributes.end() && content != attributes.end() && !name->second.empty())
      tags.emplace(lowered(name->second), content->second);
  }
  return tags;
}

std::string parseHTMLTitle(const std::string& html) {
  std::string lower = lowered(html);
  size_t open = lower.find("<title");
  if (open == std::string::npos) return {};
  size_t start = lower.find('>', open);
  if (start == std::string::npos) return {};
  ++start;
  size_t end = lower.find("</title", start);
  if (end == std::string::npos) return {};
  std::string decoded = decodeEntities(std::string_view(html).substr(start, end - start));
  std::string out;
  for (char c : decoded) {
    if (isSpace(c)) {
      if (!out.empty() && out.back() != ' ') out.push_back(' ');
    } else {
      out.push_back(c);
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

struct WebView::Pending {
  uint64_t serial = 0;
  NavigationAction action;
  long historyTarget = -1;
};

WebView::WebView() : autoFinish_(defaultAutoFinish()) {}
WebView::WebView(const Rect& frame) : View(frame), autoFinish_(defaultAutoFinish()) {}

void WebView::setDefaultAutoFinish(bool on) { defaultAutoFinishFlag() = on; }
bool WebView::defaultAutoFinish() { return defaultAutoFinishFlag(); }

void WebView::loadRequest(HttpRequest request) {
  if (!Url::parse(request.url)) {
    log::warning("web", "not loading \"" + request.url + "\": not a URL");
    MainLoop::main().post([weak = weakSelf<WebView>(), url = request.url] {
      auto self = weak.lock();
      if (!self) return;
      Error error(kURLErrorDomain, URLError::kBadURL, "unsupported URL");
      error.userInfo[kErrorFailingURLStringKey] = url;
      if (auto d = self->navigationDelegate()) d->didFailNavigation(*self, error);
    });
    return;
  }
  navigate(NavigationAction{std::move(request), NavigationType::Other, true}, -1, std::nullopt);
}

void WebView::loadURL(const std::string& url) { loadRequest(requestFor(url)); }

void WebView::loadHTMLString(const std::string& html, const std::string& baseURL) {
  std::string url = baseURL.empty() || !Url::parse(baseURL) ? "about:blank" : baseURL;
  navigate(NavigationAction{requestFor(url), NavigationType::Other, true}, -1, html);
}

void WebView::reload() {
  if (historyIndex_ < 0) return;
  navigate(NavigationAction{history_[historyIndex_], NavigationType::Reload, true}, historyIndex_, std::nullopt);
}

void WebView::goBack() {
  if (!canGoBack()) return;
  navigate(NavigationAction{history_[historyIndex_ - 1], NavigationType::BackForward, true}, historyIndex_ - 1,
           std::nullopt);
}

void WebView::goForward() {
  if (!canGoForward()) return;
  navigate(NavigationAction{history_[historyIndex_ + 1], NavigationType::BackForward, true}, historyIndex_ + 1,
           std::nullopt);
}

void WebView::stopLoading() {
  if (!loading_) return;
  ++navigationSerial_;
  loading_ = false;
  current_.reset();
  url_ = historyIndex_ >= 0 ? std::optional<std::string>(history_[historyIndex_].url) : std::nullopt;
}

bool WebView::simulateLinkTap(const std::string& url, bool isMainFrame) {
  if (!Url::parse(url)) {
    log::warning("web", "ignoring a link that is not a URL: \"" + url + "\"");
    return false;
  }
  navigate(NavigationAction{requestFor(url), NavigationType::LinkActivated, isMainFrame}, -1, std::nullopt);
  return true;
}

bool WebView::simulateFormSubmit(HttpRequest request) {
  if (!Url::parse(request.url)) return false;
  if (request.method == "GET" && !request.body.empty()) request.method = "POST";
  navigate(NavigationAction{std::move(request), NavigationType::FormSubmitted, true}, -1, std::nullopt);
  return true;
}

void WebView::navigate(const NavigationAction& action, long historyTarget, std::optional<std::string> html) {
  uint64_t serial = ++navigationSerial_;
  auto delegate = navigationDelegate();
  if (!delegate) {
    start(action, historyTarget, std::move(html));
    return;
  }
  auto decided = std::make_shared<bool>(false);
  auto handler = [weak = weakSelf<WebView>(), serial, action, historyTarget, html = std::move(html),
                  decided](NavigationActionPolicy policy) {
    if (*decided) {
      assertionFailure("a navigation decision handler was called more than once");
      return;
    }
    *decided = true;
    auto self = weak.lock();
    if (!self || policy != NavigationActionPolicy::Allow) return;
    // A newer navigation asked after this one: this one is superseded.
    if (action.isMainFrame && serial != self->navigationSerial_) return;
    self->start(action, historyTarget, html);
  };
  delegate->decidePolicyForNavigationAction(*this, action, handler);
}

void WebView::start(const NavigationAction& action, long historyTarget, const std::optional<std::string>& html) {
  HttpRequest request = action.request;
  if (customUserAgent_) request.setHeader("User-Agent", *customUserAgent_);
  auto url = Url::parse(request.url);
  std::string scheme = url ? url->scheme() : "";
  if (!isShowableScheme(scheme)) {
    Error error(kURLErrorDomain, URLError::kUnsupportedURL, "unsupported URL");
    error.userInfo[kErrorFailingURLStringKey] = request.url;
    if (auto d = navigationDelegate()) d->didFailNavigation(*this, error);
    return;
  }
  lastRequest_ = request;
  if (!action.isMainFrame) return;  // a frame inside the page: the page itself stays

  if (loading_) {
    // The navigation in progress is replaced by this one.
    loading_ = false;
    current_.reset();
    Error cancelled(kURLErrorDomain, URLError::kCancelled, "cancelled");
    if (auto d = navigationDelegate()) d->didFailNavigation(*this, cancelled);
  }
  uint64_t serial = ++navigationSerial_;
  current_ =
      std::make_shared<Pending>(Pending{serial, NavigationAction{request, action.navigationType, true}, historyTarget});
  url_ = request.url;
  loading_ = true;
  if (auto d = navigationDelegate()) d->didStartProvisionalNavigation(*this);

  if (html || autoFinish_) {
    MainLoop::main().post([weak = weakSelf<WebView>(), serial, html = html.value_or("")] {
      auto self = weak.lock();
      if (!self || !self->current_ || self->current_->serial != serial) return;
      self->finish("", html);
    });
  }
}

void WebView::simulateLoadFinished(const std::string& title, const std::string& html) {
  if (!loading_) {
    log::warning("web", "a page finished loading with no navigation in progress; ignored");
    return;
  }
  finish(title, html);
}

void WebView::simulateLoadFailed(const Error& error) {
  if (!loading_) {
    log::warning("web", "a page failed to load with no navigation in progress; ignored");
    return;
  }
  fail(error);
}

void WebView::finish(const std::string& title, const std::string& html) {
  auto pending = current_;
  current_.reset();
  loading_ = false;
  html_ = html;
  meta_ = parseMetaTags(html);
  title_ = title.empty() ? parseHTMLTitle(html) : title;
  if (pending) {
    if (pending->historyTarget >= 0 && pending->historyTarget < static_cast<long>(history_.size())) {
      historyIndex_ = pending->historyTarget;
    } else {
      history_.resize(static_cast<size_t>(historyIndex_ + 1));
      history_.push_back(pending->action.request);
      historyIndex_ = static_cast<long>(history_.size()) - 1;
    }
  }
  if (auto d = navigationDelegate()) d->didFinishNavigation(*this);
}

void WebView::fail(const Error& error) {
  current_.reset();
  loading_ = false;
  url_ = historyIndex_ >= 0 ? std::optional<std::string>(history_[historyIndex_].url) : std::nullopt;
  if (auto d = navigationDelegate()) d->didFailNavigation(*this, error);
}

std::optional<std::string> WebView::metaContent(const std::string& name) const {
  auto it = meta_.find(lowered(name));
  if (it == meta_.end()) return std::nullopt;
  return it->second;
}

void WebView::evaluateJavaScript(const std::string& script, std::function<void(Result<json::Value>)> completion) {
  evaluatedScripts_.push_back(script);
  const Result<json::Value>* best = nullptr;
  size_t bestLength = 0;
  for (auto& [key, result] : scriptResults_) {
    if (key == script) {
      best = &result;
      break;
    }
    if (script.compare(0, key.size(), key) == 0 && (!best || key.size() > bestLength)) {
      best = &result;
      bestLength = key.size();
    }
  }
  Result<json::Value> answer =
      best ? *best
           : Result<json::Value>(
                 Error(kWebViewErrorDomain, WebViewError::kJavaScriptResultTypeIsUnsupported, "no result"));
  if (!completion) return;
  MainLoop::main().post([completion = std::move(completion), answer = std::move(answer)] { completion(answer); });
}

void WebView::setScriptResult(const std::string& scriptOrPrefix, Result<json::Value> result) {
  for (auto& entry : scriptResults_) {
    if (entry.first == scriptOrPrefix) {
      entry.second = std::move(result);
      return;
    }
  }
  scriptResults_.emplace_back(scriptOrPrefix, std::move(result));
}

void WebView::addScriptMessageHandler(const std::string& name, ScriptMessageHandler handler) {
  if (messageHandlers_.count(name)) {
    assertionFailure("a script message handler named \"" + name + "\" already exists");
    return;
  }
  messageHandlers_.emplace(name, std::move(handler));
}

bool WebView::simulateScriptMessage(const std::string& name, json::Value body, bool isMainFrame) {
  auto it = messageHandlers_.find(name);
  if (it == messageHandlers_.end() || !it->second) return false;
  auto handler = it->second;  // the handler may remove itself
  handler(ScriptMessage{name, std::move(body), isMainFrame});
  return true;
}

std::string WebView::debugAttributes() const {
  std::string out;
  if (url_) out += "url=" + *url_;
  if (!title_.empty()) out += std::string(out.empty() ? "" : " ") + "title=\"" + title_ + "\"";
  if (loading_) out += std::string(out.empty() ? "" : " ") + "loading";
  return out;
}

VD_REGISTER_CLASS(WebView, View);

}  // namespace platform
