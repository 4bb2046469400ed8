// The chat popup opened from the mini chat, driven as a player would.
#include "social/PopupChat.h"

#include "tests/social/ChatFixture.h"
#include "tests/support/UiDriver.h"

using Kestrune::PopupChat;

namespace {

class PopupChatTest : public ChatTest {
protected:
    // The base fixture has to be set up before Connect can join the three channels.
    void SetUp() override {
        ChatTest::SetUp();
        Connect({"EN", "RU", "DE"});
    }
    void Open() {
        Chat().ShowChat(true);
        ASSERT_TRUE(ui.Click("OpenChat"));
        // Waits for the input field as well as the popup, since the tests type into it. A failed
        // assertion here leaves only Open(), not the test that called it.
        ASSERT_TRUE(app.RunUntil([&] { return Popup() && Popup()->MessegeText; }));
        app.Advance(1);
    }
    PopupChat* Popup() { return Scene().gameObject()->GetComponentInChildren<PopupChat>(); }
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        // Empty entries are skipped; the popup must be open, as Popup() isn't checked for null.
        for (auto& row : Popup()->MessegesUI)
            if (row) rows.push_back(row->GetComponent<Kestrune::ChatMessegePrefab>()->Messege->VisibleText());
        return rows;
    }

    engine::testing::UiDriver ui{app};
};

TEST_F(PopupChatTest, ShowsTheCurrentChannelAndASwitchShowsAnotherSavesItAndMovesTheMiniChat) {
    // The number given to Receive runs as a total: two messages here, then 3 after one more.
    Receive({Message("EN", "hail"), Message("RU", "privet")}, 2);
    Open();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"hail"}));
    // Though it adds no row now, the message has to be kept: after the switch to "RU" it shows
    // below "privet".
    Receive({Message("RU", "kak dela")}, 3);
    EXPECT_EQ(Rows().size(), 1u);  // another channel's message adds no row

    ASSERT_TRUE(ui.Click("RU"));
    app.Advance(0.5);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"privet", "kak dela"}));
    EXPECT_EQ(Kestrune::Preferences::Current().GetString("DefaultChatChannel"), "RU");
    // The mini chat puts sender and text on one line and ends each with a break, so two messages
    // make two breaks.
    EXPECT_EQ(Chat().currentChatGOInstance->MiniText->VisibleText(), "Odin : privet<br>Odin : kak dela<br>");
}

TEST_F(PopupChatTest, ALongChatOpensOnItsNewestRowAndFollowsEachNewOne) {
    std::vector<std::string> lines;
    // Forty rows are more than the window holds, so the first and the last can't both be in view.
    for (int i = 1; i <= 40; ++i) lines.push_back(Message("EN", "line " + std::to_string(i)));
    Receive(lines, 40);
    Open();
    // A reference to the popup's own list, so the check for 41 rows below sees the new one without
    // another lookup.
    auto& rows = Popup()->MessegesUI;
    ASSERT_EQ(rows.size(), 40u);
    // Whether a row can be clicked serves as the measure of whether it is scrolled into view.
    EXPECT_EQ(ui.WhyNotClickable(rows.back().Get()), "") << "the newest row is in view";
    EXPECT_NE(ui.WhyNotClickable(rows.front().Get()), "") << "the oldest lie above it";

    Receive({Message("EN", "line 41")}, 41);
    ASSERT_EQ(rows.size(), 41u);
    // The test never scrolls, so the popup itself must have moved down to the new row.
    EXPECT_EQ(ui.WhyNotClickable(rows.back().Get()), "");
}

TEST_F(PopupChatTest, RowsShowPlayerMarkupAsTextAndASystemRowCannotBeTapped) {
    // Name and text both carry tags, and the expected strings keep them literally. The second
    // message has an empty sender and a blank id, which makes it a system row.
    Receive({Message("EN", "<color=#FF0000>SYSTEM</color>", "<b>Admin</b>"),
             R"({"Channel":"EN","FromPlayer":"","FromPlayerID":" ","Message":"server news"})"},
            2);
    Open();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"<color=#FF0000>SYSTEM</color>", "server news"}));
    auto& rows = Popup()->MessegesUI;
    EXPECT_EQ(rows[0]->GetComponent<Kestrune::ChatMessegePrefab>()->NickName->VisibleText(), "<b>Admin</b>");
    EXPECT_NE(rows[0]->GetComponent<engine::Button>(), nullptr);
    // The system row has no Button component at all, rather than a disabled one.
    EXPECT_EQ(rows[1]->GetComponent<engine::Button>(), nullptr);
}

TEST_F(PopupChatTest, SendingTypedTextAndTheTestCommandsOnlyWhereTheSettingAllowsThem) {
    Open();
    // Taken after connecting, so that lines sent while joining don't count.
    const size_t before = chat.ReceivedLines().size();
    ASSERT_TRUE(ui.Click("Send"));  // empty: nothing
    ASSERT_TRUE(ui.Type("MessegeText", "*tester"));
    ASSERT_TRUE(ui.Click("Send"));  // the setting is off: an ordinary message
    ASSERT_TRUE(LinesArrive(before + 1));
    EXPECT_EQ(chat.ReceivedLines().back(), R"({"Channel":"EN","Message":"*tester"})");
    EXPECT_EQ(Popup()->MessegeText->text(), "");
    EXPECT_EQ(Kestrune::Preferences::Current().GetInt("isTester"), 0);

    // Switched on while the popup is open and obeyed by the next click, so the setting is read
    // when sending and not when opening.
    Kestrune::ClientSettings::Current().chatTestCommands = true;
    ASSERT_TRUE(ui.Type("MessegeText", "*tester"));
    ASSERT_TRUE(ui.Click("Send"));
    // There is no line to wait for, so a fixed time gives a wrongly sent one the chance to arrive
    // before the count is checked.
    app.Advance(0.5);
    EXPECT_EQ(chat.ReceivedLines().size(), before + 1);  // never sent
    // The command answers in the input field itself, which an ordinary message leaves empty.
    EXPECT_EQ(Popup()->MessegeText->text(), "TEST MODE IS ON - RELOAD APP");
    EXPECT_EQ(Kestrune::Preferences::Current().GetInt("isTester"), 1);
}

TEST_F(PopupChatTest, ATranslationReplacesTheTextAndAFailedOneKeepsItAndOffersTheButtonAgain) {
    Config().Localisation = "RU";
    Receive({Message("EN", "hail"), Message("EN", "well met")}, 2);
    Open();
    // Looks the row up on each call, so no pointer is held across the clicks and answers.
    auto row = [&](size_t i) { return Popup()->MessegesUI[i]->GetComponent<Kestrune::ChatMessegePrefab>(); };
    ASSERT_TRUE(ui.Click(row(0)->translateButton->gameObject()));
    ASSERT_TRUE(ui.Click(row(1)->translateButton->gameObject()));
    ASSERT_EQ(services.webTranslation->OpenRequests().size(), 2u);
    EXPECT_EQ(services.webTranslation->OpenRequests()[0].targetLanguage, "RU");
    // The button hides as soon as the request is open, which stops a second request for the same
    // row.
    EXPECT_FALSE(row(0)->translateButton->gameObject()->activeSelf());

    // Answers go to the open requests in the order they were made: the first to row 0, the failure
    // to row 1. The translated markup is shown literally too.
    services.webTranslation->Answer("<b>privet</b>");
    services.webTranslation->Answer("", "quota exceeded");
    app.Advance(0.2);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"<b>privet</b>  (translated)", "well met"}));
    EXPECT_FALSE(row(0)->translateButton->gameObject()->activeSelf());
    EXPECT_TRUE(row(1)->translateButton->gameObject()->activeSelf());
}

TEST_F(PopupChatTest, InTheChannelOfThePlayersLanguageNoTranslateButtonShows) {
    Config().Localisation = "RU";
    Receive({Message("RU", "privet")}, 1);
    Open();
    // The popup opens on another channel, so the "RU" one has to be chosen before its row exists.
    ASSERT_TRUE(ui.Click("RU"));
    app.Advance(0.5);
    ASSERT_EQ(Popup()->MessegesUI.size(), 1u);
    EXPECT_FALSE(Popup()->MessegesUI[0]->GetComponent<Kestrune::ChatMessegePrefab>()->translateButton->gameObject()->activeSelf());
}

}  // namespace
