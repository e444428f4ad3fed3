#pragma once

#include "engine/core/Component.h"
#include "game/foundation/data/serializer/ILocalDataSerializer.h"

// The serializer service. Serialising walks the registry in registration
// order, parents depth first, and lists every parameter under its full
// label; parents and plain nodes are not written, so the tree's shape lives
// on only in the full labels.
class LocalDataSerializer : public engine::Component, public ILocalDataSerializer {
public:
    static void describe(engine::TypeBuilder<LocalDataSerializer>& type);

    engine::Event<>& OnBeforeSerialize() override { return onBeforeSerialize_; }
    engine::Event<>& OnSerialize() override { return onSerialize_; }
    engine::Event<>& OnBeforeDeserialize() override { return onBeforeDeserialize_; }
    engine::Event<>& OnDeserialize() override { return onDeserialize_; }

    void SerializeData(const LabelMap<std::shared_ptr<LocalDataBase>>& storedData,
                       LocalSaveDataSerialized& serializedData) override;
    void DeserializeData(LocalSaveDataSerialized& serializedData) override;

private:
    engine::Event<> onBeforeSerialize_;
    engine::Event<> onSerialize_;
    engine::Event<> onBeforeDeserialize_;
    engine::Event<> onDeserialize_;
};
