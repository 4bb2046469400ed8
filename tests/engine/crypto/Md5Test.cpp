/*
 * Compares Md5Hex with known digests and shows that the result depends on the bytes passed in, so
 * text must be brought into the right encoding before it is hashed.
 */
#include <gtest/gtest.h>

#include "engine/crypto/Md5.h"
#include "engine/crypto/TextEncoding.h"

using engine::crypto::Md5Hex;

TEST(Md5, KnownDigestsInLowercaseHex) {
    // The 62 and 80 character texts need more than one 64-byte block once padded. The last case
    // gives its length, as the literal would otherwise end at the zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
    };
    for (const auto& [text, digest] : cases) EXPECT_EQ(Md5Hex(text), digest) << text;
}

TEST(Md5, PasswordHashIsTakenOverIso88591Bytes) {
    const std::string password = "p\u00e4ssw\u00f6rd" "Salt";
    // The two umlauts take one byte each in Latin-1 and two in UTF-8, so 12 bytes are hashed here
    // and 14 below.
    EXPECT_EQ(Md5Hex(engine::crypto::Utf8ToLatin1(password)), "ba61cc80a42943953867745a2a28699a");
    EXPECT_EQ(Md5Hex(password), "7172359c4b4b23fdaca94bc67772cb10");
}
