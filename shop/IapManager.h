#pragma once
// The in-app purchase bridge. Building one registers the store products and starts the store;
// buying and reporting purchases land with the shop.
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/services/Services.h"

namespace Kestrune::Shop {

class IapManager {
public:
    // The store product ids of the static data, all consumable. Needs a current Application.
    explicit IapManager(std::vector<std::string> productIds) : productIds_(std::move(productIds)) {
        engine::Log::Write("IapManager: registering " + std::to_string(productIds_.size()) + " consumable products");
        engine::services::Services::Current().Store().Initialize(productIds_);
    }

    const std::vector<std::string>& ProductIds() const { return productIds_; }

private:
    std::vector<std::string> productIds_;
};

}  // namespace Kestrune::Shop
