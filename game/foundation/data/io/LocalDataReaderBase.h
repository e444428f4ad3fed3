/*
 * Holds the load events once for the reader back-ends. The base raises neither, so when each one
 * fires is decided by the derived Load.
 */
#pragma once

#include "engine/core/Component.h"
#include "game/foundation/data/io/ILocalDataIOReader.h"

// The reader back-ends' shared notifications.
class LocalDataReaderBase : public engine::Component, public ILocalDataIOReader {
public:
    static void describe(engine::TypeBuilder<LocalDataReaderBase>& type);

    engine::Event<>& OnLoadDataCompleted() override { return onLoadDataCompleted_; }
    engine::Event<>& OnLoadDataFailed() override { return onLoadDataFailed_; }

private:
    // Private: a derived reader raises them through the accessors.
    engine::Event<> onLoadDataCompleted_;
    engine::Event<> onLoadDataFailed_;
};
