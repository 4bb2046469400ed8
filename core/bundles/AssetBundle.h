#pragma once
// A content bundle (file layout in core/BundleFormat.h): named pictures, materials, model templates,
// texts and a manifest, decoded once when the bundle is read and then handed out as the bundle's
// shared assets, not copies. The bundles loaded in the current Application form one set, searched
// by exact name (the art lookup reads it); a name is in the set at most once. Assets taken from a
// bundle stay valid after it is unloaded. Main loop only.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/bundles/AssetBundleManifest.h"
#include "engine/media/Material.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Template.h"

namespace Kestrune {

class AssetBundle {
public:
    // Reads a bundle file; null, with the reason in `error`, when the file breaks the format. A
    // model template is registered as the built-in template "bundle:<name>/<asset>".
    static std::shared_ptr<AssetBundle> Decode(std::string name, std::string_view file, std::string& error);

    const std::string& name() const { return name_; }
    // Every asset's name in file order (a name used by two kinds appears twice).
    const std::vector<std::string>& GetAllAssetNames() const { return assetNames_; }

    // The asset of that kind and name; null (an empty template) when the bundle has none.
    engine::SpritePtr LoadSprite(std::string_view asset) const;
    engine::MaterialPtr LoadMaterial(std::string_view asset) const;
    engine::Template LoadTemplate(std::string_view asset) const;
    engine::TextAssetPtr LoadTextAsset(std::string_view asset) const;
    std::shared_ptr<const AssetBundleManifest> LoadManifest(std::string_view asset) const;

    // The loaded set. Load adds the bundle; false, changing nothing, when a bundle of that name
    // is loaded already.
    static bool Load(std::shared_ptr<AssetBundle> bundle);
    static std::shared_ptr<AssetBundle> FindLoaded(std::string_view name);
    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
    static void UnloadAllAssetBundles();
    // Takes this bundle out of the set.
    void Unload();

private:
    std::string name_;
    std::vector<std::string> assetNames_;
    std::map<std::string, engine::SpritePtr, std::less<>> sprites_;
    std::map<std::string, engine::MaterialPtr, std::less<>> materials_;
    std::map<std::string, engine::Template, std::less<>> templates_;
    std::map<std::string, engine::TextAssetPtr, std::less<>> texts_;
    std::map<std::string, std::shared_ptr<const AssetBundleManifest>, std::less<>> manifests_;
};

}  // namespace Kestrune
