#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/foundation/data/model/LocalDataParameterAsset.h"

// Sets a parameter to an authored value when its method is called (from
// authored events), notifying when sendChangeCallback is set.
template <class T>
class ParameterDataAssetSetter : public engine::Component {
public:
    void SetValue() { parameterAsset->SetValue(parameterToSet, sendChangeCallback); }

    std::shared_ptr<LocalDataParameterAsset<T>> parameterAsset;
    T parameterToSet{};
    bool sendChangeCallback = false;
};

class ParameterDataFloatAssetSetter : public ParameterDataAssetSetter<float> {
public:
    static void describe(engine::TypeBuilder<ParameterDataFloatAssetSetter>& type);

    void SetFloatValue() { SetValue(); }
};
