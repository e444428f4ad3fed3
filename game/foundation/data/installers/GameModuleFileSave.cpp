/*
 * Binds the save-file interfaces to template components. The base classes named here leave Load,
 * Save and Erase pure virtual, so the concrete back-end has to come from the template.
 */
#include "game/foundation/data/installers/GameModuleFileSave.h"

#include "game/foundation/data/io/LocalDataReaderBase.h"
#include "game/foundation/data/io/LocalDataRemoverBase.h"
#include "game/foundation/data/io/LocalDataWriterBase.h"

void GameModuleFileSave::installBindings(engine::Container& container)
{
    container.bind<ILocalDataIOReader>().toTemplateComponent<LocalDataReaderBase>(kReaderTemplate).eager();
    container.bind<ILocalDataIOWriter>().toTemplateComponent<LocalDataWriterBase>(kWriterTemplate).eager();
    container.bind<ILocalDataIORemover>().toTemplateComponent<LocalDataRemoverBase>(kRemoverTemplate).eager();
}
