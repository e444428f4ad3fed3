#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/AdvertUnit.h"

namespace engine {

class SimulatedAdvertMediation;
struct AdvertKindSimulation;

// One kind's advert object of the simulated mediation service: idle,
// loading, loaded (one advert ready) or on screen. Its answers follow the
// kind's settings at the moment of the call.
class SimulatedAdvertUnit final : public AdvertUnit {
public:
    // Shown at a placement with nothing loaded.
    static constexpr int kNotReadyCode = -24;
    // Asked to load before the service has started.
    static constexpr int kNotInitialisedCode = -1;

    SimulatedAdvertUnit(SimulatedAdvertMediation& service, AdvertKind kind);

    AdvertKind kind() const override { return kind_; }
    void load() override;
    bool isLoaded() const override { return state_ == State::Loaded; }
    void show(const std::string& placement) override;

    // Ends the advert on screen: by itself after its length (a rewarded one
    // then earns its reward) or early by the close button (it earns nothing).
    void close(bool watchedToTheEnd);

private:
    enum class State { Idle, Loading, Loaded, Opening, OnScreen };

    const AdvertKindSimulation& settings() const;
    std::string name() const;
    void finishLoad();
    void open(const std::string& placement, std::uint64_t show);

    SimulatedAdvertMediation& service_;
    AdvertKind kind_;
    State state_ = State::Idle;
    int loadsAsked_ = 0;
    // Numbers each show, so the end of a closed advert's length finds it gone.
    std::uint64_t show_ = 0;
};

} // namespace engine
