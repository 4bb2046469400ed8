/*
 * Turns the bytes of a bundle file into typed maps of shared assets and keeps the set of loaded
 * bundles. Decode fills a fresh bundle entry by entry but does not add it to the set; Load does
 * that as a separate step. The set hangs on the current Application and holds shared pointers, so
 * a bundle taken out of it lives on while someone else still holds it.
 */
#include "core/bundles/AssetBundle.h"

#include <algorithm>

#include "core/bundles/BundleFormat.h"
#include "core/bundles/TemplateComponents.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"

namespace Kestrune {
namespace {

struct LoadedBundles {
    std::vector<std::shared_ptr<AssetBundle>> bundles;
};

std::vector<std::shared_ptr<AssetBundle>>& Loaded() {
    return engine::Application::Current().Service<LoadedBundles>().bundles;
}

// The maps compare with std::less<>, so a string_view key is looked up without building a
// std::string. A missing key gives a value-initialised result, which is null for the pointer maps.
template <class Map>
typename Map::mapped_type Find(const Map& map, std::string_view key) {
    auto it = map.find(key);
    return it == map.end() ? typename Map::mapped_type{} : it->second;
}

// A model: the root named after the asset, one child per line (TemplateComponents).
engine::Template RegisterModel(const std::string& path, const std::string& asset, std::vector<std::string> children) {
    // The lambda owns copies of the name and the lines, so the model can still be built when the
    // bundle itself is gone. Registering must come first, since the Load that follows looks up the
    // same path.
    engine::Resources::Register(path, [asset, children] { return TemplateComponents::BuildModel(asset, children); });
    return engine::Resources::Load(path);
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Decode(std::string name, std::string_view file, std::string& error) {
    auto entries = BundleFormat::Decode(file, error);
    if (!entries) return nullptr;
    auto bundle = std::make_shared<AssetBundle>();
    bundle->name_ = std::move(name);
    using BundleFormat::AssetKind;
    for (BundleFormat::Entry& e : *entries) {
        // The bundle name is part of the path, so equal asset names in two bundles stay apart:
        // asset "coin" in bundle "basepack/icons" becomes "bundle:basepack/icons/coin".
        const std::string path = "bundle:" + bundle->name_ + "/" + e.name;
        switch (e.kind) {
            case AssetKind::Sprite: {
                auto size = BundleFormat::ParseSprite(e.bytes);
                if (!size) {
                    error = "the sprite " + e.name + " has no size";
                    // One unreadable entry fails the whole decode: the partly filled bundle is
                    // dropped here and the caller gets only the reason.
                    return nullptr;
                }
                bundle->sprites_[e.name] = std::make_shared<const engine::Sprite>(engine::Sprite{e.name, path, *size});
                break;
            }
            case AssetKind::Material: {
                auto material = BundleFormat::ParseMaterial(e.name, e.bytes);
                if (!material) {
                    error = "the material " + e.name + " cannot be read";
                    return nullptr;
                }
                material->path = path;
                bundle->materials_[e.name] = std::make_shared<engine::Material>(std::move(*material));
                break;
            }
            case AssetKind::Template:
                bundle->templates_[e.name] = RegisterModel(path, e.name, BundleFormat::ParseTemplate(e.bytes));
                break;
            case AssetKind::Text:
                bundle->texts_[e.name] =
                    std::make_shared<const engine::TextAsset>(engine::TextAsset{e.name, path, e.bytes});
                break;
            case AssetKind::Manifest:
                bundle->manifests_[e.name] = AssetBundleManifest::Parse(e.bytes);
                break;
        }
        bundle->assetNames_.push_back(e.name);
    }
    return bundle;
}

engine::SpritePtr AssetBundle::LoadSprite(std::string_view asset) const { return Find(sprites_, asset); }
engine::MaterialPtr AssetBundle::LoadMaterial(std::string_view asset) const { return Find(materials_, asset); }
engine::Template AssetBundle::LoadTemplate(std::string_view asset) const { return Find(templates_, asset); }
engine::TextAssetPtr AssetBundle::LoadTextAsset(std::string_view asset) const { return Find(texts_, asset); }
std::shared_ptr<const AssetBundleManifest> AssetBundle::LoadManifest(std::string_view asset) const {
    return Find(manifests_, asset);
}

bool AssetBundle::Load(std::shared_ptr<AssetBundle> bundle) {
    // The null test has to come first, because name() is called on the bundle right after it.
    if (!bundle || FindLoaded(bundle->name())) return false;
    Loaded().push_back(std::move(bundle));
    return true;
}

std::shared_ptr<AssetBundle> AssetBundle::FindLoaded(std::string_view name) {
    for (const auto& b : Loaded())
        if (b->name() == name) return b;
    return nullptr;
}

// Returns a copy of the list, so a caller can walk it while bundles are loaded or unloaded.
std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() { return Loaded(); }

void AssetBundle::UnloadAllAssetBundles() { Loaded().clear(); }

void AssetBundle::Unload() {
    auto& loaded = Loaded();
    // Matches by address, not by name, so a different bundle object with the same name stays
    // loaded. If the set held the last reference, this object is destroyed in here, so no member
    // may be used afterwards.
    loaded.erase(std::remove_if(loaded.begin(), loaded.end(), [this](const auto& b) { return b.get() == this; }),
                 loaded.end());
}

}  // namespace Kestrune
