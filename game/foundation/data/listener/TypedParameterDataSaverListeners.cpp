/*
 * Gives the four authored parameter listeners their type descriptions through one shared template,
 * so they keep the same field names and differ only in the value type.
 */
#include "game/foundation/data/listener/TypedParameterDataSaverListeners.h"

#include "engine/core/TypeBuilder.h"
#include "game/foundation/data/model/LocalDataAssets.h"

namespace {

// Listener must derive from ParameterDataSaverListener, which supplies both fields; defaultValue
// takes its type from there, for example int for IntParameterDataSaverListener.
template <class Listener>
void describeListener(engine::TypeBuilder<Listener>& type)
{
    // The word template is required because the type of this builder depends on Listener.
    type.template base<DataSaverListener>("DataSaverListener")
        .field("parameterAsset", &Listener::parameterAsset)
        .field("defaultValue", &Listener::defaultValue);
}

} // namespace

void BoolParameterDataSaverListener::describe(engine::TypeBuilder<BoolParameterDataSaverListener>& type)
{
    describeListener(type);
}

void IntParameterDataSaverListener::describe(engine::TypeBuilder<IntParameterDataSaverListener>& type)
{
    describeListener(type);
}

void StringParameterDataSaverListener::describe(engine::TypeBuilder<StringParameterDataSaverListener>& type)
{
    describeListener(type);
}

void FloatParameterDataSaverListener::describe(engine::TypeBuilder<FloatParameterDataSaverListener>& type)
{
    describeListener(type);
}
