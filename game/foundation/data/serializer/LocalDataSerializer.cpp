/*
 * Moves values between the parameter tree and the flat lists of a LocalSaveDataSerialized, raising
 * an event before and after each direction. Saving flattens the tree with a recursive walk;
 * loading delegates to the serialized data and reports repeated labels.
 */
#include "game/foundation/data/serializer/LocalDataSerializer.h"

#include "engine/base/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/foundation/data/model/LocalDataParent.h"

namespace {

void walk(const LabelMap<std::shared_ptr<LocalDataBase>>& nodes, LocalSaveDataSerialized& serializedData)
{
    for (const auto& [label, node] : nodes) {
        if (!node) {
            continue;
        }
        // A parent contributes its descendants and is not listed itself.
        if (const auto* parent = dynamic_cast<const LocalDataParent*>(node.get())) {
            walk(parent->localDatas, serializedData);
            continue;
        }
        // Preparation comes first so that the node is ready when it is added to the lists.
        node->PrepareSerialization();
        serializedData.AddSerializedData(node);
    }
}

} // namespace

void LocalDataSerializer::describe(engine::TypeBuilder<LocalDataSerializer>& /*type*/) {}

void LocalDataSerializer::SerializeData(const LabelMap<std::shared_ptr<LocalDataBase>>& storedData,
                                        LocalSaveDataSerialized& serializedData)
{
    engine::Log::info("serialize data before save");
    onBeforeSerialize_.raise();
    // Must precede walk, which just adds to what serializedData holds.
    serializedData.Initialize();
    walk(storedData, serializedData);
    onSerialize_.raise();
}

void LocalDataSerializer::DeserializeData(LocalSaveDataSerialized& serializedData)
{
    engine::Log::info("deserialize data start on Load");
    onBeforeDeserialize_.raise();
    // Repeated labels are warnings, so onDeserialize_ is still raised.
    for (const std::string& label : serializedData.LoadStoredSerializedData()) {
        engine::Log::warning("The saved data holds the label <" + label +
                             "> more than once; its first value is the one used");
    }
    onDeserialize_.raise();
}
