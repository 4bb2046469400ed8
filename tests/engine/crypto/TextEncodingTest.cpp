/*
 * Checks the conversions between UTF-8 and Latin-1 and the UTF-8 validation, with tables of
 * literal bytes and one round trip over all byte values.
 */
#include <gtest/gtest.h>

#include "engine/crypto/TextEncoding.h"

using namespace engine::crypto;

TEST(TextEncoding, Utf8ToLatin1ReplacesWhatItCannotHoldByQuestionMark) {
    // A valid character outside Latin-1 gives one question mark however many bytes it has, as the
    // three of the euro sign; malformed input gives one per byte, so the two bytes of a cut
    // sequence give two.
    const std::pair<std::string, std::string> cases[] = {
        {"plain ASCII", "plain ASCII"},
        {"\u00e9t\u00e9 \u00ff\u00a0", "\xE9t\xE9 \xFF\xA0"},
        {"\u20ac5", "?5"},
        {"\U0001F600!", "?!"},
        {"a\xFF" "b", "a?b"},
        {"cut \xE2\x82", "cut ??"},
        {"\xC0\x80", "??"},
        {std::string("nul\0in", 6), std::string("nul\0in", 6)},
    };
    for (const auto& [utf8, latin1] : cases) EXPECT_EQ(Utf8ToLatin1(utf8), latin1) << utf8;
}

TEST(TextEncoding, EveryLatin1ByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = Latin1ToUtf8(all);
    // Bytes below 128 stay one byte and the upper 128 become two, 384 in all.
    EXPECT_EQ(utf8.size(), 128u + 2 * 128u);
    EXPECT_TRUE(IsValidUtf8(utf8));
    EXPECT_EQ(Utf8ToLatin1(utf8), all);
    EXPECT_EQ(Latin1ToUtf8("\xE9"), "\u00e9");
}

TEST(TextEncoding, Utf8Validation) {
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"\u00e9\u20ac\U0001F600\U0010FFFF", true},
        {"\xC0\xAF", false},          // overlong '/'
        {"\xE0\x80\xAF", false},      // overlong, three bytes
        {"\xED\xA0\x80", false},      // surrogate
        {"\xF4\x90\x80\x80", false},  // above U+10FFFF
        {"\xE2\x82", false},          // cut short
        {"\x80", false},              // lone continuation byte
        {"\xF8\x88\x80\x80\x80", false},
    };
    // The failing text is printed escaped, since many of these cases are not valid UTF-8.
    for (const auto& [text, valid] : cases) EXPECT_EQ(IsValidUtf8(text), valid) << testing::PrintToString(text);
}
