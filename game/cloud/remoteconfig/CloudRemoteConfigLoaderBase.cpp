/*
 * Describes no fields for the loaders' shared component base.
 */
#include "game/cloud/remoteconfig/CloudRemoteConfigLoaderBase.h"

void CloudRemoteConfigLoaderBase::describe(engine::TypeBuilder<CloudRemoteConfigLoaderBase>&) {}
