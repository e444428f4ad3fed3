#include "game/foundation/interaction/infrastructure/BCheckCondition.h"

void BCheckCondition::describe(engine::TypeBuilder<BCheckCondition>& type)
{
    type.field("invertCondition", &BCheckCondition::invertCondition);
}

bool BCheckCondition::Run()
{
    const bool verdict = Check() != invertCondition;
    if (!verdict) {
        onConditionFails_.Raise();
    }
    return verdict;
}
