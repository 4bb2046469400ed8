#pragma once
// One bundle request at a version: a version the cache holds is read from it in the next frame;
// any other is fetched from the address, and what arrives is stored in the cache under that
// version. No CRC check. The bundle is decoded, not loaded: the caller adds it to the loaded set.
// Dropping the request cancels a running transfer. Main loop only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/bundles/AssetBundle.h"
#include "core/bundles/Hash128.h"
#include "engine/net/HttpRequest.h"

namespace Kestrune {

class AssetBundleRequest : public std::enable_shared_from_this<AssetBundleRequest> {
public:
    // A cached request: `hash` names the version. An uncached one (no hash) always goes to the
    // network and stores nothing.
    static std::shared_ptr<AssetBundleRequest> Send(std::string url, std::string name, std::optional<Hash128> hash);
    ~AssetBundleRequest();

    bool isDone() const { return done_; }
    // Meaningful once done: no bundle came (no connection, an HTTP error status, a body that is no
    // bundle, a cached file that no longer reads).
    bool failed() const { return failed_; }
    const std::string& error() const { return error_; }
    // Body bytes received so far (0 for a cache read).
    int64_t downloadedBytes() const;
    // The decoded bundle once done without failure.
    const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }
    bool fromCache() const { return fromCache_; }

    AssetBundleRequest(const AssetBundleRequest&) = delete;
    AssetBundleRequest& operator=(const AssetBundleRequest&) = delete;

private:
    AssetBundleRequest() = default;
    void ReadCache();
    void Received(const engine::net::HttpResult& result);
    void Finish(std::string error);

    std::string url_;
    std::string name_;
    std::optional<Hash128> hash_;
    std::shared_ptr<engine::net::HttpRequest> http_;
    std::shared_ptr<AssetBundle> bundle_;
    std::string error_;
    bool done_ = false;
    bool failed_ = false;
    bool fromCache_ = false;
};

}  // namespace Kestrune
