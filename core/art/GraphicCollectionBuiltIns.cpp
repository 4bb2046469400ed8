// The art built into the application: what the art getters fall back to when no bundle has it.
#include "core/art/GraphicCollection.h"
#include "core/bundles/PopupBundlesUpdate.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"

namespace Kestrune {
namespace {

void Picture(const std::string& path, engine::Vector2 size = {256, 256}) {
    engine::Resources::RegisterSprite(path, engine::Sprite{"", "", size});
}

// Registers a factory, not an object: nothing is created until the lambda runs. It keeps its own
// copy of the name because it can run long after this call has returned.
void Model(const std::string& path, const std::string& name) {
    engine::Resources::Register(path, [name] { return engine::GameObject::Create(name); });
}

}  // namespace

void GraphicCollection::RegisterBuiltInAssets() {
    RegisterPopupBundlesUpdateTemplate();

    Picture("_graph/Cards/Vyr", {512, 768});
    Picture("_graph/Cards/Icons/vyr_icon", {128, 128});
    Picture("_graph/Card3D/neutral", {512, 768});
    // The materials share the stem of the sprite registered just above, and sprites and materials
    // go in through separate calls. Each key is the stem plus a suffix, for example
    // "_graph/Card3D/neutral_FrameBack".
    for (const char* suffix : {"", "_FrameFront", "_FrameBack"})
        engine::Resources::RegisterMaterial(std::string("_graph/Card3D/neutral") + suffix,
                                            engine::Material("", kLitShader));
    Picture("_graph/Backs/503", {1440, 2560});
    Picture("_graph/Bosses/egill", {512, 512});
    Model("_graph/Bosses/bossprefab", "bossprefab");
    Picture("_graphic/Worlds/portal", {256, 256});
    Model("_graphic/WorldsPrefabs/portal", "portal");
    Picture("GUI/shopDefault", {600, 400});
    Picture("GUI/Guild/Create", {256, 256});
}

}  // namespace Kestrune
