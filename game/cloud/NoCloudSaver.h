#pragma once

#include "game/cloud/ICloudSaver.h"

// The cloud saver of a build without a cloud back end: every save runs the
// before-save subscribers, then fails with the failure subscribers and
// answers false; nothing leaves the machine.
class NoCloudSaver final : public ICloudSaver {
public:
    engine::Task<bool> SaveData() override;
    nlohmann::ordered_json& LastDataToBeSaved() override { return lastDataToBeSaved_; }

    engine::Event<>& OnBeforeSaveEvent() override { return onBeforeSave_; }
    engine::Event<>& OnSaveSuccessEvent() override { return onSaveSuccess_; }
    engine::Event<>& OnSaveFailedEvent() override { return onSaveFailed_; }

private:
    nlohmann::ordered_json lastDataToBeSaved_ = nlohmann::ordered_json::object();
    engine::Event<> onBeforeSave_;
    engine::Event<> onSaveSuccess_;
    engine::Event<> onSaveFailed_;
};
