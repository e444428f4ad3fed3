#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "game/cloud/ICloudInitializer.h"

// A reaction to a successful cloud start-up: CloudInitialized runs when the
// injected start-up announces success, for as long as the component lives.
class OnCloudInitialized : public engine::Component {
public:
    static void describe(engine::TypeBuilder<OnCloudInitialized>& type);

    void awake() override;
    void onDestroy() override;

    std::shared_ptr<ICloudInitializer> cloudInitializer;

protected:
    virtual void CloudInitialized() = 0;

private:
    engine::Subscription subscription_;
};
