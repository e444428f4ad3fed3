/*
 * Fails each save locally: before-save event, log line, failure event, then false.
 */
#include "game/cloud/NoCloudSaver.h"

#include "engine/base/Log.h"

engine::Task<bool> NoCloudSaver::SaveData()
{
    onBeforeSave_.raise();
    engine::Log::info("No cloud back end: the data stays on this device", "CLOUD");
    onSaveFailed_.raise();
    co_return false;
}
