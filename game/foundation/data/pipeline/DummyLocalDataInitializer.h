#pragma once

#include "game/foundation/data/pipeline/LocalDataInitializerBase.h"

// An initializer with no step of its own.
class DummyLocalDataInitializer : public LocalDataInitializerBase {
public:
    static void describe(engine::TypeBuilder<DummyLocalDataInitializer>& type);

protected:
    void Initialize() override {}
};
