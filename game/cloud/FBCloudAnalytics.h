#pragma once

#include <string>
#include <type_traits>

#include "engine/base/Numbers.h"
#include "engine/platform/ICloudAnalyticsSdk.h"
#include "game/cloud/CloudAnalyticsBase.h"

// The cloud backend's analytics ("FB"): switches the SDK's collection on when
// it starts and sends each event there. Every parameter that comes through
// the analytics manager reaches the SDK as text. An error of the SDK is
// logged and the event lost; the history and the listeners still have it.
class FBCloudAnalytics final : public CloudAnalyticsBase {
public:
    static constexpr const char* kServiceName = "FB";

    static void describe(engine::TypeBuilder<FBCloudAnalytics>& type);

    void start() override;
    std::string GetServiceName() const override { return kServiceName; }

    // One SDK parameter of the kind the value's type gives: a text for text,
    // a floating number for floating types, a 64-bit integer for integers,
    // and the default text form for anything else (a truth value included).
    template <class T>
    static engine::CloudAnalyticsParameter CreateParameter(const std::string& key, const T& value)
    {
        if constexpr (std::is_convertible_v<T, std::string>) {
            return {key, std::string(value)};
        } else if constexpr (std::is_same_v<T, bool>) {
            return {key, engine::boolText(value)};
        } else if constexpr (std::is_floating_point_v<T>) {
            return {key, static_cast<double>(value)};
        } else if constexpr (std::is_integral_v<T>) {
            return {key, static_cast<std::int64_t>(value)};
        } else {
            return {key, AnalyticsValue(value).text()};
        }
    }

protected:
    void LogEventSDK(const std::string& eventName, const std::string& parameterName,
                     const AnalyticsValue& data) override;
    void LogEventSDK(const std::string& eventName) override;
    void LogEventSDK(const std::string& eventName, const AnalyticsParameters& parameters) override;

private:
    void send(const std::string& eventName, const std::vector<engine::CloudAnalyticsParameter>& parameters,
              const char* failure) const;
};
