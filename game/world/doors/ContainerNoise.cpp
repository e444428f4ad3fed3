/*
 * Keeps one shared noise event, constructed on the first call.
 */
#include "game/world/doors/ContainerNoise.h"

engine::Event<const ContainerNoise&>& containerNoises()
{
    static engine::Event<const ContainerNoise&> noises;
    return noises;
}
