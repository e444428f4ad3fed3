/*
 * Holds the remove events once for the remover back-ends. The base raises neither; a derived Erase
 * decides whether and when they fire.
 */
#pragma once

#include "engine/core/Component.h"
#include "game/foundation/data/io/ILocalDataIORemover.h"

// The remover back-ends' shared notifications.
class LocalDataRemoverBase : public engine::Component, public ILocalDataIORemover {
public:
    static void describe(engine::TypeBuilder<LocalDataRemoverBase>& type);

    engine::Event<>& OnRemoveDataCompleted() override { return onRemoveDataCompleted_; }
    engine::Event<>& OnRemoveDataFailed() override { return onRemoveDataFailed_; }

private:
    // Private: a derived remover raises them through the accessors.
    engine::Event<> onRemoveDataCompleted_;
    engine::Event<> onRemoveDataFailed_;
};
