#pragma once

#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "game/cloud/AnalyticsValue.h"

// One analytics service the analytics manager hands events to, named by its
// service name ("FB" the cloud backend's, "VLQ" the partner's).
class ICloudAnalytics {
public:
    // The transaction id no service gave.
    static constexpr const char* kEmptyTransactionId = "00000000-0000-0000-0000-000000000000";

    virtual ~ICloudAnalytics() = default;

    // An event with one parameter or none was logged (the parameter's name).
    virtual engine::Event<const std::string&, const std::optional<std::string>&>& OnLogSimpleEvent() = 0;
    // An event with a dictionary of parameters was logged.
    virtual engine::Event<const std::string&, const AnalyticsParameters&>& OnLogDictionaryEvent() = 0;

    virtual std::string GetServiceName() const = 0;
    virtual void LogEvent(const std::string& eventName, const std::string& parameterName,
                          const AnalyticsValue& data) = 0;
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, const AnalyticsParameters& dictionary) = 0;
    // The purchase's transaction id (a GUID's text).
    virtual std::string RecordTransactionStarted(const std::string& id, const std::string& isoCurrencyCode,
                                                 double price) = 0;
    virtual void RecordTransactionDone(const std::string& eventID, const std::string& transactionID,
                                       const std::string& receipt) = 0;
    virtual void RecordTransactionCancelled(const std::string& transactionID, const std::string& reason) = 0;
    virtual void RecordTransactionFailed(const std::string& transactionID, const std::string& reason) = 0;
};
