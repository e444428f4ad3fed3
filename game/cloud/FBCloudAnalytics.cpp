/*
 * Passes events to the platform's cloud analytics SDK: three LogEventSDK overloads turn their
 * arguments into a parameter list and meet in send. Values become text before CreateParameter sees
 * them, so the integer 42 goes out as "42". A std::exception stops in send, which lets the base
 * class go on to tell its listeners after a failed event.
 */
#include "game/cloud/FBCloudAnalytics.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/CloudSdk.h"

namespace {

// Both prefixes end in a space because the exception's text is appended directly.
constexpr const char* kSendFailure = "Exception sending analytics event ";
constexpr const char* kSendWithParametersFailure = "Exception sending analytics event with parameters ";

engine::ICloudAnalyticsSdk& sdk()
{
    // Looked up at each call instead of being stored; a current runtime must exist by then.
    return engine::Runtime::current()->service<engine::CloudSdk>().analytics();
}

} // namespace

void FBCloudAnalytics::describe(engine::TypeBuilder<FBCloudAnalytics>& type)
{
    type.base<CloudAnalyticsBase>("CloudAnalyticsBase");
}

void FBCloudAnalytics::start()
{
    sdk().setCollectionEnabled(true);
}

void FBCloudAnalytics::LogEventSDK(const std::string& eventName)
{
    send(eventName, {}, kSendFailure);
}

void FBCloudAnalytics::LogEventSDK(const std::string& eventName, const std::string& parameterName,
                                   const AnalyticsValue& data)
{
    // An absent value is sent as an empty text, not left out.
    send(eventName, {CreateParameter(parameterName, data.text())}, kSendFailure);
}

void FBCloudAnalytics::LogEventSDK(const std::string& eventName, const AnalyticsParameters& parameters)
{
    std::vector<engine::CloudAnalyticsParameter> sent;
    sent.reserve(parameters.size());
    for (const auto& [key, value] : parameters) {
        sent.push_back(CreateParameter(key, value.text()));
    }
    send(eventName, sent, kSendWithParametersFailure);
}

void FBCloudAnalytics::send(const std::string& eventName,
                            const std::vector<engine::CloudAnalyticsParameter>& parameters,
                            const char* failure) const
{
    try {
        sdk().logEvent(eventName, parameters);
    } catch (const std::exception& error) {
        engine::Log::error(failure + std::string(error.what()), object().name());
    }
}
