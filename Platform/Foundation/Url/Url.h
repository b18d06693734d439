#pragma once
// URLs: a strict RFC 3986 parser, relative resolution, accessors that decode each part, a builder that
// encodes each part for its place, and the percent-encoding functions underneath.
//
// Url::parse accepts only a complete URL: a scheme, then the parts the grammar allows, written only with
// the characters a URL may hold (letters, digits, "-._~", the delimiters ":/?#[]@!$&'()*+,;=", and "%"
// followed by two hex digits). Spaces, other characters (non-ASCII text included: encode it first), a
// missing scheme, a bad port (not digits, or above 65535) or a bad IPv6 literal give nothing. Text from
// outside becomes part of a URL only through UrlComponents, percentEncode or the byAppending… helpers.
//
// Parts are kept as they were written: absoluteString() is the input itself, query() and fragment() are
// raw; path(), pathComponents(), queryItems(), user(), password() and host() are decoded.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One name=value pair of a query. A piece without "=" has no value ("a" in "a&b="); "b=" has "".
struct QueryItem {
  std::string name;
  std::optional<std::string> value;

  bool operator==(const QueryItem&) const = default;
};

// Where a piece of text goes in a URL; percentEncode keeps exactly the characters that place allows
// unencoded and encodes every other byte as %XX (upper-case hex, UTF-8 bytes one by one).
enum class Allowed {
  // Query names and values: unreserved and "!$'()*,;:@/?". "&", "=", "+", "#" and space are encoded
  // (space as %20, never "+"), so a value never splits the query or reads differently on the server.
  QueryName,
  QueryValue,
  // One path segment: unreserved, sub-delims, ":" and "@"; "/" is encoded. A segment that is exactly "."
  // or ".." is encoded whole ("%2E%2E") so that it can never climb the path.
  PathSegment,
  // A whole path: as PathSegment, and "/" is kept.
  Path,
  // User and password: unreserved and sub-delims (":" and "@" are encoded).
  User,
  Password,
  // A registered host name: unreserved and sub-delims.
  Host,
  // A fragment: unreserved, sub-delims, ":@/?".
  Fragment,
};

std::string percentEncode(std::string_view text, Allowed allowed);
// Decodes every %XX. Nothing when a "%" is not followed by two hex digits or when the result is not valid
// UTF-8. "+" stays "+" (it means a space only in HTML forms, which a URL is not).
std::optional<std::string> percentDecode(std::string_view text);

class Url {
 public:
  // The URL in `text`, or nothing when the text is not a complete URL (see above).
  static std::optional<Url> parse(std::string_view text);
  // `relative` (a relative reference such as "../a?b", "/x", "//host/y", "?q" or "#f", or a complete URL)
  // resolved against `base` as RFC 3986 section 5.2 says; nothing when `relative` is not a valid reference.
  static std::optional<Url> resolve(const Url& base, std::string_view relative);

  // The text of the URL, exactly as it was given.
  const std::string& absoluteString() const { return string_; }
  // Lower-cased: "HTTP://x" gives "http".
  std::string scheme() const;
  // Decoded; nothing when the URL has no user information.
  std::optional<std::string> user() const;
  // Decoded; nothing when the user information has no ":".
  std::optional<std::string> password() const;
  // Decoded and lower-cased, an IPv6 literal without its brackets ("::1"); nothing when the URL has no
  // authority ("mailto:a@b.c") or its host is empty ("file:///tmp").
  std::optional<std::string> host() const;
  std::optional<int> port() const;
  // True when the URL has an authority ("//" after the scheme).
  bool hasAuthority() const { return hasAuthority_; }

  // The path decoded ("/a%20b" gives "/a b"). Where decoding would not give valid UTF-8, the part keeps
  // its encoded form; the same holds for every decoded accessor.
  std::string path() const;
  std::string percentEncodedPath() const;
  // "/" first for an absolute path, then each non-empty segment decoded: "/a/b/" gives ["/", "a", "b"],
  // "" gives [], "a/b" gives ["a", "b"].
  std::vector<std::string> pathComponents() const;
  // The last of pathComponents(), or "" when there is none ("/" gives "/").
  std::string lastPathComponent() const;

  // The raw query after "?" (may be ""); nothing when there is no "?".
  std::optional<std::string> query() const;
  // The query split at "&" into name[=value] pairs in order, duplicates kept, each decoded; empty pieces
  // ("a&&b") are skipped. "+" is not a space.
  std::vector<QueryItem> queryItems() const;
  // The value of the first item called `name`; nothing when there is none or it has no value.
  std::optional<std::string> queryValue(std::string_view name) const;
  // The raw fragment after "#" (may be ""); nothing when there is no "#".
  std::optional<std::string> fragment() const;

  // This URL with `items` added after its query (encoded for their place), the fragment kept.
  Url byAppendingQueryItems(const std::vector<QueryItem>& items) const;
  // This URL with one more path segment (encoded as a segment, so "/" or "?" in it stay inside it).
  Url byAppendingPathComponent(std::string_view segment) const;

  bool operator==(const Url& other) const { return string_ == other.string_; }

 private:
  // Where a part lies in string_.
  struct Span {
    uint32_t begin = 0;
    uint32_t size = 0;
    bool present = false;
  };

  Url() = default;
  std::string_view part(const Span& span) const { return std::string_view(string_).substr(span.begin, span.size); }
  // string_ with [begin, end) replaced by `text`, parsed again.
  Url replacing(std::size_t begin, std::size_t end, std::string_view text) const;

  std::string string_;
  Span scheme_, user_, password_, host_, port_, path_, query_, fragment_;
  bool hasAuthority_ = false;
  int portValue_ = -1;
  friend struct UrlParser;
};

// A URL made from its parts, each given decoded and encoded here for its place.
struct UrlComponents {
  std::string scheme;
  std::optional<std::string> user;
  std::optional<std::string> password;
  // A name, or an IPv6 address (with or without brackets). Present (even empty) means the URL has an
  // authority; so do user, password and port.
  std::optional<std::string> host;
  std::optional<int> port;
  // Must start with "/" when there is an authority, and must not start with "//" when there is none.
  std::string path;
  // Empty: no query.
  std::vector<QueryItem> queryItems;
  std::optional<std::string> fragment;

  // The URL's text; nothing when the parts cannot make one (bad scheme, bad IPv6 address, port out of
  // range, a path that does not fit the authority). With an empty scheme it is a relative reference.
  std::optional<std::string> string() const;
  // The URL; nothing as for string(), and also when there is no scheme.
  std::optional<Url> url() const;
};

}  // namespace platform
