/*
 * Fans each event or transaction call out to the injected services through one filtered walk, so
 * the public methods differ only in the call they hand to it. Nothing is queued or remembered
 * between calls: a service is asked for its name on every walk and called at once. With an empty
 * service list a call does nothing, and a started transaction gets the empty id.
 */
#include "game/cloud/AnalyticsManager.h"

#include <algorithm>

void AnalyticsManager::describe(engine::TypeBuilder<AnalyticsManager>& type)
{
    type.injectAll(&AnalyticsManager::analyticsServices);
}

// Can be defined in this file because it is private and only the methods below instantiate it,
// each with its own lambda type.
template <class Send>
void AnalyticsManager::forEachService(const Services& servicesToIgnore, Send send) const
{
    for (const std::shared_ptr<ICloudAnalytics>& service : analyticsServices) {
        const std::string name = service->GetServiceName();
        // An empty list excludes nobody, and a name no service reports has no effect. With {"FB"},
        // a service named "FB" is skipped while one named "fb" is still called.
        if (std::find(servicesToIgnore.begin(), servicesToIgnore.end(), name) == servicesToIgnore.end()) {
            send(*service);
        }
    }
}

void AnalyticsManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                                const AnalyticsValue& data, const Services& servicesToIgnore)
{
    // The lambda may capture the arguments by reference because the walk ends before this method
    // returns and does not keep `send`.
    forEachService(servicesToIgnore,
                   [&](ICloudAnalytics& service) { service.LogEvent(eventName, parameterName, data); });
}

void AnalyticsManager::LogEvent(const std::string& eventName, const Services& servicesToIgnore)
{
    forEachService(servicesToIgnore, [&](ICloudAnalytics& service) { service.LogEvent(eventName); });
}

void AnalyticsManager::LogEvent(const std::string& eventName, const AnalyticsParameters& dictionary,
                                const Services& servicesToIgnore)
{
    forEachService(servicesToIgnore,
                   [&](ICloudAnalytics& service) { service.LogEvent(eventName, dictionary); });
}

std::string AnalyticsManager::RecordTransactionStarted(const std::string& id,
                                                       const std::string& isoCurrencyCode, double price,
                                                       const Services& servicesToIgnore)
{
    std::string transactionId = ICloudAnalytics::kEmptyTransactionId;
    forEachService(servicesToIgnore, [&](ICloudAnalytics& service) {
        // Each service called overwrites the id, so binding order decides the result: if the first
        // returns "a" and the second "b", the caller gets "b".
        transactionId = service.RecordTransactionStarted(id, isoCurrencyCode, price);
    });
    return transactionId;
}

void AnalyticsManager::RecordTransactionDone(const std::string& eventID, const std::string& transactionID,
                                             const std::string& receipt, const Services& servicesToIgnore)
{
    forEachService(servicesToIgnore, [&](ICloudAnalytics& service) {
        service.RecordTransactionDone(eventID, transactionID, receipt);
    });
}

void AnalyticsManager::RecordTransactionCancelled(const std::string& transactionID, const std::string& v,
                                                  const Services& servicesToIgnore)
{
    forEachService(servicesToIgnore,
                   [&](ICloudAnalytics& service) { service.RecordTransactionCancelled(transactionID, v); });
}

void AnalyticsManager::RecordTransactionFailed(const std::string& transactionID, const std::string& v,
                                               const Services& servicesToIgnore)
{
    forEachService(servicesToIgnore,
                   [&](ICloudAnalytics& service) { service.RecordTransactionFailed(transactionID, v); });
}
