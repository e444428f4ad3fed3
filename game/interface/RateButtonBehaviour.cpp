#include "game/interface/RateButtonBehaviour.h"

#include "engine/core/Runtime.h"
#include "engine/data/Preferences.h"

void RateButtonBehaviour::describe(engine::TypeBuilder<RateButtonBehaviour>& type)
{
    type.method("OnClick", &RateButtonBehaviour::OnClick);
}

void RateButtonBehaviour::OnClick()
{
    engine::Runtime::current()->preferences().setInt("rategame", 1);
}
