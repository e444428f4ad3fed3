#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

// Collects providers of a T and asks whether at least one of them gives a
// wanted value (for example: does any option remove the adverts?).
template <class T>
class MethodReuniter : public engine::Component {
public:
    using Method = std::function<T()>;

    void AddMethod(Method _method) { methods.push_back(std::move(_method)); }
    std::vector<Method>& Methods() { return methods; }

    // Asks the providers in the order they were added, skipping empty ones,
    // and stops at the first whose answer equals `_value`. A provider's
    // exception reaches the caller.
    bool CheckAtLeastOne(const T& _value) const
    {
        for (const Method& method : methods) {
            if (method && method() == _value) {
                return true;
            }
        }
        return false;
    }

    std::vector<Method> methods;
};
