#pragma once

#include <stdexcept>
#include <string>

namespace engine {
class Component;
}

// The failure of a condition or effect run without one of its authored
// references: it names the component and the field.
std::runtime_error MissingReference(const engine::Component& user, const std::string& field);
