#include "engine/crypto/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine::crypto {

std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1 || length != 16) {
        // Only a broken crypto library gets here; a wrong hash must never be sent as if it were right.
        throw std::runtime_error("MD5 is not available from the crypto library");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex(32, '0');
    for (unsigned int i = 0; i < length; ++i) {
        hex[2 * i] = kHex[digest[i] >> 4];
        hex[2 * i + 1] = kHex[digest[i] & 0x0F];
    }
    return hex;
}

}  // namespace engine::crypto
