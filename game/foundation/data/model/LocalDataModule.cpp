/*
 * Finds or makes the parameters the game asks for, within the first save record. awake collects
 * the records from the containers; a request then looks for a live node with the label, and a
 * typed one next tries the value read from the file before it falls back on the caller's default.
 * Nodes without a parent are stored in the record, the others in their parent. A record must be
 * present before the first request, or CurrentSaveData throws.
 */
#include "game/foundation/data/model/LocalDataModule.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"
#include "game/foundation/data/model/LocalSaveDataContainer.h"

#include <stdexcept>

void LocalDataModule::describe(engine::TypeBuilder<LocalDataModule>& /*type*/) {}

void LocalDataModule::awake()
{
    saveDatas_.clear();
    for (const auto& container : object().getComponentsInChildren<LocalSaveDataContainer>()) {
        // Containers without a record are skipped, so the current record is the first one that is
        // set, not necessarily that of the first container.
        if (container->localSaveData) {
            saveDatas_.push_back(container->localSaveData);
        }
    }
    if (saveDatas_.empty()) {
        // Only logged at this point; the first request for a parameter is what throws.
        engine::Log::error("The local data module has no save module: add a LocalSaveDataContainer",
                           object().path());
    }
    engine::Log::info("Local Data Module initialized", object().path());
}

void LocalDataModule::SetSaveDatas(std::vector<std::shared_ptr<LocalSaveData>> saveDatas)
{
    saveDatas_ = std::move(saveDatas);
}

LocalSaveData& LocalDataModule::CurrentSaveData()
{
    // SetSaveDatas takes its list unchecked, so the first entry can be null even when the list is
    // not empty.
    if (saveDatas_.empty() || !saveDatas_.front()) {
        throw std::logic_error("The local data module has no save module: it needs a LocalSaveDataContainer");
    }
    return *saveDatas_.front();
}

void LocalDataModule::RegisterData(const std::shared_ptr<LocalDataBase>& dataToRegister)
{
    LocalSaveData& record = CurrentSaveData();
    // getTyped and getUntyped look the label up before they make a node, so this branch concerns
    // direct callers. Their rejected node stays outside the record.
    if (record.storedData.contains(dataToRegister->label)) {
        engine::Log::error("Label <" + dataToRegister->label + "> is already in use");
        return;
    }
    dataToRegister->m_fullLabel = dataToRegister->prefix + dataToRegister->label;
    engine::Log::info("Registrar dato " + dataToRegister->m_fullLabel + ", prefix = " +
                      dataToRegister->prefix + " / " + std::to_string(record.storedData.size()));
    record.storedData.add(dataToRegister->label, dataToRegister);
}

template <class T>
std::shared_ptr<LocalData<T>> LocalDataModule::getTyped(const std::string& label, T defaultValue,
                                                        const std::shared_ptr<LocalDataParent>& parent)
{
    LocalSaveData& record = CurrentSaveData();
    const std::shared_ptr<LocalDataBase>* existing =
        parent ? parent->localDatas.find(label) : record.storedData.find(label);
    // A live node wins over both the file and the default. If it has another type the cast gives
    // null, and no second node is made under that label.
    if (existing) {
        return std::dynamic_pointer_cast<LocalData<T>>(*existing);
    }
    // Values from the file are keyed by full label: "coins" under the parent "wallet" is looked up
    // as "wallet_coins", at the root as "coins".
    const std::string key = parent ? parent->FullLabel() + "_" + label : label;
    if (const auto* stored = record.serializedData.storedDataFromDeserialization.find(key)) {
        // Only the value is copied, into a new node made below. A file value of another type is
        // ignored and the caller's default stands.
        if (const auto typed = std::dynamic_pointer_cast<LocalData<T>>(*stored)) {
            defaultValue = typed->m_storedValue;
        }
    }
    auto made = LocalData<T>::Create(label, std::move(defaultValue), parent.get());
    // Create has already entered a child in its parent; registering it too would list it at the
    // root as well.
    if (!parent) {
        RegisterData(made);
    }
    return made;
}

// Works like getTyped without the look into the file, since these nodes carry no value to restore.
template <class Node>
std::shared_ptr<Node> LocalDataModule::getUntyped(const std::string& label,
                                                  const std::shared_ptr<LocalDataParent>& parent)
{
    LocalSaveData& record = CurrentSaveData();
    // A parent without a label stands for the root here.
    const bool atRoot = !parent || parent->label.empty();
    const std::shared_ptr<LocalDataBase>* existing =
        atRoot ? record.storedData.find(label) : parent->localDatas.find(label);
    // For LocalDataBase this cast accepts any node, so a typed parameter may come back; for
    // LocalDataParent a plain parameter gives null.
    if (existing) {
        return std::dynamic_pointer_cast<Node>(*existing);
    }
    // At the root the parent is dropped, so the new node gets no prefix and goes into the record.
    auto made = Node::Create(label, atRoot ? nullptr : parent.get());
    if (atRoot) {
        RegisterData(made);
    }
    return made;
}

std::shared_ptr<LocalDataBase> LocalDataModule::GetData(const std::string& label,
                                                        const std::shared_ptr<LocalDataParent>& parent)
{
    return getUntyped<LocalDataBase>(label, parent);
}

std::shared_ptr<LocalDataParent>
LocalDataModule::GetParentData(const std::string& label, const std::shared_ptr<LocalDataParent>& parent)
{
    return getUntyped<LocalDataParent>(label, parent);
}

std::shared_ptr<LocalData<int>> LocalDataModule::GetData(const std::string& label, int defaultValue,
                                                         const std::shared_ptr<LocalDataParent>& parent)
{
    // The type of defaultValue selects the getTyped instance, here and in the overloads below, so
    // it also fixes which stored type is accepted.
    return getTyped(label, defaultValue, parent);
}

std::shared_ptr<LocalData<bool>> LocalDataModule::GetData(const std::string& label, bool defaultValue,
                                                          const std::shared_ptr<LocalDataParent>& parent)
{
    return getTyped(label, defaultValue, parent);
}

std::shared_ptr<LocalData<std::int64_t>>
LocalDataModule::GetData(const std::string& label, std::int64_t defaultValue,
                         const std::shared_ptr<LocalDataParent>& parent)
{
    return getTyped(label, defaultValue, parent);
}

std::shared_ptr<LocalData<std::string>>
LocalDataModule::GetData(const std::string& label, std::string defaultValue,
                         const std::shared_ptr<LocalDataParent>& parent)
{
    return getTyped(label, std::move(defaultValue), parent);
}

std::shared_ptr<LocalData<float>> LocalDataModule::GetData(const std::string& label, float defaultValue,
                                                           const std::shared_ptr<LocalDataParent>& parent)
{
    return getTyped(label, defaultValue, parent);
}
