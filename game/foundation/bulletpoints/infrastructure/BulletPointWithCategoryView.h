#pragma once

#include <string>

#include "engine/core/TypeBuilder.h"
#include "game/foundation/bulletpoints/infrastructure/BulletPointView.h"

// Shows its icon while its category has a badge lit.
class BulletPointWithCategoryView final : public BulletPointView {
public:
    static void describe(engine::TypeBuilder<BulletPointWithCategoryView>& type);

    // Sets the category from code, shows it and listens for it.
    void Initialize(const std::string& categoryId);

    std::string category;

private:
    void takeAuthoredIds() override { categoryId_ = category; }
    bool isLit() const override;
    bool concerns(const BulletPointChangedEvent& evt) const override;
    const std::string& eventName() const override { return categoryId_; }

    std::string categoryId_;
};
