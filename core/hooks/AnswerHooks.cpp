/*
 * Defines the hooks for card, item and tutorial screens together with what they do by default. The
 * default bodies run only when a hook is called, not while these static objects are being set up,
 * so they may use the GameController instance.
 */
#include "core/hooks/AnswerHooks.h"

#include "core/controller/GameController.h"
#include "engine/log/Log.h"
#include "records/CardRecords.h"

namespace Kestrune {

// A null card type is logged as card 0.
engine::Hook<void(BaseScene&, std::shared_ptr<CardType>)> AnswerHooks::ShowFoundCard{
    [](BaseScene&, std::shared_ptr<CardType> type) {
        engine::Log::Write("IOManager: the card screens are not registered; found card " +
                           std::to_string(type ? type->CardTypeId : 0) + " is not shown");
    }};

engine::Hook<void(BaseScene&, std::shared_ptr<ResourceRuntime>, const std::string&, const std::string&)>
    AnswerHooks::OfferItem{"IOManager: the item popup is not registered; no bottle offered"};

engine::Hook<void()> AnswerHooks::FirstStartTutor{[] {
    engine::Log::Write("FirstStartTutor: no tutorial is registered; the first start goes straight to City");
    // This default does more than log: without the load, a new player would have no way on from
    // the first start.
    GameController::Instance().LoadScene("City", engine::LoadSceneMode::Single);
}};

engine::Hook<void(std::shared_ptr<ResourceRuntime>)> AnswerHooks::StartTutorStash{
    "StartTutorStash: no tutorial is registered; nothing started"};

engine::Hook<void(std::shared_ptr<ResourceRuntime>)> AnswerHooks::StartTutorDisenchant{
    "StartTutorDisenchant: no tutorial is registered; nothing started"};

}  // namespace Kestrune
