#pragma once
// The intro comics: story pages of art with typed-out lines, then the starter-hero choice. As the
// client ships, starting them fades straight to the hero choice; the pages exist and animate but
// are skipped. Confirming a hero stores it as the start-up's own choice does ("PlayerWay" and the
// player's playerWay), returns to the scene the comics were loaded over and raises the player's
// comicsComplete. Main loop only.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/controller/BaseScene.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Sprite.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "records/ComicsRecords.h"

namespace Kestrune {

class CardSelection;

class ComicsScene : public BaseScene {
public:
    using Lines = std::map<int, std::vector<std::string>>;  // page number -> lines

    std::vector<engine::Ref<engine::Image>> BackgroundImages;  // one per page
    engine::Ref<engine::CanvasGroup> canvasGroup;              // the comics' input
    engine::Ref<CardSelection> CardSelectionObject;
    ComicsText comicsText;
    engine::Ref<engine::Image> FadeComponent;
    float FadeDuration = 1;
    engine::TextAssetPtr Localisation;  // the story lines
    bool LocalText = false;             // not read
    int Page = 0;
    int Part = 0;
    std::vector<engine::Ref<engine::GameObject>> SceneObjects;  // one group per page
    Lines Text;
    engine::Ref<engine::GameObject> TextCanvasOverlay;
    engine::Ref<engine::Text> TextField;
    float TextDuration = 1;

    // Hides the text panel and skips to the hero choice.
    void StartComics();
    // Fades out and, FadeDuration later, shows the hero choice.
    void OnSkipButtonClick();
    // The next line of the page, else the next page, else the hero choice.
    void OnNextButtonClick();
    void ShowText();
    void ShowNextPage();
    void ShowCardSelection();
    void ButtonEnabler();  // input on
    engine::Task SceneFade(bool FadeOut, bool FadeIn);
    // The story lines in the configured language ("RU", else "EN"); none when the asset does not read.
    void LoadingComixTextJson(std::function<void(std::optional<Lines>)> callback);
    // The chosen hero: stored, the comics unloaded, comicsComplete raised.
    void ConfirmButtonPressed(int ChoosedCard);

    // Registers the comics template, its text asset and the scene "Comics".
    static void RegisterScene();

private:
    void SetInput(bool on);
    void ShowPage(int page, bool shown);
    void After(float seconds, std::function<void()> action);
    engine::Task Later(float seconds, std::function<void()> action);
};

}  // namespace Kestrune
