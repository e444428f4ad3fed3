#pragma once

// A component holding local parameters that re-reads them after cloud data
// was merged into the local data.
class ICloudMergeable {
public:
    virtual ~ICloudMergeable() = default;

    virtual void Refresh() = 0;
};
