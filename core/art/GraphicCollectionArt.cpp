// The art collection's getters: bundle first, then fallback bundles and default assets, then the
// built-in resources. Each call looks everything up afresh; nothing is cached.
#include <algorithm>
#include <cctype>

#include "core/art/GraphicCollection.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"

namespace Kestrune {
namespace {

using engine::MaterialPtr;
using engine::SpritePtr;
using engine::Template;
using BundlePtr = std::shared_ptr<AssetBundle>;

// Every lookup here is by name in memory (the loaded bundles, their assets, the built-in
// resources), so the server's art names are used as they stand: none of them reaches a file or an
// address from here.

bool CardEffects() { return Player::_gameConfiguration->CardEffects(); }

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// The loaded bundle prefix + key, else the loaded bundle `fallback` (may be empty: none).
BundlePtr Bundle(const std::string& prefix, const std::string& key, const std::string& fallback = "") {
    if (BundlePtr b = AssetBundle::FindLoaded(prefix + key)) return b;
    return fallback.empty() ? nullptr : AssetBundle::FindLoaded(fallback);
}

SpritePtr Sprite(const BundlePtr& b, const std::string& key, const std::string& suffix = "") {
    return b ? b->LoadSprite(key + suffix) : nullptr;
}
MaterialPtr Material(const BundlePtr& b, const std::string& key, const std::string& suffix = "") {
    return b ? b->LoadMaterial(key + suffix) : nullptr;
}
Template Model(const BundlePtr& b, const std::string& key, const std::string& suffix = "") {
    return b ? b->LoadTemplate(key + suffix) : Template{};
}
SpritePtr BuiltInSprite(const std::string& folder, const std::string& key) {
    return engine::Resources::LoadSprite(folder + key);
}
MaterialPtr BuiltInMaterial(const std::string& folder, const std::string& key) {
    return engine::Resources::LoadMaterial(folder + key);
}
Template BuiltInModel(const std::string& folder, const std::string& key) {
    return engine::Resources::Load(folder + key);
}

template <class T>
T Or(T first, T second) {
    return first ? first : second;
}

// A new material on the default sprite shader, made at each call.
MaterialPtr DefaultMaterial() {
    return std::make_shared<engine::Material>("Default", GraphicCollection::kDefaultSpriteShader);
}

MaterialPtr EffectsOrNull(MaterialPtr material) { return CardEffects() ? material : nullptr; }
MaterialPtr EffectsOrDefault(MaterialPtr material) { return material && CardEffects() ? material : DefaultMaterial(); }

}  // namespace

// --- Card art ------------------------------------------------------------------------------

ImageArt GraphicCollection::GetCardImage(const std::string& cardGraphicName, bool WithoutParallax) {
    const std::string key = cardGraphicName;
    BundlePtr b = Bundle(cardsImagesBundle, key, cardsImagesBundle + "_base");
    ImageArt art;
    art.picture = b ? Sprite(b, key) : BuiltInSprite(cardsGraphicCollection, key);
    if (!art.picture) art.picture = engine::Resources::LoadSprite(cardsGraphicCollection + "Vyr");
    if (!WithoutParallax) {
        art.material = EffectsOrDefault(b ? Material(b, key) : BuiltInMaterial(cardsGraphicCollection, key));
    } else if (b) {
        art.material = Or(Material(b, key, "_simple"), Material(b, key));
    } else {
        art.material = Or(BuiltInMaterial(cardsGraphicCollection, key), DefaultMaterial());
    }
    return art;
}

ImageArt GraphicCollection::GetCardImageUI(const std::string& cardGraphicName) {
    const std::string key = cardGraphicName;
    BundlePtr b = Bundle(cardsImagesBundle, key, cardsImagesBundle + "_base");
    ImageArt art;
    art.picture = b ? Sprite(b, key) : BuiltInSprite(cardsGraphicCollection, key);
    art.material = EffectsOrNull(b ? Material(b, key) : BuiltInMaterial(cardsGraphicCollection, key));
    return art;
}

CardShirtArt GraphicCollection::GetCardShirt(int CardTypeId) {
    std::shared_ptr<CardType> type = Player::_gameConfiguration->FindCardType(CardTypeId);
    std::string fraction = type && !type->Fraction.empty() ? type->Fraction : "neutral";
    const std::string key = Lower(fraction);
    BundlePtr b = Bundle(cardsShirtsBundle, key, cardsShirtsBundle + "_base");
    auto neutralSprite = [this] { return engine::Resources::LoadSprite(Card3DCollection + "neutral"); };
    auto neutral = [this](const std::string& suffix) {
        return engine::Resources::LoadMaterial(Card3DCollection + "neutral" + suffix);
    };
    CardShirtArt art;
    art.picture = Or(Sprite(b, key), neutralSprite());
    art.face = Or(Material(b, key), neutral(""));
    art.frontFrame = Or(Material(b, key, "_FrameFront"), neutral("_FrameFront"));
    art.backFrame = Or(Material(b, key, "_FrameBack"), neutral("_FrameBack"));
    for (const MaterialPtr& m : {art.face, art.frontFrame, art.backFrame})
        if (m) m->shaderName = LitShader;  // on the shared asset, as every card back shows it
    return art;
}

ImageArt GraphicCollection::GetFractionIcon(const std::string& fraction) {
    const std::string key = fraction;
    BundlePtr b = Bundle(cardsShirtsBundle, key, cardsShirtsBundle + "_base");
    const std::string label = "label_" + Lower(fraction);
    ImageArt art;
    art.picture = Or(Sprite(b, label), engine::Resources::LoadSprite(iconsCollection + "vyr_icon"));
    art.material =
        EffectsOrNull(b ? Material(b, label) : engine::Resources::LoadMaterial(iconsCollection + "vyr_icon"));
    return art;
}

// --- Icons ---------------------------------------------------------------------------------

ImageArt GraphicCollection::GetIconUI(const std::string& cardGraphicName) {
    const std::string name = cardGraphicName.empty() ? "vyr" : cardGraphicName;
    const std::string key = name;
    BundlePtr icons = AssetBundle::FindLoaded(cardsIconcBundle);
    BundlePtr items = AssetBundle::FindLoaded(itemBundle);
    if (!icons && !items) engine::Log::Write("Failed to load AssetBundle!" + name);
    ImageArt art;
    art.picture =
        Or(Or(Sprite(icons, key), Sprite(items, key)), engine::Resources::LoadSprite(iconsCollection + "vyr_icon"));
    if (!art.picture) engine::Log::Write("CannotLoad Sprite from bunlk " + cardsImagesBundle + " Spitename " + name);
    art.material = EffectsOrNull(icons ? Material(icons, key) : BuiltInMaterial(iconsCollection, key));
    return art;
}

// A picture and material from one fixed bundle, or from a built-in folder without it; the picture
// falls back to the built-in icon.
static ImageArt FixedBundleIcon(const std::string& bundle, const std::string& folder, const std::string& icon,
                                const std::string& name) {
    const std::string key = name;
    BundlePtr b = AssetBundle::FindLoaded(bundle);
    ImageArt art;
    art.picture = b ? Sprite(b, key) : Or(BuiltInSprite(folder, key), engine::Resources::LoadSprite(icon));
    art.material = EffectsOrNull(b ? Material(b, key) : BuiltInMaterial(folder, key));
    return art;
}

ImageArt GraphicCollection::GetComboIcon(const std::string& comboGraphicName) {
    return FixedBundleIcon(teamAbilBundle, comboCollection, iconsCollection + "vyr_icon", comboGraphicName);
}

ImageArt GraphicCollection::GetAchievementIcon(const std::string& graphicName) {
    return FixedBundleIcon(achievBundle, achievmentsGraphicCollection, iconsCollection + "vyr_icon", graphicName);
}

ImageArt GraphicCollection::GetBadgeIcon(const std::string& graphicName) {
    const std::string key = graphicName;
    BundlePtr b = AssetBundle::FindLoaded(badgesBundle);
    ImageArt art;
    art.picture = b ? Sprite(b, key) : engine::Resources::LoadSprite("GUI/Guild/Create");
    art.material = EffectsOrNull(b ? Material(b, key) : engine::Resources::LoadMaterial("GUI/Guild/Create"));
    return art;
}

ImageArt GraphicCollection::GetArenaImageUI(const std::string& graphicName) {
    const std::string key = Blank(graphicName) ? "arena_red" : graphicName;
    BundlePtr b = Bundle(arenaImagesBundle, key, arenaImagesBundle + "_base");
    return {Sprite(b, key), Material(b, key)};
}

ImageArt GraphicCollection::GetOfferImageUI(const std::string& lotGraphicName) {
    engine::Log::Write(lotGraphicName);
    const std::string key = lotGraphicName;
    const std::string lower = Lower(lotGraphicName);
    BundlePtr b = Bundle(offersBundle, lower, offersBundle + "_base");
    if (!b) engine::Log::Write("Failed to load AssetBundle!");
    ImageArt art;
    art.picture = Or(Sprite(b, key), b ? b->LoadSprite("default") : nullptr);
    if (!art.picture) art.picture = engine::Resources::LoadSprite("GUI/shopDefault");
    if (!art.picture)
        engine::Log::Write("CannotLoad Sprite from bunlk " + offersBundle + " Spitename " + lotGraphicName);
    art.material = EffectsOrNull(Material(b, key));
    return art;
}

// --- Backgrounds, bosses and worlds --------------------------------------------------------

ImageArt GraphicCollection::GetBackGroundImage(const std::string& backGraphicName) {
    const std::string key = backGraphicName.empty() ? "503" : backGraphicName;
    BundlePtr b = Bundle(backgroundsBundle, key, backgroundsBundle + "_base");
    ImageArt art;
    if (b) {
        art.picture = Or(Sprite(b, key), b->LoadSprite("503"));
        art.material = Or(Material(b, key), b->LoadMaterial("503"));
    } else {
        art.picture = Or(BuiltInSprite(backsGraphicCollection, key),
                         engine::Resources::LoadSprite(backsGraphicCollection + "503"));
        art.material = Or(BuiltInMaterial(backsGraphicCollection, key),
                          engine::Resources::LoadMaterial(backsGraphicCollection + "503"));
    }
    art.material = EffectsOrDefault(art.material);
    return art;
}

Template GraphicCollection::GetBackTerrain(const std::string& backGraphicName) {
    const std::string key = backGraphicName;
    BundlePtr b = Bundle(bossesTerrainBundle, key, bossesTerrainBundle + "_base");
    if (!b) return {};
    return Or(Model(b, key), b->LoadTemplate("universal"));
}

ModelArt GraphicCollection::GetBossFull(const std::string& bossGraphicPart) {
    const std::string key = bossGraphicPart;
    BundlePtr b = Bundle(bossesPrefabsBundle, key, bossesPrefabsBundle + "_base");
    if (!b) engine::Log::Write("Failed to load AssetBundle!");
    ModelArt art;
    art.model = b ? Or(Model(b, key), b->LoadTemplate("bossprefab"))
                  : Or(BuiltInModel(bossesGraphicCollection, key),
                       engine::Resources::Load(bossesGraphicCollection + "bossprefab"));
    BundlePtr images = AssetBundle::FindLoaded(bossImagesBundle);
    art.picture = Or(Sprite(images, key), images ? images->LoadSprite("egill") : nullptr);
    if (!art.picture)
        art.picture = Or(BuiltInSprite(bossesGraphicCollection, key),
                         engine::Resources::LoadSprite(bossesGraphicCollection + "egill"));
    art.material = EffectsOrDefault(images ? Material(images, key) : BuiltInMaterial(bossesGraphicCollection, key));
    return art;
}

Template GraphicCollection::GetBossSoloModel(const std::string& bossGraphicPart) {
    const std::string key = bossGraphicPart;
    BundlePtr b = Bundle(bossesPrefabsBundle, key, bossesPrefabsBundle + "_base");
    if (!b) engine::Log::Write("Failed to load AssetBundle!");
    if (b) return Or(Model(b, key, "_solo"), b->LoadTemplate("bossprefab"));
    return Or(BuiltInModel(bossesGraphicCollection, key),
              engine::Resources::Load(bossesGraphicCollection + "bossprefab"));
}

ImageArt GraphicCollection::GetWorldIcon(const std::string& worldGraphicPart) {
    const std::string key = worldGraphicPart;
    BundlePtr b = AssetBundle::FindLoaded(worldsBundle + "_base");
    if (!b) engine::Log::Write("Failed to load AssetBundle! " + worldsBundle + worldGraphicPart);
    const std::string folder = "_graphic/Worlds/";
    ImageArt art;
    if (b) {
        art.picture = Or(Sprite(b, key), b->LoadSprite("portal"));
        art.material = Or(Material(b, key), b->LoadMaterial("portal"));
    } else {
        art.picture = Or(BuiltInSprite(folder, key), engine::Resources::LoadSprite(folder + "portal"));
        art.material = Or(BuiltInMaterial(folder, key), engine::Resources::LoadMaterial(folder + "portal"));
    }
    art.material = EffectsOrDefault(art.material);
    return art;
}

Template GraphicCollection::GetWorldMapPrefab(const std::string& worldGraphicPart) {
    const std::string key = worldGraphicPart;
    BundlePtr b = Bundle(worldsBundle, key, worldsBundle + "_base");
    if (!b) engine::Log::Write("Failed to load AssetBundle!");
    const std::string folder = "_graphic/WorldsPrefabs/";
    if (b) return Or(Model(b, key), b->LoadTemplate("portal"));
    return Or(BuiltInModel(folder, key), engine::Resources::Load(folder + "portal"));
}

// --- Trip board ----------------------------------------------------------------------------

// The model `key` from the bundle prefix + key or else prefix + fallback, else the model `fallback`.
static Template TripModel(const std::string& prefix, const std::string& bundleKey, const std::string& fallbackBundle,
                          const std::string& assetKey, const std::string& fallbackAsset) {
    BundlePtr b = Bundle(prefix, bundleKey, prefix + fallbackBundle);
    if (!b) {
        engine::Log::Write("Failed to load AssetBundle!");
        return {};
    }
    return Or(Model(b, assetKey), b->LoadTemplate(fallbackAsset));
}

Template GraphicCollection::GetTripHeroPrefab(const std::string& graphicPart) {
    const std::string key = graphicPart;
    return TripModel(tripHeroesBundle, key, "hero", key, "hero");
}

Template GraphicCollection::GetTripBoxPrefab(const std::string& graphicPart) {
    const std::string key = graphicPart;
    return TripModel(tripBoxesBundle, key, "box_iron_1", key, "box_iron_1");
}

Template GraphicCollection::GetTripMapPrefab(const std::string& regionGraphicPart, const std::string& graphicPart) {
    return TripModel(tripMapsBundle, regionGraphicPart, "winterworld", graphicPart, "Winter_1");
}

// --- Comics --------------------------------------------------------------------------------

ComicsArt GraphicCollection::GetComics() {
    ComicsArt art;
    art.comics = engine::Resources::Load("_graph/Comics/Comics");
    art.text = Or(engine::Resources::LoadTextAsset("_graph/Comics/localisation.json"),
                  engine::Resources::LoadTextAsset("_graph/Comics/localisation"));
    engine::Log::Write(art.text ? "JSON is OK" : "Failed to load JSON!");
    return art;
}

}  // namespace Kestrune
