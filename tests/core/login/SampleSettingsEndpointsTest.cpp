// The sample server's settings requests as the client meets them: the avatars by the player's
// level, an avatar change of an open avatar only, and the paid rename with its refusals.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "records/LoginRecords.h"
#include "records/ProfileRecords.h"
#include "tests/model/player/SampleSessionTest.h"

namespace {

// Sends the settings requests straight to the sample server, without any popup, and checks the
// rules the server itself keeps. Every change is followed by a second look, at the player fetched
// anew or at the amount of money, so that an answer which only claims success is not enough. The
// steps of a test build on each other, as the server keeps the player's state between requests.
class SampleSettingsEndpointsTest : public player_test::SampleSessionTest {};

TEST_F(SampleSettingsEndpointsTest, AvatarsOpenByLevelAndOnlyAnOpenOneIsTaken) {
    auto avatars = Post<AllAvatarsResponse>("/api/ShowPlayerAvatars", std::make_shared<SimpleData>());
    ASSERT_TRUE(avatars);
    ASSERT_EQ(avatars->Avatars.size(), 5u);
    EXPECT_TRUE(avatars->Avatars[3].available);   // level 25, the player is 40
    EXPECT_FALSE(avatars->Avatars[4].available);  // level 60

    // The locked avatar is sent as the server listed it, so the server must refuse it on its own
    // account and can't rely on the client hiding it.
    auto change = std::make_shared<ChangeAvatarData>();
    change->avatar = avatars->Avatars[4];
    auto locked = Post<EmptyResponse>("/api/ChangePlayerAvatar", change);
    EXPECT_EQ(locked->Success, "false");
    // Only the name is replaced; it stands for an avatar the player was not offered and must be
    // refused too.
    change->avatar.graphicPartName = "avatar_99";
    EXPECT_EQ(Post<EmptyResponse>("/api/ChangePlayerAvatar", change)->Success, "false");

    change->avatar = avatars->Avatars[1];
    auto taken = Post<EmptyResponse>("/api/ChangePlayerAvatar", change);
    ASSERT_EQ(taken->Success, "true");
    ASSERT_TRUE(taken->Player);
    EXPECT_EQ(taken->Player->Avatar.graphicPartName, "avatar_2");
    // Fetches the player again, to show that the change was stored and not just echoed in the
    // answer.
    auto stored = Post<EmptyResponse>("api/GetPlayer", std::make_shared<SimpleData>());
    ASSERT_TRUE(stored && stored->Player);
    EXPECT_EQ(stored->Player->Avatar.graphicPartName, "avatar_2");
}

TEST_F(SampleSettingsEndpointsTest, RenameCostsItsPriceAndRefusesATakenNameOrAPoorPlayer) {
    auto rename = std::make_shared<ChangeNameData>();
    rename->name = "Astrid";  // a player of the sample data
    EXPECT_EQ(Post<EmptyResponse>("/api/ChangePlayerName", rename)->Success, "false");
    // A refused name costs nothing: the amount is still the starting 250.
    EXPECT_EQ(Amount("Premium money"), 250);

    rename->name = "Sigrid the Wise";
    auto done = Post<EmptyResponse>("/api/ChangePlayerName", rename);
    ASSERT_EQ(done->Success, "true");
    EXPECT_EQ(done->Player->Name, "Sigrid the Wise");
    // One rename at 100 takes 250 to 150. The next takes it to 50, which is too little for a
    // third.
    EXPECT_EQ(Amount("Premium money"), 150);

    rename->name = "Sigrid Again";
    ASSERT_EQ(Post<EmptyResponse>("/api/ChangePlayerName", rename)->Success, "true");
    rename->name = "Sigrid Broke";  // 50 gems left, the price is 100
    EXPECT_EQ(Post<EmptyResponse>("/api/ChangePlayerName", rename)->Success, "false");
    // After the third attempt both name and money must be those of the second, so the refusal may
    // not leave a half-made change behind.
    auto stored = Post<EmptyResponse>("api/GetPlayer", std::make_shared<SimpleData>());
    ASSERT_TRUE(stored && stored->Player);
    EXPECT_EQ(stored->Player->Name, "Sigrid Again") << "the name is kept with the player";
    EXPECT_EQ(Amount("Premium money"), 50);
}

}  // namespace
