/*
 * Extends the save-file bindings with the local data's own: the module manager, the serializer and
 * the pipeline services. Each interface gets its own template component, and all are eager, so
 * they are made with the context and not at first use.
 */
#include "game/foundation/data/installers/GameModuleFileSaveLocalData.h"

#include "game/foundation/data/model/LocalDataModule.h"
#include "game/foundation/data/pipeline/LocalDataEraserBase.h"
#include "game/foundation/data/pipeline/LocalDataInitializerBase.h"
#include "game/foundation/data/pipeline/LocalDataLoaderBase.h"
#include "game/foundation/data/pipeline/LocalDataMergerBase.h"
#include "game/foundation/data/pipeline/LocalDataSaverBase.h"
#include "game/foundation/data/serializer/LocalDataSerializer.h"

void GameModuleFileSaveLocalData::installBindings(engine::Container& container)
{
    // This override replaces the base's version, so without this call the container would get no
    // reader, writer or remover from this installer.
    GameModuleFileSave::installBindings(container);
    container.bind<ILocalDataModuleManager>().toTemplateComponent<LocalDataModule>(kModuleTemplate).eager();
    container.bind<ILocalDataSerializer>()
        .toTemplateComponent<LocalDataSerializer>(kSerializerTemplate)
        .eager();
    // From here on come the pipeline services, each under its own interface, so one can be rebound
    // without touching the others.
    container.bind<ILocalDataInitializer>()
        .toTemplateComponent<LocalDataInitializerBase>(kInitializerTemplate)
        .eager();
    container.bind<ILocalDataEraser>().toTemplateComponent<LocalDataEraserBase>(kEraserTemplate).eager();
    container.bind<ILocalDataLoader>().toTemplateComponent<LocalDataLoaderBase>(kLoaderTemplate).eager();
    container.bind<ILocalDataSaver>().toTemplateComponent<LocalDataSaverBase>(kSaverTemplate).eager();
    container.bind<ILocalDataMerger>().toTemplateComponent<LocalDataMergerBase>(kMergerTemplate).eager();
}
