// The art collection's loading side: manifest, cache pass, size queries, the question, downloads.
#include "core/art/GraphicCollection.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "core/bundles/AssetBundleCache.h"
#include "core/bundles/AssetBundleRequest.h"
#include "core/bundles/BundleNames.h"
#include "core/bundles/PopupBundlesUpdate.h"
#include "core/controller/BaseScene.h"
#include "core/controller/CoroutineExtension.h"
#include "core/controller/GameController.h"
#include "core/net/IOManager.h"
#include "core/popups/OneButtonAlert.h"
#include "core/popups/PopupLoading.h"
#include "engine/log/Log.h"
#include "engine/net/Http.h"
#include "engine/object/GameObject.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"

namespace Kestrune {
namespace {

constexpr const char* kNoConnection = "Cannot connect to server... Please try reconnect.";
constexpr const char* kCacheGroup = "LoadFromCache";
constexpr const char* kSizeGroup = "CheckSize";
constexpr int kParallelLimit = 10;
constexpr const char* kManifestAsset = "AssetBundleManifest";

std::string Translate(const std::string& key) { return GameController::Instance().GetTranslate(key); }

// Bytes in MB (2^20 bytes) with two decimals.
std::string Mb(int64_t bytes) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", double(bytes) / 1048576.0);
    return text;
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
    if (b > 0 && a > std::numeric_limits<int64_t>::max() - b) return std::numeric_limits<int64_t>::max();
    return a + b;
}

void SetActive(engine::Component* c, bool on) {
    if (c && c->gameObject()->activeSelf() != on) c->gameObject()->SetActive(on);
}

// A cached file that failed to load joins the missing list late; downloads keep the manifest's order.
void SortByManifestOrder(std::vector<std::string>& names, const std::vector<std::string>& order) {
    auto rank = [&order](const std::string& name) {
        return std::find(order.begin(), order.end(), name) - order.begin();
    };
    std::stable_sort(names.begin(), names.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
}

}  // namespace

GraphicCollection::GraphicCollection() : LitShader(kLitShader) {}

void GraphicCollection::LoadGameAssets(Done isDone) {
    if (LoadRunning()) {
        // One load serves every caller: a second would download the same bundles again.
        waitingLoads_.push_back(std::move(isDone));
        return;
    }
    BaseScene* scene = GameController::Instance().scene();
    if (!scene) {
        engine::Log::Write("GraphicCollection: no current scene to load the content bundles on");
        return;
    }
    // The popup of a load that ended at the network alert would keep the new one from opening.
    if (PopupBundlesUpdate* ended = bundlesPopup_.Get(); ended && !ended->IsClosed()) ended->Close();
    // Callers of a load whose popup went with its scene are served by this one.
    waitingLoads_.push_back(std::move(isDone));
    loadScene_ = scene;
    bundlesPopup_ = nullptr;
    popupOpening_ = true;
    engine::Ref<GraphicCollection> self(this);
    scene->OpenPopup<PopupBundlesUpdate>("PopupBundlesUpdate", [self](PopupBundlesUpdate* popup) {
        GraphicCollection* g = self.Get();
        if (!g || !popup) return;
        g->popupOpening_ = false;
        // A load whose popup went with its scene is replaced: two would share the bundle list.
        if (g->loadTask_) g->StopCoroutine(g->loadTask_);
        const int load = ++g->currentLoad_;
        g->bundlesPopup_ = popup;
        g->AllGraphicAssets = {};
        Done completed = [self](bool ok) {
            if (GraphicCollection* c = self.Get()) c->RunWaitingLoads(ok);
        };
        g->GetManifest([self, completed, load](bool) {
            if (GraphicCollection* c = self.Get()) c->StartLoadStep(load, c->AssetBundlesLoader(completed, load));
        });
    });
}

bool GraphicCollection::LoadRunning() const {
    if (waitingLoads_.empty()) return false;
    if (PopupBundlesUpdate* popup = bundlesPopup_.Get()) return !popup->IsClosed();
    return popupOpening_ && loadScene_;
}

void GraphicCollection::RunWaitingLoads(bool ok) {
    std::vector<Done> waiting = std::move(waitingLoads_);
    waitingLoads_.clear();
    for (const Done& done : waiting)
        if (done) done(ok);
}

void GraphicCollection::GetManifest(Done isDone) {
    StartLoadStep(currentLoad_, AssetManifestLoader(std::move(isDone), currentLoad_));
}

void GraphicCollection::StartLoadStep(int load, engine::Task step) {
    if (load != currentLoad_) return;
    loadTask_ = StartCoroutine(std::move(step));
}

std::shared_ptr<AssetBundleRequest> GraphicCollection::RequestBundle(const std::string& name,
                                                                     const Hash128& hash) const {
    return AssetBundleRequest::Send(RuntimeBundlesAddress + BundleNames::UrlPart(name), name, hash);
}

engine::Task GraphicCollection::AssetManifestLoader(Done isDone, int load) {
    AssetBundle::UnloadAllAssetBundles();
    const GameConfiguration& config = *Player::_gameConfiguration;
    const std::vector<std::string> hosts = config.AssetBundleRemotes;
    const std::string platform = config.Platform;
    for (const std::string& host : hosts) {
        RuntimeBundlesAddress = host + platform + "/";
        const std::string address = RuntimeBundlesAddress + platform;
        engine::Log::Write("Manifest address to trying " + address);
        // The manifest is never taken from the cache.
        auto request = AssetBundleRequest::Send(address, platform, std::nullopt);
        while (!request->isDone()) co_await engine::NextFrame{};
        const auto& bundle = request->assetBundle();
        auto manifest = bundle ? bundle->LoadManifest(kManifestAsset) : nullptr;
        if (!manifest) {
            // A host that answers without a manifest is as good as one that does not answer.
            engine::Log::Write("No bundle manifest from " + address + ": " +
                               (request->failed() ? request->error() : std::string("the bundle holds none")));
            continue;
        }
        engine::Log::Write("Manifest loaded! Asset bundles address saved as - " + address);
        Manifest = std::move(manifest);
        if (isDone) isDone(true);
        co_return;
    }
    if (load != currentLoad_) co_return;
    // The load ends here: "Reconnect" starts the client over, and with it a new load.
    waitingLoads_.clear();
    ShowNetworkErrorMessage();
}

void GraphicCollection::ShowNetworkErrorMessage() {
    for (PopupLoading* loading : engine::FindObjectsOfType<PopupLoading>())
        if (!loading->IsClosed()) loading->Close();
    IOManager::OpenStartOverAlert();
}

engine::Task GraphicCollection::AssetBundlesLoader(Done isDone, int load) {
    engine::Log::Write("Start loading assets");
    SetPacksText(Translate("Loading Game Configuration..."));
    // The cache is ready as soon as it exists; there is nothing to wait for.
    std::shared_ptr<const AssetBundleManifest> manifest = Manifest;
    if (!manifest) co_return;
    const std::vector<std::string> names = manifest->GetAllAssetBundles();
    auto missing = std::make_shared<std::vector<std::string>>();
    AssetBundleCache& cache = AssetBundleCache::Current();
    for (const std::string& name : names) {
        const Hash128 hash = *manifest->GetAssetBundleHash(name);
        if (!cache.IsVersionCached(name, hash)) {
            missing->push_back(name);
            continue;
        }
        while (CoroutineExtension::GroupProcessesCount(kCacheGroup) >= kParallelLimit) co_await engine::NextFrame{};
        CoroutineExtension::ParallelCoroutinesGroup(SendWebRequest(name, hash, missing), this, kCacheGroup);
    }
    while (CoroutineExtension::GroupProcessing(kCacheGroup)) co_await engine::NextFrame{};
    if (missing->empty()) {
        // Assets are shared: what nothing holds any more is already freed.
        CompleteLoad(isDone);
        co_return;
    }
    SortByManifestOrder(*missing, names);
    co_await CheckFileSize(std::move(*missing), isDone, load);
}

engine::Task GraphicCollection::SendWebRequest(std::string name, Hash128 hash,
                                               std::shared_ptr<std::vector<std::string>> missing) {
    const int load = currentLoad_;
    auto request = RequestBundle(name, hash);
    while (!request->isDone()) co_await engine::NextFrame{};
    if (load != currentLoad_) co_return;
    if (request->failed()) {
        engine::Log::Write("Bundle " + name + " not loaded from the cache: " + request->error());
        missing->push_back(name);
        co_return;
    }
    if (AssetBundle::Load(request->assetBundle())) AllGraphicAssets.push_back(request->assetBundle());
    AssetBundleCache::Current().ClearOtherCachedVersions(name, hash);
}

engine::Task GraphicCollection::CheckFileSize(std::vector<std::string> missing, Done isDone, int load) {
    auto table = std::make_shared<SizeTable>();
    for (const std::string& name : missing) {
        while (CoroutineExtension::GroupProcessesCount(kSizeGroup) >= kParallelLimit) co_await engine::NextFrame{};
        CoroutineExtension::ParallelCoroutinesGroup(CheckOneFileSize(name, table), this, kSizeGroup);
        engine::Log::Write("Size queries running: " +
                           std::to_string(CoroutineExtension::GroupProcessesCount(kSizeGroup)));
    }
    while (CoroutineExtension::GroupProcessing(kSizeGroup)) co_await engine::NextFrame{};
    int64_t total = 0;
    for (const SizeEntry& entry : *table) total = SaturatingAdd(total, entry.size);
    AskToDownload(table, total, isDone, load);
}

engine::Task GraphicCollection::CheckOneFileSize(std::string name, std::shared_ptr<SizeTable> table) {
    auto head = engine::net::Http::Head(RuntimeBundlesAddress + BundleNames::UrlPart(name));
    const engine::net::HttpResult& result = co_await *head;
    // The size header is read in 64 bits; an error answer's length is not the bundle's.
    const bool sized = result.answered() && result.status >= 200 && result.status < 300 && result.contentLength > 0;
    table->push_back({name, sized ? result.contentLength : 0});
}

void GraphicCollection::AskToDownload(std::shared_ptr<const SizeTable> table, int64_t total, Done isDone, int load) {
    BaseScene* scene = GameController::Instance().scene();
    if (!scene) {
        engine::Log::Write("GraphicCollection: no current scene to ask for the download on");
        return;
    }
    const std::string message =
        Translate(
            "Welcome to the World of Scandinavian Myths! Before we can start you must download some files "
            "with overall size") +
        " <br>" + Mb(total) + "MB <br>" + Translate("Please confirm download and wait a little bit.") +
        "<br> \xF0\x9F\x98\x89";
    engine::Ref<GraphicCollection> self(this);
    auto started = std::make_shared<bool>(false);
    OpenOneButtonAlert(
        *scene, "PopupWithMascote",
        {.title = Translate("Content Download Require"), .message = message, .buttonText = Translate("Download")},
        [self, table, total, isDone, load, started](PopupOneButton& question) {
            if (*started) return;  // one download pass, however often it is pressed
            *started = true;
            if (GraphicCollection* g = self.Get())
                g->StartLoadStep(load, g->AssetsDownloader(table, total, isDone, load));
            question.Close();
        },
        // Closing the question would leave the load waiting for ever: downloading is the only way on.
        {.hideExit = true});
}

engine::Task GraphicCollection::AssetsDownloader(std::shared_ptr<const SizeTable> table, int64_t total, Done isDone,
                                                 int load) {
    PopupBundlesUpdate* popup = bundlesPopup_.Get();
    if (popup && popup->progressSlider) popup->progressSlider->SetMaxValue(float(total));
    int64_t finished = 0;
    const size_t n = table->size();
    for (size_t i = 0; i < n; ++i) {
        const SizeEntry& entry = (*table)[i];
        auto hash = Manifest ? Manifest->GetAssetBundleHash(entry.name) : std::nullopt;
        if (!hash) continue;
        auto request = RequestBundle(entry.name, *hash);
        SetPacksText("Updating " + std::to_string(i + 1) + " package of " + std::to_string(n));
        while (!request->isDone()) {
            ShowDownloadCounter(SaturatingAdd(finished, request->downloadedBytes()), total);
            co_await engine::WaitSeconds{0.01f};
        }
        finished = SaturatingAdd(finished, entry.size);
        if (request->failed()) {
            engine::Log::Write("Bundle " + entry.name + " not downloaded: " + request->error());
            engine::Ref<GraphicCollection> self(this);
            OpenAlertDialog(Translate(kNoConnection), [self, table, total, isDone, load] {
                if (GraphicCollection* g = self.Get())
                    g->StartLoadStep(load, g->AssetsDownloader(table, total, isDone, load));
            });
            co_return;
        }
        if (AssetBundle::Load(request->assetBundle())) AllGraphicAssets.push_back(request->assetBundle());
        AssetBundleCache::Current().ClearOtherCachedVersions(entry.name, *hash);
    }
    CompleteLoad(isDone);
}

void GraphicCollection::UpdateBundles(const std::vector<std::string>& assetsToDownload, Done isDone) {
    if (!Manifest && !assetsToDownload.empty())
        engine::Log::Write("UpdateBundles before any bundle manifest was loaded: no bundle is listed");
    StartCoroutine(HiddenAssetsDownloader(assetsToDownload, std::move(isDone)));
}

void GraphicCollection::UpdateBundles(const std::string& asset, Done isDone) {
    UpdateBundles(std::vector<std::string>{asset}, std::move(isDone));
}

engine::Task GraphicCollection::HiddenAssetsDownloader(std::vector<std::string> names, Done isDone) {
    for (const std::string& name : names) {
        if (!BundleNames::IsSafeBundleName(name)) {
            engine::Log::Write("UpdateBundles: skipped \"" + BundleNames::Printable(name) + "\", not a bundle name");
            continue;
        }
        if (AssetBundle::FindLoaded(name)) continue;
        auto hash = Manifest ? Manifest->GetAssetBundleHash(name) : std::nullopt;
        if (!hash) continue;
        auto request = RequestBundle(name, *hash);
        while (!request->isDone()) co_await engine::NextFrame{};
        if (request->failed()) {
            engine::Log::Write("Bundle " + name + " not downloaded: " + request->error());
            engine::Ref<GraphicCollection> self(this);
            OpenAlertDialog(Translate(kNoConnection), [self, names, isDone] {
                if (GraphicCollection* g = self.Get()) g->StartCoroutine(g->HiddenAssetsDownloader(names, isDone));
            });
            co_return;
        }
        if (AssetBundle::FindLoaded(name)) continue;
        if (AssetBundle::Load(request->assetBundle())) AllGraphicAssets.push_back(request->assetBundle());
    }
    if (isDone) isDone(true);
}

void GraphicCollection::OpenAlertDialog(std::string msg, std::function<void()> onClose) {
    BaseScene* scene = GameController::Instance().scene();
    if (!scene) {
        engine::Log::Write("GraphicCollection: no current scene to show the alert on");
        return;
    }
    OpenOneButtonAlert(
        *scene, "PopupOneButton", {.message = std::move(msg), .buttonText = "OK"},
        [](PopupOneButton& alert) {
            if (!alert.IsClosed()) alert.Close();
        },
        {.onClose = std::move(onClose)});
}

void GraphicCollection::CompleteLoad(const Done& isDone) {
    engine::Ref<PopupBundlesUpdate> popup = bundlesPopup_;
    if (isDone) isDone(true);
    if (PopupBundlesUpdate* shown = popup.Get(); shown && !shown->IsClosed()) shown->Close();
}

void GraphicCollection::SetPacksText(const std::string& text) {
    PopupBundlesUpdate* popup = bundlesPopup_.Get();
    if (popup && popup->packsText) popup->packsText->SetText(text);
}

void GraphicCollection::ShowDownloadCounter(int64_t done, int64_t total) {
    PopupBundlesUpdate* popup = bundlesPopup_.Get();
    if (!popup) return;
    if (engine::Slider* bar = popup->progressSlider.Get()) {
        SetActive(bar, true);
        bar->SetValue(float(done));
    }
    if (engine::Text* counter = popup->downloadedText.Get()) {
        SetActive(counter, true);
        counter->SetText("Downloaded " + Mb(done) + " / " + Mb(total) + " MB");
    }
}

}  // namespace Kestrune
