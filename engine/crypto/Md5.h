#pragma once
// MD5 digests as the game server expects them in request hashes and password hashes.
#include <string>
#include <string_view>

namespace engine::crypto {

// The MD5 digest of `bytes` as 32 lowercase hexadecimal digits, high digit of each byte first.
// The bytes are taken as they are: encode the text first (UTF-8 or ISO-8859-1) as the caller needs.
std::string Md5Hex(std::string_view bytes);

}  // namespace engine::crypto
