#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

class VuzBehaviour;

// The collider of the enemy's head: thrown things that strike it hit him.
class HeadBehaviour : public engine::Component {
public:
    static void describe(engine::TypeBuilder<HeadBehaviour>& type);
    void onCollisionEnter(const engine::Collision& collision) override;
};

// One limb of his knock-out body: a fast kart that strikes it knocks him
// out.
class VuzBoneBehaviour : public engine::Component {
public:
    static void describe(engine::TypeBuilder<VuzBoneBehaviour>& type);
    void onCollisionEnter(const engine::Collision& collision) override;

    engine::Ref<VuzBehaviour> vuz;
};

// The kart, driven by the player, strikes him: above 12 m/s he is knocked
// out (the speed logged when `logSpeed`), above 6 m/s he cries in pain.
void vuzStruckByKart(VuzBehaviour& vuz, bool logSpeed);
