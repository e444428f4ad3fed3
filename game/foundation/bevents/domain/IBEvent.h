#pragma once

#include <string>

// A named milestone flag.
class IBEvent {
public:
    virtual ~IBEvent() = default;

    virtual const std::string& Name() const = 0;
    virtual bool Achieved() const = 0;
};
