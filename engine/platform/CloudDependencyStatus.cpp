/*
 * Gives each status its fixed word. The emulator settings match the "status" text against these
 * words, so changing one changes what settings.json accepts.
 */
#include "engine/platform/CloudDependencyStatus.h"

namespace engine {

std::string cloudDependencyStatusName(CloudDependencyStatus status)
{
    switch (status) {
    case CloudDependencyStatus::Available:
        return "available";
    case CloudDependencyStatus::UnavailableMissing:
        return "missing";
    case CloudDependencyStatus::UnavailableUpdateRequired:
        return "update required";
    case CloudDependencyStatus::UnavailableDisabled:
        return "disabled";
    case CloudDependencyStatus::UnavailableOther:
        // Shares the final return with values outside the enumerators.
        break;
    }
    return "other";
}

} // namespace engine
