#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/foundation/data/model/ILocalDataModuleManager.h"

// The local data module: when it wakes it takes the save module of every
// active LocalSaveDataContainer on its object and below, in hierarchy
// order; the first is the current one. Parameters are made on request.
class LocalDataModule : public engine::Component, public ILocalDataModuleManager {
public:
    static void describe(engine::TypeBuilder<LocalDataModule>& type);

    void awake() override;

    std::vector<std::shared_ptr<LocalSaveData>>& SaveDatas() override { return saveDatas_; }
    void SetSaveDatas(std::vector<std::shared_ptr<LocalSaveData>> saveDatas) override;
    // Throws std::logic_error when there is no module.
    LocalSaveData& CurrentSaveData();

    std::shared_ptr<LocalDataBase> GetData(const std::string& label,
                                           const std::shared_ptr<LocalDataParent>& parent) override;
    std::shared_ptr<LocalDataParent> GetParentData(const std::string& label,
                                                   const std::shared_ptr<LocalDataParent>& parent) override;
    std::shared_ptr<LocalData<int>> GetData(const std::string& label, int defaultValue,
                                            const std::shared_ptr<LocalDataParent>& parent) override;
    std::shared_ptr<LocalData<bool>> GetData(const std::string& label, bool defaultValue,
                                             const std::shared_ptr<LocalDataParent>& parent) override;
    std::shared_ptr<LocalData<std::int64_t>> GetData(const std::string& label, std::int64_t defaultValue,
                                                     const std::shared_ptr<LocalDataParent>& parent) override;
    std::shared_ptr<LocalData<std::string>> GetData(const std::string& label, std::string defaultValue,
                                                    const std::shared_ptr<LocalDataParent>& parent) override;
    std::shared_ptr<LocalData<float>> GetData(const std::string& label, float defaultValue,
                                              const std::shared_ptr<LocalDataParent>& parent) override;
    using ILocalDataModuleManager::GetData;

    // Adds a root node to the current module; a label in use there is an
    // error line and the first node stays.
    void RegisterData(const std::shared_ptr<LocalDataBase>& dataToRegister);

private:
    template <class T>
    std::shared_ptr<LocalData<T>> getTyped(const std::string& label, T defaultValue,
                                           const std::shared_ptr<LocalDataParent>& parent);
    template <class Node>
    std::shared_ptr<Node> getUntyped(const std::string& label,
                                     const std::shared_ptr<LocalDataParent>& parent);

    std::vector<std::shared_ptr<LocalSaveData>> saveDatas_;
};
