#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "game/foundation/data/model/ILocalData.h"
#include "game/foundation/data/model/LocalDataBase.h"
#include "game/foundation/data/model/MergeType.h"

// A typed, named parameter: int (32-bit), bool, long (64-bit), text or float.
// It tells its subscribers when it is changed or merged.
template <class T>
class LocalData final : public LocalDataBase, public ILocalData<T> {
public:
    // With a parent it is entered there under its label (a label the parent
    // already holds throws std::invalid_argument).
    static std::shared_ptr<LocalData> Create(std::string label, T defaultValue, LocalDataParent* parent);

    // Value
    const T& Content() const { return m_storedValue; }
    void SetValue(T valueToSet, bool notify) override;
    void Initialize(T defaultValue) override { m_storedValue = std::move(defaultValue); }
    // Takes the value by the merge type (Server always, Local never, Greater
    // when canMerge); the merge subscribers hear of it either way.
    void Merge(T valueToMerge, bool canMerge);

    // Puts label -> value into the tree of values.
    void UpdateReference(engine::Json& childData) override;

    T m_storedValue{};
    engine::Event<> OnChangeValue;
    engine::Event<> OnMergeValue;
    MergeType mergeType = MergeType::Greater;

private:
    LocalData(std::string label, T defaultValue, LocalDataParent* parent);
};

extern template class LocalData<int>;
extern template class LocalData<bool>;
extern template class LocalData<std::int64_t>;
extern template class LocalData<std::string>;
extern template class LocalData<float>;
