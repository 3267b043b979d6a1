/*
 * Hashes the bytes in one OpenSSL call and spells each digest byte as two digits, high half first,
 * so 0x3F becomes "3f"; a failed digest throws instead of returning text.
 */
#include "host/net/Sha1.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace host::net {

std::string Sha1Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha1(), nullptr) != 1) {
        throw std::runtime_error("SHA-1 digest failed");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0x0F];
    }
    return out;
}

}  // namespace host::net
