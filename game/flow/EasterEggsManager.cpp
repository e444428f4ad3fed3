/*
 * Looks up authored video channels by typed key and holds the current choice. A caller finds a
 * channel with GetChannelByName and passes it to SelectEasterEgg, which stores a copy and raises
 * cinemaEnabled. RemoveSelectedChannel only lowers that flag.
 */
#include "game/flow/EasterEggsManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

engine::StaticInstance<EasterEggsManager> EasterEggsManager::instance;

namespace {

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    // Taking the characters as unsigned char matters: std::tolower is undefined for negative
    // values other than EOF. Texts of different length are never equal.
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

void EasterEggsManager::describe(engine::TypeBuilder<EasterEggsManager>& type)
{
    type.field("easterEggs", &EasterEggsManager::easterEggs)
        .method("RemoveSelectedChannel", &EasterEggsManager::RemoveSelectedChannel);
}

void EasterEggsManager::awake()
{
    instance.claim(*this);
    // The channel picked in the first level plays when the cinema starts.
    if (!object().transform().parent()) {
        world().keepAcrossLoads(object());
    }
}

void EasterEggsManager::onDestroy()
{
    instance.release(*this);
}

std::optional<EasterEggData> EasterEggsManager::GetChannelByName(std::string_view txt) const
{
    const auto found = std::ranges::find_if(easterEggs, [txt](const EasterEggData& channel) {
        return equalIgnoringCase(channel.channelKey, txt);
    });
    if (found == easterEggs.end()) {
        return std::nullopt;
    }
    // Returns a copy, so the result stays valid if easterEggs changes later.
    return *found;
}

void EasterEggsManager::SelectEasterEgg(const EasterEggData& selected)
{
    selectedEE = selected;
    cinemaEnabled = true;
}

void EasterEggsManager::RemoveSelectedChannel()
{
    cinemaEnabled = false;
}
