#pragma once

#include "engine/base/Event.h"

// A bound parameter's changes, passed on to sibling components.
template <class T>
class ILocalDataParameterListener {
public:
    virtual ~ILocalDataParameterListener() = default;

    virtual engine::Event<>& OnLocalDataParameterChangedEvent() = 0;
};
