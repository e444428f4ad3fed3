/*
 * Registers three float components with the type system: the fields that can be authored, the
 * services to inject and the methods that can be called by name. The strings are the names used in
 * authored data, so renaming one breaks the data that uses it.
 */
#include "engine/core/TypeBuilder.h"
#include "game/foundation/data/listener/DOSaveLocalDataOnLocalDataFloatParameterChanged.h"
#include "game/foundation/data/listener/ParameterDataAssetSetter.h"
#include "game/foundation/data/listener/ParameterDataMergeable.h"
#include "game/foundation/data/model/LocalDataAssets.h"

void DOSaveLocalDataOnLocalDataFloatParameterChanged::describe(
    engine::TypeBuilder<DOSaveLocalDataOnLocalDataFloatParameterChanged>& type)
{
    // localData is declared in the base template but registered here, since no base type is
    // described for this component.
    type.field("localData", &DOSaveLocalDataOnLocalDataFloatParameterChanged::localData)
        .inject(&DOSaveLocalDataOnLocalDataFloatParameterChanged::saver);
}

void ParameterDataFloatAssetSetter::describe(engine::TypeBuilder<ParameterDataFloatAssetSetter>& type)
{
    // SetFloatValue only forwards to SetValue; with both registered, authored events can use
    // either name.
    type.field("parameterAsset", &ParameterDataFloatAssetSetter::parameterAsset)
        .field("parameterToSet", &ParameterDataFloatAssetSetter::parameterToSet)
        .field("sendChangeCallback", &ParameterDataFloatAssetSetter::sendChangeCallback)
        .method("SetValue", &ParameterDataFloatAssetSetter::SetValue)
        .method("SetFloatValue", &ParameterDataFloatAssetSetter::SetFloatValue);
}

void ParameterDataFloatMergeable::describe(engine::TypeBuilder<ParameterDataFloatMergeable>& type)
{
    // parameterReceivedFromServer is not registered as a field: it is a result that Refresh fills
    // in at run time.
    type.field("parameterAsset", &ParameterDataFloatMergeable::parameterAsset)
        .method("Refresh", &ParameterDataFloatMergeable::Refresh);
}
