/*
 * Decides whether two colliders may touch, from a symmetric bit matrix of layers and a list of
 * ignored pairs. Matrix changes write both mirrored bits and pairs match in either order, so
 * argument order does not matter.
 */
#include "engine/physics/CollisionFilter.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace engine {

CollisionFilter::CollisionFilter()
{
    rows_.fill(0xFFFFFFFFu);
}

bool CollisionFilter::layersCollide(int a, int b) const
{
    return valid(a) && valid(b) && (rows_[static_cast<std::size_t>(a)] >> b & 1u) != 0;
}

void CollisionFilter::setLayersCollide(int a, int b, bool collide)
{
    if (!valid(a) || !valid(b)) {
        return;
    }
    auto& rowA = rows_[static_cast<std::size_t>(a)];
    auto& rowB = rows_[static_cast<std::size_t>(b)];
    if (collide) {
        // For layers 3 and 5, row 3 gets bit 5 and row 5 gets bit 3.
        rowA |= 1u << b;
        rowB |= 1u << a;
    } else {
        rowA &= ~(1u << b);
        rowB &= ~(1u << a);
    }
}

void CollisionFilter::ignore(const Collider& a, const Collider& b, bool ignore)
{
    // Erasing first keeps a repeated call from storing the pair twice and is the whole removal
    // when ignore is false. Pairs with a destroyed collider go too, since a new collider could
    // reuse the address.
    std::erase_if(pairs_, [&](const IgnoredPair& pair) {
        return pair.aLife.destroyed() || pair.bLife.destroyed() || (pair.a == &a && pair.b == &b) ||
               (pair.a == &b && pair.b == &a);
    });
    if (ignore && &a != &b) {
        pairs_.push_back(IgnoredPair{&a, &b, a.lifetime(), b.lifetime()});
    }
}

bool CollisionFilter::ignored(const Collider& a, const Collider& b) const
{
    return std::any_of(pairs_.begin(), pairs_.end(), [&](const IgnoredPair& pair) {
        return ((pair.a == &a && pair.b == &b) || (pair.a == &b && pair.b == &a)) &&
               !pair.aLife.destroyed() && !pair.bLife.destroyed();
    });
}

void CollisionFilter::forget(const Collider& collider)
{
    std::erase_if(pairs_,
                  [&](const IgnoredPair& pair) { return pair.a == &collider || pair.b == &collider; });
}

} // namespace engine
