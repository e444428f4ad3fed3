#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

// A control that raises `onClick` when a pointer goes down and comes up
// over it: first its authored calls, then its run-time listeners.
class Button : public Selectable {
public:
    static void describe(TypeBuilder<Button>& type);

    UiEvent<> onClick;

protected:
    void clicked() override;
};

} // namespace engine
