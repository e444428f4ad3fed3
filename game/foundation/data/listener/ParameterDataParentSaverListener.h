#pragma once

#include "game/foundation/data/listener/DataSaverListener.h"

// Binds one parent asset under the parent asset's node (a parent nested in
// another).
class ParameterDataParentSaverListener : public DataSaverListener {
public:
    static void describe(engine::TypeBuilder<ParameterDataParentSaverListener>& type);

    void SetParameterAsset(std::shared_ptr<LocalDataParameterParentAsset> asset)
    {
        parameterAsset = std::move(asset);
    }

    std::shared_ptr<LocalDataParameterParentAsset> parameterAsset;

protected:
    void Initialized() override;
};
