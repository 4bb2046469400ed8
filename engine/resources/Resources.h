#pragma once
// Built-in resources by path ("_Popups/PopupOneButton"). Registration is process-wide, done once at
// start (by the app, by test fixtures); registering a path again replaces what it gives from then
// on. Loads of sprites, materials and text assets are per Application: each path gives one shared
// instance for the life of the application (take Material::Clone() for a private copy).
// An unknown path gives null (an empty Template).
#include <string>

#include "engine/media/Material.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourceRequest.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Template.h"

namespace engine {

class Resources {
public:
    // Templates. A template keeps its identity when its path is registered again.
    static void Register(const std::string& path, TemplateBuilder builder);
    static Template Load(const std::string& path);  // empty, with a log line, when unknown
    static bool IsRegistered(const std::string& path);  // a template is registered at that path
    // Done in a later frame (see ResourceRequest); needs a running Application.
    static ResourceRequestPtr LoadAsync(const std::string& path);

    // Named assets; an empty name becomes the last part of the path. The loaded asset's path is
    // the registered path.
    static void RegisterSprite(const std::string& path, Sprite sprite);
    static void RegisterMaterial(const std::string& path, Material material);
    static void RegisterTextAsset(const std::string& path, std::string text);
    static SpritePtr LoadSprite(const std::string& path);
    static MaterialPtr LoadMaterial(const std::string& path);
    static TextAssetPtr LoadTextAsset(const std::string& path);

    // Assets that arrive at run time (content bundles), for the current Application only; one
    // added at a registered path hides the built-in one from then on.
    static void AddSprite(const std::string& path, SpritePtr sprite);
    static void AddMaterial(const std::string& path, MaterialPtr material);
    static void AddTextAsset(const std::string& path, TextAssetPtr text);
};

}  // namespace engine
