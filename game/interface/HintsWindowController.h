#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"

// The hints window. Until the interface is built it only records what it was
// asked, in order.
class HintsWindowController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<HintsWindowController>& type);
    static engine::StaticInstance<HintsWindowController> instance;

    void awake() override;
    void onDestroy() override;

    void ResetData();

    std::vector<std::string> calls;
};
