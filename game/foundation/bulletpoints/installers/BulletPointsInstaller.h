#pragma once

#include "engine/di/Installer.h"

// Binds the bullet points' data and their two use cases, each made when first
// asked for, and a B-event registry only when none is bound yet: placed after
// the B-events installer, the bullet points share its registry. Another
// installer may run it on its own container (installSub).
class BulletPointsInstaller final : public engine::Installer {
public:
    void installBindings(engine::Container& container) override;
};
