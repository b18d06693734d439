#include "Foundation/Url/Url.h"

#include <array>
#include <limits>

// A parser of our own rather than libcurl's URL API: curl's normalises what it parses (adds a "/" path,
// re-encodes, guesses schemes, refuses URLs without "//"), while the accessors here must answer from the
// text exactly as written, and "mailto:a@b.c" or "kelto://item?id=1" must parse as the grammar says.

namespace platform {

namespace {

// ---- Character classes (RFC 3986 section 2) ----

enum : uint8_t {
  kUnreserved = 1 << 0,  // ALPHA DIGIT - . _ ~
  kSubDelim = 1 << 1,    // ! $ & ' ( ) * + , ; =
  kGenDelim = 1 << 2,    // : / ? # [ ] @
  kHexDigit = 1 << 3,
  kAlpha = 1 << 4,
  kDigit = 1 << 5,
};

constexpr std::array<uint8_t, 256> makeClasses() {
  std::array<uint8_t, 256> table{};
  for (int c = 'a'; c <= 'z'; ++c) table[c] |= kUnreserved | kAlpha;
  for (int c = 'A'; c <= 'Z'; ++c) table[c] |= kUnreserved | kAlpha;
  for (int c = '0'; c <= '9'; ++c) table[c] |= kUnreserved | kDigit | kHexDigit;
  for (int c = 'a'; c <= 'f'; ++c) table[c] |= kHexDigit;
  for (int c = 'A'; c <= 'F'; ++c) table[c] |= kHexDigit;
  for (char c : std::string_view("-._~")) table[static_cast<unsigned char>(c)] |= kUnreserved;
  for (char c : std::string_view("!$&'()*+,;=")) table[static_cast<unsigned char>(c)] |= kSubDelim;
  for (char c : std::string_view(":/?#[]@")) table[static_cast<unsigned char>(c)] |= kGenDelim;
  return table;
}
constexpr std::array<uint8_t, 256> kClasses = makeClasses();

bool is(unsigned char c, uint8_t classes) { return (kClasses[c] & classes) != 0; }
bool isIn(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// True when every character of `s` is allowed by `allowed` or starts a well-formed %XX.
template <class Allow>
bool validPart(std::string_view s, Allow allowed) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '%') {
      if (i + 2 >= s.size()) return false;
      if (hexValue(s[i + 1]) < 0 || hexValue(s[i + 2]) < 0) return false;
      i += 2;
    } else if (!allowed(static_cast<unsigned char>(c))) {
      return false;
    }
  }
  return true;
}

bool userChar(unsigned char c) { return is(c, kUnreserved | kSubDelim); }
bool passwordChar(unsigned char c) { return is(c, kUnreserved | kSubDelim) || c == ':'; }
bool regNameChar(unsigned char c) { return is(c, kUnreserved | kSubDelim); }
bool pathChar(unsigned char c) { return is(c, kUnreserved | kSubDelim) || c == ':' || c == '@' || c == '/'; }
bool queryChar(unsigned char c) { return pathChar(c) || c == '?'; }

bool isValidScheme(std::string_view s) {
  if (s.empty() || !is(s[0], kAlpha)) return false;
  for (char c : s) {
    if (!is(c, kAlpha | kDigit) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

// ---- IP literals (RFC 3986 section 3.2.2) ----

bool isIPv4(std::string_view s) {
  int parts = 0;
  std::size_t i = 0;
  while (true) {
    std::size_t start = i;
    int value = 0;
    while (i < s.size() && is(s[i], kDigit) && i - start < 3) value = value * 10 + (s[i++] - '0');
    std::size_t digits = i - start;
    if (digits == 0 || value > 255 || (digits > 1 && s[start] == '0')) return false;
    ++parts;
    if (i == s.size()) return parts == 4;
    if (s[i] != '.' || parts == 4) return false;
    ++i;
  }
}

// Counts the 16-bit groups of `s` ("a:b:1.2.3.4"); an IPv4 tail counts two and is allowed only when
// `ipv4Tail`. -1 when a group is malformed. An empty `s` has no groups.
int ipv6Groups(std::string_view s, bool ipv4Tail) {
  if (s.empty()) return 0;
  int groups = 0;
  while (true) {
    std::size_t colon = s.find(':');
    std::string_view group = s.substr(0, colon);
    if (colon == std::string_view::npos && ipv4Tail && group.find('.') != std::string_view::npos) {
      return isIPv4(group) ? groups + 2 : -1;
    }
    if (group.empty() || group.size() > 4) return -1;
    for (char c : group) {
      if (!is(c, kHexDigit)) return -1;
    }
    ++groups;
    if (colon == std::string_view::npos) return groups;
    s.remove_prefix(colon + 1);
  }
}

bool isIPv6(std::string_view s) {
  std::size_t gap = s.find("::");
  if (gap == std::string_view::npos) return ipv6Groups(s, true) == 8;
  std::string_view head = s.substr(0, gap);
  std::string_view tail = s.substr(gap + 2);
  if (tail.find("::") != std::string_view::npos) return false;
  int before = ipv6Groups(head, false);
  int after = ipv6Groups(tail, true);
  return before >= 0 && after >= 0 && before + after <= 7;
}

bool isIPvFuture(std::string_view s) {
  if (s.size() < 4 || (s[0] != 'v' && s[0] != 'V')) return false;
  std::size_t dot = s.find('.');
  if (dot == std::string_view::npos || dot < 2 || dot + 1 == s.size()) return false;
  for (std::size_t i = 1; i < dot; ++i) {
    if (!is(s[i], kHexDigit)) return false;
  }
  for (std::size_t i = dot + 1; i < s.size(); ++i) {
    if (!is(s[i], kUnreserved | kSubDelim) && s[i] != ':') return false;
  }
  return true;
}

// ---- UTF-8 ----

bool isValidUtf8(std::string_view text) {
  auto p = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
      length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
      if (c == 0xE0) low = 0xA0;   // overlong
      if (c == 0xED) high = 0x9F;  // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
      if (c == 0xF0) low = 0x90;   // overlong
      if (c == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
      return false;
    }
    if (i + length > n || p[i + 1] < low || p[i + 1] > high) return false;
    for (std::size_t k = 2; k < length; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

std::string decodedOrRaw(std::string_view text) {
  if (text.find('%') == std::string_view::npos) return std::string(text);
  auto decoded = percentDecode(text);
  return decoded ? std::move(*decoded) : std::string(text);
}

std::string lowercased(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// ---- References (RFC 3986 appendix B, then each part checked) ----

struct Reference {
  std::optional<std::string_view> scheme;
  std::optional<std::string_view> authority;
  std::string_view path;
  std::optional<std::string_view> query;
  std::optional<std::string_view> fragment;
};

struct Authority {
  std::optional<std::string_view> user;
  std::optional<std::string_view> password;
  std::string_view host;  // without the brackets of an IP literal
  std::optional<std::string_view> port;
  int portValue = -1;
};

std::optional<Authority> parseAuthority(std::string_view text) {
  Authority a;
  std::string_view hostPort = text;
  if (std::size_t at = text.find('@'); at != std::string_view::npos) {
    std::string_view userInfo = text.substr(0, at);
    hostPort = text.substr(at + 1);
    std::size_t colon = userInfo.find(':');
    a.user = userInfo.substr(0, colon);
    if (colon != std::string_view::npos) a.password = userInfo.substr(colon + 1);
    if (!validPart(*a.user, userChar) || (a.password && !validPart(*a.password, passwordChar))) return std::nullopt;
  }
  std::string_view afterHost;
  if (!hostPort.empty() && hostPort[0] == '[') {
    std::size_t close = hostPort.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    a.host = hostPort.substr(1, close - 1);
    if (!isIPv6(a.host) && !isIPvFuture(a.host)) return std::nullopt;
    afterHost = hostPort.substr(close + 1);
    if (!afterHost.empty() && afterHost[0] != ':') return std::nullopt;
  } else {
    std::size_t colon = hostPort.find(':');
    a.host = hostPort.substr(0, colon);
    if (!validPart(a.host, regNameChar)) return std::nullopt;
    if (colon != std::string_view::npos) afterHost = hostPort.substr(colon);
  }
  if (!afterHost.empty()) {
    a.port = afterHost.substr(1);
    if (!a.port->empty()) {
      int value = 0;
      for (char c : *a.port) {
        if (!is(c, kDigit)) return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > 65535) return std::nullopt;
      }
      a.portValue = value;
    }
  }
  return a;
}

// Splits and checks a URI reference. With `requireScheme`, only a complete URL.
std::optional<Reference> parseReference(std::string_view text, bool requireScheme) {
  Reference r;
  std::string_view rest = text;
  std::size_t schemeEnd = rest.find_first_of(":/?#");
  if (schemeEnd != std::string_view::npos && rest[schemeEnd] == ':') {
    // A ":" before any "/", "?" or "#" ends a scheme; a relative path may not hold one in its first segment.
    if (!isValidScheme(rest.substr(0, schemeEnd))) return std::nullopt;
    r.scheme = rest.substr(0, schemeEnd);
    rest.remove_prefix(schemeEnd + 1);
  } else if (requireScheme) {
    return std::nullopt;
  }
  if (rest.substr(0, 2) == "//") {
    rest.remove_prefix(2);
    std::size_t end = rest.find_first_of("/?#");
    r.authority = rest.substr(0, end);
    rest.remove_prefix(r.authority->size());
  }
  std::size_t pathEnd = rest.find_first_of("?#");
  r.path = rest.substr(0, pathEnd);
  rest.remove_prefix(r.path.size());
  if (!rest.empty() && rest[0] == '?') {
    std::size_t end = rest.find('#');
    r.query = rest.substr(1, end == std::string_view::npos ? std::string_view::npos : end - 1);
    rest.remove_prefix(r.query->size() + 1);
  }
  if (!rest.empty()) r.fragment = rest.substr(1);

  if (r.authority && !parseAuthority(*r.authority)) return std::nullopt;
  if (!validPart(r.path, pathChar)) return std::nullopt;
  if (r.query && !validPart(*r.query, queryChar)) return std::nullopt;
  if (r.fragment && !validPart(*r.fragment, queryChar)) return std::nullopt;
  return r;
}

// RFC 3986 section 5.2.4.
std::string removeDotSegments(std::string_view input) {
  std::string output;
  while (!input.empty()) {
    if (input.substr(0, 3) == "../") {
      input.remove_prefix(3);
    } else if (input.substr(0, 2) == "./" || input.substr(0, 3) == "/./") {
      input.remove_prefix(2);
    } else if (input == "/.") {
      input = "/";
    } else if (input.substr(0, 4) == "/../" || input == "/..") {
      input = input.size() == 3 ? std::string_view("/") : input.substr(3);
      std::size_t last = output.rfind('/');
      output.erase(last == std::string::npos ? 0 : last);
    } else if (input == "." || input == "..") {
      input = {};
    } else {
      std::size_t next = input.find('/', 1);
      output += input.substr(0, next);
      input.remove_prefix(next == std::string_view::npos ? input.size() : next);
    }
  }
  return output;
}

// ---- Percent-encoding ----

bool allowedIn(unsigned char c, Allowed allowed) {
  switch (allowed) {
    case Allowed::QueryName:
    case Allowed::QueryValue:
      return is(c, kUnreserved) || isIn(static_cast<char>(c), "!$'()*,;:@/?");
    case Allowed::PathSegment:
      return is(c, kUnreserved | kSubDelim) || c == ':' || c == '@';
    case Allowed::Path:
      return is(c, kUnreserved | kSubDelim) || c == ':' || c == '@' || c == '/';
    case Allowed::User:
    case Allowed::Password:
    case Allowed::Host:
      return is(c, kUnreserved | kSubDelim);
    case Allowed::Fragment:
      return is(c, kUnreserved | kSubDelim) || isIn(static_cast<char>(c), ":@/?");
  }
  return false;
}

void appendEncoded(std::string& out, std::string_view text, Allowed allowed) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  if (allowed == Allowed::PathSegment && (text == "." || text == "..")) {
    for (std::size_t i = 0; i < text.size(); ++i) out += "%2E";
    return;
  }
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    if (allowedIn(c, allowed)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
}

}  // namespace

std::string percentEncode(std::string_view text, Allowed allowed) {
  std::string out;
  out.reserve(text.size());
  appendEncoded(out, text, allowed);
  return out;
}

std::optional<std::string> percentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    if (i + 2 >= text.size()) return std::nullopt;
    int high = hexValue(text[i + 1]), low = hexValue(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  if (!isValidUtf8(out)) return std::nullopt;
  return out;
}

// ---- Url ----

struct UrlParser {
  static std::optional<Url> make(std::string_view text) {
    if (text.empty() || text.size() > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    auto r = parseReference(text, true);
    if (!r) return std::nullopt;
    Url url;
    url.string_ = std::string(text);
    auto span = [&](std::optional<std::string_view> part) {
      Url::Span s;
      if (part) {
        s.begin = static_cast<uint32_t>(part->data() - text.data());
        s.size = static_cast<uint32_t>(part->size());
        s.present = true;
      }
      return s;
    };
    url.scheme_ = span(r->scheme);
    if (r->authority) {
      Authority a = *parseAuthority(*r->authority);
      url.hasAuthority_ = true;
      url.user_ = span(a.user);
      url.password_ = span(a.password);
      url.host_ = span(a.host);
      url.port_ = span(a.port);
      url.portValue_ = a.portValue;
    }
    url.path_ = span(r->path);
    url.query_ = span(r->query);
    url.fragment_ = span(r->fragment);
    return url;
  }
};

std::optional<Url> Url::parse(std::string_view text) { return UrlParser::make(text); }

std::optional<Url> Url::resolve(const Url& base, std::string_view relative) {
  auto r = parseReference(relative, false);
  if (!r) return std::nullopt;
  auto b = parseReference(base.string_, true);
  if (!b) return std::nullopt;

  std::optional<std::string_view> authority;
  std::string path;
  std::optional<std::string_view> query;
  std::string_view scheme = *b->scheme;
  if (r->scheme) {
    scheme = *r->scheme;
    authority = r->authority;
    path = removeDotSegments(r->path);
    query = r->query;
  } else if (r->authority) {
    authority = r->authority;
    path = removeDotSegments(r->path);
    query = r->query;
  } else {
    authority = b->authority;
    if (r->path.empty()) {
      path = b->path;
      query = r->query ? r->query : b->query;
    } else {
      if (r->path[0] == '/') {
        path = removeDotSegments(r->path);
      } else {
        std::string merged;
        if (b->authority && b->path.empty()) {
          merged = "/" + std::string(r->path);
        } else {
          std::size_t slash = b->path.rfind('/');
          merged = std::string(slash == std::string_view::npos ? std::string_view() : b->path.substr(0, slash + 1));
          merged += r->path;
        }
        path = removeDotSegments(merged);
      }
      query = r->query;
    }
  }

  // RFC 3986 section 5.3.
  std::string out(scheme);
  out += ':';
  if (authority) {
    out += "//";
    out += *authority;
  } else if (path.substr(0, 2) == "//") {
    out += "/.";  // keeps a path that starts with "//" from reading as an authority
  }
  out += path;
  if (query) {
    out += '?';
    out += *query;
  }
  if (r->fragment) {
    out += '#';
    out += *r->fragment;
  }
  return parse(out);
}

std::string Url::scheme() const { return lowercased(std::string(part(scheme_))); }

std::optional<std::string> Url::user() const {
  if (!user_.present) return std::nullopt;
  return decodedOrRaw(part(user_));
}

std::optional<std::string> Url::password() const {
  if (!password_.present) return std::nullopt;
  return decodedOrRaw(part(password_));
}

std::optional<std::string> Url::host() const {
  if (!host_.present || host_.size == 0) return std::nullopt;
  return lowercased(decodedOrRaw(part(host_)));
}

std::optional<int> Url::port() const {
  if (portValue_ < 0) return std::nullopt;
  return portValue_;
}

std::string Url::path() const { return decodedOrRaw(part(path_)); }

std::string Url::percentEncodedPath() const { return std::string(part(path_)); }

std::vector<std::string> Url::pathComponents() const {
  std::vector<std::string> components;
  std::string_view path = part(path_);
  if (!path.empty() && path[0] == '/') components.emplace_back("/");
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view segment = path.substr(0, slash);
    if (!segment.empty()) components.push_back(decodedOrRaw(segment));
    path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
  }
  return components;
}

std::string Url::lastPathComponent() const {
  auto components = pathComponents();
  return components.empty() ? std::string() : std::move(components.back());
}

std::optional<std::string> Url::query() const {
  if (!query_.present) return std::nullopt;
  return std::string(part(query_));
}

std::vector<QueryItem> Url::queryItems() const {
  std::vector<QueryItem> items;
  std::string_view query = part(query_);
  while (!query.empty()) {
    std::size_t amp = query.find('&');
    std::string_view piece = query.substr(0, amp);
    query.remove_prefix(amp == std::string_view::npos ? query.size() : amp + 1);
    if (piece.empty()) continue;
    std::size_t eq = piece.find('=');
    QueryItem item;
    item.name = decodedOrRaw(piece.substr(0, eq));
    if (eq != std::string_view::npos) item.value = decodedOrRaw(piece.substr(eq + 1));
    items.push_back(std::move(item));
  }
  return items;
}

std::optional<std::string> Url::queryValue(std::string_view name) const {
  for (auto& item : queryItems()) {
    if (item.name == name) return std::move(item.value);
  }
  return std::nullopt;
}

std::optional<std::string> Url::fragment() const {
  if (!fragment_.present) return std::nullopt;
  return std::string(part(fragment_));
}

Url Url::replacing(std::size_t begin, std::size_t end, std::string_view text) const {
  std::string s = string_.substr(0, begin);
  s += text;
  s += std::string_view(string_).substr(end);
  if (auto url = parse(s)) return std::move(*url);
  return *this;
}

Url Url::byAppendingQueryItems(const std::vector<QueryItem>& items) const {
  std::string added;
  for (const auto& item : items) {
    if (item.name.empty() && !item.value) continue;
    if (!added.empty()) added += '&';
    appendEncoded(added, item.name, Allowed::QueryName);
    if (item.value) {
      added += '=';
      appendEncoded(added, *item.value, Allowed::QueryValue);
    }
  }
  if (added.empty()) return *this;
  if (query_.present) {
    std::size_t end = query_.begin + query_.size;
    bool needsSeparator = query_.size > 0 && string_[end - 1] != '&';
    return replacing(end, end, needsSeparator ? "&" + added : added);
  }
  std::size_t end = path_.begin + path_.size;
  return replacing(end, end, "?" + added);
}

Url Url::byAppendingPathComponent(std::string_view segment) const {
  std::string_view path = part(path_);
  std::string newPath(path);
  if (path.empty() ? hasAuthority_ : path.back() != '/') newPath += '/';
  appendEncoded(newPath, segment, Allowed::PathSegment);
  return replacing(path_.begin, path_.begin + path_.size, newPath);
}

// ---- UrlComponents ----

std::optional<std::string> UrlComponents::string() const {
  std::string out;
  if (!scheme.empty()) {
    if (!isValidScheme(scheme)) return std::nullopt;
    out += scheme;
    out += ':';
  }
  bool authority = host || user || password || port;
  if (authority) {
    out += "//";
    if (user || password) {
      appendEncoded(out, user.value_or(""), Allowed::User);
      if (password) {
        out += ':';
        appendEncoded(out, *password, Allowed::Password);
      }
      out += '@';
    }
    if (host) {
      std::string_view h = *host;
      if (h.size() >= 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
      if (h.find(':') != std::string_view::npos) {
        if (!isIPv6(h) && !isIPvFuture(h)) return std::nullopt;
        out += '[';
        out += h;
        out += ']';
      } else {
        appendEncoded(out, h, Allowed::Host);
      }
    }
    if (port) {
      if (*port < 0 || *port > 65535) return std::nullopt;
      out += ':';
      out += std::to_string(*port);
    }
  }
  std::string encodedPath = percentEncode(path, Allowed::Path);
  if (authority && !encodedPath.empty() && encodedPath[0] != '/') return std::nullopt;
  if (!authority && encodedPath.substr(0, 2) == "//") return std::nullopt;
  if (scheme.empty() && !authority) {
    // A ":" in the first segment of a relative path would read as a scheme.
    std::size_t firstSlash = encodedPath.find('/');
    for (std::size_t i = 0; i < encodedPath.size() && i < firstSlash; ++i) {
      if (encodedPath[i] == ':') {
        encodedPath.replace(i, 1, "%3A");
        firstSlash = firstSlash == std::string::npos ? firstSlash : firstSlash + 2;
      }
    }
  }
  out += encodedPath;
  bool first = true;
  for (const auto& item : queryItems) {
    out += first ? '?' : '&';
    first = false;
    appendEncoded(out, item.name, Allowed::QueryName);
    if (item.value) {
      out += '=';
      appendEncoded(out, *item.value, Allowed::QueryValue);
    }
  }
  if (fragment) {
    out += '#';
    appendEncoded(out, *fragment, Allowed::Fragment);
  }
  return out;
}

std::optional<Url> UrlComponents::url() const {
  auto text = string();
  if (!text || scheme.empty()) return std::nullopt;
  return Url::parse(*text);
}

}  // namespace platform
