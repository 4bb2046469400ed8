// The handlings common to every answer of the game server: the error popup, the player's state,
// rewards, a battle the answer carries, found cards, server dialogs, bottle offers and level-up
// popups. They run in the step the answer arrives; the popups they start open later, on the scene
// that was current then, and go with it.
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/art/GraphicCollection.h"
#include "core/controller/GameController.h"
#include "core/controller/Metric.h"
#include "core/hooks/AnswerHooks.h"
#include "core/hooks/BattleLauncher.h"
#include "core/net/IOManager.h"
#include "core/popups/OneButtonAlert.h"
#include "core/popups/PopupDialog.h"
#include "core/popups/PopupRate.h"
#include "core/popups/PopupReward.h"
#include "core/popups/PopupWithSkills.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "model/armies/Army.h"
#include "model/campaign/BossRuntime.h"
#include "model/cards/CardRuntime.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"
#include "model/player/ResourceRuntime.h"
#include "model/player/Stat.h"
#include "records/BattleRecords.h"

namespace Kestrune {
namespace {

// The name under which AddOlderReward and SetResourceCounter add an amount to a resource that the
// player holds without one.
constexpr const char* kAmount = "Amount";

// Dereferenced without a test, so the player's game configuration must be set before an answer
// with found cards or dialog messages is handled.
GameConfiguration& Config() { return *Player::_gameConfiguration; }

bool Contains(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

// An empty text counts as blank too: nothing is found in it, which gives npos.
bool Blank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
}

// A decimal integer, with white space around it and a sign allowed; nothing for any other text or
// a number outside the int range.
std::optional<int> ReadDecimal(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    // Both ends are trimmed in one cut. For " -12 " the first kept character is at 1 and the last
    // at 3, so 3 - 1 + 1 = 3 characters remain: "-12".
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    const bool negative = text.front() == '-';
    // One sign at most is taken off. A second one, as in "+-5", reaches the digit loop and makes
    // the text unreadable.
    if (text.front() == '-' || text.front() == '+') text.remove_prefix(1);
    // A sign with nothing after it is no number; without this test "-" would read as 0.
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Tested after each digit, so the 64-bit value cannot overflow however long the text is.
        // The bound is one above INT_MAX because the sign is not applied yet: 2147483648 must pass
        // here for "-2147483648" to be read.
        if (value > std::int64_t(INT_MAX) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    // Refuses the one value the loop lets through too far: 2147483648 without a minus sign.
    if (value < INT_MIN || value > INT_MAX) return std::nullopt;
    return int(value);
}

// A counter of an older answer: nothing when absent; a text that is no decimal integer is
// skipped with a log line, so the rest of the answer is still applied.
std::optional<int> Counter(const std::optional<std::string>& text, const char* name) {
    if (!text) return std::nullopt;
    // From here on an unreadable counter looks the same to the caller as an absent one, and the
    // value the player already has stays.
    auto value = ReadDecimal(*text);
    if (!value) engine::Log::Write(std::string("IOManager: the counter ") + name + " is not a decimal number; skipped");
    return value;
}

// Listeners of the stat hear of it with the effective value, also when nothing changed.
void Notify(Stat& stat) { stat.AddZeroModifier(); }

// Adds in 64 bits and clamps to the int range, so a large reward stops at the limit instead of
// wrapping: 2147483640 raised by 10 passes 2147483647 as the base value. A negative `by` lowers
// the base in the same way.
void RaiseBase(Stat& stat, int by) {
    const std::int64_t sum = std::int64_t(stat.BaseValue()) + by;
    stat.SetBaseValue(int(sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : sum)));
}

// Null both when the name is unknown and when the entry holds no stat. The returned pointer shares
// ownership, so the stat outlives a change of the table while the caller uses it.
std::shared_ptr<Stat> PlayerStat(const std::string& name) {
    auto* found = Player::Instance().namedStats.Find(name);
    return found ? *found : nullptr;
}

// The scene the answer's popups go to; null (with a log line) when there is none.
BaseScene* AnswerScene() {
    // The handlings ask for the scene themselves, so one answer that arrives without a scene can
    // log this line several times.
    BaseScene* scene = GameController::Instance().scene();
    if (!scene) engine::Log::Write("IOManager: no current scene; the answer's popups are not shown");
    return scene;
}

// Without a default army the battle request is still made, with army index 0.
int DefaultArmyId() {
    auto army = Player::Instance().defaultArmy();
    return army ? army->armyId : 0;
}

// The launcher stays owned by the controller; callers use the pointer at once and do not keep it.
// Null has been logged here, so they just return.
BattleLauncher* Launcher() {
    auto& launcher = GameController::Instance().BattleStarter;
    if (!launcher) engine::Log::Write("IOManager: the controller has no battle launcher; no battle started");
    return launcher.get();
}

// Raises the stash card of each reward's card type by the reward's amount.
void AddRewardsToStash(const std::vector<ResourceData>& rewards) {
    for (const ResourceData& reward : rewards) {
        for (const auto& card : Player::Instance().cardsInStash) {
            // Skips empty entries and cards without a type before comparing ids. A reward whose
            // type has no card in the stash changes nothing.
            if (!card || !card->cardType || card->cardType->CardTypeId != reward.CardTypeID) continue;
            if (auto amount = card->AmountStat()) RaiseBase(*amount, reward.Amount.baseValue);
            // One stash card per reward, the first of its type, even if that card has no amount to
            // raise. Two rewards of the same type add up on that card: 2 and then 3 raise it by 5.
            break;
        }
    }
}

// The older records carry the card type as text, so it is parsed before the search; an id that is
// no decimal integer drops the reward without a log line. As in AddRewardsToStash, the first stash
// card of the type takes the amount.
void AddOlderCardReward(const ResourceStringData& reward, int count) {
    const auto typeId = ReadDecimal(reward.CardTypeID);
    if (!typeId) return;
    for (const auto& card : Player::Instance().cardsInStash) {
        if (!card || !card->cardType || card->cardType->CardTypeId != *typeId) continue;
        if (auto amount = card->AmountStat()) RaiseBase(*amount, count);
        return;
    }
}

// An older reward: a card goes to its stash card; anything else to the resource of its type.
void AddOlderReward(const ResourceStringData& reward) {
    // Read before the reward's kind is looked at, so a bad count leaves both the stash and the
    // resources untouched.
    const auto count = ReadDecimal(reward.Count);
    if (!count) {
        engine::Log::Write("IOManager: a reward of '" + reward.Type + "' has no decimal count; skipped");
        return;
    }
    // A card type id decides the kind: when it is present, the reward's Type is not used to find a
    // resource.
    if (!reward.CardTypeID.empty()) return AddOlderCardReward(reward, *count);
    auto& resources = Player::Instance().namedResources;
    std::shared_ptr<ResourceRuntime>* held = resources.Find(reward.Type);
    if (!held || !*held) {
        // A resource the player lacks is created with the count as its amount, so nothing is added
        // on top: a first reward of 5 gives 5, and a later one of 3 takes the branch below and
        // gives 8. `held` must not be used after this, since the table has changed; the
        // notification looks the entry up again.
        resources.Set(reward.Type, std::make_shared<ResourceRuntime>(reward.Type, *count, INT_MIN, INT_MAX, true));
    } else if (auto amount = (*held)->AmountStat()) {
        RaiseBase(*amount, *count);
    } else {
        (*held)->AddStat(kAmount, *count, INT_MIN, INT_MAX, false);
    }
    // A type the item-type table lacks gives a resource without stats: nothing to notify.
    if (auto amount = (*resources.Find(reward.Type))->AmountStat()) Notify(*amount);
}

// "PopupWithSkills" as the level-up (or VIP-up) popup, queued.
template <class Rewards>
void QueueLevelUp(BaseScene* scene, Rewards rewards, bool vip) {
    if (!scene) return;
    // The rewards are moved into the callback because the popup waits in the queue and may open
    // after the answer is gone.
    scene->OpenPopupUsingQue<PopupWithSkills>("PopupWithSkills", [rewards = std::move(rewards), vip](PopupWithSkills* p) {
        if (!p) return;
        // The level-up event is sent when the popup opens, not when the answer arrives. A VIP-up
        // sends none.
        if (!vip) {
            if (Metric* metric = GameController::Instance().metric.Get()) metric->SendLevelUpEvent();
        }
        if (!rewards.empty()) p->ShowRewards(rewards);
        if (p->Endurance) p->Endurance->ChangingValue = StatCounterWithDelegate::maxValue;
        if (p->CloseButton) {
            // The listener outlives this callback, so it holds a Ref that can be tested for a
            // popup already gone, not the bare pointer.
            engine::Ref<PopupWithSkills> self(p);
            p->CloseButton->onClick.AddListener([self] {
                if (self) self->Close();
                // Outside the test above on purpose of order: the player is asked for again on the
                // click even if the popup no longer exists.
                IOManager::Instance().UpdatePlayerState();
            });
        }
        // Both uses share one popup, so the VIP form swaps the level icon for the VIP icon; the
        // level-up form leaves the icons as they are.
        if (vip) {
            if (p->LevelIcon) p->LevelIcon->SetActive(false);
            if (p->VipIcon) p->VipIcon->SetActive(true);
        }
    });
}

// The offered bottle is a resource of amount 1 made for this popup; it is not entered among the
// player's resources here. The message and the button text are translated at this point, so
// callers pass the untranslated keys.
void OpenBottleOffer(BaseScene* scene, const char* bottleType, const char* message) {
    if (!scene) return;
    const GameController& controller = GameController::Instance();
    AnswerHooks::OfferItem(*scene, std::make_shared<ResourceRuntime>(bottleType, 1, 0, INT_MAX, true),
                           controller.GetTranslate(message), controller.GetTranslate("Drink"));
}

// "PopUpOneButton" with the texts as given; its action replaces the button's earlier listeners.
void OpenErrorPopup(BaseScene* scene, std::string message, std::string buttonText,
                    std::function<void(PopupOneButton&)> onClick) {
    // The caller decides about translation, since the message is shown as passed. Without a scene
    // the error goes unshown, and the action on its button does not run.
    if (!scene) return;
    OpenOneButtonAlert(*scene, "PopUpOneButton", {.message = std::move(message), .buttonText = std::move(buttonText)},
                       std::move(onClick), {.replaceListeners = true});
}

void LoadSceneNow(const char* name) { GameController::Instance().LoadScene(name); }

void StartAnswerBattle(const BaseResponse& answer) {
    // The real class is tested, so an answer that is itself BattleData starts no further battle
    // here even when it carries a defender or a boss, and whichever class the caller asked for.
    if (dynamic_cast<const BattleData*>(&answer) || (!answer.Defender && !answer.Boss)) return;
    BattleLauncher* launcher = Launcher();
    if (!launcher) return;
    BattleRequest request;
    request.armyIndex = DefaultArmyId();
    // The defender goes first: an answer with both a defender and a boss starts the battle against
    // the defender.
    if (answer.Defender) {
        request.enemyID = answer.Defender->ID;
        request.enemyType = answer.Defender->Type;
        launcher->PrepareBattle(request, *answer.Defender);
    } else {
        request.enemyID = answer.Boss->ID;
        // A boss is requested with the fixed type "B", as in CheckBoss; a defender brings its own
        // type.
        request.enemyType = "B";
        launcher->PrepareBattle(request, *answer.Boss);
    }
}

void QueueFoundCards(BaseScene* scene, const std::vector<ResourceData>& cards) {
    for (const ResourceData& found : cards) {
        auto cardType = Config().FindCardType(found.CardTypeID);
        if (!cardType) {
            engine::Log::Write("IOManager: a found card of unknown type " + std::to_string(found.CardTypeID) +
                               " is not shown");
            continue;
        }
        // Tested after the type lookup, so unknown cards are logged even without a scene, up to
        // the first known one. For unknown, known, unknown and no scene, the first is logged and
        // the loop ends at the second.
        if (!scene) return;
        AnswerHooks::ShowFoundCard(*scene, cardType);
    }
}

// A battle against the first available wandering boss; none available: nothing to start.
void CheckBoss() {
    for (const auto& boss : Player::Instance().AvailableBosses) {
        // Empty entries and bosses not available now are passed over; list order decides among the
        // rest.
        if (!boss || !boss->Available) continue;
        BattleLauncher* launcher = Launcher();
        // Returns instead of trying the next boss: Launcher has logged the reason, and the "no
        // wandering boss" line below would be wrong.
        if (!launcher) return;
        BattleRequest request;
        request.armyIndex = DefaultArmyId();
        request.enemyType = "B";
        request.enemyID = boss->ID;
        launcher->PrepareBattle(request);
        return;
    }
    engine::Log::Write("IOManager: no wandering boss is available; no battle started");
}

// The first reward that is a card, as a resource; null (with a log line) when there is none.
std::shared_ptr<ResourceRuntime> FirstCardReward(const DialogMessage& message) {
    // A reward counts as a card when its card type id is above 0; other rewards before it are
    // skipped.
    for (const ResourceData& reward : message.Rewards)
        if (reward.CardTypeID > 0) return std::make_shared<ResourceRuntime>(reward);
    engine::Log::Write("IOManager: the tutorial message has no card reward; no tutorial started");
    return nullptr;
}

// What the dialog's button starts besides closing it, picked by the message's text.
void AddTutorialHooks(PopupDialog& dialog, const DialogMessage& message, const std::string& text) {
    // The hooks live on this button, so a dialog without it starts no tutorial.
    if (!dialog.SinglButton) return;
    auto& onClick = dialog.SinglButton->onClick;
    if (Contains(text, "TutorStash")) {
        // The message is captured by value because the listener runs on the click, when the
        // answer's list may be gone. The three tests are independent: a text with two of the words
        // gets two listeners, added in this order.
        onClick.AddListener([message] {
            if (auto card = FirstCardReward(message)) AnswerHooks::StartTutorStash(card);
        });
    }
    if (Contains(text, "TutorDust")) {
        onClick.AddListener([message] {
            if (auto card = FirstCardReward(message)) AnswerHooks::StartTutorDisenchant(card);
        });
    }
    if (Contains(text, "TutorDownload")) {
        onClick.AddListener([] {
            GraphicCollection* graphics = GameController::Instance().graphics();
            // Looked up and tested at the click, so assets that arrived while the dialog was open
            // are not loaded again.
            if (graphics && graphics->AllGraphicAssets.empty()) graphics->LoadGameAssets([](bool) {});
        });
    }
}

void HandleDialogMessages(BaseScene* scene, const std::vector<DialogMessage>& messages) {
    for (const DialogMessage& message : messages) {
        // The command words are searched in the localised text, not in the key, so a translation
        // has to keep them for the command to work.
        const std::string text = Config().Localised(message.Text);
        // Runs in this step, before any dialog opens, and needs no scene.
        if (Contains(text, "CheckBoss")) CheckBoss();
        if (Contains(text, "RateUs") && scene)
            scene->OpenPopupUsingQue<Orvenna_Main::Scripts::Popups::PopupRate>("PopupRate");
        // "HidenMessage" suppresses the dialog but not the two commands above. The tutorial hooks
        // go with the dialog, so a hidden message does not get them.
        if (Contains(text, "HidenMessage") || !scene) continue;
        scene->OpenPopupUsingQue<PopupDialog>("PopupDialog", [message, text](PopupDialog* p) {
            if (!p) return;
            p->PopulateWithInfo(message);
            AddTutorialHooks(*p, message, text);
            p->transform()->SetAsLastSibling();
        });
    }
}

// Unlike HandleDialogMessages, this shows the older messages as they are: no command words are
// looked for and no tutorial hooks are added.
void OpenOlderDialogs(BaseScene* scene, const std::vector<::Message>& messages) {
    if (!scene) return;
    // Normal openings: while one dialog is on screen the following ones are dropped.
    for (const ::Message& message : messages) {
        scene->OpenPopup<PopupDialog>("PopupDialog", [message](PopupDialog* p) {
            if (!p) return;
            p->PopulateWithInfo(message);
            p->transform()->SetAsLastSibling();
        });
    }
}

// Sets the stat's base value, or adds the stat (minimum 0, that maximum) when the player has none.
void SetOrAddStat(const std::string& name, std::optional<int> value, int maxWhenAdded, bool clearModifiers) {
    if (!value) return;
    if (auto stat = PlayerStat(name)) {
        // An existing stat gets the new base value here but keeps its maximum; SetStatMax changes
        // that separately.
        stat->SetBaseValue(*value);
        if (clearModifiers) stat->modifiers.clear();
    } else {
        Player::Instance().AddStat(name, *value, 0, maxWhenAdded);
    }
    // Looked up again so that a stat just added is announced as well as one that was changed.
    if (auto stat = PlayerStat(name)) Notify(*stat);
}

// Does not create a stat: a maximum for one the player lacks is dropped.
void SetStatMax(const std::string& name, std::optional<int> value) {
    if (!value) return;
    if (auto stat = PlayerStat(name)) stat->SetMaxValue(*value);
}

// Sets the amount to the server's figure, where AddOlderReward adds to it: holding 40 with a
// counter of 25 gives 25. An absent or unreadable counter leaves the resource alone.
void SetResourceCounter(const std::string& key, const std::optional<int>& value) {
    if (!value) return;
    auto& resources = Player::Instance().namedResources;
    std::shared_ptr<ResourceRuntime>* held = resources.Find(key);
    if (!held || !*held) {
        // Applies to a newly created resource: tickets get a minimum of 0, the others may go below
        // it.
        const int minimum = key == "Ticket" ? 0 : INT_MIN;
        resources.Set(key, std::make_shared<ResourceRuntime>(key, *value, minimum, INT_MAX, true));
    } else if (auto amount = (*held)->AmountStat()) {
        amount->SetBaseValue(*value);
    } else {
        (*held)->AddStat(kAmount, *value, INT_MIN, INT_MAX, false);
    }
    // A fresh lookup, because Set may just have replaced the entry that `held` pointed to.
    if (auto amount = (*resources.Find(key))->AmountStat()) Notify(*amount);
}

// Success read as a boolean text; none (with a log line) drops the answer.
std::optional<bool> AnswerSuccess(const BaseResponse& answer) {
    // The optional separates two cases: a readable "false" is a server error whose answer is still
    // handled, while no value ends the request.
    auto success = IOManager::ReadBooleanText(answer.Success);
    if (!success) engine::Log::Write("IOManager: an answer without a boolean Success is dropped");
    return success;
}

}  // namespace

// Handles the newer answer form. False comes back before anything is touched, and PostTask then
// runs the failure callback instead of the caller's. A missing scene does not stop the steps: the
// player's state and a battle need none, and the popup steps skip themselves.
bool IOManager::ResponseHandlerBase(BaseResponse& baseResponse) {
    const auto success = AnswerSuccess(baseResponse);
    if (!success) return false;
    BaseScene* scene = AnswerScene();
    // A server error opens its popup first and does not end the handling; state, rewards and
    // dialogs of the same answer still follow.
    if (!*success) ResponseErrorsHandler(baseResponse);
    // Called with null when the answer has no player record. It comes before the battle and dialog
    // steps because those read the default army and the wandering bosses from the player.
    Player::Instance().PlayerStateUpdater(baseResponse.Player ? &*baseResponse.Player : nullptr);
    ObtainedRewardsHandler(baseResponse);
    StartAnswerBattle(baseResponse);
    QueueFoundCards(scene, baseResponse.ObtainedCards);
    HandleDialogMessages(scene, baseResponse.DialogMessages);
    ActionHandler(baseResponse);
    return true;
}

// Handles the older answer form, which differs from ResponseHandlerBase in how the player is
// updated: single counters are copied into stats and resources in place of a whole player record.
// It starts no battle from the answer and reads actions through ActionHandlerOld.
bool IOManager::BaseResponseHandlerOld(BaseResponseOld& baseResponse) {
    const auto success = AnswerSuccess(baseResponse);
    if (!success) return false;
    BaseScene* scene = AnswerScene();
    if (!*success) ResponseErrorsHandler(baseResponse);
    if (!baseResponse.ObtainedRewards.empty() && scene) {
        // The rewards are copied into the callback, and the player is credited there, when the
        // popup opens, not in this step.
        scene->OpenPopup<PopupReward>("PopupReward", [rewards = baseResponse.ObtainedRewards](PopupReward* p) {
            if (!p) return;
            p->PopulateWithInfo(rewards);
            for (const ResourceStringData& reward : rewards) AddOlderReward(reward);
        });
    }
    ObtainedRewardsHandler(baseResponse);
    PlayerStatUpdateHandler(baseResponse);
    PlayerResourcesUpdateHandler(baseResponse);
    if (baseResponse.Action == "showLevelup" || baseResponse.LevelUp)
        QueueLevelUp(scene, baseResponse.LevelUp ? baseResponse.LevelUp->Rewards : std::vector<ResourceData>{}, false);
    if (!baseResponse.Action.empty()) ActionHandlerOld(baseResponse);
    OpenOlderDialogs(scene, baseResponse.Messages);
    return true;
}

// Serves two error forms. A filled Error text wins and is sorted by the exact ErrorCode; otherwise
// the nested error is used, whose text is searched for the code words.
void IOManager::ResponseErrorsHandler(const BaseResponse& baseResponse) {
    // Comes before the early return, so the loading popups close even when the error itself shows
    // nothing.
    CloseLoadingPopups();
    BaseScene* scene = AnswerScene();
    const GameController& controller = GameController::Instance();
    if (baseResponse.Error.empty()) {
        // An error asking for a bottle gets no alert here; the bottle offers are opened by the
        // action handlers.
        if (!baseResponse.error || Blank(baseResponse.error->error) || Contains(baseResponse.error->error, "DRINK_BOTTLE"))
            return;
        const bool expired = Contains(baseResponse.error->error, "SESSION_EXPIRED");
        // The expired flag is worked out now and captured, so the click needs nothing from the
        // answer. Other errors of this form just close.
        OpenErrorPopup(scene, controller.GetTranslate(baseResponse.error->error), "OK", [expired](PopupOneButton& p) {
            p.Close();
            if (expired) LoadSceneNow("Loading");
        });
        return;
    }
    // Here and for the arena the server's text is shown untranslated; the general case below
    // translates it.
    if (baseResponse.ErrorCode == "SESSION_EXPIRED") {
        OpenErrorPopup(scene, baseResponse.Error, "Reconnect", [](PopupOneButton& p) {
            LoadSceneNow("Loading");
            p.Close();
        });
    } else if (baseResponse.ErrorCode == "ARENA_NOT_ACCESS") {
        OpenErrorPopup(scene, baseResponse.Error, "OK", [](PopupOneButton& p) {
            LoadSceneNow("City");
            p.Close();
        });
    } else {
        OpenErrorPopup(scene, controller.GetTranslate(baseResponse.Error), "OK", [](PopupOneButton& p) { p.Close(); });
    }
}

// Serves both answer forms. The reward list is copied because the popup opens later, and the stash
// cards are raised in that callback, so without a scene neither happens.
void IOManager::ObtainedRewardsHandler(const BaseResponse& baseResponse) {
    if (baseResponse.ObtainedResources.empty()) return;
    BaseScene* scene = AnswerScene();
    if (!scene) return;
    scene->OpenPopup<PopupReward>("PopupReward", [rewards = baseResponse.ObtainedResources](PopupReward* p) {
        if (!p) return;
        p->PopulateWithInfo(rewards);
        AddRewardsToStash(rewards);
    });
}

// Action names are compared exactly, with a capital "Show"; the older form uses a small "show" and
// is matched in ActionHandlerOld.
void IOManager::ActionHandler(const BaseResponse& baseResponse) {
    BaseScene* scene = AnswerScene();
    if (baseResponse.Action == "ShowEnduranceBottleDrink")
        OpenBottleOffer(scene, "Endurance bottle", "Not enough Energy. Please use Bottle of Energy");
    else if (baseResponse.Action == "ShowFatgueBottleDrink")
        OpenBottleOffer(scene, "Fatigue bottle", "You have not enough Mana. Please use Bottle of Mana");
    // Independent of Action and of each other: an answer with both a level-up and a VIP-up queues
    // two popups, the level-up first.
    if (baseResponse.LevelUp) QueueLevelUp(scene, baseResponse.LevelUp->Rewards, false);
    if (baseResponse.VipUp) QueueLevelUp(scene, baseResponse.VipUp->Rewards, true);
}

// Takes at most one branch per answer. The level-up rewards come from the answer's own
// LevelupRewards list, not from LevelUp.
void IOManager::ActionHandlerOld(const BaseResponseOld& baseResponse) {
    BaseScene* scene = AnswerScene();
    if (baseResponse.Action == "showEnduranceBottleDrink")
        OpenBottleOffer(scene, "Endurance bottle", "Not enough Energy. Please use Bottle of Energy");
    else if (baseResponse.Action == "showFatgueBottleDrink")
        OpenBottleOffer(scene, "Fatigue bottle", "You have not enough Mana. Please use Bottle of Mana");
    else if (baseResponse.Action == "showLevelup")
        QueueLevelUp(scene, baseResponse.LevelupRewards, false);
}

void IOManager::PlayerStatUpdateHandler(const BaseResponseOld& baseResponse) {
    // All counters are read before any stat changes, because the maxima are needed below as limits
    // for stats that have to be added.
    const auto endurance = Counter(baseResponse.PlayerEndurance, "PlayerEndurance");
    const auto fatigue = Counter(baseResponse.PlayerFatigue, "PlayerFatigue");
    const auto experience = Counter(baseResponse.PlayerExperience, "PlayerExperience");
    const auto maxFatigue = Counter(baseResponse.PlayerMaxFatigue, "PlayerMaxFatigue");
    const auto maxEndurance = Counter(baseResponse.PlayerMaxEndurance, "PlayerMaxEndurance");
    const auto expToLevel = Counter(baseResponse.PlayerExpToLevel, "PlayerExpToLevel");
    const auto level = Counter(baseResponse.PlayerLevel, "PlayerLevel");
    const auto points = Counter(baseResponse.AvaliableUpgradePoints, "AvaliableUpgradePoints");

    // The outer test is needed although SetOrAddStat checks too: `*endurance` is evaluated for the
    // call itself. The limit matters when the stat is new: endurance 30 without a maximum adds it
    // with the range 0 to 30, with a maximum of 50 it is 0 to 50.
    if (endurance) SetOrAddStat("ENDURANCE", endurance, maxEndurance.value_or(*endurance), false);
    if (fatigue) SetOrAddStat("FATIGUE", fatigue, maxFatigue.value_or(*fatigue), false);
    // Experience is the one stat whose modifiers are cleared, so that the server's figure stands
    // without them.
    if (experience) SetOrAddStat("EXPERIENCE", experience, expToLevel.value_or(*experience), true);
    // Runs without regard to the current values, so an answer that brings just a new maximum still
    // updates a stat the player has.
    SetStatMax("FATIGUE", maxFatigue);
    SetStatMax("ENDURANCE", maxEndurance);
    SetStatMax("EXPERIENCE", expToLevel);
    // Level and upgrade points come without a maximum, so a newly added stat gets INT_MAX as its
    // limit.
    SetOrAddStat("LEVEL", level, INT_MAX, false);
    SetOrAddStat("UPGRADE_POINTS", points, INT_MAX, false);
}

// Each counter stands alone: one that is absent or unreadable leaves its resource as it was, and
// the others are still applied. The first argument is the resource's key in the player's table,
// the second the answer's field with its name for the log.
void IOManager::PlayerResourcesUpdateHandler(const BaseResponseOld& baseResponse) {
    SetResourceCounter("Money", Counter(baseResponse.PlayerGold, "PlayerGold"));
    SetResourceCounter("Ticket", Counter(baseResponse.PlayerTickets, "PlayerTickets"));
    SetResourceCounter("Premium money", Counter(baseResponse.PlayerPremiumMoney, "PlayerPremiumMoney"));
    SetResourceCounter("Base recruitment sign",
                       Counter(baseResponse.PlayerBaseRecruitmentSign, "PlayerBaseRecruitmentSign"));
    SetResourceCounter("Spec recruitment sign",
                       Counter(baseResponse.PlayerSpecialRecruitmentSign, "PlayerSpecialRecruitmentSign"));
}

}  // namespace Kestrune
