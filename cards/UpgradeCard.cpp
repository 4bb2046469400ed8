/*
 * Previews and requests a card's level-up, working directly on the card's own stats: base values
 * hold what the server confirmed, modifiers hold the preview. PopulateWithInfo builds the dust
 * rows and wires the controls; from then on a slider move runs OnSliderChanged, which previews the
 * stats and spreads the needed experience over the rows. SyncUpgradeWithServer sends the amounts
 * that the last spread left in the rows' stats. A successful answer overwrites the base values,
 * drops the modifiers and fills the tab again, while a failed one ends in an alert.
 */
#include "cards/UpgradeCard.h"

#include "cards/CardAlert.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "core/controller/BaseScene.h"
#include "core/controller/GameController.h"
#include "core/net/IOManager.h"
#include "core/popups/PopupOneButton.h"
#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "model/player/Player.h"
#include "widgets/UI_ResourceIcon.h"

using Kestrune::CardRuntime;
using Kestrune::Modifier;
using Kestrune::Player;
using Kestrune::ResourceRuntime;
using Kestrune::Stat;

namespace {

// Shown both for a refused upgrade and for a request that got no answer.
constexpr const char* kFailed = "Something went wrong... Change cards in squad and try again.";

Stat* StatOf(const CardRuntime* card, const char* name) {
    if (!card) return nullptr;
    const auto* found = card->namedStats.Find(name);
    return found ? found->get() : nullptr;
}

// Leaves modifiers out, so a preview already on the card does not feed into the next calculation.
// A missing card or stat counts as 0.
int Base(const CardRuntime* card, const char* name) {
    const Stat* stat = StatOf(card, name);
    return stat ? stat->BaseValue() : 0;
}

// Empties the stat's modifiers and tells its listeners with a zero one.
void ResetModifiers(Stat* stat) {
    if (!stat) return;
    stat->modifiers.clear();
    stat->AddModifier(Modifier(0, Modifier::PERMANENT));
}

void AddPreview(Stat* stat, int value) {
    if (stat) stat->AddModifier(Modifier(value, Modifier::PERMANENT));
}

// Brings 64-bit sums back into a Stat's int range: 3,000,000,000 becomes 2,147,483,647 instead of
// wrapping to a negative number.
int Clamped(int64_t value) { return int(std::min<int64_t>(std::max<int64_t>(value, INT_MIN), INT_MAX)); }

// Dust fits when its list of evolutions holds the card's tier and both fraction and role match or
// are "ALL". A card without a type can still be fed by dust that is "ALL" in both.
bool FeedsCard(const ResourceRuntime& dust, const CardRuntime& card) {
    if (dust.ResourceType != Kestrune::ResourceType::DUST || !dust.DustProperties) return false;
    const Kestrune::DustProps& props = *dust.DustProperties;
    const auto& type = card.CardType();
    const std::string fraction = type ? type->Fraction : std::string();
    const std::string role = type ? type->Role : std::string();
    const int tier = card.EvolutionTier();
    return std::find(props.Evolutions.begin(), props.Evolutions.end(), tier) != props.Evolutions.end() &&
           (props.Fraction == fraction || props.Fraction == "ALL") && (props.Role == role || props.Role == "ALL");
}

int PlayerAmountBase(const std::shared_ptr<ResourceRuntime>& resource) {
    auto stat = resource ? resource->AmountStat() : nullptr;
    return stat ? stat->BaseValue() : 0;
}

}  // namespace

void UpgradeCard::PopulateWithInfo(std::shared_ptr<CardRuntime> card, bool showFeedersBack) {
    // Stays off until OnSliderChanged finds a target level that the dust covers.
    if (UpgradeButton) UpgradeButton->interactable = false;
    _upgrading = std::move(card);
    _expToLevelDictionary = Player::_gameConfiguration->ExpToLevelDictionary;
    AddFeeders(showFeedersBack);

    Stat* level = StatOf(_upgrading.get(), "LEVEL");
    if (level) {
        if (Levels) Levels->SetText(std::to_string(level->EffectiveValue()) + " / " + std::to_string(level->MaxValue()));
        if (SliderStart) SliderStart->SetText(std::to_string(level->BaseValue()));
        if (SliderEnd) SliderEnd->SetText(std::to_string(level->MaxValue()));
        if (SliderCurrent) SliderCurrent->SetText(std::to_string(level->EffectiveValue()));
    }
    engine::Slider* slider = LevelSlider.Get();
    if (slider && level) {
        // The range first, so that the value is not clamped by the range of the last card.
        slider->SetMinValue(float(INT_MIN));
        // Going from a card with range 40 to 50 to one with 5 to 10, the new maximum would lie
        // below the old minimum had that not been lowered first.
        slider->SetMaxValue(float(level->MaxValue()));
        slider->SetMinValue(float(level->BaseValue()));
        slider->SetValueWithoutNotify(float(level->BaseValue()));
    }
    engine::Ref<UpgradeCard> self(this);
    if (slider) {
        // This method runs for each new card and again after each upgrade; without the removal
        // here and on the buttons, one press of Plus would move several levels.
        slider->onValueChanged.RemoveAllListeners();
        slider->onValueChanged.AddListener([self](float v) {
            if (self) self->OnSliderChanged(v);
        });
    }
    // Goes through the notifying SetValue, so Plus and Minus lead to the same preview as dragging
    // the slider.
    auto step = [self](float delta) {
        if (self && self->LevelSlider) self->LevelSlider->SetValue(self->LevelSlider->value() + delta);
    };
    if (PlusButton) {
        PlusButton->onClick.RemoveAllListeners();
        PlusButton->onClick.AddListener([step] { step(1); });
    }
    if (MinusButton) {
        MinusButton->onClick.RemoveAllListeners();
        MinusButton->onClick.AddListener([step] { step(-1); });
    }
    if (UpgradeButton) {
        UpgradeButton->onClick.RemoveAllListeners();
        UpgradeButton->onClick.AddListener([self] {
            if (self) self->SyncUpgradeWithServer([](bool) {});
        });
    }
    auto bind = [this](engine::Ref<IndicatingBar>& bar, const char* name) {
        if (!bar) return;
        const auto* stat = _upgrading ? _upgrading->namedStats.Find(name) : nullptr;
        // A card without this stat clears the bar's pointer, so the bar does not keep following
        // the previous card.
        bar->stat = stat ? *stat : nullptr;
        bar->PopulateWithInfo();
    };
    bind(atkText, "ATTACK");
    bind(healthText, "HEALTH");
    bind(levelText, "LEVEL");
    // A tab already on screen (filled again after an upgrade) shows the new level's zero need.
    if (slider && gameObject()->activeInHierarchy()) OnSliderChanged(slider->value());
}

UpgradeCard::Feeder UpgradeCard::AddRow(std::shared_ptr<ResourceRuntime> resource, bool showFeedersBack) {
    // The row's stat starts at 0 and has the player's amount as its maximum, which CalcResources
    // uses as the limit for what the row may give. Being private to the row, it lets the preview
    // change without touching the player's real amount.
    Feeder feeder{resource, nullptr, std::make_shared<Stat>(0, 0, PlayerAmountBase(resource), true)};
    auto* icon = ResourcesContent ? engine::Instantiate<UI_ResourceIcon>(resourceIndicator, ResourcesContent->transform())
                                  : nullptr;
    // Without an icon the feeder is still returned and takes part in the calculation; it just has
    // no bar to show.
    if (!icon) return feeder;
    if (icon->Shadow) icon->Shadow->gameObject()->SetActive(false);
    icon->ShowBackground(showFeedersBack);
    if (IndicatingBar* bar = icon->indicator.Get()) {
        bar->showShort = true;
        bar->PopulateWithVirtualResourceInfo(resource, feeder.stat);
        feeder.row = bar;
    }
    return feeder;
}

void UpgradeCard::AddFeeders(bool showFeedersBack) {
    feederCards.clear();
    // Walks from the last child to the first, so the remaining indexes stay valid whether or not a
    // destroyed child leaves the list at once.
    if (auto* content = ResourcesContent.Get())
        for (int i = content->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(content->transform()->GetChild(i)->gameObject());
    const Player& player = Player::Instance();
    if (_upgrading)
        for (const auto& [type, resource] : player.namedResources)
            if (resource && FeedsCard(*resource, *_upgrading)) feederCards.push_back(AddRow(resource, showFeedersBack));
    const auto* money = player.namedResources.Find("Money");
    // A player without a "Money" entry gets a stand-alone zero resource, so the gold row and
    // _amountOfMoney exist in either case. The gold feeder is kept out of feederCards: it gives no
    // experience and is not sent with the dust.
    Feeder gold = AddRow(money ? *money : std::make_shared<ResourceRuntime>("Money", 0, 0, INT_MAX, true), showFeedersBack);
    _amountOfMoney = gold.stat;
    _amountOfMoney->modifiers.clear();
}

void UpgradeCard::OnSliderChanged(float value) {
    // Rounds a position between two levels up to the next one: 7.2 means level 8.
    const int target = int(std::ceil(value));
    // Has to come before CalcResources, which may call UpdateCardStats again with surplus
    // experience; in the other order this call would wipe that surplus.
    UpdateCardStats(target, 0);
    const bool covered = CalcResources(feederCards, target);
    if (UpgradeButton) UpgradeButton->interactable = covered;
    Stat* level = StatOf(_upgrading.get(), "LEVEL");
    if (!level) return;
    // Read after the preview was applied, so this is the previewed level, not the confirmed one.
    const std::string levels = std::to_string(level->EffectiveValue()) + " / ";
    if (SliderCurrent) SliderCurrent->SetText(std::to_string(target));
    // At the card's own level nothing is bought, so the labels go back to neutral colours. The
    // button is already off, since CalcResources returns false for such a target.
    if (target <= level->BaseValue()) {
        if (SliderCurrent) SliderCurrent->color = engine::Color::white();
        if (Levels) Levels->SetText(levels + std::to_string(level->MaxValue()));
        return;
    }
    if (SliderCurrent) SliderCurrent->color = covered ? engine::Color::green() : engine::Color::red();
    if (Levels) Levels->SetText("<color=green>" + levels + "</color>" + std::to_string(level->MaxValue()));
}

// An empty list and no list mean different things: empty says there is no step to take, nullopt
// says the table has a gap and nothing can be previewed.
std::optional<std::vector<Kestrune::ExpToLevelData>> UpgradeCard::Steps(int toLevel) const {
    std::vector<Kestrune::ExpToLevelData> steps;
    const Stat* level = StatOf(_upgrading.get(), "LEVEL");
    if (!level) return steps;
    const auto* table = _expToLevelDictionary
                            ? _expToLevelDictionary->rarity.Find(std::to_string(Base(_upgrading.get(), "Rarity")))
                            : nullptr;
    // A row describes the step out of its level, so going from 5 to 8 collects rows 5, 6 and 7.
    for (int l = level->BaseValue(); l < toLevel && l <= level->MaxValue(); ++l) {
        const Kestrune::ExpToLevelData* row = table ? table->Find(std::to_string(l)) : nullptr;
        // One missing row gives up the whole list, because a partial sum would show too low a
        // need. CalcResources then shows 0 and reports the target as not covered.
        if (!row) {
            engine::Log::Write("UpgradeCard: the level table has no row for rarity " +
                               std::to_string(Base(_upgrading.get(), "Rarity")) + ", level " + std::to_string(l) +
                               "; no preview");
            return std::nullopt;
        }
        steps.push_back(*row);
    }
    return steps;
}

bool UpgradeCard::CalcResources(Feeders& feeders, int toLevel) {
    // Reset before any early return, so amounts from the last target do not stay in the rows, from
    // where they would be sent.
    ResetModifiers(_amountOfMoney.get());
    for (auto& feeder : feeders) ResetModifiers(feeder.stat.get());
    const int baseLevel = Base(_upgrading.get(), "LEVEL");
    auto steps = baseLevel < toLevel ? Steps(toLevel) : std::nullopt;
    if (!steps) {
        if (Exp) Exp->SetText("0");
        return false;
    }
    int64_t need = 0;
    for (const auto& step : *steps) need += step.expToLevel;
    // Experience the card already has is taken off the need: steps of 100 and 150 with 30 on the
    // card leave 220. If the card has enough by itself, no dust is taken and the target counts as
    // covered.
    need -= Base(_upgrading.get(), "EXPERIENCE");
    if (Exp) Exp->SetText(std::to_string(need));

    const Stat* rarityStat = StatOf(_upgrading.get(), "Rarity");
    const int64_t rarity = rarityStat ? rarityStat->EffectiveValue() : 0;
    int64_t cost = 0;
    for (auto& feeder : feeders) {
        const int exp = feeder.resource && feeder.resource->DustProperties ? feeder.resource->DustProperties->Exp : 0;
        // Also keeps the division below from dividing by zero. Once the need is met, the remaining
        // rows stay at 0.
        if (exp <= 0 || need <= 0) continue;
        // Rounds up, as items cannot be split. For a need of 220, dust worth 50 asks for 5 items;
        // if the player has 3, they give 150 and leave 70. The next dust, worth 40, then gives 2
        // and the need ends at -10.
        const int wanted = int(std::ceil(float(need) / float(exp)));
        const int given = std::min(wanted, feeder.stat ? feeder.stat->MaxValue() : 0);
        AddPreview(feeder.stat.get(), given);
        need -= int64_t(given) * exp;
        // Gold is charged for all the experience given, surplus included: 150 + 80 at rarity 2
        // costs 460.
        cost += int64_t(given) * exp * rarity;
    }
    // A negative need is surplus from the last item, 10 in the example above. The preview is
    // redone with it, which is possible only now that the spread is known.
    if (need < 0) UpdateCardStats(toLevel, Clamped(-need));
    AddPreview(_amountOfMoney.get(), Clamped(cost));
    return need <= 0;
}

void UpgradeCard::UpdateCardStats(int toLevel, int overExp) {
    CardRuntime* card = _upgrading.get();
    // Runs even when no steps can be found, so a failed lookup leaves the card without a preview
    // instead of with the last one.
    for (const char* name : {"LEVEL", "EXPERIENCE", "ATTACK", "HEALTH"}) ResetModifiers(StatOf(card, name));
    auto steps = Steps(toLevel);
    if (!card || !steps) return;
    const int attackBase = Base(card, "ATTACK");
    const int healthBase = Base(card, "HEALTH");
    int attack = attackBase;
    int health = healthBase;
    // The factors compound and each level is floored on its own: 105 attack with 1.1 twice gives
    // 115, then 126, whereas multiplying in one go would give 127. Starting from the base values
    // keeps repeated previews from stacking.
    for (const auto& step : *steps) {
        attack = int(std::floor(step.modAttack * float(attack)));
        health = int(std::floor(step.modHealth * float(health)));
    }
    Stat* experience = StatOf(card, "EXPERIENCE");
    if (experience) {
        experience->modifiers.clear();
        AddPreview(experience, overExp);
    }
    // One row stands for one level, so the number of rows is the number of levels gained.
    AddPreview(StatOf(card, "LEVEL"), int(steps->size()));
    // Modifiers add to the base value, so the difference is stored, not the new total: 126 from
    // 105 is stored as 21.
    AddPreview(StatOf(card, "ATTACK"), attack - attackBase);
    AddPreview(StatOf(card, "HEALTH"), health - healthBase);
}

void UpgradeCard::ClearPreview() {
    // The card is shared with whoever passed it in, so modifiers left on it would show up wherever
    // else its stats are displayed.
    if (_upgrading)
        for (const char* name : {"LEVEL", "EXPERIENCE", "ATTACK", "HEALTH"}) ResetModifiers(StatOf(_upgrading.get(), name));
    if (const auto* money = Player::Instance().namedResources.Find("Money"); money && *money)
        if (auto stat = (*money)->AmountStat()) stat->modifiers.clear();
}

// Before the first PopulateWithInfo there is no card, and this does nothing.
void UpgradeCard::OnEnable() { BackToCardLevel(); }

void UpgradeCard::BackToCardLevel() {
    // The preview step at the card's level clears every preview and disables Upgrade.
    if (engine::Slider* slider = LevelSlider.Get(); slider && _upgrading) {
        // Set silently and followed by a direct call, so the preview step runs exactly once here,
        // even when the slider already stands at its minimum and would report no change.
        slider->SetValueWithoutNotify(slider->minValue());
        OnSliderChanged(slider->minValue());
    }
}

void UpgradeCard::OnDisable() { ClearPreview(); }

void UpgradeCard::SyncUpgradeWithServer(std::function<void(bool)> result) {
    if (!_upgrading) return;
    auto data = std::make_shared<Kestrune::UpgradeCardData>();
    // The request names the card and the dust amounts but no target level. Rows that give nothing
    // are sent as well, with amount 0.
    data->cardID = _upgrading->Id();
    for (const auto& feeder : feederCards)
        data->items.push_back({feeder.resource ? feeder.resource->type : std::string(),
                               feeder.stat ? feeder.stat->EffectiveValue() : 0});
    engine::Ref<UpgradeCard> self(this);
    StartCoroutine(Kestrune::IOManager::Instance().SendRequest<Kestrune::UpgradeCardResponse>(
        "/api/ImproveCard", data,
        [self, result](std::shared_ptr<Kestrune::UpgradeCardResponse> answer) {
            if (self) self->OnAnswer(answer, result);
        },
        true, false,
        [self, result] {
            // No answer to go on: the card is shown at the level the server last confirmed, and
            // the player is told, as for a refused upgrade.
            if (!self) return;
            // Puts the tab back at the card's level before the alert appears; the null answer then
            // takes the same failure path as a refusal.
            self->BackToCardLevel();
            self->OnAnswer(nullptr, result);
        }));
}

void UpgradeCard::OnAnswer(const std::shared_ptr<Kestrune::UpgradeCardResponse>& answer,
                           const std::function<void(bool)>& result) {
    // A missing answer and a text that does not read as true both count as failure.
    const bool success = answer && Kestrune::IOManager::ReadBooleanText(answer->Success) == true;
    // Switched on here, ahead of Play further down, and switched off on failure so that an earlier
    // success does not stay visible.
    if (WowEffect) WowEffect->gameObject()->SetActive(success);
    if (!success) {
        Kestrune::CardAlert::Show("PopUpOneButton", kFailed);
        if (result) result(false);
        return;
    }
    // New base values go in before the modifiers are reset: the reset notifies the listeners,
    // which then see the confirmed values without the preview.
    CopyServerValues(*answer);
    for (const auto& [name, stat] : _upgrading->namedStats) ResetModifiers(stat.get());
    if (WowEffect) WowEffect->Play();
    if (animator) animator->SetTrigger("lvlUp");
    const auto& type = _upgrading->CardType();
    // Filling the tab again moves the slider's minimum to the new level and rebuilds the dust rows
    // from the player's current resources. Cards with the "PET" role get the icon backgrounds.
    PopulateWithInfo(_upgrading, type && type->Role == "PET");
    if (result) result(true);
}

void UpgradeCard::CopyServerValues(const Kestrune::UpgradeCardResponse& answer) {
    if (answer.Card) {
        // Stats the card does not have are skipped, and stats the answer leaves out keep their
        // value.
        for (const auto& [name, incoming] : answer.Card->Stats)
            if (Stat* stat = StatOf(_upgrading.get(), name.c_str())) stat->SetBaseValue(incoming.baseValue);
        return;
    }
    // An answer without its card: the refreshed reserve copy of the same card has the new values.
    engine::Log::Write("UpgradeCard: the level-up answer carries no card; the values come from the refreshed reserve");
    for (const auto& owned : Player::Instance().cardsInReserv) {
        // The card itself may be in the reserve, and copying it onto itself would bring nothing
        // new, so the search goes on for another object with the same id. If there is none, the
        // old base values stay.
        if (!owned || owned->Id() != _upgrading->Id() || owned == _upgrading) continue;
        // Takes base values alone, so modifiers on the reserve copy are not carried over.
        for (const auto& [name, stat] : owned->namedStats)
            if (Stat* mine = StatOf(_upgrading.get(), name.c_str()); mine && stat) mine->SetBaseValue(stat->BaseValue());
        return;
    }
}
