/*
 * Records what the analytics code hands to its services, to the cloud SDK and to the logger, so
 * that tests can compare it afterwards in order. RecordingService turns each call into one line of
 * text, RecordingCloudAnalytics keeps names with their typed parameters, and RecordingLogger keeps
 * the logged lines. Nothing is emptied automatically: a test that reuses a double clears its
 * public list itself.
 */
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/ICloudAnalyticsSdk.h"
#include "game/cloud/ICloudAnalytics.h"
#include "game/foundation/utils/logger/IBLogger.h"

// Test doubles of analytics: services, the cloud SDK and the logger, each
// keeping what it was handed.
namespace analyticstest {

using Parameters = std::vector<engine::CloudAnalyticsParameter>;

// A service under a name that records what it is handed.
class RecordingService : public ICloudAnalytics {
public:
    RecordingService(std::string name, std::string transactionId)
        : name_(std::move(name)), transactionId_(std::move(transactionId))
    {
    }

    // The two events exist to satisfy the interface; recording a call does not raise them.
    engine::Event<const std::string&, const std::optional<std::string>&>& OnLogSimpleEvent() override
    {
        return simple_;
    }
    engine::Event<const std::string&, const AnalyticsParameters&>& OnLogDictionaryEvent() override
    {
        return dictionary_;
    }
    std::string GetServiceName() const override { return name_; }
    void LogEvent(const std::string& eventName, const std::string& parameterName,
                  const AnalyticsValue& data) override
    {
        // The value is kept as its text, so an event Level with scene set to 3 becomes "Level
        // scene=3".
        calls.push_back(eventName + " " + parameterName + "=" + data.text());
    }
    void LogEvent(const std::string& eventName) override { calls.push_back(eventName); }
    void LogEvent(const std::string& eventName, const AnalyticsParameters& dictionary) override
    {
        // Only the number of entries is kept: one entry under Shop becomes "Shop with 1". A test
        // that needs the contents must override this form.
        calls.push_back(eventName + " with " + std::to_string(dictionary.size()));
    }
    std::string RecordTransactionStarted(const std::string& id, const std::string&, double) override
    {
        calls.push_back("started " + id);
        // The id is fixed at construction, which lets a test tell whose answer a caller passed on.
        // Currency and price are not recorded.
        return transactionId_;
    }
    void RecordTransactionDone(const std::string&, const std::string& transactionID,
                               const std::string&) override
    {
        calls.push_back("done " + transactionID);
    }
    void RecordTransactionCancelled(const std::string& transactionID, const std::string&) override
    {
        calls.push_back("cancelled " + transactionID);
    }
    void RecordTransactionFailed(const std::string& transactionID, const std::string&) override
    {
        calls.push_back("failed " + transactionID);
    }

    std::vector<std::string> calls;

private:
    std::string name_;
    std::string transactionId_;
    engine::Event<const std::string&, const std::optional<std::string>&> simple_;
    engine::Event<const std::string&, const AnalyticsParameters&> dictionary_;
};

// The cloud SDK's analytics as a test sees it: what it was sent, and a
// failure to throw when asked.
class RecordingCloudAnalytics : public engine::ICloudAnalyticsSdk {
public:
    void setCollectionEnabled(bool enabled) override { collecting = enabled; }
    void logEvent(const std::string& eventName, const Parameters& parameters) override
    {
        // The failure is thrown before the event is stored, so a failed send leaves no trace in
        // events. The collecting flag is not consulted: events are kept whether or not collection
        // is on.
        if (!failure.empty()) {
            throw std::runtime_error(failure);
        }
        events.emplace_back(eventName, parameters);
    }

    bool collecting = false;
    std::string failure;
    std::vector<std::pair<std::string, Parameters>> events;
};

class RecordingLogger : public IBLogger {
public:
    // Stays enabled whatever SetEnabled is given, so a caller that asks first still logs.
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    void Log(const std::string& output, LoggerColor, const engine::Object*) override
    {
        lines.push_back(output);
    }
    void LogWithTitle(const std::string& title, const std::string& output, LoggerColor color,
                      const engine::Object*) override
    {
        // The colour is reduced to white or other and placed between title and text, as in
        // "ANALYTICS white LOGEVENT:One".
        lines.push_back(title + (color == LoggerColor::WHITE ? " white " : " other ") + output);
    }
    // Warnings and errors are stored as bare text, without their level.
    void LogWarning(const std::string& output) override { lines.push_back(output); }
    void LogError(const std::string& output) override { lines.push_back(output); }

    std::vector<std::string> lines;
};

} // namespace analyticstest
