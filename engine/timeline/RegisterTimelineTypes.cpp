/*
 * Enters the director in the component registry; assets and tracks are plain data and are not
 * registered here.
 */
#include "engine/timeline/RegisterTimelineTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/timeline/TimelineDirector.h"

namespace engine {

void registerTimelineTypes(ComponentRegistry& components)
{
    registerComponent<TimelineDirector>(components, "TimelineDirector");
}

} // namespace engine
