#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/foundation/data/model/LocalData.h"
#include "game/foundation/data/model/LocalDataParent.h"
#include "game/foundation/data/model/LocalSaveData.h"

// The save modules and the one way the game obtains its local parameters:
// by label (and parent), made on first request with the value the module's
// file held, the same object on every later request. A label held with
// another type gives none.
class ILocalDataModuleManager {
public:
    virtual ~ILocalDataModuleManager() = default;

    // The module records; the first is the current one, where every
    // registration goes.
    virtual std::vector<std::shared_ptr<LocalSaveData>>& SaveDatas() = 0;
    virtual void SetSaveDatas(std::vector<std::shared_ptr<LocalSaveData>> saveDatas) = 0;

    // A plain node (no value, never saved), or the node already there.
    virtual std::shared_ptr<LocalDataBase> GetData(const std::string& label,
                                                   const std::shared_ptr<LocalDataParent>& parent) = 0;
    virtual std::shared_ptr<LocalDataParent>
    GetParentData(const std::string& label, const std::shared_ptr<LocalDataParent>& parent) = 0;

    virtual std::shared_ptr<LocalData<int>> GetData(const std::string& label, int defaultValue,
                                                    const std::shared_ptr<LocalDataParent>& parent) = 0;
    virtual std::shared_ptr<LocalData<bool>> GetData(const std::string& label, bool defaultValue,
                                                     const std::shared_ptr<LocalDataParent>& parent) = 0;
    virtual std::shared_ptr<LocalData<std::int64_t>>
    GetData(const std::string& label, std::int64_t defaultValue,
            const std::shared_ptr<LocalDataParent>& parent) = 0;
    virtual std::shared_ptr<LocalData<std::string>>
    GetData(const std::string& label, std::string defaultValue,
            const std::shared_ptr<LocalDataParent>& parent) = 0;
    virtual std::shared_ptr<LocalData<float>> GetData(const std::string& label, float defaultValue,
                                                      const std::shared_ptr<LocalDataParent>& parent) = 0;

    // A text default written as a literal is a text, not a bool.
    std::shared_ptr<LocalData<std::string>> GetData(const std::string& label, const char* defaultValue,
                                                    const std::shared_ptr<LocalDataParent>& parent)
    {
        return GetData(label, std::string(defaultValue), parent);
    }
};
