#pragma once

#include <memory>
#include <string>

#include "game/foundation/bevents/application/IBEventProvider.h"
#include "game/foundation/bulletpoints/domain/BulletPointsData.h"

// Lights a badge and announces it on the typed events named after its
// category and after its item.
class ActivateBulletPoint {
public:
    ActivateBulletPoint(std::shared_ptr<BulletPointsData> bulletPointsData,
                        std::shared_ptr<IBEventProvider> bEventProvider);

    void Run(const std::string& categoryId, const std::string& itemId);

private:
    std::shared_ptr<BulletPointsData> bulletPointsData_;
    std::shared_ptr<IBEventProvider> bEventProvider_;
};
