#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tasks/Task.h"

// Work for the application's exit, run by whoever calls DOExitApplication.
class DOOnExitApplication : public engine::Component {
public:
    static void describe(engine::TypeBuilder<DOOnExitApplication>& type);

    virtual engine::Task<void> DOExitApplication() = 0;
};
