// The sample server's mail and profiles as the client meets them.
#include <gtest/gtest.h>

#include "records/MailRecords.h"
#include "records/ProfileRecords.h"
#include "social/mail/PopupWriteNewMail.h"
#include "tests/model/player/SampleSessionTest.h"

namespace {

using Kestrune::Mail::CheckMailsResponse;

class SampleMailEndpointsTest : public player_test::SampleSessionTest {
protected:
    void SetUp() override {
        // Drops the stored mail before the base SetUp, so each test starts from the sample's
        // initial mailbox and not from what another test sent or deleted.
        sample->state().erase("mail");
        SampleSessionTest::SetUp();
    }
    // The result is a fresh copy of the server's lists; one fetched earlier doesn't change after a
    // send or a delete.
    std::shared_ptr<CheckMailsResponse> Box() {
        return Post<CheckMailsResponse>("CheckMail.do", std::make_shared<SimpleData>());
    }
    // An id takes precedence over the name: Send("", "By id", "9003") goes out with useToID "true"
    // and toID "9003". Without one the flag is "false" and toID is "0".
    bool Send(std::string to, std::string text, std::string toId = "") {
        auto mail = std::make_shared<PopupWriteNewMail::SendMailRequest>();
        mail->toName = std::move(to);
        mail->header = "Hail";
        mail->text = std::move(text);
        mail->useToID = toId.empty() ? "false" : "true";
        mail->toID = toId.empty() ? "0" : toId;
        auto answer = Post<PopupWriteNewMail::SendMailResponse>("SendMail.do", mail);
        // No answer and a refusal both come back as false.
        return answer && answer->Success == "true";
    }
    // The caller pairs the request type with its endpoint; the type only needs a mailID field.
    template <class Request>
    bool Act(const std::string& endpoint, const std::string& id) {
        auto request = std::make_shared<Request>();
        request->mailID = id;
        auto answer = Post<EmptyResponseOld>(endpoint, request);
        return answer && answer->Success == "true";
    }
};

TEST_F(SampleMailEndpointsTest, AMailGoesToTheNamedOrAddressedPlayerAndABadOneIsRefused) {
    // The name matches regardless of case, and the sent list then shows the stored spelling
    // "Brynja".
    EXPECT_TRUE(Send("brynja", "Ready when you are"));
    EXPECT_TRUE(Send("", "By id", "9003"));
    EXPECT_FALSE(Send("Nobody", "hi"));
    // A text of blanks alone counts as empty.
    EXPECT_FALSE(Send("Brynja", "  "));
    auto box = Box();
    ASSERT_TRUE(box && box->SendedMail);
    // Two of the four mails were refused and left no trace; the others stand in the order they
    // were sent.
    ASSERT_EQ(box->SendedMail->Mails.size(), 2u);
    EXPECT_EQ(box->SendedMail->Mails[0].ToName, "Brynja");
    // This mail was sent with an empty name, so the server looked it up from the id 9003.
    EXPECT_EQ(box->SendedMail->Mails[1].ToName, "Sigurd");
    EXPECT_EQ(box->SendedMail->Mails[0].FromName, "Sigrid");
}

TEST_F(SampleMailEndpointsTest, TheWelcomeMailIsReadThenDeletedAndTheBadgeFollows) {
    auto box = Box();
    ASSERT_TRUE(box && box->PlayersMail);
    ASSERT_EQ(box->PlayersMail->Mails.size(), 1u);
    const auto welcome = box->PlayersMail->Mails[0];
    EXPECT_EQ(welcome.FromName, "Brynja");
    EXPECT_EQ(welcome.Readed, "false");
    EXPECT_EQ(ThePlayer().Notification.Mails, 1);
    EXPECT_TRUE((Act<Kestrune::Mail::SetMailReadedRequest>("MarkMailAsReaded.do", welcome.Id)));
    // The badge comes with the player's data, so it is fetched again before the count is expected
    // to drop from 1 to 0.
    ASSERT_TRUE(Post<EmptyResponse>("api/GetPlayer", std::make_shared<SimpleData>()));
    EXPECT_EQ(ThePlayer().Notification.Mails, 0);
    EXPECT_TRUE((Act<Kestrune::Mail::DeleteMailRequest>("DeleteMail.do", welcome.Id)));
    // Deleting an unknown id is refused and not quietly accepted.
    EXPECT_FALSE((Act<Kestrune::Mail::DeleteMailRequest>("DeleteMail.do", "777")));
    EXPECT_TRUE(Box()->PlayersMail->Mails.empty());
}

TEST_F(SampleMailEndpointsTest, RewardsAreClaimedOnceEachAndAllTheRest) {
    // Read before claiming, so the test checks the gain of 500 and doesn't depend on the starting
    // amount.
    const int money = Amount("Money");
    auto box = Box();
    ASSERT_TRUE(box && box->Rewards);
    ASSERT_EQ(box->Rewards->Mails.size(), 2u);
    EXPECT_TRUE((Act<Kestrune::Mail::GetRewardsfromMailRequest>("ObtainMailAttachments.do", "31")));
    ASSERT_TRUE(Post<EmptyResponse>("api/GetPlayer", std::make_shared<SimpleData>()));
    EXPECT_EQ(Amount("Money"), money + 500) << "the server keeps what was claimed";
    // Mail 31 has already been claimed, so a repeat is refused and can't pay twice.
    EXPECT_FALSE((Act<Kestrune::Mail::GetRewardsfromMailRequest>("ObtainMailAttachments.do", "31")));
    auto all = Post<EmptyResponseOld>("ObtainAllMailRewards.do", std::make_shared<SimpleData>());
    ASSERT_TRUE(all);
    EXPECT_EQ(all->Success, "true");
    // Of the two reward mails one is gone, so claiming all returns just the other.
    EXPECT_EQ(all->ObtainedRewards.size(), 1u);
    EXPECT_TRUE(Box()->Rewards->Mails.empty());
    // With nothing left to claim the answer is "false", not an empty success.
    EXPECT_EQ(Post<EmptyResponseOld>("ObtainAllMailRewards.do", std::make_shared<SimpleData>())->Success, "false");
}

TEST_F(SampleMailEndpointsTest, ProfilesOfStoredPlayersAndOfAccounts) {
    // Asks by id alone; the request's other fields keep their defaults.
    auto ask = [&](int id) {
        auto request = std::make_shared<Kestrune::EnemyArmyRequestData>();
        request->playerID = id;
        return Post<OtherPlayerResponse>("api/ShowOtherPlayer", request);
    };
    auto hakon = ask(9002);
    ASSERT_TRUE(hakon && hakon->Other);
    EXPECT_EQ(hakon->Other->Name, "Hakon");
    // A stored player has no level, so clients must cope with its absence.
    EXPECT_FALSE(hakon->Other->Level);
    auto self = ask(ThePlayer().playerId);
    ASSERT_TRUE(self && self->Other);
    EXPECT_EQ(self->Other->Name, "Sigrid");
    ASSERT_TRUE(self->Other->Level);
    // The player's own id is answered from the account, which does carry a level and cards.
    EXPECT_EQ(self->Other->Level->baseValue, 40);
    EXPECT_FALSE(self->Other->Cards.empty());
    auto nobody = ask(4242);
    // An unknown id still gets an answer, with "false" and no profile, so test for the profile and
    // not just for the answer.
    ASSERT_TRUE(nobody);
    EXPECT_EQ(nobody->Success, "false");
    EXPECT_FALSE(nobody->Other);
}

}  // namespace
