#include "engine/base/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeBuilder.h"
#include "game/foundation/data/cipher/CriptoSaveLoad.h"
#include "game/foundation/data/model/LocalDataAssets.h"
#include "game/foundation/data/pipeline/AddToLocalDataParameterModifierOnSave.h"
#include "game/foundation/data/pipeline/DisableLocalDataSaverOnErase.h"
#include "game/foundation/data/pipeline/EnableLocalDataSaverOnAfterLoad.h"
#include "game/foundation/data/pipeline/LoadAllLocalDataBeforeSave.h"
#include "game/foundation/data/pipeline/LoadLocalDataOnAfterInitialize.h"
#include "game/foundation/data/pipeline/SaveAllLocalDataOnLoad.h"
#include "game/foundation/data/pipeline/SaveLocalDataOnLoad.h"
#include "game/foundation/data/pipeline/SerializeLocalDataBeforeSave.h"

namespace {

std::shared_ptr<LocalSaveData> moduleNamed(ILocalDataModuleManager& modules, const std::string& name,
                                           const char* who)
{
    for (const auto& record : modules.SaveDatas()) {
        if (record && record->saveDataModuleName == name) {
            return record;
        }
    }
    engine::Log::warning(std::string(who) + ": no save module is named " + name);
    return nullptr;
}

bool cipherMadeANewKey()
{
    return !engine::Runtime::current()->service<CriptoSaveLoad>().Encrypted();
}

} // namespace

void LoadLocalDataOnAfterInitialize::describe(engine::TypeBuilder<LoadLocalDataOnAfterInitialize>& type)
{
    type.inject(&LoadLocalDataOnAfterInitialize::service).inject(&LoadLocalDataOnAfterInitialize::loader);
}

void LoadAllLocalDataBeforeSave::describe(engine::TypeBuilder<LoadAllLocalDataBeforeSave>& type)
{
    type.inject(&LoadAllLocalDataBeforeSave::service)
        .inject(&LoadAllLocalDataBeforeSave::initializer)
        .inject(&LoadAllLocalDataBeforeSave::loader)
        .inject(&LoadAllLocalDataBeforeSave::moduleManager)
        .inject(&LoadAllLocalDataBeforeSave::serializer)
        .inject(&LoadAllLocalDataBeforeSave::logger);
}

void LoadAllLocalDataBeforeSave::awake()
{
    OnBeforeSaveLocalDataConsequence::awake();
    loadSubscription_ = loader->OnLoadEvent().subscribe([this] { loaded_ = true; });
}

void LoadAllLocalDataBeforeSave::onDestroy()
{
    OnBeforeSaveLocalDataConsequence::onDestroy();
    loader->OnLoadEvent().unsubscribe(loadSubscription_);
}

void LoadAllLocalDataBeforeSave::React()
{
    // Only when nothing has loaded yet: another load would replace the
    // records, leaving the parameters bound since on records no save writes.
    if (!initializer->Initialized() && !loaded_) {
        logger->LogWithTitle("LOCAL SAVE", "Initialize data", LoggerColor::WHITE);
        loader->LoadLocalData();
    }
    for (const auto& record : moduleManager->SaveDatas()) {
        if (record) {
            serializer->SerializeData(record->storedData, record->serializedData);
        }
    }
}

void SerializeLocalDataBeforeSave::describe(engine::TypeBuilder<SerializeLocalDataBeforeSave>& type)
{
    type.field("saveDataModuleName", &SerializeLocalDataBeforeSave::saveDataModuleName)
        .inject(&SerializeLocalDataBeforeSave::service)
        .inject(&SerializeLocalDataBeforeSave::moduleManager)
        .inject(&SerializeLocalDataBeforeSave::serializer);
}

void SerializeLocalDataBeforeSave::React()
{
    if (const auto record = moduleNamed(*moduleManager, saveDataModuleName, "SerializeLocalDataBeforeSave")) {
        serializer->SerializeData(record->storedData, record->serializedData);
    }
}

void SaveAllLocalDataOnLoad::describe(engine::TypeBuilder<SaveAllLocalDataOnLoad>& type)
{
    type.inject(&SaveAllLocalDataOnLoad::service)
        .inject(&SaveAllLocalDataOnLoad::moduleManager)
        .inject(&SaveAllLocalDataOnLoad::serializer)
        .inject(&SaveAllLocalDataOnLoad::saver);
}

void SaveAllLocalDataOnLoad::React()
{
    std::vector<std::shared_ptr<LocalSaveData>> loaded;
    for (const auto& record : moduleManager->SaveDatas()) {
        if (record) {
            serializer->DeserializeData(record->serializedData);
            loaded.push_back(record);
        }
    }
    if (cipherMadeANewKey()) {
        // Nothing has asked for the loaded values yet: the save writes them
        // beside whatever is registered, so the files keep every value.
        keeper_.keepInNextSave(saver, std::move(loaded));
        saver->SaveLocalData();
    }
}

void SaveAllLocalDataOnLoad::onDestroy()
{
    keeper_.cancel();
    OnLoadLocalDataConsequence::onDestroy();
}

void SaveLocalDataOnLoad::describe(engine::TypeBuilder<SaveLocalDataOnLoad>& type)
{
    type.field("saveDataModuleName", &SaveLocalDataOnLoad::saveDataModuleName)
        .inject(&SaveLocalDataOnLoad::service)
        .inject(&SaveLocalDataOnLoad::moduleManager)
        .inject(&SaveLocalDataOnLoad::serializer)
        .inject(&SaveLocalDataOnLoad::saver);
}

void SaveLocalDataOnLoad::React()
{
    const auto record = moduleNamed(*moduleManager, saveDataModuleName, "SaveLocalDataOnLoad");
    if (record) {
        serializer->DeserializeData(record->serializedData);
    }
    if (cipherMadeANewKey()) {
        if (record) {
            keeper_.keepInNextSave(saver, {record});
        }
        saver->SaveLocalData();
    }
}

void SaveLocalDataOnLoad::onDestroy()
{
    keeper_.cancel();
    OnLoadLocalDataConsequence::onDestroy();
}

void DisableLocalDataSaverOnErase::describe(engine::TypeBuilder<DisableLocalDataSaverOnErase>& type)
{
    type.inject(&DisableLocalDataSaverOnErase::service).inject(&DisableLocalDataSaverOnErase::saver);
}

void EnableLocalDataSaverOnAfterLoad::describe(engine::TypeBuilder<EnableLocalDataSaverOnAfterLoad>& type)
{
    type.inject(&EnableLocalDataSaverOnAfterLoad::service).inject(&EnableLocalDataSaverOnAfterLoad::saver);
}

void AddToLocalDataParameterModifierOnSave::describe(
    engine::TypeBuilder<AddToLocalDataParameterModifierOnSave>& type)
{
    type.field("localDataParameter", &AddToLocalDataParameterModifierOnSave::localDataParameter)
        .field("notify", &AddToLocalDataParameterModifierOnSave::notify)
        .inject(&AddToLocalDataParameterModifierOnSave::service);
}

void AddToLocalDataParameterModifierOnSave::ModifyParameter()
{
    if (localDataParameter && localDataParameter->parameterData()) {
        localDataParameter->SetValue(localDataParameter->GetValue() + 1, notify);
    }
}
