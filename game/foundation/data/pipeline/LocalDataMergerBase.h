#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/foundation/data/model/LabelMap.h"
#include "game/foundation/data/model/LocalSaveData.h"
#include "game/foundation/data/pipeline/ILocalDataMerger.h"
#include "game/foundation/utils/logger/IBLogger.h"

class LocalDataMergerBase : public engine::Component, public ILocalDataMerger {
public:
    static void describe(engine::TypeBuilder<LocalDataMergerBase>& type);

    engine::Event<>& OnBeforeMergeEvent() override { return onBeforeMerge_; }
    engine::Event<>& OnMergeEvent() override { return onMerge_; }
    void MergeLocalData(const engine::Json& data) override;
    using ILocalDataMerger::UpdateLocalDataParametersAndGetDictionary;

    std::shared_ptr<IBLogger> logger;

protected:
    virtual void Merge(const engine::Json& data) = 0;

    // Merges one value into the node under `key`: looked up in the record's
    // registry, else among its read values, or in `container` (a parent's
    // children). A parent takes a nested map; a parameter takes the value
    // converted to its type (numbers of any kind and numeric text for ints,
    // longs and floats; the text form for texts; booleans only for bools).
    // A key nothing holds is skipped; a value that does not convert throws
    // std::invalid_argument naming the key.
    void MergeData(const std::string& key, const engine::Json& value, LocalSaveData& record,
                   const LabelMap<std::shared_ptr<LocalDataBase>>* container);
    // The record's registered nodes as a label-keyed tree.
    engine::Json UpdateLocalDataParametersAndGetDictionary(const LocalSaveData& record);

private:
    engine::Event<> onBeforeMerge_;
    engine::Event<> onMerge_;
};
