/*
 * Gives CloudConfigManager the single-instance behaviour of Singleton and adds nothing.
 */
#pragma once

#include "game/foundation/utils/modules/Singleton.h"

class CloudConfigManager : public Singleton<CloudConfigManager> {};
