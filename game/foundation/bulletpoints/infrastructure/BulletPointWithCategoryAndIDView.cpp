/*
 * Fills in the shared badge view for one exact item: it listens on the event named after the item,
 * and both ids decide whether it is lit.
 */
#include "game/foundation/bulletpoints/infrastructure/BulletPointWithCategoryAndIDView.h"

void BulletPointWithCategoryAndIDView::describe(engine::TypeBuilder<BulletPointWithCategoryAndIDView>& type)
{
    type.base<BulletPointView>("BulletPointView")
        .field("category", &BulletPointWithCategoryAndIDView::category)
        .field("id", &BulletPointWithCategoryAndIDView::id);
}

void BulletPointWithCategoryAndIDView::Initialize(const std::string& categoryId, const std::string& itemId)
{
    // Both ids are set before idsChanged, which draws and subscribes with them.
    categoryId_ = categoryId;
    itemId_ = itemId;
    idsChanged();
}

// Runs at awake, so ids given to Initialize before then are replaced by the authored ones.
void BulletPointWithCategoryAndIDView::takeAuthoredIds()
{
    categoryId_ = category;
    itemId_ = id;
}

bool BulletPointWithCategoryAndIDView::isLit() const
{
    return data()->HasBulletPoint(categoryId_, itemId_);
}

bool BulletPointWithCategoryAndIDView::concerns(const BulletPointChangedEvent& evt) const
{
    // The item "new" in "shop" and in "mail" shares one event, and only the category tells the two
    // changes apart.
    return evt.CategoryId == categoryId_ && evt.ItemId == itemId_;
}
