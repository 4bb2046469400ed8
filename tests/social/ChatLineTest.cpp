// Reading server lines and making player text safe rich text.
#include "social/ChatLine.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"

using namespace Kestrune;

namespace {

// Checks ChatLine on plain strings, with no server or scene. Read turns one line from the server
// into a record or nothing, and the other helpers judge a colour, build its tag, escape player
// text and blank a login for the log. The tests share no state, so they can run in any order.
TEST(ChatLineTest, DroppedAndUnreadableLinesGiveNoRecord) {
    std::string error;
    EXPECT_FALSE(ChatLine::Read(""));
    EXPECT_FALSE(ChatLine::Read(R"({"Message":"java.lang.NullPointerException at x"})", &error));
    // A Java exception from the server is dropped without an error, whereas broken JSON fills the
    // string. The same string serves both, so this check has to come before the broken line is
    // read.
    EXPECT_TRUE(error.empty());
    EXPECT_FALSE(ChatLine::Read("{\"Channel\":", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(ChatLine::Read(R"({"Channels":"EN"})"));

    // A null field counts as absent and an unknown one is ignored; neither costs the whole record.
    auto message = ChatLine::Read(R"({"Action":null,"Channel":"EN","Extra":1})");
    ASSERT_TRUE(message);
    EXPECT_FALSE(message->Action);
    EXPECT_FALSE(message->Message);  // absent
}

TEST(ChatLineTest, OnlyHexColoursOfSixOrEightDigitsAreColours) {
    struct Case {
        const char* color;
        bool safe;
    };
    // Five digits (#FF000) and seven (#FF00000) both fail. A valid colour with a tail fails as a
    // whole, since the tail would otherwise end up inside the tag.
    for (Case c : {Case{"#FF0000", true}, Case{"#ff0000aa", true}, Case{"#FF000", false}, Case{"FF0000", false},
                   Case{"#FF0000><b", false}, Case{"#GG0000", false}, Case{"", false}, Case{"#FF00000", false}}) {
        SCOPED_TRACE(c.color);
        EXPECT_EQ(ChatLine::IsSafeColor(c.color), c.safe);
    }
    // This colour is valid but yields no tag, so lines that carry it stay plain.
    EXPECT_EQ(ChatLine::ColorPrefix("#FFFF66"), "");
    EXPECT_EQ(ChatLine::ColorPrefix("#FF0000"), "<#FF0000>");
    EXPECT_EQ(ChatLine::ColorPrefix("red>"), "");
}

// Markup shows as typed; a line break or other control character shows as an escape, so a
// message cannot start a line that seems to be someone else's.
TEST(ChatLineTest, EscapedTextShowsAsTypedOnOneLine) {
    struct Case {
        const char* text;
        const char* shown;
    };
    for (Case c : {Case{"<color=#FF0000>SYSTEM</color>", "<color=#FF0000>SYSTEM</color>"}, Case{"<b>", "<b>"},
                   Case{"</noparse><b>x", "</noparse><b>x"}, Case{"<#FF0000>", "<#FF0000>"}, Case{"a<br>b", "a<br>b"},
                   Case{"<", "<"}, Case{"x <3 y", "x <3 y"},
                   Case{"first line\nOdin : forged second line", "first line\\nOdin : forged second line"},
                   Case{"a\r\nb\tc", "a\\r\\nb\\tc"}, Case{"esc\x1b[2J", "esc\\u001b[2J"},
                   Case{"nel\xC2\x85 ls\xE2\x80\xA8", "nel\\u0085 ls\\u2028"},
                   Case{"\xC3\x86var \xE2\x80\x94 ok", "\xC3\x86var \xE2\x80\x94 ok"}}) {
        SCOPED_TRACE(c.text);
        // The escaped text goes through the engine's own stripping, so the comparison is with what
        // a label would show and does not depend on how the escape is written.
        EXPECT_EQ(engine::Text::StripRichText(ChatLine::EscapeMarkup(c.text)), c.shown);
    }
}

TEST(ChatLineTest, TheLoggedLoginHasItsSecretsBlanked) {
    ChatLoginData login{"LOGIN", "device-1", "odin@asgard.example", "hash-1", "42"};
    std::string logged = ChatLine::LoggableLogin(login);
    // The blanked fields keep their keys with empty values, while the action and the player's id
    // stay readable.
    EXPECT_EQ(logged, R"({"Action":"LOGIN","deviceID":"","email":"","passHash":"","playerID":"42"})");
}

}  // namespace
