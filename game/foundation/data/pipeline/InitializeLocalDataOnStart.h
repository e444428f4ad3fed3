#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/foundation/data/pipeline/ILocalDataInitializer.h"

// Starts the local data pipeline when it starts.
class InitializeLocalDataOnStart : public engine::Component {
public:
    static void describe(engine::TypeBuilder<InitializeLocalDataOnStart>& type);

    void start() override;

    std::shared_ptr<ILocalDataInitializer> initializer;
};
