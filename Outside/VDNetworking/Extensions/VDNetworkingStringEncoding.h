#pragma once
// Text for URLs and headers, as the networking layer writes it.

#include <boost/json/object.hpp>
#include <string>
#include <string_view>

// `text` percent-encoded for any place in a URL or a header value: letters, digits and "-._~" stay, every
// other byte (reserved characters, spaces, UTF-8 bytes) becomes %XX with upper-case hex. A space is %20.
std::string vdNetworking_URLEncodedString(std::string_view text);

// The dictionary as "key=value" pairs joined by "&", in the dictionary's own order (insertion order; no
// sorting), each key and value encoded with vdNetworking_URLEncodedString. Values: strings as they are,
// numbers as decimal text (integers in full), booleans as "true" / "false", null as "" ("key="), arrays and
// objects as their compact JSON text. An empty dictionary gives "".
std::string vdNetworking_queryString(const boost::json::object& dictionary);
