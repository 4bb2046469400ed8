#pragma once
// The analytics SDK. Reports go out at once into the SDK's own buffer; Flush asks it to send what
// it buffered. No callbacks.
#include <string>

#include "engine/services/Attributes.h"

namespace engine::services {

struct PurchaseRevenue {
    double price = 0;           // the product's localised price
    std::string currency;       // ISO code; empty when the store had no data
    std::string productId;
    std::string receiptData;    // proof of payment: never logged
    std::string signature;
};

class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void ReportEvent(const std::string& name, const Attributes& parameters) = 0;
    // The user profile's name attribute.
    virtual void ReportProfileName(const std::string& name) = 0;
    virtual void ReportRevenue(const PurchaseRevenue& revenue) = 0;
    virtual void Flush() = 0;
};

}  // namespace engine::services
