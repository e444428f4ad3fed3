#pragma once

#include <string>

#include "engine/core/TypeBuilder.h"
#include "game/foundation/bulletpoints/infrastructure/BulletPointView.h"

// Shows its icon while the badge of one item of one category is lit.
class BulletPointWithCategoryAndIDView final : public BulletPointView {
public:
    static void describe(engine::TypeBuilder<BulletPointWithCategoryAndIDView>& type);

    // Sets the ids from code, shows them and listens for them.
    void Initialize(const std::string& categoryId, const std::string& itemId);

    std::string category;
    std::string id;

private:
    void takeAuthoredIds() override;
    bool isLit() const override;
    bool concerns(const BulletPointChangedEvent& evt) const override;
    const std::string& eventName() const override { return itemId_; }

    std::string categoryId_;
    std::string itemId_;
};
