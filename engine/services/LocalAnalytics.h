#pragma once
// Analytics of the offline build: each report is appended at once as one JSON line to
// "services/analytics.jsonl" in the data folder:
//   {"time":<unix seconds>,"kind":"event","name":...,"parameters":{...}}
//   {"time":...,"kind":"profile","name":...}
//   {"time":...,"kind":"revenue","price":...,"currency":...,"productId":...}   (no receipt)
//   {"time":...,"kind":"flush"}
// A report that cannot be written (a value the writer rejects, a full disk) is logged and lost.
// Needs a current Application (its wall clock stamps the lines).
#include <string>

#include "engine/services/Analytics.h"
#include "engine/storage/DataFolder.h"

namespace engine::services {

class LocalAnalytics final : public IAnalytics {
public:
    static constexpr const char* kFile = "services/analytics.jsonl";

    explicit LocalAnalytics(DataFolder folder);

    void ReportEvent(const std::string& name, const Attributes& parameters) override;
    void ReportProfileName(const std::string& name) override;
    void ReportRevenue(const PurchaseRevenue& revenue) override;
    void Flush() override;

private:
    bool Append(const std::string& line);

    DataFolder folder_;
    int sinceFlush_ = 0;
};

}  // namespace engine::services
