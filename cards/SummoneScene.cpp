/*
 * Runs the summon screen from loading the offered types to showing what a summon gave. Start asks
 * the server for the types, the list is built once the answer and the graphics are there, and a
 * row click fills the info panel and wires its buy buttons. A buy press goes to DoSummon, which
 * hides the panels, sends the request and opens the reward popup; closing that popup brings the
 * panels back through ActivateEffects. Callbacks that use the scene hold a Ref and test it,
 * because an answer can arrive after the scene is gone.
 */
#include "cards/SummoneScene.h"

#include <algorithm>
#include <set>

#include "cards/PopupSummonReward.h"
#include "cards/SummonSlotUI.h"
#include "core/art/GraphicCollection.h"
#include "core/controller/FPSdisplay.h"
#include "core/controller/GameController.h"
#include "core/controller/Metric.h"
#include "core/controller/SceneBuild.h"
#include "core/controller/UiBuild.h"
#include "core/hooks/OfferHooks.h"
#include "core/net/IOManager.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "model/player/Player.h"
#include "records/SummonRecords.h"

using Kestrune::GameController;
using Kestrune::IOManager;
using Kestrune::SummonRuntime;

namespace {

// Start reads this local file and OnRowClick writes it, so both must use the same folder and name.
// It holds the ids of the summons that still carry the new badge.
constexpr const char* kFolder = "notifications";
constexpr const char* kFile = "summons";

// Text that cannot be read as a boolean counts as failure.
bool ReadsTrue(const std::string& success) { return IOManager::ReadBooleanText(success).value_or(false); }

// The card types the player holds, in reserve or in stash.
std::set<int> HeldCardTypes() {
    std::set<int> held;
    const auto& player = Kestrune::Player::Instance();
    for (const auto& card : player.cardsInReserv)
        if (card) held.insert(card->CardTypeId());
    for (const auto& card : player.cardsInStash)
        if (card && card->cardType) held.insert(card->cardType->CardTypeId);
    return held;
}

// One offer per summon that found a card new to the player, once its rewards are closed.
void OfferForFoundCard() {
    Kestrune::OfferHooks::AskOffer("cardFoundBooster", [](std::shared_ptr<Kestrune::Shop::RuntimeOfferLot> offer) {
        BaseScene* scene = GameController::Instance().scene();
        if (offer && scene) Kestrune::OfferHooks::ShowOffer(*scene, offer);
    });
}

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

void SummoneScene::Start() {
    auto state = IOManager::LoadJSONFile<Kestrune::ActivityNotification>(kFolder, kFile);
    // Without a saved state the list of new ids starts empty and no row shows the badge.
    currentSummonState = state ? *state : Kestrune::ActivityNotification{};
    if (HomeButton) {
        HomeButton->onClick.RemoveAllListeners();
        HomeButton->onClick.AddListener([] { GameController::Instance().LoadScene("City", engine::LoadSceneMode::Single); });
    }
    // Stays invisible until PopulateSummonsList fades it in, so an empty list is not seen while
    // the request runs.
    if (SummonsFullPanel) SummonsFullPanel->alpha = 0;
    engine::Ref<SummoneScene> self(this);
    IOManager::Instance().SendNewRequest<Kestrune::SummonTypes>(
        "/api/ShowRecruitments", std::make_shared<SimpleData>(),
        [self](std::shared_ptr<Kestrune::SummonTypes> answer) {
            if (!self || !answer || !ReadsTrue(answer->Success)) return;
            SummonRuntime::UpdateList(Kestrune::Player::Instance().config().summonTypes, answer->Recruitments);
            self->OnSummonsArrived();
        });
}

void SummoneScene::OnSummonsArrived() {
    auto* graphics = GameController::Instance().graphics();
    // The rows show banners, so the assets are loaded first when none are there yet. The flag the
    // load reports is ignored: the list is built either way.
    if (!graphics || !graphics->AllGraphicAssets.empty()) {
        PopulateSummonsList();
        return;
    }
    engine::Ref<SummoneScene> self(this);
    graphics->LoadGameAssets([self](bool) {
        if (self) self->PopulateSummonsList();
    });
}

void SummoneScene::PopulateSummonsList() {
    if (!SummonsContent) return;
    // The old rows must be gone at once, as the new ones are added under the same parent in this
    // call.
    for (auto* old : SummonsContent->GetComponentsInChildren<SummonSlotUI>(true)) engine::Object::DestroyImmediate(old->gameObject());
    const auto& types = Kestrune::Player::Instance().config().summonTypes;
    engine::Ref<SummoneScene> self(this);
    for (const auto& summon : types) {
        if (!summon) continue;
        auto* row = engine::Instantiate<SummonSlotUI>(rowTemplate, SummonsContent->transform());
        if (!row) continue;
        row->PopulateWithInfo(summon);
        // Each new row goes to the front, which reverses the order: types A, B, C are listed as C,
        // B, A.
        row->transform()->SetAsFirstSibling();
        engine::Ref<SummonSlotUI> rowRef(row);
        if (row->button)
            row->button->onClick.AddListener([self, rowRef] {
                if (self && rowRef) self->OnRowClick(rowRef.Get());
            });
        if (row->bower) row->bower->SetActive(Contains(currentSummonState.newActivityUnits, summon->ID));
    }
    if (!types.empty() && SummonsFullPanel) engine::Tweens::Fade(SummonsFullPanel.Get(), 1, 0.7f);
}

void SummoneScene::OnRowClick(SummonSlotUI* row) {
    const auto summon = row->Summon();
    if (!summon) return;
    auto& fresh = currentSummonState.newActivityUnits;
    // The first click on a new summon ends its badge, also for the next visit, since Start reads
    // the saved file. Later clicks find no id and write nothing.
    if (Contains(fresh, summon->ID)) {
        fresh.erase(std::remove(fresh.begin(), fresh.end(), summon->ID), fresh.end());
        IOManager::SerializedDataToLocalFile(kFolder, kFile, currentSummonState);
    }
    if (row->bower) row->bower->SetActive(false);
    StartCoroutine(EffectsEnable(true));
    if (!InfoPanel) return;
    // Order matters here: the panel is shown before it is filled, because hiding it had emptied
    // it, and it is filled before the wiring, because ShowPrice decides which buttons are visible
    // and WireBuyButton skips hidden ones.
    if (!InfoPanel->gameObject()->activeSelf()) InfoPanel->gameObject()->SetActive(true);
    InfoPanel->PopulateWithInfo(summon);
    WireBuyButton(InfoPanel->BuyForItemOneButton.Get(), summon);
    WireBuyButton(InfoPanel->BuyForItemTwoButton.Get(), summon);
}

// Drops the previous row's listener first, so a press summons just the type now shown and a hidden
// button is left with no action. The resource name is read from the price bar at the press, not at
// wiring.
void SummoneScene::WireBuyButton(engine::Button* button, const std::shared_ptr<SummonRuntime>& summon) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    IndicatingBar* bar = button->GetComponentInChildren<IndicatingBar>(true);
    if (!bar || !button->gameObject()->activeInHierarchy() || !button->enabled()) return;
    engine::Ref<SummoneScene> self(this);
    engine::Ref<IndicatingBar> barRef(bar);
    button->onClick.AddListener([self, barRef, summon] {
        if (self && barRef) self->DoSummon(summon, barRef->SourceName);
    });
}

void SummoneScene::DoSummon(std::shared_ptr<SummonRuntime> summon, const std::string& resourceType) {
    if (!summon) return;
    // Hiding the panels first keeps the buy buttons out of reach while the request is under way.
    ActivateEffects(true);
    auto request = std::make_shared<Kestrune::SummonRequest>();
    request->ItemType = resourceType;
    request->RecruitmentType = summon->RecruitmentType;
    engine::Ref<SummoneScene> self(this);
    // Read before the answer's player refresh adds the summoned cards.
    std::set<int> held = HeldCardTypes();
    IOManager::Instance().SendNewRequest<Kestrune::SummonResponse>(
        "/api/Recruitment", request, [self, summon, held](std::shared_ptr<Kestrune::SummonResponse> answer) {
            SummoneScene* scene = self.Get();
            if (!scene) return;
            if (!answer || !ReadsTrue(answer->Success)) {
                scene->ActivateEffects(false);
                return;
            }
            auto rewards = answer->SummonedRewards;
            // New means an id above 0 that was not held before the request. With 3 and 7 held,
            // cards 7 and 12 give true because of 12; card 7 alone gives false.
            const bool newCard = std::any_of(answer->Cards.begin(), answer->Cards.end(), [&](const auto& card) {
                return card.CardTypeID > 0 && !held.contains(card.CardTypeID);
            });
            scene->OpenPopup<PopupSummonReward>("PopupSummonReward", [self, rewards, newCard](PopupSummonReward* popup) {
                if (!popup) return;
                popup->PopulateWithInfo(rewards);
                // The panels and a possible offer wait for the popup to close, so neither gets in
                // the way of the rewards.
                popup->onClosePopup.AddListener([self, newCard] {
                    if (self) self->ActivateEffects(false);
                    if (self && newCard) OfferForFoundCard();
                });
            });
            if (auto* metric = GameController::Instance().metric.Get())
                metric->SendSummonEvent(summon->ID, summon->Name, *answer);
        },
        false,
        [self] {
            // No answer to go on: the panel and the summon buttons come back.
            if (self) self->ActivateEffects(false);
        });
    // Started without waiting for the answer: the particles go off CardsAmount + 3 seconds after
    // the press, so 8 s for a CardsAmount of 5.
    StartCoroutine(EffectsEnable(false));
}

// True hides the panels and tints the background, false undoes both. Hiding the info panel
// disables it and so empties it, which is why switching back refills it from the selected row.
// That refill also reads the held amounts anew, while the buy listeners stay as WireBuyButton left
// them.
void SummoneScene::ActivateEffects(bool enabled) {
    if (panelCanvasGroup) panelCanvasGroup->gameObject()->SetActive(!enabled);
    if (InfoPanel) InfoPanel->gameObject()->SetActive(!enabled);
    if (enabled) {
        if (Background) engine::Tweens::ColorTo(Background.Get(), kSummonTint, 1);
        return;
    }
    if (Background) engine::Tweens::ColorTo(Background.Get(), engine::Color::white(), 1);
    if (!SummonsContent || !InfoPanel) return;
    for (int i = 0; i < SummonsContent->transform()->childCount(); ++i) {
        auto* row = SummonsContent->transform()->GetChild(i)->GetComponent<SummonSlotUI>();
        if (row && row->isActive) InfoPanel->PopulateWithInfo(row->Summon());
    }
}

// Only switching off is delayed; switching on runs through without a wait.
engine::Task SummoneScene::EffectsEnable(bool activate) {
    if (!activate) co_await engine::WaitSeconds{float(CardsAmount + 3)};
    for (const auto& effect : Effects)
        if (effect) effect->emission.enabled = activate;
}

void SummoneScene::RegisterScene() {
    // Registered ahead of the scene, whose builder loads the row template.
    SummonSlotUI::RegisterTemplates();
    engine::SceneManager::Register("SummonScene", [](engine::Scene&) {
        namespace ui = Kestrune::UiBuild;
        Kestrune::SceneBuild::Frame frame;
        auto* scene = Kestrune::SceneBuild::BuildScene<SummoneScene>("SummonScene", &frame);
        // The background stays while the summon look hides the panel.
        auto* back = ui::Stretched(scene->canvas->gameObject(), "Background");
        back->transform()->SetAsFirstSibling();
        scene->Background = ui::AddImage(back, engine::Color::white(), false);
        // Placed under the frame's root and not its panel, so the particles keep playing while the
        // panel is hidden.
        auto* effects = engine::GameObject::Create("Effects", frame.root->transform());
        auto* effect = effects->AddComponent<engine::ParticleSystem>();
        effect->emission.enabled = false;
        scene->Effects = {effect};

        auto* home = ui::Child(frame.panel, "HomeButton", {-600, 1180}, {200, 120});
        ui::AddImage(home, ui::kButton);
        scene->HomeButton = home->AddComponent<engine::Button>();
        ui::AddText(ui::Child(home, "Text", {0, 0}, {200, 120}), "Home", 40);
        ui::AddText(ui::Child(frame.panel, "Title", {0, 1180}, {800, 120}), "Summon", 64);

        auto* list = ui::Child(frame.panel, "SummonsFullPanel", {0, 200}, {1300, 1800});
        scene->SummonsFullPanel = list->AddComponent<engine::CanvasGroup>();
        auto* content = ui::Child(list, "SummonsContent", {0, 0}, {1300, 1800});
        content->AddComponent<engine::VerticalLayoutGroup>();
        scene->SummonsContent = content;
        scene->rowTemplate = engine::Resources::Load("Cards/SummonSlotUI");
        scene->InfoPanel = SummonInfoPanelUI::Build(frame.panel);

        // The overlay's numbers sit on a child: hiding them must not stop the overlay's tasks.
        auto* host = ui::Child(scene->canvas->gameObject(), "FPS", {520, -1200}, {400, 160});
        auto* fps = host->AddComponent<FPSdisplay>();
        auto* overlay = ui::Child(host, "InfoDisplay", {0, 0}, {400, 160});
        fps->InfoDisplay = overlay;
        fps->Fps = ui::AddText(ui::Child(overlay, "Fps", {0, 60}, {400, 40}), "", 28);
        fps->Avg = ui::AddText(ui::Child(overlay, "Avg", {0, 20}, {400, 40}), "", 28);
        fps->TargetRate = ui::AddText(ui::Child(overlay, "TargetRate", {0, -20}, {400, 40}), "", 28);
        fps->Qual = ui::AddText(ui::Child(overlay, "Qual", {0, -60}, {400, 40}), "", 28);
        fps->AutoQuality = true;
        fps->ShowDisplay = true;
        fps->MinimumFps = 10;
    });
}
