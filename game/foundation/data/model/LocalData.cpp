/*
 * Implements the typed parameter node. Create checks the label, builds the node and enters it in
 * its parent; SetValue and Merge then change the stored value before their subscribers are raised.
 * The template bodies are visible only here, so other files can link just the types instantiated
 * at the end.
 */
#include "game/foundation/data/model/LocalData.h"

#include "game/foundation/data/model/LocalDataParent.h"
#include "game/foundation/data/serializer/LocalValueJson.h"

template <class T>
std::shared_ptr<LocalData<T>> LocalData<T>::Create(std::string label, T defaultValue, LocalDataParent* parent)
{
    // Comes before construction because the base constructor already writes to the parent.
    CheckFree(label, parent);
    std::shared_ptr<LocalData> node(new LocalData(std::move(label), std::move(defaultValue), parent));
    Enter(node, parent);
    return node;
}

template <class T>
LocalData<T>::LocalData(std::string label_, T defaultValue, LocalDataParent* parent)
    : LocalDataBase(std::move(label_), parent), m_storedValue(std::move(defaultValue))
{
}

template <class T>
void LocalData<T>::SetValue(T valueToSet, bool notify)
{
    m_storedValue = std::move(valueToSet);
    if (notify) {
        OnChangeValue.raise();
    }
}

template <class T>
void LocalData<T>::Merge(T valueToMerge, bool canMerge)
{
    // The values are never compared: under Greater, 9 replaces 5 only if the caller passes
    // canMerge as true.
    const bool take = mergeType == MergeType::Server || (mergeType == MergeType::Greater && canMerge);
    if (take) {
        m_storedValue = std::move(valueToMerge);
    }
    OnMergeValue.raise();
}

template <class T>
void LocalData<T>::UpdateReference(engine::Json& childData)
{
    childData[label] = LocalValueJson<T>::write(m_storedValue);
}

template class LocalData<int>;
template class LocalData<bool>;
template class LocalData<std::int64_t>;
template class LocalData<std::string>;
template class LocalData<float>;
