#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"

// The van's load space, a trigger volume: a carryable item that comes to
// lie in it is put in the van, one that leaves it is taken out.
class VanTriggerBehaviour : public engine::Component {
public:
    static void describe(engine::TypeBuilder<VanTriggerBehaviour>& type);

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void addWhenOutside(engine::Collider& other);
};
