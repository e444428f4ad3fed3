#pragma once

// Marks the components that bind local parameters after the load.
class ILocalDataSaverListener {
public:
    virtual ~ILocalDataSaverListener() = default;
};
