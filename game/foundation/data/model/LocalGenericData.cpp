#include "game/foundation/data/model/LocalGenericData.h"

#include "engine/core/TypeBuilder.h"

namespace {

template <class Holder>
void describeHolder(engine::TypeBuilder<Holder>& type)
{
    type.field("parameterName", &Holder::parameterName)
        .field("defaultValue", &Holder::defaultValue)
        .field("currentValue", &Holder::currentValue);
}

} // namespace

void LocalGenericIntData::describe(engine::TypeBuilder<LocalGenericIntData>& type)
{
    describeHolder(type);
}

void LocalGenericLongData::describe(engine::TypeBuilder<LocalGenericLongData>& type)
{
    describeHolder(type);
}

void LocalGenericFloatData::describe(engine::TypeBuilder<LocalGenericFloatData>& type)
{
    describeHolder(type);
}

void LocalGenericStringData::describe(engine::TypeBuilder<LocalGenericStringData>& type)
{
    describeHolder(type);
}
