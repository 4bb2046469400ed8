/*
 * Writes given values straight into the match display and runs the end-of-turn countdown. The
 * setters go through Show and Write, which skip unset references, so a partly wired display still
 * works. StartTurnCountdown fades the countdown in and starts the Countdown coroutine; hiding it
 * and stopping it are separate calls.
 */
#include "legacy/dev/GameUI.h"

#include <string>

#include "engine/tween/Tweens.h"

namespace Kestrune {
namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

}  // namespace

// Active and inactive backgrounds are switched together, so one replaces the other; border and
// glow go with the active one.
void GameUI::SetPlayerActive(bool active) {
    Show(playerActiveBackground, active);
    Show(playerAvatarBorder, active);
    Show(playerAvatarGlow, active);
    Show(playerInactiveBackground, !active);
}

void GameUI::SetOpponentActive(bool active) {
    Show(opponentActiveBackground, active);
    Show(opponentAvatarBorder, active);
    Show(opponentAvatarGlow, active);
    Show(opponentInactiveBackground, !active);
}

void GameUI::SetPlayerName(const std::string& text) { Write(playerNameText, text); }
void GameUI::SetOpponentName(const std::string& text) { Write(opponentNameText, text); }
void GameUI::SetPlayerHealth(int v) { Write(playerHealthText, std::to_string(v)); }
void GameUI::SetOpponentHealth(int v) { Write(opponentHealthText, std::to_string(v)); }
void GameUI::SetPlayerDeckCards(int v) { Write(playerDeckText, std::to_string(v)); }
void GameUI::SetPlayerHandCards(int v) { Write(playerHandText, std::to_string(v)); }
void GameUI::SetPlayerGraveyardCards(int v) { Write(playerGraveyardText, std::to_string(v)); }
void GameUI::SetOpponentDeckCards(int v) { Write(opponentDeckText, std::to_string(v)); }
void GameUI::SetOpponentHandCards(int v) { Write(opponentHandText, std::to_string(v)); }
void GameUI::SetOpponentGraveyardCards(int v) { Write(opponentGraveyardText, std::to_string(v)); }
// The limit is fixed text: 3 shows as "3/10".
void GameUI::SetOpponentMana(int mana) { Write(opponentManaText, std::to_string(mana) + "/10"); }

void GameUI::StartTurnCountdown(int time) {
    if (auto* s = endTurnSprite.Get()) engine::Tweens::Fade(s, 1, 0.3f);
    if (auto* t = endTurnTitleText.Get()) engine::Tweens::Fade(t, 1, 0.3f);
    if (auto* t = endTurnTimeText.Get()) engine::Tweens::Fade(t, 1, 0.3f);
    // A running countdown is not stopped here. Call StopCountdown before starting another, or two
    // loops write to the same text.
    StartCoroutine(Countdown(time));
}

engine::Task GameUI::Countdown(int time) {
    // A time of 3 writes 3, 2, 1 and 0, one second apart, and the coroutine ends a second after
    // the 0. A negative time writes nothing.
    for (int left = time; left >= 0; --left) {
        Write(endTurnTimeText, std::to_string(left));
        co_await engine::WaitSeconds{1};
    }
}

// Only fades the parts out; the coroutine goes on writing to the invisible text until it ends or
// StopCountdown is called.
void GameUI::HideTurnCountdown() {
    if (auto* s = endTurnSprite.Get()) engine::Tweens::Fade(s, 0, 0.2f);
    if (auto* t = endTurnTitleText.Get()) engine::Tweens::Fade(t, 0, 0.2f);
    if (auto* t = endTurnTimeText.Get()) engine::Tweens::Fade(t, 0, 0.2f);
}

// Stops every coroutine of this component, so one added later would be stopped along with
// Countdown.
void GameUI::StopCountdown() { StopAllCoroutines(); }

}  // namespace Kestrune
