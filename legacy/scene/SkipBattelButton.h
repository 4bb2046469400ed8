#pragma once
// The older battle scene's sprite skip button, driven by pointer messages: while active, hovering
// fades its shine and hover sprites in, leaving fades them out, a press hides them and disables
// the button. Nothing enables it at run time; only the scene's own setting does. Main loop only.
#include <vector>

#include "engine/media/SpriteRenderer.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace Kestrune {

class StandartPlayer;

class SkipBattelButton : public engine::Behaviour,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerExitHandler,
                         public engine::IPointerDownHandler {
public:
    bool active = false;
    engine::Ref<engine::SpriteRenderer> disabledSprite, hoverSprite, shineSprite;
    engine::Ref<StandartPlayer> player;  // not read

    void SetEnabled(bool enabled);
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
};

// Keeps the board views of both sides for the early demo; nothing uses it.
class StandartPlayer : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Behaviour>> playerBoardSquads, opponentBoardSquads;

    // The instance, or a new object "BattlePlayer" carrying one.
    static StandartPlayer* Instance();
    // Destroys its own object when an instance exists, else becomes the instance.
    void Initialize();

private:
    static inline engine::Ref<StandartPlayer> instance_;
};

}  // namespace Kestrune
