#pragma once

#include <memory>
#include <string>

#include "game/foundation/data/model/LabelMap.h"
#include "game/foundation/data/model/LocalDataBase.h"

// An inner node of the parameter tree. Its full label runs straight into the
// labels of nested parents (R, then RN) while its parameters take "_" (R_x).
class LocalDataParent final : public LocalDataBase {
public:
    static std::shared_ptr<LocalDataParent> Create(std::string label, LocalDataParent* parent);

    void UpdateReference(engine::Json& childData) override;

    // Adds a node under its label; a label already held throws std::invalid_argument.
    void Register(std::shared_ptr<LocalDataBase> dataToRegister);

    LabelMap<std::shared_ptr<LocalDataBase>> localDatas;

private:
    LocalDataParent(std::string label, LocalDataParent* parent);
};
