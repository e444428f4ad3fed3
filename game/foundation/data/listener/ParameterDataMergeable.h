#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/cloud/ICloudMergeable.h"
#include "game/foundation/data/model/LocalDataParameterAsset.h"

// Re-reads its parameter when the cloud layer reports merged user data.
template <class T>
class ParameterDataMergeable : public engine::Component, public ICloudMergeable {
public:
    std::shared_ptr<LocalDataParameterAsset<T>> parameterAsset;
};

class ParameterDataFloatMergeable : public ParameterDataMergeable<float> {
public:
    static void describe(engine::TypeBuilder<ParameterDataFloatMergeable>& type);

    // The parameter's value as it stands after the merge.
    void Refresh() override { parameterReceivedFromServer = parameterAsset->GetValue(); }

    float parameterReceivedFromServer = 0.0f;
};
