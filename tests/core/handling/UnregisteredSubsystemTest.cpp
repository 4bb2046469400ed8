// An answer that asks for screens whose subsystem is not registered: the handling says so in the
// debug log, opens nothing of theirs and goes on with the rest of the answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardsSubsystem.h"
#include "core/hooks/AnswerHooks.h"
#include "engine/log/Log.h"
#include "tests/core/handling/HandlingTestSupport.h"
#include "widgets/WidgetsSubsystem.h"

namespace handling_test {
namespace {

class UnregisteredSubsystemTest : public HandlingTest {
protected:
    void SetUp() override {
        HandlingTest::SetUp();
        auto card = std::make_shared<Kestrune::CardType>();
        card->CardTypeId = 5;
        Config().cardTypes.push_back(card);
        Kestrune::AnswerHooks::ShowFoundCard.Reset();
        Kestrune::AnswerHooks::OfferItem.Reset();
    }
    void TearDown() override {
        Kestrune::RegisterWidgets();  // the hooks are process-wide: give the next tests theirs back
        Kestrune::RegisterCards();
        HandlingTest::TearDown();
    }
};

TEST_F(UnregisteredSubsystemTest, FoundCardAndBottleOfferAreLoggedAndTheDialogStillOpens) {
    engine::LogCapture log;
    Send<EmptyResponse>(R"({"Success":"true","ObtainedCards":[{"CardTypeID":5}],
        "Action":"ShowEnduranceBottleDrink",
        "DialogMessages":[{"Image":"noimage","Text":{"EN":"Welcome back"}}]})");

    EXPECT_EQ(AppearedDuring(1), std::vector<std::string>{"PopupDialog"});
    EXPECT_TRUE(log.Contains("the card screens are not registered; found card 5 is not shown"));
    EXPECT_TRUE(log.Contains("the item popup is not registered"));
}

}  // namespace
}  // namespace handling_test
