#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Lifetime.h"

namespace engine {

class Collider;

// Which colliders may touch: the layer collision matrix (every pair of the
// 32 layers collides unless switched off) and pairs of colliders told to
// ignore each other. Contacts, triggers and the character mover obey both;
// queries choose their layers by mask instead.
class CollisionFilter {
public:
    CollisionFilter();

    bool layersCollide(int a, int b) const;
    void setLayersCollide(int a, int b, bool collide);

    // Kept while both colliders live, across disabling and re-enabling.
    void ignore(const Collider& a, const Collider& b, bool ignore);
    bool ignored(const Collider& a, const Collider& b) const;
    bool hasIgnoredPairs() const { return !pairs_.empty(); }
    // A destroyed collider's pairs go.
    void forget(const Collider& collider);

private:
    struct IgnoredPair {
        const Collider* a = nullptr;
        const Collider* b = nullptr;
        Lifetime aLife;
        Lifetime bLife;
    };

    static bool valid(int layer) { return layer >= 0 && layer < 32; }

    std::array<std::uint32_t, 32> rows_{};
    std::vector<IgnoredPair> pairs_;
};

} // namespace engine
