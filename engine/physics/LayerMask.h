#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/core/FieldReader.h"

namespace engine {

// A set of the 32 layers, one bit per layer. Authored as a list of layer
// names (["Default", "Interactable"]) or as a whole number of bits.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask everything() { return LayerMask{0xFFFFFFFFu}; }
    static constexpr LayerMask none() { return LayerMask{0u}; }
    static LayerMask ofLayer(int layer);
    // Layers by their names in the content's layers.json; an unknown name is
    // logged and left out.
    static LayerMask named(std::initializer_list<std::string_view> names);
    // The index of a named layer, or -1 (logged) when there is none.
    static int nameToLayer(std::string_view name);

    bool contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer & 1u) != 0; }
    LayerMask with(int layer) const { return LayerMask{bits | ofLayer(layer).bits}; }
    LayerMask without(int layer) const { return LayerMask{bits & ~ofLayer(layer).bits}; }

    friend bool operator==(const LayerMask&, const LayerMask&) = default;
};

template <>
struct FieldCodec<LayerMask> {
    static void assign(LayerMask& target, const Json& value, FieldReader& reader);
};

} // namespace engine
