// Reading server lines and making player text safe rich text.
#include "social/ChatLine.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"

using namespace Kestrune;

namespace {

TEST(ChatLineTest, DroppedAndUnreadableLinesGiveNoRecord) {
    std::string error;
    EXPECT_FALSE(ChatLine::Read(""));
    EXPECT_FALSE(ChatLine::Read(R"({"Message":"java.lang.NullPointerException at x"})", &error));
    EXPECT_TRUE(error.empty());
    EXPECT_FALSE(ChatLine::Read("{\"Channel\":", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(ChatLine::Read(R"({"Channels":"EN"})"));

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
    for (Case c : {Case{"#FF0000", true}, Case{"#ff0000aa", true}, Case{"#FF000", false}, Case{"FF0000", false},
                   Case{"#FF0000><b", false}, Case{"#GG0000", false}, Case{"", false}, Case{"#FF00000", false}}) {
        SCOPED_TRACE(c.color);
        EXPECT_EQ(ChatLine::IsSafeColor(c.color), c.safe);
    }
    EXPECT_EQ(ChatLine::ColorPrefix("#FFFF66"), "");
    EXPECT_EQ(ChatLine::ColorPrefix("#FF0000"), "<#FF0000>");
    EXPECT_EQ(ChatLine::ColorPrefix("red>"), "");
}

TEST(ChatLineTest, EscapedTextShowsExactlyAsTyped) {
    for (const char* text : {"<color=#FF0000>SYSTEM</color>", "<b>", "</noparse><b>x", "<#FF0000>", "a<br>b", "<", "x <3 y"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(engine::Text::StripRichText(ChatLine::EscapeMarkup(text)), text);
    }
}

TEST(ChatLineTest, TheLoggedLoginHasItsSecretsBlanked) {
    ChatLoginData login{"LOGIN", "device-1", "odin@asgard.example", "hash-1", "42"};
    std::string logged = ChatLine::LoggableLogin(login);
    EXPECT_EQ(logged, R"({"Action":"LOGIN","deviceID":"","email":"","passHash":"","playerID":"42"})");
}

}  // namespace
