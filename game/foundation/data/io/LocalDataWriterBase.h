/*
 * Holds the save events once for the writer back-ends. The base raises none of them and compares
 * no texts, so a derived writer has to work out the dirty value itself.
 */
#pragma once

#include "engine/core/Component.h"
#include "game/foundation/data/io/ILocalDataIOWriter.h"

// The writer back-ends' shared notifications.
class LocalDataWriterBase : public engine::Component, public ILocalDataIOWriter {
public:
    static void describe(engine::TypeBuilder<LocalDataWriterBase>& type);

    engine::Event<bool>& OnIsDirty() override { return onIsDirty_; }
    engine::Event<>& OnSaveDataCompleted() override { return onSaveDataCompleted_; }
    engine::Event<>& OnSaveDataFailed() override { return onSaveDataFailed_; }

private:
    // Private: a derived writer raises these through the accessors.
    engine::Event<bool> onIsDirty_;
    engine::Event<> onSaveDataCompleted_;
    engine::Event<> onSaveDataFailed_;
};
