#pragma once
// A shop at run time, kept by the player under its id. Holds the id; the shop adds its lots,
// texts and refresh timer. Held by std::shared_ptr; main loop only.
#include <string>

#include "records/ShopRecords.h"

namespace Kestrune {

class ShopRuntime {
public:
    explicit ShopRuntime(const ShopData& data) : Id(data.Id) {}

    std::string Id;
};

}  // namespace Kestrune
