/*
 * Records a lit badge in the data, then achieves two typed events with one and the same payload.
 */
#include "game/foundation/bulletpoints/application/ActivateBulletPoint.h"

#include <stdexcept>

#include "game/foundation/bulletpoints/domain/BulletPointChangedEvent.h"

ActivateBulletPoint::ActivateBulletPoint(std::shared_ptr<BulletPointsData> bulletPointsData,
                                         std::shared_ptr<IBEventProvider> bEventProvider)
    : bulletPointsData_(std::move(bulletPointsData)), bEventProvider_(std::move(bEventProvider))
{
    // Tests the members, because the parameters have been moved from. Run relies on this and uses
    // both pointers unchecked.
    if (!bulletPointsData_ || !bEventProvider_) {
        throw std::invalid_argument("ActivateBulletPoint needs BulletPointsData and an IBEventProvider");
    }
}

void ActivateBulletPoint::Run(const std::string& categoryId, const std::string& itemId)
{
    // The data changes before the events go out: a listening BulletPointView reads the data again
    // in its handler and would otherwise draw the old state.
    bulletPointsData_->AddBulletPoint(categoryId, itemId);
    const BulletPointChangedEvent change(categoryId, itemId, true);
    bEventProvider_->GetBEvent<BulletPointChangedEvent>(categoryId)->Achieve(change, false);
    // When both ids are the same text, say "shop", this achieves the same event a second time.
    bEventProvider_->GetBEvent<BulletPointChangedEvent>(itemId)->Achieve(change, false);
}
