/*
 * Runs the save cipher's key set-up when the component wakes; an exception from Initialize passes
 * on to the caller.
 */
#include "game/foundation/data/cipher/InitializeCryptoSaveLoadOnAwake.h"

#include "engine/core/Runtime.h"
#include "engine/core/TypeBuilder.h"
#include "game/foundation/data/cipher/CriptoSaveLoad.h"

void InitializeCryptoSaveLoadOnAwake::awake()
{
    engine::Runtime::current()->service<CriptoSaveLoad>().Initialize();
}
