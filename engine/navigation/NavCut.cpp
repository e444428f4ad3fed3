/*
 * Tells the navigation service when a cut is switched or when its box changes while in use; the
 * mesh isn't touched here.
 */
#include "engine/navigation/NavCut.h"

#include "engine/core/Runtime.h"
#include "engine/navigation/Navigation.h"

namespace engine {

void NavCut::describe(TypeBuilder<NavCut>& type)
{
    type.field("center", &NavCut::center_).field("size", &NavCut::size_);
}

void NavCut::onEnable()
{
    changed();
}

void NavCut::onDisable()
{
    changed();
}

void NavCut::setCenter(const Vector3& center)
{
    center_ = center;
    // A switched-off cut takes nothing out of the mesh; onEnable reports it later, with its new
    // box.
    if (isActiveAndEnabled()) {
        changed();
    }
}

void NavCut::setSize(const Vector3& size)
{
    size_ = size;
    if (isActiveAndEnabled()) {
        changed();
    }
}

void NavCut::changed()
{
    if (Runtime* runtime = Runtime::current()) {
        runtime->service<Navigation>().cutsChanged();
    }
}

} // namespace engine
