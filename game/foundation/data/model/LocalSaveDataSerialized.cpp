#include "game/foundation/data/model/LocalSaveDataSerialized.h"

#include <unordered_set>

namespace {

template <class T>
bool appendIf(const std::shared_ptr<LocalDataBase>& node, std::vector<std::shared_ptr<LocalData<T>>>& list)
{
    if (auto typed = std::dynamic_pointer_cast<LocalData<T>>(node)) {
        list.push_back(std::move(typed));
        return true;
    }
    return false;
}

template <class T>
void addToTable(const std::vector<std::shared_ptr<LocalData<T>>>& list,
                LabelMap<std::shared_ptr<LocalDataBase>>& table, std::vector<std::string>& repeated)
{
    for (const auto& element : list) {
        if (element && !table.add(element->m_fullLabel, element)) {
            repeated.push_back(element->m_fullLabel);
        }
    }
}

template <class T>
void collectFullLabels(const std::vector<std::shared_ptr<LocalData<T>>>& list,
                       std::unordered_set<std::string>& labels)
{
    for (const auto& element : list) {
        if (element) {
            labels.insert(element->m_fullLabel);
        }
    }
}

} // namespace

void LocalSaveDataSerialized::Initialize()
{
    serializedStoredIntData.clear();
    serializedStoredBoolData.clear();
    serializedStoredLongData.clear();
    serializedStoredStringData.clear();
    serializedStoredFloatData.clear();
}

void LocalSaveDataSerialized::AddSerializedData(const std::shared_ptr<LocalDataBase>& dataToAdd)
{
    appendIf(dataToAdd, serializedStoredIntData) || appendIf(dataToAdd, serializedStoredBoolData) ||
        appendIf(dataToAdd, serializedStoredLongData) || appendIf(dataToAdd, serializedStoredStringData) ||
        appendIf(dataToAdd, serializedStoredFloatData);
}

std::vector<std::string> LocalSaveDataSerialized::LoadStoredSerializedData()
{
    std::vector<std::string> repeated;
    storedDataFromDeserialization.clear();
    addToTable(serializedStoredIntData, storedDataFromDeserialization, repeated);
    addToTable(serializedStoredBoolData, storedDataFromDeserialization, repeated);
    addToTable(serializedStoredLongData, storedDataFromDeserialization, repeated);
    addToTable(serializedStoredStringData, storedDataFromDeserialization, repeated);
    addToTable(serializedStoredFloatData, storedDataFromDeserialization, repeated);
    return repeated;
}

void LocalSaveDataSerialized::AddReadDataNotInLists()
{
    std::unordered_set<std::string> listed;
    collectFullLabels(serializedStoredIntData, listed);
    collectFullLabels(serializedStoredBoolData, listed);
    collectFullLabels(serializedStoredLongData, listed);
    collectFullLabels(serializedStoredStringData, listed);
    collectFullLabels(serializedStoredFloatData, listed);
    for (const auto& [fullLabel, node] : storedDataFromDeserialization) {
        if (!listed.contains(fullLabel)) {
            AddSerializedData(node);
        }
    }
}
