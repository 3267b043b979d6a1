// The SHA-1 digest (OpenSSL) written as 40 lowercase hexadecimal digits: how the gift-code
// service's requests are signed.
#pragma once

#include <string>
#include <string_view>

namespace host::net {

std::string Sha1Hex(std::string_view bytes);

}  // namespace host::net
