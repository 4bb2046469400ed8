/*
 * Runs the comics as a chain of timed steps: a step starts a fade or a typed line, and a coroutine
 * carries on after the matching wait. Page and Part are the shared position, Part being the line
 * within Page. Pressing Next moves through lines, then pages, and ends where Skip does, at the
 * hero choice. Confirming a hero leaves the scene.
 */
#include "campaign/comics/ComicsScene.h"

#include <charconv>

#include "campaign/comics/CardSelection.h"
#include "core/controller/GameController.h"
#include "engine/json/Reader.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "model/config/Preferences.h"
#include "model/player/Player.h"

namespace Kestrune {

void ComicsScene::SetInput(bool on) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->interactable = on;
        group->blocksRaycasts = on;
    }
}

void ComicsScene::ShowPage(int page, bool shown) {
    // The two lists are checked separately, so a page may have a background without objects, or
    // the reverse.
    if (page < 0) return;
    if (size_t(page) < BackgroundImages.size())
        if (engine::Image* image = BackgroundImages[size_t(page)].Get()) image->gameObject()->SetActive(shown);
    if (size_t(page) < SceneObjects.size())
        if (engine::GameObject* objects = SceneObjects[size_t(page)].Get()) objects->SetActive(shown);
}

// The action is taken by value, so the coroutine's own frame keeps it alive through the wait.
engine::Task ComicsScene::Later(float seconds, std::function<void()> action) {
    co_await engine::WaitSeconds{seconds};
    action();
}

void ComicsScene::After(float seconds, std::function<void()> action) { StartCoroutine(Later(seconds, std::move(action))); }

void ComicsScene::StartComics() {
    if (engine::GameObject* panel = TextCanvasOverlay.Get()) panel->SetActive(false);
    OnSkipButtonClick();
}

void ComicsScene::OnSkipButtonClick() {
    StartCoroutine(SceneFade(true, false));
    if (TextField) TextField->SetText("");
    After(FadeDuration, [this] { ShowCardSelection(); });
}

engine::Task ComicsScene::SceneFade(bool FadeOut, bool FadeIn) {
    SetInput(false);
    if (FadeOut) {
        if (FadeComponent) engine::Tweens::Fade(FadeComponent.Get(), 1, FadeDuration);
        co_await engine::WaitSeconds{FadeDuration};
    }
    // With the built template's 1 and 1.5 seconds, the screen is covered at 1 second, the new
    // page's line is typed from 1 to 2.5, and this coroutine ends at 2.7.
    if (FadeIn) {
        if (FadeComponent) engine::Tweens::Fade(FadeComponent.Get(), 0, FadeDuration);
        co_await engine::WaitSeconds{TextDuration + 0.2f};
    }
    SetInput(true);
}

void ComicsScene::ShowCardSelection() {
    ShowPage(Page, false);
    if (engine::GameObject* panel = TextCanvasOverlay.Get()) panel->SetActive(false);
    if (FadeComponent) FadeComponent->gameObject()->SetActive(false);
    if (CardSelectionObject) CardSelectionObject->gameObject()->SetActive(true);
}

void ComicsScene::ButtonEnabler() { SetInput(true); }

void ComicsScene::OnNextButtonClick() {
    const int pages = int(BackgroundImages.size());
    // Holds for a scene without pages too: 0 >= 0 goes straight to the hero choice.
    if (Page >= pages) {
        OnSkipButtonClick();
        return;
    }
    SetInput(false);
    if (TextField) TextField->SetText("");
    // Counted up before the test. On a page of two lines the first press makes Part 1 and types
    // the second line; the next makes it 2, which is past the end, and turns the page.
    ++Part;
    auto lines = Text.find(Page);
    if (lines != Text.end() && Part < int(lines->second.size())) {
        ShowText();
        After(TextDuration, [this] { ButtonEnabler(); });
    } else if (Page + 1 < pages) {
        // Must be back at 0 before ShowNextPage runs, which types the line at Part.
        Part = 0;
        StartCoroutine(SceneFade(true, true));
        // Waits out the fade to black, so the pages are swapped while covered.
        After(FadeDuration, [this] { ShowNextPage(); });
    } else {
        OnSkipButtonClick();
    }
}

void ComicsScene::ShowText() {
    auto lines = Text.find(Page);
    if (!TextField || lines == Text.end() || Part < 0 || Part >= int(lines->second.size())) return;
    engine::Tweens::TypeText(TextField.Get(), lines->second[size_t(Part)], TextDuration);
}

void ComicsScene::ShowNextPage() {
    ShowPage(Page, false);
    ++Page;
    ShowPage(Page, true);
    auto lines = Text.find(Page);
    if (TextField && lines != Text.end() && Part < int(lines->second.size()))
        engine::Tweens::TypeText(TextField.Get(), lines->second[size_t(Part)], TextDuration).SetEase(engine::Ease::InSine);
    After(TextDuration, [this] { ButtonEnabler(); });
}

void ComicsScene::LoadingComixTextJson(std::function<void(std::optional<Lines>)> callback) {
    if (!callback) return;
    std::string error;
    // From here each path calls the callback exactly once, with no value when the asset is absent,
    // does not read or lacks the language.
    auto read = Localisation ? engine::json::Read<ComicsText>(Localisation->text, &error) : std::nullopt;
    if (!read) {
        engine::Log::Write("Comics: the story text does not read: " + (Localisation ? error : "no asset"));
        callback(std::nullopt);
        return;
    }
    comicsText = *read;
    const std::string language = Player::_gameConfiguration->Localisation == "RU" ? "RU" : "EN";
    const auto* pages = comicsText.FullText.Find(language);
    if (!pages) {
        callback(std::nullopt);
        return;
    }
    Lines lines;
    for (const auto& [key, text] : *pages) {
        int page = 0;
        auto [end, err] = std::from_chars(key.data(), key.data() + key.size(), page);
        // The whole key must be a number: "2" gives page 2, while "2a" stops at the letter and is
        // dropped, as is a number too large for int.
        if (err == std::errc() && end == key.data() + key.size()) lines[page] = text;
    }
    callback(std::move(lines));
}

void ComicsScene::ConfirmButtonPressed(int ChoosedCard) {
    engine::Log::Write("Comics: hero " + std::to_string(ChoosedCard) + " chosen");
    engine::Prefs& prefs = Preferences::Current();
    prefs.SetInt("PlayerWay", ChoosedCard);
    prefs.Save();
    Player& player = Player::Instance();
    // Set before the event is raised, so a listener of comicsComplete already finds the choice in
    // the player and in the preferences.
    player.playerWay = ChoosedCard;
    GameController::Instance().UnloadAddictiveScene("Comics");
    player.comicsComplete.Invoke();
}

}  // namespace Kestrune
