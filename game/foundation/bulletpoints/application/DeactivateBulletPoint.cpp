/*
 * Takes a badge out of the data, then fails the events named after its category and its item, even
 * when the badge was not lit.
 */
#include "game/foundation/bulletpoints/application/DeactivateBulletPoint.h"

#include <stdexcept>

#include "game/foundation/bulletpoints/domain/BulletPointChangedEvent.h"

DeactivateBulletPoint::DeactivateBulletPoint(std::shared_ptr<BulletPointsData> bulletPointsData,
                                             std::shared_ptr<IBEventProvider> bEventProvider)
    : bulletPointsData_(std::move(bulletPointsData)), bEventProvider_(std::move(bEventProvider))
{
    if (!bulletPointsData_ || !bEventProvider_) {
        throw std::invalid_argument("DeactivateBulletPoint needs BulletPointsData and an IBEventProvider");
    }
}

void DeactivateBulletPoint::Run(const std::string& categoryId, const std::string& itemId)
{
    // Remove, unlike ClearBulletPoint, drops an emptied category, so the category view goes dark
    // with its last item. It runs first because listeners read the data again.
    bulletPointsData_->Remove(categoryId, itemId);
    // A failure carries no ids, so listeners cannot filter it and have to look at the data.
    bEventProvider_->GetBEvent<BulletPointChangedEvent>(categoryId)->Fail(false);
    bEventProvider_->GetBEvent<BulletPointChangedEvent>(itemId)->Fail(false);
}
