#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "game/cloud/ICloudAnalytics.h"

// The one way into analytics: each event and transaction record goes to
// every bound service, in binding order, whose service name is not in the
// caller's exclusion list (exact names, letter case included). A service's
// exception stops the walk and reaches the caller.
class AnalyticsManager : public engine::Component {
public:
    using Services = std::vector<std::string>;

    static void describe(engine::TypeBuilder<AnalyticsManager>& type);

    virtual void LogEvent(const std::string& eventName, const std::string& parameterName,
                          const AnalyticsValue& data, const Services& servicesToIgnore);
    virtual void LogEvent(const std::string& eventName, const Services& servicesToIgnore);
    virtual void LogEvent(const std::string& eventName, const AnalyticsParameters& dictionary,
                          const Services& servicesToIgnore);
    // The id the last service called gave, or the empty id when every service
    // was excluded.
    std::string RecordTransactionStarted(const std::string& id, const std::string& isoCurrencyCode,
                                         double price, const Services& servicesToIgnore);
    void RecordTransactionDone(const std::string& eventID, const std::string& transactionID,
                               const std::string& receipt, const Services& servicesToIgnore);
    void RecordTransactionCancelled(const std::string& transactionID, const std::string& v,
                                    const Services& servicesToIgnore);
    void RecordTransactionFailed(const std::string& transactionID, const std::string& v,
                                 const Services& servicesToIgnore);

    std::vector<std::shared_ptr<ICloudAnalytics>> analyticsServices;

private:
    // Calls `send` on each service not excluded, in order.
    template <class Send>
    void forEachService(const Services& servicesToIgnore, Send send) const;
};
