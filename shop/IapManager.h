#pragma once
// The in-app purchase bridge. For now it only announces what it would register: the store service
// has no installed instance to reach yet, and purchases land with the shop.
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace Kestrune::Shop {

class IapManager {
public:
    // The store product ids of the static data, all consumable.
    explicit IapManager(std::vector<std::string> productIds) : productIds_(std::move(productIds)) {
        std::string ids;
        for (const auto& id : productIds_) ids += (ids.empty() ? "" : ", ") + id;
        engine::Log::Write("IapManager: would register " + std::to_string(productIds_.size()) +
                           " consumable products with the store and start it: " + ids);
    }

    const std::vector<std::string>& ProductIds() const { return productIds_; }

private:
    std::vector<std::string> productIds_;
};

}  // namespace Kestrune::Shop
