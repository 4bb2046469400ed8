/*
 * Runs the panel that searches a location step by step. UpdateCurrentLocationInfo stores the
 * region and location and fills the widgets; it has to come before a search, because
 * OnSearchButtonClick does nothing without them. A press locks the scene's panel and starts the
 * dig; the answer goes through ResponseHandler, then EndDig unlocks the panel. Callbacks that need
 * the panel test a Ref to it first, since an answer, tween or event can arrive after it is gone.
 * _foundCards links the shown location's shards to their icons and is rebuilt with the location.
 */
#include "campaign/SearchScene.h"

#include <cmath>
#include <numbers>

#include "campaign/CityTargets.h"
#include "campaign/worlds/PopupFinishLocation.h"
#include "core/art/GraphicCollection.h"
#include "core/controller/BaseScene.h"
#include "core/controller/GameController.h"
#include "core/hooks/OfferHooks.h"
#include "core/net/IOManager.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/task/Task.h"
#include "engine/tween/Tweens.h"
#include "model/campaign/BossRuntime.h"
#include "model/campaign/Location.h"
#include "model/campaign/Region.h"
#include "model/cards/Shard.h"
#include "model/config/GameConfiguration.h"
#include "model/config/Preferences.h"
#include "model/player/Player.h"
#include "model/player/ResourceRuntime.h"
#include "model/player/TimerRuntime.h"
#include "model/shop/RuntimeOfferLot.h"
#include "widgets/Pool.h"
#include "widgets/PopupUseItem.h"
#include "widgets/TimerUI.h"

namespace Kestrune {

engine::Hook<void(Popup*, std::shared_ptr<Location>)> SearchHooks::PopulateFinishLocation(
    "Search: the finished location is not filled in (not built yet: the location-finished popup)");

namespace {

GraphicCollection* Graphics() { return GameController::Instance().graphics(); }

// Returns a pointer into the player's own Shards list, so use it at once and do not keep it across
// a change of that list. Null means the player holds no such shard.
const Shard* OwnedShard(const std::string& resource) {
    for (const auto& shard : Player::Instance().Shards)
        if (shard.Resource && shard.Resource->type == resource) return &shard;
    return nullptr;
}

void ShowShardArt(engine::Image* image, const Shard& shard) {
    if (!image || !shard.Card) return;
    auto art = Graphics()->GetIconUI(shard.Card->GraphicPartName);
    if (art.picture) image->sprite = art.picture;
}

bool HasStock(const Shop::RuntimeOfferLot& offer) { return offer.BuyCount > 0 || offer.IsInfinite; }

}  // namespace

void JumpReward::PopulateWithInfo(const std::string& Amount, const std::string& img) {
    if (Text) Text->text = Amount;
    if (img == _currentImage) return;
    for (const auto& type : Player::_gameConfiguration->resouceTypes) {
        if (type.Type != img) continue;
        auto art = GameController::Instance().graphics()->GetIconUI(type.GraphicPartName);
        if (art.picture && this->img) {
            this->img->sprite = art.picture;
            // Remembered only once the sprite is really set: after a failed lookup the next call
            // with the same type tries again instead of stopping at the early return.
            _currentImage = img;
        }
        return;
    }
}

std::string SearchScene::ProgressLabel(float value, float maxValue) {
    if (maxValue == 0) return "0%";
    // 1 of 8 steps is 12.5 and becomes 12%, while 3 of 8 is 37.5 and becomes 38%.
    const double percent = std::nearbyint(double(value) * 100.0 / double(maxValue));  // halves to even
    long long n = (long long)percent;
    std::string digits = std::to_string(n < 0 ? -n : n), grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits is left: for 12345 that is at i = 2
        // with three digits to go, giving "12,345%". The sign is kept out of the digits, so it
        // cannot be counted as one.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return (n < 0 ? "-" : "") + grouped + "%";
}

void SearchScene::Awake() {
    if (!ProgressBar) return;
    engine::Ref<SearchScene> self(this);
    ProgressBar->onValueChanged.RemoveAllListeners();
    ProgressBar->onValueChanged.AddListener([self](float value) {
        if (self && self->ProgressText && self->ProgressBar)
            self->ProgressText->text = ProgressLabel(value, self->ProgressBar->maxValue());
    });
}

void SearchScene::Start() {
    rewardsPool = Pool::Pool::FindOrCreatePool(RewardIcon);
    if (BaseScene* scene = GameController::Instance().scene()) {
        scene->CheckChat();
        canvasGroup = scene->panelCanvasGroup;
    }
    for (const auto& timer : Player::Instance().Timers)
        if (timer && timer->ID == "BLESSED_TIME" && BlessedTimerUI) BlessedTimerUI->PopulateWithInfo(timer, true);
    if (Background) {
        // The resting place and scale are read once, before a dig can move the picture. The dig
        // and EndDig return to these values; reading them in mid-dig would make the picture drift
        // or keep its enlarged size.
        BackStartPosition = Background->transform()->position();
        scale = Background->transform()->localScale;
    }
    CheckBosses();
    engine::Ref<SearchScene> self(this);
    bossesListener_ = Player::Instance().AvailableBossesChanged.AddListener([self] {
        if (self) self->CheckBosses();
    });
}

void SearchScene::OnDestroy() {
    Player::Instance().AvailableBossesChanged.RemoveListener(bossesListener_);
    if (offerListener_) OfferHooks::OfferIsBought.RemoveListener(offerListener_);
    if (dig_.IsActive()) dig_.Kill();
    if (RewardIcon) Pool::Pool::DestroyPool(RewardIcon);
}

void SearchScene::CheckBosses() {
    if (!BossesButton) return;
    std::vector<std::shared_ptr<BossRuntime>> present;
    for (const auto& boss : Player::Instance().AvailableBosses)
        if (boss && boss->IsPresent()) present.push_back(boss);
    // CheckBosses runs again on each change of the boss list. Without clearing, old listeners
    // would stay and one press would open several popups, the earlier ones with outdated lists.
    BossesButton->onClick.RemoveAllListeners();
    BossesButton->onClick.AddListener([present] {
        BaseScene* scene = GameController::Instance().scene();
        if (!scene) return;
        CityTargets::OpenPopup(*scene, "PopupAvailableBosses", "the location panel", [present](Popup* popup) {
            if (popup) CityHooks::PopulateAvailableBosses(popup, present);
        });
    });
    BossesButton->gameObject()->SetActive(!present.empty());
}

void SearchScene::UpdateCurrentLocationInfo(std::shared_ptr<Region> region, std::shared_ptr<Location> shown) {
    if (!region || !shown) return;
    auto& prefs = Preferences::Current();
    regionID = prefs.GetInt("LastRegionID", 0);
    locationID = prefs.GetInt("LastLocationID", 0);
    world = region;
    location = shown;
    // The ids from the preferences count only if the player can enter that location; otherwise the
    // furthest available one takes their place. They go to the navigation data below, while the
    // widgets show the region and location passed in.
    if (!Player::Instance().IsLocationAvailable(regionID, locationID)) {
        auto [lastRegion, lastLocation] = Player::Instance().GetMaxAvailableLocation();
        regionID = lastRegion;
        locationID = lastLocation;
    }

    if (ProgressBar) {
        ProgressBar->SetMaxValue(float(location->TotalSteps));
        ProgressBar->SetValue(float(location->PlayerSteps));
        // Written directly as well, because two locations can have equal step counts and different
        // totals: 5 of 10 is 50%, 5 of 20 is 25%, though the bar's value is the same.
        if (ProgressText) ProgressText->text = ProgressLabel(ProgressBar->value(), ProgressBar->maxValue());
    }

    // Without art the picture stays black, and the rest still shows this location.
    if (Background) {
        // A fade still running from the previous location would go on writing the colour and undo
        // the black set next.
        engine::Tweens::Kill(Background.Get());
        Background->color = engine::Color::black();
        auto art = Graphics()->GetBackGroundImage(location->BackImageName);
        if (art.picture) {
            Background->sprite = art.picture;
            engine::Tweens::ColorTo(Background.Get(), engine::Color::white(), 0.7f);
        } else {
            engine::Log::Write("Search: no background \"" + location->BackImageName + "\"; shown without it");
            Background->sprite = nullptr;
        }
    }

    if (LocName) LocName->text = location->Name;

    // The keys are addresses of entries in location->Shards. They stay good while this panel holds
    // the location and that list is not resized, so the map is emptied whenever a location is set.
    _foundCards.clear();
    if (cardsBar) {
        std::vector<engine::GameObject*> old;
        for (auto* icon : cardsBar->gameObject()->GetComponentsInChildren<RoundIconUI>(true))
            old.push_back(icon->gameObject());
        for (auto* go : old) engine::Object::Destroy(go);
        // Must be a reference: the address of a copy would be a dangling key in _foundCards after
        // the loop step.
        for (auto& card : location->Shards) {
            engine::GameObject* go = engine::Instantiate(ShardIcon, cardsBar.Get());
            if (!go) continue;
            go->transform()->localScale = {1, 1, go->transform()->localScale.z};
            auto* icon = go->GetComponent<RoundIconUI>();
            engine::Image* image = icon ? icon->icon.Get() : nullptr;
            _foundCards[&card] = image;
            // Putting the new icon first reverses the order: shards A, B, C are shown as C, B, A.
            go->transform()->SetSiblingIndex(0);
            if (card.Obtained)
                if (const Shard* shard = OwnedShard(card.Resource)) ShowShardArt(image, *shard);
        }
    }

    auto& navigation = GameController::Instance().WorldsData;
    navigation.NeededScrollToLastLocation = false;
    navigation.LastLocationId = locationID;
    navigation.LastWorldId = regionID;

    ShowOffer();
    bool anyOffer = false;
    for (const auto& offer : world->Offers) anyOffer = anyOffer || (offer && HasStock(*offer));
    // The panel can be filled many times, but the handle check keeps one listener, so a purchase
    // refreshes the button once.
    if (anyOffer && !offerListener_) {
        engine::Ref<SearchScene> self(this);
        offerListener_ = OfferHooks::OfferIsBought.AddListener([self](int lotID) {
            if (self) self->AfterBuyBooster(lotID);
        });
    }
}

// The button shows the region's first offer with stock left or without end.
void SearchScene::ShowOffer() {
    if (!OfferButton) return;
    std::shared_ptr<Shop::RuntimeOfferLot> shown;
    if (world)
        for (const auto& offer : world->Offers)
            if (offer && HasStock(*offer)) {
                shown = offer;
                break;
            }
    OfferButton->onClick.RemoveAllListeners();
    if (shown)
        OfferButton->onClick.AddListener([shown] {
            if (BaseScene* scene = GameController::Instance().scene()) OfferHooks::ShowOffer(*scene, shown);
        });
    OfferButton->gameObject()->SetActive(shown != nullptr);
}

// The worlds scene holding this panel owns the region's offers and takes the bought one off its
// stock; the panel only follows, so one purchase lowers the stock once.
void SearchScene::AfterBuyBooster(int) { ShowOffer(); }

void SearchScene::SetPanelInteractable(bool on) {
    BaseScene* scene = GameController::Instance().scene();
    if (scene && scene->panelCanvasGroup && scene->panelCanvasGroup->interactable != on)
        scene->panelCanvasGroup->interactable = on;
}

void SearchScene::OnSearchButtonClick() {
    if (!world || !location) return;
    auto request = std::make_shared<SearchRequestData>();
    request->regionID = world->ID;
    request->locationID = location->ID;

    engine::Ref<SearchScene> self(this);
    if (dig_.IsActive()) dig_.Kill();
    if (Background) {
        engine::Transform* back = Background->transform();
        dig_ = engine::Tweens::NewSequence();
        // One round: the picture jumps for 0.8 seconds and grows by 0.3 in x and y during the
        // first 0.4, shrinks back from second 1.0 on, and ends with a move to its start position.
        // OnStart locks the panel, and the completion callback restarts the round, so it loops
        // until EndDig replaces that callback.
        dig_.Append(engine::Tweens::Jump(back, BackStartPosition, -1, 1, 0.8f))
            .Insert(0, engine::Tweens::Scale(back, {scale.x + 0.3f, scale.y + 0.3f, scale.z + 1}, 0.4f))
            .Insert(1.0f, engine::Tweens::Scale(back, scale, 0.2f))
            .Append(engine::Tweens::Move(back, BackStartPosition, 0.2f))
            .SetTarget(Background.Get())
            .OnStart([] { SetPanelInteractable(false); })
            .OnComplete([self] {
                if (self) self->dig_.Restart();
            });
    } else {
        SetPanelInteractable(false);
    }

    // Both outcomes end in EndDig. If one of them skipped it, the dig would loop on and the panel
    // would stay locked.
    StartCoroutine(IOManager::Instance().SendRequest<SearchResponse>(
        kEndpoint, request,
        [self](std::shared_ptr<SearchResponse> answer) {
            if (!self) return;
            self->ResponseHandler(*answer);
            self->EndDig();
        },
        false, false,
        [self] {
            // No answer to go on: the dig stops and the panel takes taps again.
            if (self) self->EndDig();
        }));
}

void SearchScene::EndDig() {
    engine::Ref<SearchScene> self(this);
    auto finish = [self] {
        if (!self) return;
        // From the 400th successful step counted by this panel, the picture is also eased back to
        // its resting scale.
        if (self->_stepsCounter >= 400 && self->Background)
            engine::Tweens::Scale(self->Background->transform(), self->scale, 0.1f);
        SetPanelInteractable(true);
    };
    // Replacing the looping callback lets the current round run to its end before the panel
    // unlocks. Without a Background there is no dig, and finish runs at once.
    if (dig_.IsActive()) dig_.OnComplete(finish);
    else finish();
}

void SearchScene::ResponseHandler(const SearchResponse& answer) {
    if (answer.Success == "true") {
        ++_stepsCounter;
        if (answer.Progress && ProgressBar) ProgressBar->SetValue(float(answer.Progress->PlayerSteps));

        for (const auto& found : answer.ObtainedResources) {
            for (auto& [card, image] : _foundCards) {
                if (card->Resource != found.Type) continue;
                if (card->Obtained) break;
                // The shard has to be in the player's data already. If it is not, the card stays
                // unmarked, and a later answer with the same type can still reveal it.
                const Shard* shard = OwnedShard(found.Type);
                if (!shard) break;
                ShowShardArt(image.Get(), *shard);
                // The map's key points to const, but the flag belongs to the shown location:
                // setting it makes the next UpdateCurrentLocationInfo draw this shard as found.
                const_cast<RegionCard*>(card)->Obtained = true;
                break;
            }
        }

        rewardsGO.clear();
        for (const auto& reward : answer.LocationRewards) {
            if (reward.Type == "Card") continue;
            auto* icon = Pool::Pool::Create<JumpReward>(RewardIcon, reward.Type);
            if (!icon) continue;
            icon->PopulateWithInfo(std::to_string(reward.Amount.baseValue), reward.Type);
            rewardsGO.push_back(icon);
        }
        ThrowRewards();
    }
    CheckFinish(answer);
}

// The rewards fan out on an upper half-ellipse, from right to left.
void SearchScene::ThrowRewards() {
    const int n = int(rewardsGO.size());
    for (int i = 0; i < n; ++i) {
        JumpReward* reward = rewardsGO[size_t(i)].Get();
        if (!reward) continue;
        engine::Transform* t = reward->transform();
        reward->gameObject()->SetActive(true);
        if (RewardStartPosition) t->SetParent(RewardStartPosition.Get(), false);
        t->localScale = {0.5f, 0.5f, 0};
        t->localPosition = {0, -400, 0};
        // Dividing the half circle by n + 1 keeps the rewards off its two ends. One reward gets 90
        // degrees and lands at (0, 400); three get 45, 90 and 135 degrees and land near (354,
        // 283), (0, 400) and (-354, 283).
        const double a = std::numbers::pi / double(n + 1) * double(i + 1);
        engine::Ref<JumpReward> ref(reward);
        auto flight = engine::Tweens::NewSequence();
        flight.Append(engine::Tweens::LocalJump(t, {float(500 * std::cos(a)), float(400 * std::sin(a)), 0}, 3, 1, 0.5f))
            .Insert(0, engine::Tweens::Scale(t, {1.5f, 1.5f, 1}, 1.0f));
        if (reward->canvasGroup) flight.Append(engine::Tweens::Fade(reward->canvasGroup.Get(), 0, 0.7f));
        flight.SetTarget(reward).OnComplete([ref] {
            if (!ref) return;
            if (auto* element = ref->GetComponent<Pool::PoolElement>()) element->BackToPool();
            // The flight faded the group to 0 and the pool may hand the same object out again, so
            // it is made visible here. The second check of ref covers an object that is gone after
            // BackToPool.
            if (ref && ref->canvasGroup) ref->canvasGroup->alpha = 1;
        });
    }
}

void SearchScene::CheckFinish(const SearchResponse& answer) {
    if (!location || location->isComplete) return;
    if (!answer.Progress || answer.Progress->PlayerSteps < answer.Progress->StepCount) return;
    BaseScene* scene = GameController::Instance().scene();
    if (!scene) return;
    std::shared_ptr<Location> finished = location;
    if (!engine::Resources::IsRegistered(std::string(BaseScene::POPUPSFOLDER) + PopupFinishLocation::kTemplate)) {
        engine::Log::Write(CityTargets::MissingLine("the location-finished popup", "no popup is registered"));
        return;
    }
    // Opened as its own class: a reward popup of the same step must not turn it away.
    scene->OpenPopup<PopupFinishLocation>(PopupFinishLocation::kTemplate, [finished](PopupFinishLocation* popup) {
        if (!popup) return;
        SearchHooks::PopulateFinishLocation(popup, finished);
        // Marked only after the popup exists and is filled. If it could not be opened, the next
        // answer with full progress tries again; once set, the early return in CheckFinish
        // prevents a second popup.
        finished->isComplete = true;
    });
}

void SearchScene::AddBlessButtonOnClick() {
    BaseScene* scene = GameController::Instance().scene();
    if (!scene) return;
    auto& resources = Player::Instance().namedResources;
    std::shared_ptr<ResourceRuntime> bless;
    if (auto* found = resources.Find("Bless"); found && *found) bless = *found;
    const bool missing = !bless;
    // An empty resource lets the popup be filled in the same way when the player has no "Bless"
    // entry. The lambda shares ownership of it, so it outlives this call.
    if (missing) bless = std::make_shared<ResourceRuntime>("Bless", 0, 0, 0, false);
    std::shared_ptr<TimerRuntime> timer = BlessedTimerUI ? BlessedTimerUI->Timer : nullptr;
    scene->OpenPopup<PopupUseItem>("PopupUseItem", [bless, missing, timer](PopupUseItem* popup) {
        if (!popup) return;
        popup->PopulateWithInfo(bless, bless->description, "", UseItemTypes::BUY_AND_USE);
        if (popup->Message)
            popup->Message->text = bless->description + GameController::Instance().GetTranslate("Use it to activate Bonus!");
        if (timer && popup->Timer) popup->Timer->PopulateWithInfo(timer, false);
        // No such item to buy or use: nothing to send.
        if (missing && popup->UseButton) popup->UseButton->interactable = false;
    });
}

void SearchScene::OnInventoryClick() {
    BaseScene* scene = GameController::Instance().scene();
    if (!scene) return;
    CityTargets::OpenPopup(*scene, "PopupInventory", "the inventory", [](Popup* popup) {
        if (popup) CityHooks::PopulateInventory(popup);
    });
}

engine::Task SearchScene::ExitAds() {
    co_await engine::WaitSeconds{0.5f};
    SetPanelInteractable(true);
}

}  // namespace Kestrune
