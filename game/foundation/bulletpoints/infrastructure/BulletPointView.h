#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/foundation/bevents/application/IBEventProvider.h"
#include "game/foundation/bulletpoints/domain/BulletPointChangedEvent.h"
#include "game/foundation/bulletpoints/domain/BulletPointsData.h"

// What the two badge views share: an icon image switched on exactly
// while the badge the view stands for is lit, kept right by listening to
// one typed B-event from wake to destroy and by looking again at every
// enable, so a view that missed changes while inactive shows the present.
class BulletPointView : public engine::Component {
public:
    static void describe(engine::TypeBuilder<BulletPointView>& type);

    void awake() override;
    void onEnable() override;
    void onDestroy() override;

    void Construct(std::shared_ptr<IBEventProvider> BEventsProvider,
                   std::shared_ptr<BulletPointsData> bulletPointsData);
    void OnBulletPointChanged(const BulletPointChangedEvent& evt);
    void UpdateVisibility();

    engine::Ref<engine::Image> icon;

protected:
    // The ids the view stands for were set (at wake from the authored
    // fields, or by Initialize): show them and listen for them.
    void idsChanged();
    virtual void takeAuthoredIds() = 0;
    virtual bool isLit() const = 0;
    virtual bool concerns(const BulletPointChangedEvent& evt) const = 0;
    virtual const std::string& eventName() const = 0;

    const BulletPointsData* data() const { return bulletPointsData_.get(); }

private:
    void subscribe();
    void unsubscribe();

    std::shared_ptr<BulletPointsData> bulletPointsData_;
    std::shared_ptr<IBEventProvider> bEventsProvider_;
    std::string subscribedName_;
    BSubscription onAchieve_;
    BSubscription onFail_;
    bool subscribed_ = false;
};
