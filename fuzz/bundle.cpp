// The bundle decoder: a downloaded bundle file decoded, every asset taken out of it (a model
// template instantiated), a manifest asked for every bundle it lists, and the bundle loaded into
// and taken out of the loaded set.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/bundles/AssetBundle.h"
#include "core/bundles/AssetBundleManifest.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Instantiate.h"
#include "fuzz/FuzzGame.h"

using Kestrune::AssetBundle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietProcess();
    engine::Application app;
    std::string error;
    auto bundle = AssetBundle::Decode("fuzz/bundle", fuzz::AsText(data, size), error);
    if (!bundle) return 0;
    for (const std::string& asset : bundle->GetAllAssetNames()) {
        bundle->LoadSprite(asset);
        bundle->LoadMaterial(asset);
        bundle->LoadTextAsset(asset);
        if (auto model = bundle->LoadTemplate(asset)) engine::Instantiate(model);
        if (auto manifest = bundle->LoadManifest(asset)) {
            for (const std::string& name : manifest->GetAllAssetBundles()) manifest->GetAssetBundleHash(name);
        }
    }
    AssetBundle::Load(bundle);
    AssetBundle::FindLoaded(bundle->name());
    bundle->Unload();
    return 0;
}
