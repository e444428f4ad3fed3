/*
 * Offers incoming values to each of the manager's records, while the export reads just the first
 * record.
 */
#include "game/foundation/data/pipeline/SingleModuleLocalDataMerger.h"

#include "engine/core/TypeBuilder.h"

void SingleModuleLocalDataMerger::describe(engine::TypeBuilder<SingleModuleLocalDataMerger>& type)
{
    type.base<LocalDataMergerBase>("LocalDataMergerBase").inject(&SingleModuleLocalDataMerger::moduleManager);
}

void SingleModuleLocalDataMerger::Merge(const engine::Json& data)
{
    // Checked before any record is touched, so data of the wrong shape changes nothing.
    if (!data.is_object()) {
        throw std::invalid_argument("The data to merge is not a map of labels to values");
    }
    for (const std::shared_ptr<LocalSaveData>& record : moduleManager->SaveDatas()) {
        if (!record) {
            continue;
        }
        for (const auto& [key, value] : data.items()) {
            // The null container makes MergeData search the record itself. A key known to two
            // records is merged into both, and a value that cannot be converted ends the merge for
            // the remaining records.
            MergeData(key, value, *record, nullptr);
        }
    }
}

engine::Json SingleModuleLocalDataMerger::UpdateLocalDataParametersAndGetDictionary()
{
    logger->LogWithTitle("CLOUD", "Refresh persistent data parameters", LoggerColor::GREEN);
    const auto& records = moduleManager->SaveDatas();
    // Without a first record the result is an empty object, not a JSON null.
    if (records.empty() || !records.front()) {
        return engine::Json::object();
    }
    return LocalDataMergerBase::UpdateLocalDataParametersAndGetDictionary(*records.front());
}
