#pragma once

#include "engine/platform/AdvertMediation.h"

// The ad-mediation service of the current run.
engine::AdvertMediation& MediationSdk();
