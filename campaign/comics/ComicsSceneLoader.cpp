/*
 * Brings the comics up when the scene's root starts and takes them down with it. Start gathers the
 * camera and art from the game controller, creates the template, connects it and only then starts
 * it. If no ComicsScene is found, it logs that and stops.
 */
#include "campaign/comics/ComicsSceneLoader.h"

#include "campaign/comics/ComicsScene.h"
#include "core/art/GraphicCollection.h"
#include "core/controller/GameController.h"
#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/ui/Canvas.h"

namespace Kestrune {

void ComicsSceneLoader::Start() {
    GameController& controller = GameController::Instance();
    engine::Camera* camera = nullptr;
    // Stays null when there is no current scene, and the canvases then get a null camera.
    if (BaseScene* current = controller.scene()) camera = current->camera.Get();
    GraphicCollection* graphics = controller.graphics();
    ComicsArt art = graphics ? graphics->GetComics() : ComicsArt{};
    go = engine::Instantiate(art.comics, transform());
    ComicsScene* comics = go ? go->GetComponentInChildren<ComicsScene>() : nullptr;
    if (!comics) {
        engine::Log::Write("ComicsSceneLoader: the comics template is missing");
        return;
    }
    for (engine::Canvas* canvas : go->GetComponentsInChildren<engine::Canvas>()) canvas->worldCamera = camera;
    comics->Localisation = art.text;
    comics->StartComics();
}

void ComicsSceneLoader::OnDestroy() {
    if (engine::GameObject* comics = go.Get()) engine::Object::Destroy(comics);
}

}  // namespace Kestrune
