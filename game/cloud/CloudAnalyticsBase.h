#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "game/cloud/ICloudAnalytics.h"

class IBLogger;

// One entry of a service's history: the event and its parameters, when it
// had a dictionary of them.
struct LogEventInfo {
    std::string eventName;
    std::optional<AnalyticsParameters> data;
};

// What every analytics service does with an event: keep it in its history,
// log it, send it on (the send steps, which a service overrides, do nothing
// here) and tell its listeners. Transactions are kept and logged only.
class CloudAnalyticsBase : public engine::Component, public ICloudAnalytics {
public:
    static void describe(engine::TypeBuilder<CloudAnalyticsBase>& type);

    engine::Event<const std::string&, const std::optional<std::string>&>& OnLogSimpleEvent() override
    {
        return onLogSimpleEvent_;
    }
    engine::Event<const std::string&, const AnalyticsParameters&>& OnLogDictionaryEvent() override
    {
        return onLogDictionaryEvent_;
    }

    void LogEvent(const std::string& eventName, const std::string& parameterName,
                  const AnalyticsValue& data) override;
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const AnalyticsParameters& dictionary) override;
    std::string RecordTransactionStarted(const std::string& id, const std::string& isoCurrencyCode,
                                         double price) override;
    void RecordTransactionDone(const std::string& eventID, const std::string& transactionID,
                               const std::string& receipt) override;
    void RecordTransactionCancelled(const std::string& transactionID, const std::string& reason) override;
    void RecordTransactionFailed(const std::string& transactionID, const std::string& reason) override;

    const std::vector<LogEventInfo>& logEvents() const { return logEvents_; }

    std::shared_ptr<IBLogger> logger;

protected:
    virtual void LogEventSDK(const std::string& /*eventName*/, const std::string& /*parameterName*/,
                             const AnalyticsValue& /*data*/)
    {
    }
    virtual void LogEventSDK(const std::string& /*eventName*/) {}
    virtual void LogEventSDK(const std::string& /*eventName*/, const AnalyticsParameters& /*parameters*/) {}

private:
    // Keeps the entry and writes its line.
    void record(LogEventInfo entry, const std::string& line);

    std::vector<LogEventInfo> logEvents_;
    engine::Event<const std::string&, const std::optional<std::string>&> onLogSimpleEvent_;
    engine::Event<const std::string&, const AnalyticsParameters&> onLogDictionaryEvent_;
};
