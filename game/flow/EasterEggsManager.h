#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "game/flow/EasterEggData.h"

// The channels the player can pick on the room computer, one of which the
// cinema screen plays once selected. The last to wake is the instance; at
// the root of its scene it is kept across scene loads.
class EasterEggsManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<EasterEggsManager>& type);
    static engine::StaticInstance<EasterEggsManager> instance;

    void awake() override;
    void onDestroy() override;

    // The first channel whose key is txt in any letter case; none when no
    // channel has it.
    std::optional<EasterEggData> GetChannelByName(std::string_view txt) const;
    // The cinema plays that channel.
    void SelectEasterEgg(const EasterEggData& selected);
    // The cinema plays nothing; the last channel selected is kept.
    void RemoveSelectedChannel();

    std::vector<EasterEggData> easterEggs;
    EasterEggData selectedEE;
    bool cinemaEnabled = false;
};
