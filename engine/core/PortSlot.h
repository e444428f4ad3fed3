#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

// One slot for an interface that a component provides: the port and the
// component behind it. It reads empty once that component is gone, even if
// it never detached.
template <class Port>
class PortSlot {
public:
    void attach(Port& port, Component& owner)
    {
        port_ = &port;
        owner_ = Ref<Component>{owner};
    }
    void detach(const Component& owner)
    {
        if (owner_.get() == &owner) {
            port_ = nullptr;
            owner_ = {};
        }
    }
    Port* get() const { return owner_ ? port_ : nullptr; }
    // The component behind the port; empty when the slot is.
    Ref<Component> owner() const { return owner_; }

private:
    Port* port_ = nullptr;
    Ref<Component> owner_;
};

} // namespace engine
