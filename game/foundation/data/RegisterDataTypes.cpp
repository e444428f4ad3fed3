/*
 * Enters the save-data components in the component registry and two installers in the installer
 * registry, each under a text equal to its class name. The calls stand alone: none uses the result
 * of another, and the function keeps neither registry. A new type needs its header above and one
 * call below.
 */
#include "game/foundation/data/RegisterDataTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/di/InstallerRegistry.h"
#include "game/foundation/data/cipher/InitializeCryptoSaveLoadOnAwake.h"
#include "game/foundation/data/installers/GameModuleFileSave.h"
#include "game/foundation/data/installers/GameModuleFileSaveLocalData.h"
#include "game/foundation/data/io/LocalDataReaderBinary.h"
#include "game/foundation/data/io/LocalDataReaderDummy.h"
#include "game/foundation/data/io/LocalDataReaderJSON.h"
#include "game/foundation/data/io/LocalDataReaderPrefs.h"
#include "game/foundation/data/io/LocalDataRemoverDummy.h"
#include "game/foundation/data/io/LocalDataRemoverJSON.h"
#include "game/foundation/data/io/LocalDataWriterBinary.h"
#include "game/foundation/data/io/LocalDataWriterDummy.h"
#include "game/foundation/data/io/LocalDataWriterJson.h"
#include "game/foundation/data/io/LocalDataWriterPrefs.h"
#include "game/foundation/data/legacy/LegacyLocalDataReaderJSON.h"
#include "game/foundation/data/listener/DOSaveLocalDataOnLocalDataFloatParameterChanged.h"
#include "game/foundation/data/listener/ParameterDataAssetSetter.h"
#include "game/foundation/data/listener/ParameterDataMergeable.h"
#include "game/foundation/data/listener/ParameterDataParentSaverListener.h"
#include "game/foundation/data/listener/TestDataSaverListener.h"
#include "game/foundation/data/listener/TypedParameterDataSaverListeners.h"
#include "game/foundation/data/model/LocalDataModule.h"
#include "game/foundation/data/model/LocalGenericData.h"
#include "game/foundation/data/model/LocalSaveDataContainer.h"
#include "game/foundation/data/pipeline/AddToLocalDataParameterModifierOnSave.h"
#include "game/foundation/data/pipeline/DisableLocalDataSaverOnErase.h"
#include "game/foundation/data/pipeline/DummyLocalDataInitializer.h"
#include "game/foundation/data/pipeline/EnableLocalDataSaverOnAfterLoad.h"
#include "game/foundation/data/pipeline/InitializeLocalDataOnStart.h"
#include "game/foundation/data/pipeline/LoadAllLocalDataBeforeSave.h"
#include "game/foundation/data/pipeline/LoadLocalDataOnAfterInitialize.h"
#include "game/foundation/data/pipeline/SaveAllLocalDataOnLoad.h"
#include "game/foundation/data/pipeline/SaveLocalDataOnLoad.h"
#include "game/foundation/data/pipeline/SerializeLocalDataBeforeSave.h"
#include "game/foundation/data/pipeline/SetGameVersionLocalDataParameterModifierOnSave.h"
#include "game/foundation/data/pipeline/SingleModuleLocalDataEraser.h"
#include "game/foundation/data/pipeline/SingleModuleLocalDataLoader.h"
#include "game/foundation/data/pipeline/SingleModuleLocalDataMerger.h"
#include "game/foundation/data/pipeline/SingleModuleLocalDataSaver.h"
#include "game/foundation/data/serializer/LocalDataSerializer.h"
#include "game/foundation/data/serializer/SerializeDataOnBeforeSave.h"

void RegisterDataTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers)
{
    // The compiler checks the class in the angle brackets but not the text beside it: a copied
    // line with the old text still compiles, and renaming a class leaves its text behind. Both
    // have to be changed together.
    engine::registerComponent<InitializeCryptoSaveLoadOnAwake>(components, "InitializeCryptoSaveLoadOnAwake");
    // Readers and writers come in the same four kinds: binary, dummy, JSON and prefs. A new kind
    // of storage needs a line in both groups.
    engine::registerComponent<LocalDataReaderBinary>(components, "LocalDataReaderBinary");
    engine::registerComponent<LocalDataReaderDummy>(components, "LocalDataReaderDummy");
    engine::registerComponent<LocalDataReaderJSON>(components, "LocalDataReaderJSON");
    engine::registerComponent<LocalDataReaderPrefs>(components, "LocalDataReaderPrefs");
    // Removers are registered for the dummy and JSON kinds only, so there is no name here for a
    // binary or prefs one.
    engine::registerComponent<LocalDataRemoverDummy>(components, "LocalDataRemoverDummy");
    engine::registerComponent<LocalDataRemoverJSON>(components, "LocalDataRemoverJSON");
    engine::registerComponent<LocalDataWriterBinary>(components, "LocalDataWriterBinary");
    engine::registerComponent<LocalDataWriterDummy>(components, "LocalDataWriterDummy");
    // Spelled "Json" here, but "JSON" in the reader and the remover. A name built by swapping
    // "Reader" for "Writer" would give "LocalDataWriterJSON", which is not registered here.
    engine::registerComponent<LocalDataWriterJson>(components, "LocalDataWriterJson");
    engine::registerComponent<LocalDataWriterPrefs>(components, "LocalDataWriterPrefs");
    // Has a name of its own beside LocalDataReaderJSON, so both readers can be registered together
    // and either one can be asked for by name.
    engine::registerComponent<LegacyLocalDataReaderJSON>(components, "LegacyLocalDataReaderJSON");
    engine::registerComponent<DOSaveLocalDataOnLocalDataFloatParameterChanged>(
        components, "DOSaveLocalDataOnLocalDataFloatParameterChanged");
    // The asset setter and the mergeable are registered for float alone; another value type needs
    // its own class and its own name.
    engine::registerComponent<ParameterDataFloatAssetSetter>(components, "ParameterDataFloatAssetSetter");
    engine::registerComponent<ParameterDataFloatMergeable>(components, "ParameterDataFloatMergeable");
    engine::registerComponent<ParameterDataParentSaverListener>(components,
                                                                "ParameterDataParentSaverListener");
    engine::registerComponent<TestDataSaverListener>(components, "TestDataSaverListener");
    // The four typed saver listeners share one header, so adding a value type there is not enough:
    // it also needs a line here. Bool, int, string and float are covered, long is not.
    engine::registerComponent<BoolParameterDataSaverListener>(components, "BoolParameterDataSaverListener");
    engine::registerComponent<IntParameterDataSaverListener>(components, "IntParameterDataSaverListener");
    engine::registerComponent<StringParameterDataSaverListener>(components,
                                                                "StringParameterDataSaverListener");
    engine::registerComponent<FloatParameterDataSaverListener>(components, "FloatParameterDataSaverListener");
    engine::registerComponent<LocalDataModule>(components, "LocalDataModule");
    // This set of value types is not the same as that of the saver listeners above: it has long
    // but no bool. A value type added to one group does not appear in the other by itself.
    engine::registerComponent<LocalGenericIntData>(components, "LocalGenericIntData");
    engine::registerComponent<LocalGenericLongData>(components, "LocalGenericLongData");
    engine::registerComponent<LocalGenericFloatData>(components, "LocalGenericFloatData");
    engine::registerComponent<LocalGenericStringData>(components, "LocalGenericStringData");
    engine::registerComponent<LocalSaveDataContainer>(components, "LocalSaveDataContainer");
    engine::registerComponent<AddToLocalDataParameterModifierOnSave>(components,
                                                                     "AddToLocalDataParameterModifierOnSave");
    engine::registerComponent<DisableLocalDataSaverOnErase>(components, "DisableLocalDataSaverOnErase");
    engine::registerComponent<DummyLocalDataInitializer>(components, "DummyLocalDataInitializer");
    engine::registerComponent<EnableLocalDataSaverOnAfterLoad>(components, "EnableLocalDataSaverOnAfterLoad");
    engine::registerComponent<InitializeLocalDataOnStart>(components, "InitializeLocalDataOnStart");
    engine::registerComponent<LoadAllLocalDataBeforeSave>(components, "LoadAllLocalDataBeforeSave");
    engine::registerComponent<LoadLocalDataOnAfterInitialize>(components, "LoadLocalDataOnAfterInitialize");
    // This name and the next differ only by the word "All", and they belong to two separate
    // classes, so a mix-up of the texts would still compile.
    engine::registerComponent<SaveAllLocalDataOnLoad>(components, "SaveAllLocalDataOnLoad");
    engine::registerComponent<SaveLocalDataOnLoad>(components, "SaveLocalDataOnLoad");
    engine::registerComponent<SerializeLocalDataBeforeSave>(components, "SerializeLocalDataBeforeSave");
    engine::registerComponent<SetGameVersionLocalDataParameterModifierOnSave>(
        components, "SetGameVersionLocalDataParameterModifierOnSave");
    // Eraser, loader, merger and saver are four separate components, each registered by itself;
    // registering one does not bring in the others.
    engine::registerComponent<SingleModuleLocalDataEraser>(components, "SingleModuleLocalDataEraser");
    engine::registerComponent<SingleModuleLocalDataLoader>(components, "SingleModuleLocalDataLoader");
    engine::registerComponent<SingleModuleLocalDataMerger>(components, "SingleModuleLocalDataMerger");
    engine::registerComponent<SingleModuleLocalDataSaver>(components, "SingleModuleLocalDataSaver");
    engine::registerComponent<LocalDataSerializer>(components, "LocalDataSerializer");
    engine::registerComponent<SerializeDataOnBeforeSave>(components, "SerializeDataOnBeforeSave");

    // Installers go to the other registry, through registerInstaller. The first name is the
    // beginning of the second, so a search for it in the sources finds both.
    engine::registerInstaller<GameModuleFileSave>(installers, "GameModuleFileSave");
    engine::registerInstaller<GameModuleFileSaveLocalData>(installers, "GameModuleFileSaveLocalData");
}
