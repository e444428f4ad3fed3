#include "game/foundation/data/model/LocalSaveDataContainer.h"

#include "engine/core/TypeBuilder.h"
#include "game/foundation/data/serializer/LocalSaveDataFormatError.h"
#include "game/foundation/data/serializer/LocalSaveDataJson.h"

void LocalSaveDataContainer::describe(engine::TypeBuilder<LocalSaveDataContainer>& type)
{
    type.field("localSaveData", &LocalSaveDataContainer::localSaveData);
}

void engine::FieldCodec<std::shared_ptr<LocalSaveData>>::assign(std::shared_ptr<LocalSaveData>& target,
                                                                const Json& value, FieldReader& reader)
{
    if (!value.is_object() || !value.contains("saveDataModuleName")) {
        reader.fail("expected a save module {\"saveDataModuleName\": ...}");
    }
    try {
        target = LocalSaveDataJson::fromJson(value);
    } catch (const LocalSaveDataFormatError& error) {
        reader.fail(error.what());
    }
}
