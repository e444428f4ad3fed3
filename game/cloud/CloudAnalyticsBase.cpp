/*
 * Takes each event through three steps in a fixed order: the history and the log, then the
 * LogEventSDK overload of the same shape, then the listeners. Because the history comes first, an
 * event stays recorded even if the send step throws, though the listeners then hear nothing.
 * Transactions stop after the first step, so they reach neither the send steps nor the listeners.
 */
#include "game/cloud/CloudAnalyticsBase.h"

#include "game/foundation/utils/logger/IBLogger.h"

namespace {

constexpr const char* kTitle = "ANALYTICS";

} // namespace

void CloudAnalyticsBase::describe(engine::TypeBuilder<CloudAnalyticsBase>& type)
{
    type.injectOptional(&CloudAnalyticsBase::logger);
}

void CloudAnalyticsBase::LogEvent(const std::string& eventName, const std::string& parameterName,
                                  const AnalyticsValue& data)
{
    // The history keeps only the event's name here; the value goes to the send step alone, and
    // listeners get the parameter's name without it.
    record({eventName, std::nullopt}, "LOGEVENT:" + eventName);
    LogEventSDK(eventName, parameterName, data);
    onLogSimpleEvent_.raise(eventName, parameterName);
}

void CloudAnalyticsBase::LogEvent(const std::string& eventName)
{
    record({eventName, std::nullopt}, "LOGEVENT(parameter):" + eventName);
    LogEventSDK(eventName);
    // The empty optional tells listeners that there was no parameter; the overload above raises
    // the same event with the name filled in.
    onLogSimpleEvent_.raise(eventName, std::nullopt);
}

void CloudAnalyticsBase::LogEvent(const std::string& eventName, const AnalyticsParameters& dictionary)
{
    record({eventName, dictionary}, "LOGEVENT:" + eventName);
    LogEventSDK(eventName, dictionary);
    onLogDictionaryEvent_.raise(eventName, dictionary);
}

std::string CloudAnalyticsBase::RecordTransactionStarted(const std::string& /*id*/,
                                                         const std::string& /*isoCurrencyCode*/,
                                                         double /*price*/)
{
    record({"RecordTransactionStarted", std::nullopt}, "LOGEVENT(parameter):RecordTransactionStarted");
    // No transaction is opened here, so the caller gets the same constant id whatever it passed
    // in.
    return kEmptyTransactionId;
}

void CloudAnalyticsBase::RecordTransactionDone(const std::string& /*eventID*/,
                                               const std::string& /*transactionID*/,
                                               const std::string& /*receipt*/)
{
    record({"RecordTransactionDone", std::nullopt}, "LOGEVENT(parameter):RecordTransactionDone");
}

void CloudAnalyticsBase::RecordTransactionCancelled(const std::string& /*transactionID*/,
                                                    const std::string& /*reason*/)
{
    record({"RecordTransactionCancelled", std::nullopt}, "LOGEVENT(parameter):RecordTransactionCancelled");
}

void CloudAnalyticsBase::RecordTransactionFailed(const std::string& /*transactionID*/,
                                                 const std::string& /*reason*/)
{
    record({"RecordTransactionFailed", std::nullopt}, "LOGEVENT(parameter):RecordTransactionFailed");
}

void CloudAnalyticsBase::record(LogEventInfo entry, const std::string& line)
{
    // Kept whether or not a logger is bound, so the history does not depend on logging.
    logEvents_.push_back(std::move(entry));
    if (logger) {
        logger->LogWithTitle(kTitle, line, LoggerColor::WHITE, &object());
    }
}
