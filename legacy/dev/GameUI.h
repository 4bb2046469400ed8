/*
 * Declares a display that keeps no match state: the caller pushes each value in when it changes,
 * and nothing is read back. The one thing that runs by itself is the countdown coroutine, which
 * the caller starts and stops.
 */
#pragma once
// The match display of an early two-player card match demo: names, health, deck, hand and
// graveyard counts, the opponent's mana and an end-of-turn countdown. Nothing refers to it.
#include "engine/media/SpriteRenderer.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"

namespace Kestrune {

class GameUI : public engine::Behaviour {
public:
    // Each side has two backgrounds of which SetPlayerActive or SetOpponentActive shows one, so a
    // new marker for the active side belongs in those methods too.
    engine::Ref<engine::GameObject> playerActiveBackground, playerInactiveBackground, playerAvatarBorder, playerAvatarGlow;
    engine::Ref<engine::GameObject> opponentActiveBackground, opponentInactiveBackground, opponentAvatarBorder,
        opponentAvatarGlow;
    engine::Ref<engine::Text> playerNameText, playerHealthText, playerDeckText, playerHandText, playerGraveyardText,
        opponentNameText, opponentHealthText, opponentDeckText, opponentHandText, opponentGraveyardText, opponentManaText,
        endTurnTitleText, endTurnTimeText;
    engine::Ref<engine::SpriteRenderer> endTurnSprite;

    void SetPlayerActive(bool active);
    void SetOpponentActive(bool active);
    void SetPlayerName(const std::string& text);
    void SetOpponentName(const std::string& text);
    void SetPlayerHealth(int health);
    void SetOpponentHealth(int health);
    void SetPlayerDeckCards(int cards);
    void SetPlayerHandCards(int cards);
    void SetPlayerGraveyardCards(int cards);
    void SetOpponentDeckCards(int cards);
    void SetOpponentHandCards(int cards);
    void SetOpponentGraveyardCards(int cards);
    void SetOpponentMana(int mana);
    // To end a countdown early, call both of the methods below: one removes it from view, the
    // other stops the counting.
    void StartTurnCountdown(int time);
    void HideTurnCountdown();
    void StopCountdown();

private:
    // A coroutine, so it has to be passed to StartCoroutine, as StartTurnCountdown does.
    engine::Task Countdown(int time);
};

}  // namespace Kestrune
