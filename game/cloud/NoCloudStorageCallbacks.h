#pragma once

#include "game/cloud/ICloudStorageCallbacks.h"

// The cloud storage of a build without a cloud back end: it is never ready
// to save, so its notification is never raised.
class NoCloudStorageCallbacks final : public ICloudStorageCallbacks {
public:
    engine::Event<>& OnReadyToSaveEvent() override { return onReadyToSave_; }

private:
    engine::Event<> onReadyToSave_;
};
