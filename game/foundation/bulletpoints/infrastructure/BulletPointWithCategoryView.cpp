/*
 * Fills in the shared badge view for a whole category: it listens on the category's event and is
 * lit while the data holds that category.
 */
#include "game/foundation/bulletpoints/infrastructure/BulletPointWithCategoryView.h"

void BulletPointWithCategoryView::describe(engine::TypeBuilder<BulletPointWithCategoryView>& type)
{
    type.base<BulletPointView>("BulletPointView").field("category", &BulletPointWithCategoryView::category);
}

void BulletPointWithCategoryView::Initialize(const std::string& categoryId)
{
    categoryId_ = categoryId;
    idsChanged();
}

bool BulletPointWithCategoryView::isLit() const
{
    return data()->HasBulletPoint(categoryId_);
}

bool BulletPointWithCategoryView::concerns(const BulletPointChangedEvent& evt) const
{
    // The item id plays no part, but a change to an item whose id equals this category's id
    // arrives on the same event and is turned away here.
    return evt.CategoryId == categoryId_;
}
