#pragma once
// Form encoding of a text for a web query.
#include <string>
#include <string_view>

// ASCII letters and digits and '@' are kept, white space becomes '+', every other byte (all bytes
// of 128 and above, multibyte characters included) becomes '%' and two uppercase hex digits.
std::string UrlEncode(std::string_view text);

// Every byte but the unreserved ones (ASCII letters, digits, "-", "_", ".", "~") as '%' and two
// uppercase hex digits (RFC 3986); a null text gives an empty one.
std::string PercentEncode(const char* text);
