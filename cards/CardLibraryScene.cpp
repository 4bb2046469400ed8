/*
 * Turns the configured card types into a sorted list and shows it one page of holders at a time.
 * Start builds the list at once for a logged-in player; otherwise it opens the loading popup first
 * and builds when LoadSceneData calls back. A page is just an index range in CardsLib: the page
 * buttons change currentPage, destroy the views on show and fill the holders again. RegisterScene
 * sets up the holders and buttons that the other methods work on.
 */
#include "cards/CardLibraryScene.h"

#include <algorithm>
#include <string>

#include "cards/Card3D.h"
#include "cards/PopupFullCardInfo.h"
#include "core/controller/GameController.h"
#include "core/controller/SceneBuild.h"
#include "core/controller/UiBuild.h"
#include "core/popups/PopupFrame.h"
#include "core/popups/PopupLoading.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "model/player/Player.h"

using Kestrune::CardRuntime;
using Kestrune::Player;

namespace {

// Two rows of four; the grid in RegisterScene counts on four to a row.
constexpr int kHolders = 8;

// A card without the stat, or with a null one, counts as 0 and so sorts to the front.
int Rarity(const CardRuntime& card) {
    const auto* stat = card.namedStats.Find("Rarity");
    return stat && *stat ? (*stat)->BaseValue() : 0;
}

// The caption under a holder: the card's name, a press on it acts as a tap on the card.
engine::Button* Caption(engine::GameObject* holder) { return holder->GetComponentInChildren<engine::Button>(true); }

}  // namespace

// Stores the number and rewrites the text, without a range check or a redraw; the callers check
// the range first and change the cards afterwards.
void CardLibraryScene::SetCurrentPage(int value) {
    currentPage = value;
    ShowPageText();
}

void CardLibraryScene::ShowPageText() {
    if (PageText)
        PageText->text = "Page " + std::to_string(currentPage + 1) + " / " + std::to_string(PagesCount);
}

void CardLibraryScene::Start() {
    if (HomeButton) HomeButton->onClick.RemoveAllListeners();
    currentPage = 0;
    if (Player::Instance().isLoggedIn) {
        BuildCatalogue();
    } else {
        auto& config = Player::Instance().config();
        config.LoadGameConfigurationAtRuntime();
        // Queued before the popup opens, so the getters are in place when LoadSceneData starts.
        for (auto& getter : config.staticDataGetters) SceneData.push_back(getter);
        engine::Ref<CardLibraryScene> self(this);
        OpenPopup<PopupLoading>("PopupLoading", [self](PopupLoading* loading) {
            if (!loading || !self) return;
            if (loading->text) loading->text->text = "Loading Game Configuration...";
            // Scene and popup are both held as Refs and tested again in the callback, since either
            // may be gone by the time loading ends.
            engine::Ref<PopupLoading> popup(loading);
            self->StartCoroutine(self->LoadSceneData([self, popup](bool) {
                if (popup) popup->Close();
                if (self) self->BuildCatalogue();
            }));
        });
    }
    engine::Ref<CardLibraryScene> self(this);
    if (NextPage)
        NextPage->onClick.AddListener([self] {
            // Also covers the time before the catalogue is built: PagesCount is 0 then, and 0 >=
            // -1 returns.
            if (!self || self->currentPage >= self->PagesCount - 1) return;
            self->SetCurrentPage(self->currentPage + 1);
            // Must come before the fill, which only adds views and would leave the old cards
            // underneath.
            self->CleanUpCardHolders();
            self->PopulateOnePageWithInfo(self->currentPage);
        });
    if (PrivPage)
        PrivPage->onClick.AddListener([self] {
            if (!self || self->currentPage <= 0) return;
            self->SetCurrentPage(self->currentPage - 1);
            self->CleanUpCardHolders();
            self->PopulateOnePageWithInfo(self->currentPage);
        });
}

void CardLibraryScene::BuildCatalogue() {
    CardsLib.clear();
    for (const auto& type : Player::Instance().config().cardTypes)
        if (type) CardsLib.push_back(std::make_shared<CardRuntime>(type, 1));
    // Stable, so cards of equal rarity keep the order of the configuration.
    std::stable_sort(CardsLib.begin(), CardsLib.end(),
                     [](const auto& a, const auto& b) { return Rarity(*a) < Rarity(*b); });
    PopulateOnePageWithInfo(0);
    // A partial last page counts, so every card can be reached.
    const int n = int(CardHolders.size());
    // Rounds up: 17 cards on 8 holders give (17 + 7) / 8 = 3 pages, and 16 give 2. Without holders
    // the count is 0, which avoids a division by zero.
    PagesCount = n == 0 ? 0 : (int(CardsLib.size()) + n - 1) / n;
    ShowPageText();
}

void CardLibraryScene::PopulateOnePageWithInfo(int page) {
    const size_t n = CardHolders.size();
    for (size_t k = 0; k < n; ++k) {
        engine::GameObject* holder = CardHolders[k].Get();
        if (!holder) continue;
        // With 8 holders, page 2 and k = 1 give index 17; in a list of 17 cards that is past the
        // end, so the holder stays empty and its caption is hidden.
        const size_t index = size_t(page) * n + k;
        engine::Button* caption = Caption(holder);
        engine::Text* label = caption ? caption->GetComponentInChildren<engine::Text>(true) : nullptr;
        if (caption) {
            // Captions outlive the page, so without this each page turn would add one more
            // listener.
            caption->onClick.RemoveAllListeners();
            caption->gameObject()->SetActive(index < CardsLib.size());
        }
        if (index >= CardsLib.size()) continue;
        const auto card = CardsLib[index];
        // Parented to the holder, which is where CleanUpCardHolders looks for it.
        auto* view = engine::Instantiate<Card3D>(cardTemplate, holder->transform());
        if (!view) continue;
        view->transform()->localPosition = {0, 0, 0};
        view->transform()->localScale = {0.5f, 0.5f, 1};
        view->PopulateWithInfo(card);
        if (label) label->text = card->Name();
        engine::Ref<Card3D> viewRef(view);
        if (caption)
            caption->onClick.AddListener([viewRef] {
                // Goes through the view's own event, so the popup is opened in one place, the
                // listener below.
                if (viewRef && viewRef->needPreview) viewRef->_cardViewEvent.Invoke(viewRef->card());
            });
        engine::Ref<CardLibraryScene> self(this);
        // Holds the card by shared pointer, so it is still there when the popup opens, even if the
        // page has been turned.
        view->_cardViewEvent.AddListener([self, card](const std::shared_ptr<CardRuntime>&) {
            if (!self) return;
            self->OpenPopup<PopupFullCardInfo>("PopUpCardInfo", [card](PopupFullCardInfo* popup) {
                if (popup) popup->LoadCardInfo(card, nullptr);
            });
        });
    }
}

// Removes one view per holder, which is enough because a fill adds at most one; captions stay for
// the next page.
void CardLibraryScene::CleanUpCardHolders() {
    for (const auto& holder : CardHolders)
        if (holder)
            if (auto* view = holder->GetComponentInChildren<Card3D>(true)) engine::Object::Destroy(view->gameObject());
}

void CardLibraryScene::RegisterScene() {
    engine::SceneManager::Register("Gallery", [](engine::Scene&) {
        namespace ui = Kestrune::UiBuild;
        Kestrune::SceneBuild::Frame frame;
        auto* scene = Kestrune::SceneBuild::BuildScene<CardLibraryScene>("Gallery", &frame);
        scene->cardTemplate = engine::Resources::Load("Cards/Card3D");
        ui::AddText(ui::Child(frame.panel, "Title", {0, 1180}, {800, 120}), "Card catalogue", 64);
        // The template's Home button leads back to the city.
        auto* home = ui::Child(frame.panel, "HomeButton", {-600, 1180}, {200, 120});
        ui::AddImage(home, ui::kButton);
        scene->HomeButton = home->AddComponent<engine::Button>();
        // Start calls RemoveAllListeners on this event, so the way home relies on persistent
        // listeners outlasting that call.
        scene->HomeButton->onClick.AddPersistentListener(
            [] { Kestrune::GameController::Instance().LoadScene("City", engine::LoadSceneMode::Single); });
        ui::AddText(ui::Child(home, "Text", {0, 0}, {200, 120}), "Home", 40);
        for (int k = 0; k < kHolders; ++k) {
            const float x = -510.0f + 340.0f * float(k % 4);
            // Integer division picks the row: k = 5 is column 1 of row 1, at x = -510 + 340 = -170
            // and y = 500 - 1000 = -500.
            const float y = 500.0f - 1000.0f * float(k / 4);
            auto* holder = ui::Child(frame.panel, "CardHolder" + std::to_string(k + 1), {x, y}, {320, 900});
            auto* caption = ui::Child(holder, "Caption", {0, -480}, {320, 60});
            ui::AddImage(caption, {0, 0, 0, 0});
            caption->AddComponent<engine::Button>();
            ui::AddText(ui::Child(caption, "Text", {0, 0}, {320, 60}), "", 32);
            scene->CardHolders.emplace_back(holder);
        }
        scene->PrivPage = Kestrune::PopupFrame::AddButton(frame.panel, "PrivPage", {-450, -1100}, "Previous");
        scene->PageText = ui::AddText(ui::Child(frame.panel, "PageText", {0, -1100}, {500, 100}), "", 48);
        scene->NextPage = Kestrune::PopupFrame::AddButton(frame.panel, "NextPage", {450, -1100}, "Next");
    });
}
