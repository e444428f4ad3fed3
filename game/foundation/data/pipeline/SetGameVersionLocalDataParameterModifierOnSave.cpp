/*
 * Copies the running application's version text into the assigned parameter, reached through
 * React() of the base template.
 */
#include "game/foundation/data/pipeline/SetGameVersionLocalDataParameterModifierOnSave.h"

#include "engine/core/Runtime.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/PlatformServices.h"
#include "game/foundation/data/model/LocalDataAssets.h"

void SetGameVersionLocalDataParameterModifierOnSave::describe(
    engine::TypeBuilder<SetGameVersionLocalDataParameterModifierOnSave>& type)
{
    // The base template has no describe of its own, so its two fields are registered here.
    type.field("localDataParameter", &SetGameVersionLocalDataParameterModifierOnSave::localDataParameter)
        .field("notify", &SetGameVersionLocalDataParameterModifierOnSave::notify)
        .inject(&SetGameVersionLocalDataParameterModifierOnSave::service);
}

void SetGameVersionLocalDataParameterModifierOnSave::ModifyParameter()
{
    // With no parameter assigned the save goes on unchanged, and the platform service is not asked
    // for.
    if (localDataParameter) {
        localDataParameter->SetValue(
            engine::Runtime::current()->service<engine::PlatformServices>().application().versionText(),
            notify);
    }
}
