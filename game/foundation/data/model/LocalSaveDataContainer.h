#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/foundation/data/model/LocalSaveData.h"

// Holds one authored save module, found by the local data module when it
// wakes. Authored as {"saveDataModuleName": "Data"}, optionally with a
// "serializedData" member in the save files' form.
class LocalSaveDataContainer : public engine::Component {
public:
    static void describe(engine::TypeBuilder<LocalSaveDataContainer>& type);

    std::shared_ptr<LocalSaveData> localSaveData = std::make_shared<LocalSaveData>();
};

namespace engine {

template <>
struct FieldCodec<std::shared_ptr<LocalSaveData>> {
    static void assign(std::shared_ptr<LocalSaveData>& target, const Json& value, FieldReader& reader);
};

} // namespace engine
