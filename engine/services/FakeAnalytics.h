#pragma once
// Analytics for tests: keeps every report in order for the test to read.
#include <string>
#include <vector>

#include "engine/services/Analytics.h"

namespace engine::services {

class FakeAnalytics final : public IAnalytics {
public:
    struct Event {
        std::string name;
        Attributes parameters;
    };

    void ReportEvent(const std::string& name, const Attributes& parameters) override {
        events.push_back({name, parameters});
    }
    void ReportProfileName(const std::string& name) override { profileNames.push_back(name); }
    void ReportRevenue(const PurchaseRevenue& revenue) override { revenues.push_back(revenue); }
    void Flush() override { ++flushes; }

    // Events of that name, oldest first.
    std::vector<Event> EventsNamed(const std::string& name) const {
        std::vector<Event> found;
        for (const auto& e : events)
            if (e.name == name) found.push_back(e);
        return found;
    }

    std::vector<Event> events;
    std::vector<std::string> profileNames;
    std::vector<PurchaseRevenue> revenues;
    int flushes = 0;
};

}  // namespace engine::services
