/*
 * Tells the navigation service when a link is switched or edited. Switching keeps meshId_, so the
 * link still matches its entry in the built mesh, while each edit zeroes it.
 */
#include "engine/navigation/NavLink.h"

#include "engine/core/Runtime.h"
#include "engine/navigation/Navigation.h"

namespace engine {

void NavLink::describe(TypeBuilder<NavLink>& type)
{
    type.field("end", &NavLink::end_)
        .field("bidirectional", &NavLink::bidirectional_)
        .field("radius", &NavLink::radius_);
}

void NavLink::onEnable()
{
    changed();
}

void NavLink::onDisable()
{
    changed();
}

void NavLink::setEnd(Ref<Object> end)
{
    end_ = std::move(end);
    meshId_ = 0; // a moved link needs a build
    // Sent even while the link is off, unlike an edit of a switched-off NavCut.
    changed();
}

void NavLink::setBidirectional(bool bidirectional)
{
    bidirectional_ = bidirectional;
    meshId_ = 0;
    changed();
}

void NavLink::setRadius(float radius)
{
    radius_ = radius;
    meshId_ = 0;
    changed();
}

void NavLink::changed()
{
    if (Runtime* runtime = Runtime::current()) {
        runtime->service<Navigation>().linksChanged();
    }
}

} // namespace engine
