#pragma once

#include "engine/base/Event.h"
#include "engine/core/FieldReader.h"

// Merges values from another source (the cloud copy) into the local
// parameters, and exports the parameters as a label-keyed tree.
class ILocalDataMerger {
public:
    virtual ~ILocalDataMerger() = default;

    virtual engine::Event<>& OnBeforeMergeEvent() = 0;
    virtual engine::Event<>& OnMergeEvent() = 0;

    // `data`: labels to values, or to nested maps for parents. A value that
    // does not convert to its parameter's type throws; the keys merged
    // before it keep their new values.
    virtual void MergeLocalData(const engine::Json& data) = 0;
    // The first module's registered nodes: labels to values or nested maps.
    virtual engine::Json UpdateLocalDataParametersAndGetDictionary() = 0;
};
