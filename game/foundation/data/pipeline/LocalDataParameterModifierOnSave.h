#pragma once

#include <memory>

#include "game/foundation/data/model/LocalDataParameterAsset.h"
#include "game/foundation/data/pipeline/LocalDataConsequence.h"

// On each save, before the modules are written: changes one parameter, so
// the change reaches the file.
template <class T>
class LocalDataParameterModifierOnSave : public OnSaveLocalDataConsequence {
public:
    std::shared_ptr<LocalDataParameterAsset<T>> localDataParameter;
    bool notify = false;

protected:
    void React() override { ModifyParameter(); }
    virtual void ModifyParameter() = 0;
};
