/*
 * Fetches one bundle from the cache or over HTTP and decodes it. Send picks the route: it posts
 * ReadCache or starts a transfer that reports to Received, and both close with Finish, which sets
 * the state the caller polls. The callbacks hold weak references, so the caller must keep the
 * returned pointer until the request is done.
 */
#include "core/bundles/AssetBundleRequest.h"

#include "core/bundles/AssetBundleCache.h"
#include "engine/log/Log.h"
#include "engine/loop/Application.h"
#include "engine/net/Http.h"

namespace Kestrune {

std::shared_ptr<AssetBundleRequest> AssetBundleRequest::Send(std::string url, std::string name,
                                                             std::optional<Hash128> hash) {
    // Uses plain new because make_shared cannot reach the private constructor.
    std::shared_ptr<AssetBundleRequest> request(new AssetBundleRequest());
    request->url_ = std::move(url);
    request->name_ = std::move(name);
    request->hash_ = std::move(hash);
    std::weak_ptr<AssetBundleRequest> weak = request;
    if (request->hash_ && AssetBundleCache::Current().IsVersionCached(request->name_, *request->hash_)) {
        request->fromCache_ = true;
        // Posted, not run here, so a cached request also returns to the caller before it is done.
        engine::Application::Current().Post([weak] {
            if (auto self = weak.lock()) self->ReadCache();
        });
        return request;
    }
    request->http_ = engine::net::Http::Get(request->url_);
    request->http_->OnDone([weak](const engine::net::HttpResult& result) {
        if (auto self = weak.lock()) self->Received(result);
    });
    return request;
}

AssetBundleRequest::~AssetBundleRequest() {
    if (http_ && !http_->isDone()) http_->Cancel();
}

int64_t AssetBundleRequest::downloadedBytes() const { return http_ ? http_->progress().received : 0; }

void AssetBundleRequest::ReadCache() {
    AssetBundleCache& cache = AssetBundleCache::Current();
    // The hash is set here, since Send posts this call only for a request that has one.
    auto bytes = cache.Read(name_, *hash_);
    if (!bytes) return Finish("the cached file cannot be read");
    std::string error;
    bundle_ = AssetBundle::Decode(name_, *bytes, error);
    if (!bundle_) {
        cache.Remove(name_, *hash_);  // a damaged file would fail every later start as well
        return Finish("the cached file is no bundle (" + error + "); removed");
    }
    Finish({});
}

void AssetBundleRequest::Received(const engine::net::HttpResult& result) {
    // The status is looked at last, as it means something only when an answer came.
    if (result.connectionFailed()) return Finish("no connection: " + result.error);
    if (!result.answered()) return Finish("cancelled");
    if (result.status < 200 || result.status >= 300) return Finish("HTTP status " + std::to_string(result.status));
    std::string error;
    // Decoding comes before storing, so a body that is no bundle never gets into the cache.
    bundle_ = AssetBundle::Decode(name_, result.body, error);
    if (!bundle_) return Finish("the answer is no bundle (" + error + ")");
    if (hash_ && !AssetBundleCache::Current().Store(name_, *hash_, result.body))
        engine::Log::Write("Bundle " + name_ + ": could not be stored in the cache; it is used from memory");
    Finish({});
}

// An empty text means success, so each failure must pass a reason. Dropping the bundle on failure
// keeps assetBundle() null then.
void AssetBundleRequest::Finish(std::string error) {
    done_ = true;
    failed_ = !error.empty();
    error_ = std::move(error);
    if (failed_) bundle_.reset();
}

}  // namespace Kestrune
