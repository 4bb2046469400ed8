#pragma once
// The art collection: the component on the game controller's object (GameController::graphics)
// that loads the content bundles and looks art up in them. There is one; its tasks run on the
// controller's object and so survive scene changes. Main loop only.
//
// Loading: a full load fetches the manifest from the first bundle host that answers, loads every
// bundle the cache holds at the manifest's version (ten at a time), asks the player before
// downloading the rest (sizes from HEAD queries) and downloads them one at a time behind
// "PopupBundlesUpdate". UpdateBundles later downloads single bundles without any popup. Names
// from the manifest or the caller that fail the bundle-name check are skipped with a log line.
//
// Art lookup: each getter looks for art by the name the server's records carry, in the loaded
// bundles first, then in fallback bundles and default assets, then in the built-in resources.
// Nothing fails: a getter returns what its chain finds, null included. Art names are looked up in
// memory as they stand (accents and all); the name check guards only what becomes a cache file or
// a request address. Materials that carry effects are held back while the
// configuration's CardEffects is off.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/bundles/AssetBundle.h"
#include "core/bundles/AssetBundleManifest.h"
#include "engine/media/Material.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Template.h"
#include "engine/task/Task.h"

class BaseScene;
class PopupBundlesUpdate;

namespace Kestrune {

class AssetBundleRequest;

// Getter results; any member may be null.
struct ImageArt {
    engine::SpritePtr picture;
    engine::MaterialPtr material;
};
struct ModelArt {
    engine::Template model;
    engine::SpritePtr picture;
    engine::MaterialPtr material;
};
struct CardShirtArt {
    engine::SpritePtr picture;
    engine::MaterialPtr face;
    engine::MaterialPtr frontFrame;
    engine::MaterialPtr backFrame;
};
struct ComicsArt {
    engine::Template comics;
    engine::TextAssetPtr text;
};

class GraphicCollection : public engine::Behaviour {
public:
    // Bundles the loaders loaded; replaced by an empty list when a full load begins. A count
    // above 0 means the content is loaded.
    std::vector<std::shared_ptr<AssetBundle>> AllGraphicAssets;
    // The manifest of the last full load; null until one fetched it.
    std::shared_ptr<const AssetBundleManifest> Manifest;
    // Host + platform + "/": the base of every bundle request; the host that answered stays.
    std::string RuntimeBundlesAddress;
    std::string LitShader;  // put on card-back materials

    // Bundle names and prefixes (a name ending in "/" is a folder an art name is appended to).
    std::string achievBundle = "basepack/achievements";
    std::string cardsIconcBundle = "basepack/icons";
    std::string itemBundle = "basepack/items";
    std::string teamAbilBundle = "basepack/combos";
    std::string backgroundsBundle = "backgrounds/";
    std::string bossImagesBundle = "basepack/bossimages";
    std::string bossesPrefabsBundle = "bosses/";
    std::string bossesTerrainBundle = "bosses/backs/";
    std::string worldsBundle = "worlds/";
    std::string offersBundle = "offers/";
    std::string cardsImagesBundle = "cardsgraphic/cards/";
    std::string cardsShirtsBundle = "cardsgraphic/shirts/";
    std::string tripHeroesBundle = "trip/heroes/";
    std::string tripMapsBundle = "trip/maps/";
    std::string tripBoxesBundle = "trip/boxes/";
    std::string badgesBundle = "basepack/badges";
    std::string arenaImagesBundle = "arena_icons/";
    // Built-in resource folders.
    std::string Card3DCollection = "_graph/Card3D/";
    std::string cardsGraphicCollection = "_graph/Cards/";
    std::string iconsCollection = "_graph/Cards/Icons/";
    std::string itemsCollection = "_graph/Items/";
    std::string comboCollection = "_graph/Combos/";
    std::string backsGraphicCollection = "_graph/Backs/";
    std::string bossesGraphicCollection = "_graph/Bosses/";
    std::string summonsGraphicCollection = "_graph/Summon/";
    std::string worldsCollection = "_graph/Worlds/";
    std::string capchaGraphicCollection = "_graph/Cards/";
    std::string achievmentsGraphicCollection = "_graph/Achievements/";
    std::string dailyBonusGraphicCollection = "GUI/daily_bonus/";
    std::string speakersCollection = "_graph/Speakers/";  // the dialog popup's speaker pictures

    static constexpr const char* kDefaultSpriteShader = "Sprites/Default";
    static constexpr const char* kLitShader = "Lit";

    GraphicCollection();

    // --- Loading ---------------------------------------------------------------------------
    // The full load: opens "PopupBundlesUpdate" on the current scene; once every bundle of the
    // manifest is loaded (from the cache or downloaded after the player agreed) calls
    // isDone(true) exactly once and closes the popup. Never isDone(false): when no host
    // answers, the network alert (whose "Reconnect" loads "Loading") ends the load instead.
    // A full load asked for while one runs (its popup opening or open) starts nothing: its
    // isDone runs, once, after the earlier callers' when the running load completes. A load
    // whose popup went with its scene is replaced by the next one, which serves its callers.
    void LoadGameAssets(std::function<void(bool)> isDone);
    // Fetches the manifest from the hosts in turn into Manifest, then isDone(true); the network
    // alert when none answers.
    void GetManifest(std::function<void(bool)> isDone);
    // Downloads the named bundles (manifest names) one after another without popup; names that
    // are loaded, not listed (exact letter case) or refused are skipped; isDone(true) when the
    // list is through, before returning when nothing is to be requested. A failed download opens
    // an alert whose closing tries the whole list again. Without a manifest nothing is listed.
    void UpdateBundles(const std::vector<std::string>& assetsToDownload, std::function<void(bool)> isDone);
    void UpdateBundles(const std::string& asset, std::function<void(bool)> isDone);

    // --- Art lookup ------------------------------------------------------------------------
    ImageArt GetCardImage(const std::string& cardGraphicName, bool WithoutParallax);
    CardShirtArt GetCardShirt(int CardTypeId);
    ImageArt GetCardImageUI(const std::string& cardGraphicName);
    ImageArt GetArenaImageUI(const std::string& graphicName);
    ImageArt GetOfferImageUI(const std::string& lotGraphicName);
    ImageArt GetBackGroundImage(const std::string& backGraphicName);
    engine::Template GetBackTerrain(const std::string& backGraphicName);
    ImageArt GetIconUI(const std::string& cardGraphicName);
    ModelArt GetBossFull(const std::string& bossGraphicPart);
    engine::Template GetBossSoloModel(const std::string& bossGraphicPart);
    ImageArt GetWorldIcon(const std::string& worldGraphicPart);
    engine::Template GetWorldMapPrefab(const std::string& worldGraphicPart);
    engine::Template GetTripHeroPrefab(const std::string& graphicPart);
    engine::Template GetTripBoxPrefab(const std::string& graphicPart);
    engine::Template GetTripMapPrefab(const std::string& regionGraphicPart, const std::string& graphicPart);
    ImageArt GetComboIcon(const std::string& comboGraphicName);
    ImageArt GetFractionIcon(const std::string& fraction);
    ImageArt GetAchievementIcon(const std::string& graphicName);
    ImageArt GetBadgeIcon(const std::string& graphicName);
    ComicsArt GetComics();

    // Registers "_Popups/PopupBundlesUpdate" and the built-in fallback art (pictures, card-back
    // materials, boss and world models). Process-wide; RegisterCoreTemplates calls it.
    static void RegisterBuiltInAssets();

private:
    struct SizeEntry {
        std::string name;
        int64_t size = 0;
    };
    using SizeTable = std::vector<SizeEntry>;
    using Done = std::function<void(bool)>;

    engine::Task AssetManifestLoader(Done isDone, int load);
    void ShowNetworkErrorMessage();
    engine::Task AssetBundlesLoader(Done isDone, int load);
    engine::Task SendWebRequest(std::string name, Hash128 hash, std::shared_ptr<std::vector<std::string>> missing);
    engine::Task CheckFileSize(std::vector<std::string> missing, Done isDone, int load);
    engine::Task CheckOneFileSize(std::string name, std::shared_ptr<SizeTable> table);
    void AskToDownload(std::shared_ptr<const SizeTable> table, int64_t total, Done isDone, int load);
    engine::Task AssetsDownloader(std::shared_ptr<const SizeTable> table, int64_t total, Done isDone, int load);
    engine::Task HiddenAssetsDownloader(std::vector<std::string> names, Done isDone);
    void OpenAlertDialog(std::string msg, std::function<void()> onClose);
    void CompleteLoad(const Done& isDone);
    // A full load has been asked for and its popup is still opening or open.
    bool LoadRunning() const;
    // Calls, once each and in order, the isDone of every caller of the running full load.
    void RunWaitingLoads(bool ok);
    // Starts a step of full load `load`; nothing once a later full load has begun.
    void StartLoadStep(int load, engine::Task step);
    std::shared_ptr<AssetBundleRequest> RequestBundle(const std::string& name, const Hash128& hash) const;
    void SetPacksText(const std::string& text);
    void ShowDownloadCounter(int64_t done, int64_t total);

    engine::Ref<PopupBundlesUpdate> bundlesPopup_;
    std::vector<Done> waitingLoads_;  // the callers of the running full load, in call order
    engine::Ref<BaseScene> loadScene_;  // where its popup is opening
    bool popupOpening_ = false;
    int currentLoad_ = 0;  // the full load whose steps may still run
    engine::CoroutineHandle loadTask_;
};

}  // namespace Kestrune
