// The mailbox and the write-mail popup, driven as a player would.
#include <boost/json.hpp>

#include "shop/achievements/AchievementUI.h"
#include "tests/social/MailFixture.h"
#include "tests/support/BrokenAnswers.h"

namespace mail_test {
namespace {

// The "data" part of the last request to that endpoint, as JSON.
boost::json::object LastData(engine::testing::TestGameServer& server, const std::string& endpoint) {
    // Each matching request overwrites the result, so the last one wins. If none has a data
    // section the object stays empty, and reading a key with at() then throws and fails the test.
    boost::json::object data;
    for (const auto& r : server.Requests())
        if (r.path == "/Skarvel/" + endpoint)
            if (const auto* s = r.Section("data")) data = boost::json::parse(s->bytes).as_object();
    return data;
}

TEST(MailSortTest, NewestFirstAndNothingForAnIdThatIsNoNumber) {
    auto ids = [](std::vector<std::string> in) {
        std::vector<Kestrune::Mail::MailData> mails;
        for (auto& id : in) mails.push_back({.Id = id});
        const bool sorted = MailPage::SortNewestFirst(mails);
        std::vector<std::string> out;
        for (auto& m : mails) out.push_back(m.Id);
        // The marker puts a refused sort into the returned list, so one comparison checks both the
        // result flag and the order.
        return sorted ? out : std::vector<std::string>{"unsorted"};
    };
    // Ids are compared as numbers: as text "12" would come after "9" and "7", but here it comes
    // first.
    EXPECT_EQ(ids({"7", "12", "9"}), (std::vector<std::string>{"12", "9", "7"}));
    // One unreadable id makes the whole sort refuse; the mail is not skipped and the rest are not
    // ordered around it.
    EXPECT_EQ(ids({"7", "x", "9"}), (std::vector<std::string>{"unsorted"}));
}

TEST_F(MailTest, TheFourTabsListTheirMailsWithCountersAndTheRewardPageItsClaimAll) {
    // The lists are given in the order inbox, sent, news, rewards, and have to be set before the
    // mailbox opens and loads them. The older mail is served first on purpose, so that the row
    // order comes from sorting.
    SetLists(List({Mail{.id = "3", .header = "Old"}, Mail{.id = "8", .header = "New"}}, 1),
             List({Mail{.id = "5", .header = "To Hakon", .to = "Hakon", .toId = "9002"}}),
             List({Mail{.id = "21", .from = "Kestrune", .header = "Festival", .readed = "true"}}), List({}));
    auto* box = OpenOne<PopupMailBox>("PopupMailBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Rows<MailInbox>(), (std::vector<std::string>{"New", "Old"}));
    auto* inbox = Find<MailInbox>();
    // The inbox shows the 1 passed as its list's second argument, although it holds two mails.
    // Sent and news pass no number and show 1 for their single mail.
    EXPECT_EQ(inbox->InboxBower->text, "1");
    EXPECT_EQ(inbox->SentMailsBower->text, "1");
    EXPECT_EQ(inbox->NewsBower->text, "1");
    EXPECT_EQ(inbox->RewardsBower->text, "0");

    ASSERT_TRUE(ui.Click("Sent"));
    Settle();
    EXPECT_FALSE(inbox->gameObject()->activeSelf()) << "one page at a time";
    ASSERT_EQ(Rows<SentMails>(), (std::vector<std::string>{"To Hakon"}));
    // A sent mail's row names the recipient, where an inbox row names the sender.
    EXPECT_EQ(Find<SentMails>()->rows[0]->GetComponent<MailInboxPrefab>()->nickName->VisibleText(), "Hakon");

    ASSERT_TRUE(ui.Click("News"));
    Settle();
    EXPECT_EQ(Rows<NewsMail>(), (std::vector<std::string>{"Festival"}));
    ASSERT_TRUE(ui.Click("Festival"));
    Settle();
    auto* news = Find<NewsMail>();
    ASSERT_TRUE(news->openMail);
    EXPECT_EQ(news->openMail->mailFullText->VisibleText(), "Hi there");
    // News can be read but not deleted, so the open mail hides its Delete button.
    EXPECT_FALSE(news->openMail->Delete->gameObject()->activeSelf());

    ASSERT_TRUE(ui.Click("Rewards"));
    Settle();
    auto* rewards = Find<RewardsMail>();
    EXPECT_TRUE(rewards->NoMessages->activeSelf());
    EXPECT_FALSE(rewards->GetAllTheRewards->gameObject()->activeSelf());
}

TEST_F(MailTest, AnInboxWhoseMailIdIsNotANumberShowsNoRowsAndKeepsItsCounters) {
    // A good load comes first, so that the counters hold values that the bad load could overwrite.
    SetLists(List({Mail{.id = "8", .header = "New"}}, 1), List({}), List({}), List({}));
    OpenOne<PopupMailBox>("PopupMailBox");
    auto* inbox = Find<MailInbox>();
    ASSERT_EQ(inbox->InboxBower->text, "1");
    // Id 9 is fine, but x7 next to it makes the sort refuse, so neither mail gets a row.
    SetLists(List({Mail{.id = "9", .header = "Newer"}, Mail{.id = "x7", .header = "Odd"}}, 2),
             List({}), List({Mail{.id = "21", .header = "Festival"}}), List({}));
    // Going to another tab and back makes the inbox take in the new lists.
    ASSERT_TRUE(ui.Click("Sent"));
    Settle();
    ASSERT_TRUE(ui.Click("Inbox"));
    Settle();
    EXPECT_TRUE(Rows<MailInbox>().empty());
    // The new lists would have given 2 here and 1 for news; the old 1 and 0 show that the whole
    // answer was set aside, not only the inbox rows.
    EXPECT_EQ(inbox->InboxBower->text, "1");
    EXPECT_EQ(inbox->NewsBower->text, "0");
}

TEST_F(MailTest, OpeningAnUnreadMailMarksItOnceAndLowersTheCounter) {
    SetLists(List({Mail{.id = "4", .header = "Unread"}}, 1), List({}), List({}), List({}));
    OpenOne<PopupMailBox>("PopupMailBox");
    auto* inbox = Find<MailInbox>();
    // The row is fetched once and read again after the click, so opening a mail has to update this
    // row in place and not rebuild the list.
    auto* row = inbox->rows.at(0)->GetComponent<MailInboxPrefab>();
    EXPECT_FALSE(row->Readedmark->activeSelf());
    ASSERT_TRUE(ui.Click("Unread"));
    Settle();
    EXPECT_EQ(Count("MarkMailAsReaded.do"), 1u);
    EXPECT_EQ(LastData(server, "MarkMailAsReaded.do").at("mailID"), "4");
    EXPECT_TRUE(row->Readedmark->activeSelf());
    EXPECT_EQ(inbox->InboxBower->text, "0");
    // Opening the mail again must send no second request, and the counter must stay at 0 and not
    // drop below it.
    ASSERT_TRUE(ui.Click("Unread"));
    Settle();
    EXPECT_EQ(Count("MarkMailAsReaded.do"), 1u);
    EXPECT_EQ(inbox->InboxBower->text, "0");
}

TEST_F(MailTest, DeletingReloadsOnlyOnceTheServerHasDeleted) {
    SetLists(List({Mail{.id = "4", .header = "Spam", .readed = "true"}}), List({}), List({}), List({}));
    OpenOne<PopupMailBox>("PopupMailBox");
    ASSERT_TRUE(ui.Click("Spam"));
    Settle();
    // Opening the mailbox has already loaded the mails, so later loads are counted from here.
    const size_t loads = Count("CheckMail.do");
    // Holding the answers back keeps the deletion pending, so the time between request and answer
    // can be observed.
    server.HoldAnswers();
    ASSERT_TRUE(ui.Click("Delete"));
    app.RunUntilLoopback([&] { return Count("DeleteMail.do") == 1; }, 500);
    // The condition is never true, so all 30 frames run and a reload that comes too early has time
    // to show.
    app.RunUntilLoopback([] { return false; }, 30);
    EXPECT_EQ(Count("CheckMail.do"), loads) << "no reload while the deletion is unanswered";
    // The lists have to be emptied before the answers are released, because the reload follows the
    // deletion's answer and reads them.
    SetLists(List({}), List({}), List({}), List({}));
    server.ReleaseAnswers();
    Settle();
    EXPECT_EQ(Count("CheckMail.do"), loads + 1);
    EXPECT_TRUE(Rows<MailInbox>().empty());
    EXPECT_FALSE(Find<MailInbox>()->openMail);
}

TEST_F(MailTest, AReplyGoesToTheSendersIdAndAMailByNameToTheNameTyped) {
    SetLists(List({Mail{.id = "4", .header = "Raid tonight", .readed = "true"}}), List({}), List({}), List({}));
    OpenOne<PopupMailBox>("PopupMailBox");
    ASSERT_TRUE(ui.Click("Raid tonight"));
    Settle();
    ASSERT_TRUE(ui.Click("Answer"));
    Settle();
    auto* write = Find<PopupWriteNewMail>();
    ASSERT_NE(write, nullptr);
    EXPECT_EQ(write->whom->text(), "Brynja");
    // A reply is addressed by the sender's id, so the name is for display only and cannot be
    // edited.
    EXPECT_TRUE(write->whom->readOnly);
    EXPECT_EQ(write->theme->text(), "RE:Raid tonight");
    ASSERT_TRUE(ui.Type("MailText", "I will be there"));
    ASSERT_TRUE(ui.Click("PopupWriteNewMail/Window/Send"));
    Settle();
    auto data = LastData(server, "SendMail.do");
    // The flag and the id travel as strings. A reply sends "true" with the id, and a mail to a
    // typed name sends "false", the id "0" and the name.
    EXPECT_EQ(data.at("useToID"), "true");
    EXPECT_EQ(data.at("toID"), "9001");
    EXPECT_EQ(data.at("text"), "I will be there");
    EXPECT_EQ(Find<PopupWriteNewMail>(), nullptr) << "closed once the server took it";

    ASSERT_TRUE(ui.Click("SendNew"));
    Settle();
    ASSERT_TRUE(ui.Type("Whom", "Hakon"));
    ASSERT_TRUE(ui.Type("MailText", "hi"));
    ASSERT_TRUE(ui.Click("PopupWriteNewMail/Window/Send"));
    Settle();
    data = LastData(server, "SendMail.do");
    EXPECT_EQ(data.at("useToID"), "false");
    EXPECT_EQ(data.at("toID"), "0");
    EXPECT_EQ(data.at("toName"), "Hakon");
}

TEST_F(MailTest, TheInboxWritesANewMailInsideItsPageOneAtATime) {
    auto* box = OpenOne<PopupMailBox>("PopupMailBox");
    ASSERT_TRUE(ui.Click("MailInbox/NewMail"));
    // The second click comes while a writer is already open and must not add another to the page.
    ASSERT_TRUE(ui.Click("MailInbox/NewMail"));
    Settle();
    auto writes = box->gameObject()->GetComponentsInChildren<PopupWriteNewMail>();
    ASSERT_EQ(writes.size(), 1u);
    // A new mail carries this marker in place of a sender's id, and the request below accordingly
    // goes out by name.
    EXPECT_EQ(writes[0]->senderId.value_or(""), "noid");
    ASSERT_TRUE(ui.Type("Whom", "Hakon"));
    ASSERT_TRUE(ui.Type("MailText", "hi"));
    // The path leads through the page's own parent object, so it picks the writer embedded in the
    // inbox.
    ASSERT_TRUE(ui.Click("NewMailParent/PopupWriteNewMail/Window/Send"));
    Settle();
    auto data = LastData(server, "SendMail.do");
    EXPECT_EQ(data.at("useToID"), "false");
    EXPECT_EQ(data.at("toName"), "Hakon");
    EXPECT_TRUE(box->gameObject()->GetComponentsInChildren<PopupWriteNewMail>().empty()) << "closed once sent";
    // The writer sits inside the mailbox, and closing it after sending must leave the mailbox
    // around it open.
    EXPECT_FALSE(box->IsClosed());
}

TEST_F(MailTest, AMailWithoutRecipientOrBodyIsNotSentAndARefusedOneKeepsThePopup) {
    OpenOne<PopupMailBox>("PopupMailBox");
    ASSERT_TRUE(ui.Click("SendNew"));
    Settle();
    auto* write = Find<PopupWriteNewMail>();
    ASSERT_NE(write, nullptr);
    ASSERT_TRUE(ui.Type("MailText", "hello"));
    ASSERT_TRUE(ui.Click("PopupWriteNewMail/Window/Send"));
    Settle();
    EXPECT_EQ(write->notice->VisibleText(), "Write whom the mail is for.");
    ASSERT_TRUE(ui.Type("Whom", "Nobody"));
    // Three spaces count as an empty body. The recipient is filled in by now, so it is the body
    // check that stops this mail.
    ASSERT_TRUE(ui.Type("MailText", "   "));
    ASSERT_TRUE(ui.Click("PopupWriteNewMail/Window/Send"));
    Settle();
    EXPECT_EQ(write->notice->VisibleText(), "The mail is empty.");
    // Both notices come from the client itself, before any request is made.
    EXPECT_EQ(Count("SendMail.do"), 0u);

    server.On("/Skarvel/SendMail.do",
              engine::testing::TestResponse::Json(R"({"Success":"false","Error":"There is no player of that name."})"));
    ASSERT_TRUE(ui.Type("MailText", "hello"));
    ASSERT_TRUE(ui.Click("PopupWriteNewMail/Window/Send"));
    Settle();
    EXPECT_EQ(Count("SendMail.do"), 1u);
    // The same pointer means the popup stayed open, and was not closed and opened anew with its
    // text lost.
    ASSERT_EQ(Find<PopupWriteNewMail>(), write);
    EXPECT_FALSE(write->IsClosed());
    EXPECT_EQ(write->mailText->text(), "hello");
}

TEST_F(MailTest, SendWithNoAnswerToGoOnNoLongerGoesDeadAndKeepsWhatWasWritten) {
    OpenOne<PopupMailBox>("PopupMailBox");
    ASSERT_TRUE(ui.Click("SendNew"));
    Settle();
    auto* write = Find<PopupWriteNewMail>();
    ASSERT_NE(write, nullptr);
    ASSERT_TRUE(ui.Type("Whom", "Astrid"));
    ASSERT_TRUE(ui.Type("MailText", "hello"));
    // A running total that goes up by one per round, so each press has to reach the server exactly
    // once, whatever the answer before it was.
    size_t sent = 0;
    for (const auto& c : engine::testing::BrokenAnswers()) {
        SCOPED_TRACE(c.name);
        server.On("/Skarvel/SendMail.do", c.answer);
        ASSERT_TRUE(ui.Click("PopupWriteNewMail/Window/Send"));
        Settle();
        EXPECT_EQ(Count("SendMail.do"), ++sent) << "each press sends";
        // The next round presses Send again, so any alert raised by the broken answer has to be
        // got past first.
        ASSERT_TRUE(engine::testing::AlertsLeadOn(app, ui));
        ASSERT_EQ(Find<PopupWriteNewMail>(), write);
        EXPECT_EQ(write->mailText->text(), "hello");
    }
    // Nothing is typed again after the broken answers: the text kept in the popup goes out with
    // this press, and only now does the popup close.
    server.On("/Skarvel/SendMail.do", engine::testing::TestResponse::Json(R"({"Success":"true"})"));
    ASSERT_TRUE(ui.Click("PopupWriteNewMail/Window/Send"));
    Settle();
    EXPECT_EQ(Count("SendMail.do"), sent + 1);
    EXPECT_EQ(Find<PopupWriteNewMail>(), nullptr);
}

TEST_F(MailTest, ClaimingOneRewardAndAllReloadTheRewardPageAfterTheAnswer) {
    const std::string money = R"([{"Count":"500","Name":"Money","Type":"Money","CardTypeID":"0"}])";
    SetLists(List({}), List({}), List({}),
             List({Mail{.id = "31", .header = "Gift", .attachments = money},
                   Mail{.id = "32", .header = "Season", .attachments = money}}));
    OpenOne<PopupMailBox>("PopupMailBox");
    ASSERT_TRUE(ui.Click("Rewards"));
    Settle();
    auto* rewards = Find<RewardsMail>();
    ASSERT_EQ(rewards->rows.size(), 2u);
    EXPECT_TRUE(rewards->GetAllTheRewards->gameObject()->activeSelf());
    const size_t loads = Count("CheckMail.do");
    // The list for after the claim is set before the click, since the reload follows as soon as
    // the claim is answered.
    SetLists(List({}), List({}), List({}), List({Mail{.id = "31", .header = "Gift", .attachments = money}}));
    // Rewards are sorted newest first as well, so the first row is mail 32 although 31 was served
    // first. That is why 32 is claimed and 31 remains.
    ASSERT_TRUE(ui.Click(rewards->rows[0]->GetComponent<Kestrune::Orvenna_Main::Scripts::GUI::AchievementUI>()->GetItButton->gameObject()));
    Settle();
    EXPECT_EQ(LastData(server, "ObtainMailAttachments.do").at("mailID"), "32");
    EXPECT_EQ(Count("CheckMail.do"), loads + 1);
    // The rows are read from the page again, because the reload has replaced the two that were
    // there.
    ASSERT_EQ(rewards->rows.size(), 1u);

    SetLists(List({}), List({}), List({}), List({}));
    ASSERT_TRUE(ui.Click("GetAllTheRewards"));
    Settle();
    EXPECT_EQ(Count("ObtainAllMailRewards.do"), 1u);
    EXPECT_TRUE(rewards->rows.empty());
    EXPECT_TRUE(rewards->NoMessages->activeSelf());
    EXPECT_FALSE(rewards->GetAllTheRewards->gameObject()->activeSelf());
}

TEST_F(MailTest, PlayerMarkupInMailsShowsAsTyped) {
    SetLists(List({Mail{.id = "4", .from = "<b>Loki</b>", .header = "<color=red>URGENT</color>",
                        .text = "<size=200>click</size>", .readed = "true"}}),
             List({}), List({}), List({}));
    OpenOne<PopupMailBox>("PopupMailBox");
    auto* row = Find<MailInbox>()->rows.at(0)->GetComponent<MailInboxPrefab>();
    // Visible text has its tags taken out, so finding them in it means they were treated as
    // ordinary characters. The subject, the sender and the body are each checked.
    EXPECT_EQ(row->theme->VisibleText(), "<color=red>URGENT</color>");
    EXPECT_EQ(row->nickName->VisibleText(), "<b>Loki</b>");
    ASSERT_TRUE(ui.Click(row->gameObject()));
    Settle();
    EXPECT_EQ(Find<MailInbox>()->openMail->mailFullText->VisibleText(), "<size=200>click</size>");
}

TEST_F(MailTest, ClosingTheMailboxOrLeavingTheSceneUnderItRefreshesThePlayerOnce) {
    for (bool close : {true, false}) {
        SCOPED_TRACE(close ? "closed" : "scene left");
        OpenOne<PopupMailBox>("PopupMailBox");
        // Counted in each round after the mailbox has opened, so that only a refresh caused by
        // leaving it is measured.
        const size_t before = Count("api/GetPlayer");
        if (close) {
            ASSERT_TRUE(ui.Click("PopupMailBox/Window/CloseButton"));
        } else {
            // Here nobody presses the close button; the mailbox goes away with its scene, and the
            // player still has to be refreshed exactly once.
            Kestrune::GameController::Instance().LoadScene("City");
        }
        Settle();
        EXPECT_EQ(Find<PopupMailBox>(), nullptr);
        EXPECT_EQ(Count("api/GetPlayer"), before + 1);
    }
}

TEST_F(MailTest, AMailAnsweredWithTrueInAnyCaseIsSentAndClosesItsPopup) {
    // The server's Success is text, and neither a capital letter nor surrounding spaces may turn a
    // sent mail into a failed one.
    for (const char* success : {"True", " true "}) {
        SCOPED_TRACE(success);
        server.On("/Skarvel/SendMail.do",
                  engine::testing::TestResponse::Json(std::string(R"({"Success":")") + success + R"("})"));
        OpenOne<PopupMailBox>("PopupMailBox");
        ASSERT_TRUE(ui.Click("SendNew"));
        Settle();
        auto* write = Find<PopupWriteNewMail>();
        ASSERT_NE(write, nullptr);
        ASSERT_TRUE(ui.Type("Whom", "Hakon"));
        ASSERT_TRUE(ui.Type("MailText", "hello"));
        ASSERT_TRUE(ui.Click("PopupWriteNewMail/Window/Send"));
        Settle();
        EXPECT_EQ(Find<PopupWriteNewMail>(), nullptr);
        // The mailbox is closed at the end of each round, so the next round opens its own.
        ASSERT_TRUE(ui.Click("PopupMailBox/Window/CloseButton"));
        Settle();
    }
}

}  // namespace
}  // namespace mail_test
