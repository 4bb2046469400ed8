/*
 * Keeps assets by path in two layers: a process-wide registry of templates and prototypes, and a
 * set of instances per application. Loading a sprite, material or text looks in the application's
 * map first, then copies the registered prototype on first use. Templates skip the second layer,
 * since their handles share the registry entry itself. Background loads post the same template
 * lookup to the application.
 */
#include "engine/resources/Resources.h"

#include <unordered_map>

#include "engine/log/Log.h"
#include "engine/loop/Application.h"

namespace engine {
namespace {

struct Registry {
    std::unordered_map<std::string, std::shared_ptr<detail::TemplateEntry>> templates;
    // Starts at 1 because an empty Template reports id 0.
    uint64_t nextTemplateId = 1;
    std::unordered_map<std::string, Sprite> sprites;
    std::unordered_map<std::string, Material> materials;
    std::unordered_map<std::string, TextAsset> texts;
};

// Created on the first call, so registering from another file's static initialiser does not depend
// on initialisation order.
Registry& Built() {
    static Registry registry;
    return registry;
}

// What one application has loaded or been given: one instance per path.
struct LoadedAssets {
    std::unordered_map<std::string, SpritePtr> sprites;
    std::unordered_map<std::string, MaterialPtr> materials;
    std::unordered_map<std::string, TextAssetPtr> texts;
};

// Asset loads and Add calls go through here and so need a current Application; the Register calls
// do not.
LoadedAssets& Loaded() { return Application::Current().Service<LoadedAssets>(); }

// "UI/Icons/Star" gives "Star". A path without a slash comes back whole, and one ending in a slash
// gives an empty name.
std::string LastPart(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The application's instance for `path`, made from the built-in prototype on first use.
template <class Ptr, class Proto, class Make>
Ptr LoadOnce(std::unordered_map<std::string, Ptr>& loaded, const std::unordered_map<std::string, Proto>& built,
             const std::string& path, Make make) {
    // An instance already held wins over the registry. This is how an added asset hides a built-in
    // one, and why registering a path again does not alter what this application has already
    // loaded.
    if (auto it = loaded.find(path); it != loaded.end()) return it->second;
    auto proto = built.find(path);
    // A miss is not stored, so the path can still load once something is registered there.
    if (proto == built.end()) return nullptr;
    Ptr made = make(proto->second);
    loaded.emplace(path, made);
    return made;
}

}  // namespace

void Resources::Register(const std::string& path, TemplateBuilder builder) {
    auto& reg = Built();
    auto& entry = reg.templates[path];
    // On a repeated registration the entry and its id stay and just the builder changes, so
    // handles given out earlier build with the new one.
    if (!entry) {
        entry = std::make_shared<detail::TemplateEntry>();
        entry->path = path;
        entry->id = reg.nextTemplateId++;
    }
    entry->builder = std::move(builder);
}

bool Resources::IsRegistered(const std::string& path) { return Built().templates.count(path) > 0; }

Template Resources::Load(const std::string& path) {
    auto& templates = Built().templates;
    auto it = templates.find(path);
    if (it == templates.end()) {
        Log::Write("Resources: no template at '" + path + "'; register it with Resources::Register");
        return {};
    }
    return Template(it->second);
}

ResourceRequestPtr Resources::LoadAsync(const std::string& path) {
    auto request = std::make_shared<ResourceRequest>();
    // The lambda shares ownership of the request, which therefore survives until the load has run
    // even if the caller drops it.
    Application::Current().Post([request, path] {
        request->asset_ = Load(path);
        request->isDone_ = true;
    });
    return request;
}

void Resources::RegisterSprite(const std::string& path, Sprite sprite) {
    if (sprite.name.empty()) sprite.name = LastPart(path);
    sprite.path = path;
    Built().sprites[path] = std::move(sprite);
}

void Resources::RegisterMaterial(const std::string& path, Material material) {
    if (material.name.empty()) material.name = LastPart(path);
    material.path = path;
    Built().materials.insert_or_assign(path, std::move(material));
}

void Resources::RegisterTextAsset(const std::string& path, std::string text) {
    Built().texts[path] = TextAsset{LastPart(path), path, std::move(text)};
}

SpritePtr Resources::LoadSprite(const std::string& path) {
    return LoadOnce(Loaded().sprites, Built().sprites, path,
                    [](const Sprite& s) { return std::make_shared<const Sprite>(s); });
}

MaterialPtr Resources::LoadMaterial(const std::string& path) {
    // Cloned so that the application gets its own material and the registered prototype stays as
    // it was.
    return LoadOnce(Loaded().materials, Built().materials, path, [](const Material& m) { return m.Clone(); });
}

TextAssetPtr Resources::LoadTextAsset(const std::string& path) {
    return LoadOnce(Loaded().texts, Built().texts, path,
                    [](const TextAsset& t) { return std::make_shared<const TextAsset>(t); });
}

// Only the map entry is replaced: code holding the earlier pointer keeps the old sprite.
void Resources::AddSprite(const std::string& path, SpritePtr sprite) { Loaded().sprites[path] = std::move(sprite); }

void Resources::AddMaterial(const std::string& path, MaterialPtr material) {
    Loaded().materials[path] = std::move(material);
}

void Resources::AddTextAsset(const std::string& path, TextAssetPtr text) { Loaded().texts[path] = std::move(text); }

}  // namespace engine
