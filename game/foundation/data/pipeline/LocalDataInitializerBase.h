#pragma once

#include "engine/core/Component.h"
#include "game/foundation/data/pipeline/ILocalDataInitializer.h"

class LocalDataInitializerBase : public engine::Component, public ILocalDataInitializer {
public:
    static void describe(engine::TypeBuilder<LocalDataInitializerBase>& type);

    engine::Event<>& OnInitializeEvent() override { return onInitialize_; }
    engine::Event<>& OnAfterInitializeEvent() override { return onAfterInitialize_; }
    bool Initialized() const override { return m_initialized; }
    void Initialization() override;

protected:
    // The initializer's own step, between the two notifications.
    virtual void Initialize() = 0;

private:
    engine::Event<> onInitialize_;
    engine::Event<> onAfterInitialize_;
    bool m_initialized = false;
};
