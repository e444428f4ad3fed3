#pragma once

#include <memory>
#include <string>

#include "game/foundation/data/model/LocalDataParent.h"

// An authored handle on one parent node, by name; its node is a placeholder
// until a listener binds it to the loaded module.
class LocalDataParameterParentAsset {
public:
    const std::string& ParentName() const { return parentName; }
    void SetName(std::string name) { parentName = std::move(name); }
    void SetData(std::shared_ptr<LocalDataParent> data) { Data = std::move(data); }

    std::shared_ptr<LocalDataParent> Data;
    std::string parentName;
};
