/*
 * Checks that the static AnalyticsManager calls pass an event to the added backends, except those
 * whose name is in the exclusion list, and to none once they are removed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/cloud/AnalyticsManager.h"

namespace {

class RecordingBackend : public IAnalyticsBackend {
public:
    explicit RecordingBackend(std::string name) : name_(std::move(name)) {}
    std::string ServiceName() const override { return name_; }
    void LogEvent(const std::string& eventName) override { events.push_back(eventName); }
    std::vector<std::string> events;

private:
    std::string name_;
};

TEST(AnalyticsManagerTest, EventsReachEveryBackendNotExcludedByName)
{
    auto cloud = std::make_shared<RecordingBackend>("Cloud");
    auto partner = std::make_shared<RecordingBackend>("VLQ");
    AnalyticsManager::AddBackend(cloud);
    AnalyticsManager::AddBackend(partner);
    AnalyticsManager::LogEvent("Screen_Gameplay", {"VLQ"});
    AnalyticsManager::LogEvent("Screen_Menu");
    // Backends are added through static calls, not to an object of this test, so both are taken
    // out again; "Unheard" then reaches neither.
    AnalyticsManager::RemoveBackend(cloud);
    AnalyticsManager::RemoveBackend(partner);
    AnalyticsManager::LogEvent("Unheard");
    EXPECT_EQ(cloud->events, (std::vector<std::string>{"Screen_Gameplay", "Screen_Menu"}));
    EXPECT_EQ(partner->events, (std::vector<std::string>{"Screen_Menu"}));
}

} // namespace
