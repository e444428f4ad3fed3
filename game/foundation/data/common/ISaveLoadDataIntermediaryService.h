#pragma once

// Sends the local data to the cloud when the cloud is ready and the local
// data changed since the last cloud save.
class ISaveLoadDataIntermediaryService {
public:
    virtual ~ISaveLoadDataIntermediaryService() = default;

    virtual void Initialize() = 0;
};
