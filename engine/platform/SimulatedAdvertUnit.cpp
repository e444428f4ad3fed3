/*
 * Runs one advert kind as a state machine: Idle, Loading, Loaded, Opening, OnScreen, and back to
 * Idle after a failure or a close. load() and show() start a step and leave the rest to a delayed
 * answer from the service. The steps that finish it change the state before raising their events,
 * so a handler for a failed or closed advert can call load() at once. A loaded advert is used up
 * by one show, whether or not it opens.
 */
#include "engine/platform/SimulatedAdvertUnit.h"

#include "engine/base/Log.h"
#include "engine/platform/SimulatedAdvertMediation.h"

namespace engine {
namespace {

std::string errorText(const AdvertError& error)
{
    return "(" + std::to_string(error.code) + ": " + error.message + ")";
}

} // namespace

SimulatedAdvertUnit::SimulatedAdvertUnit(SimulatedAdvertMediation& service, AdvertKind kind)
    : service_(service), kind_(kind)
{
}

const AdvertKindSimulation& SimulatedAdvertUnit::settings() const
{
    // Looked up on each use, not cached, so a scripted change counts from the next step on, even
    // for an advert already loading.
    return service_.settings().of(kind_);
}

std::string SimulatedAdvertUnit::name() const
{
    return "adverts: " + enumName(kind_);
}

void SimulatedAdvertUnit::load()
{
    if (state_ != State::Idle) {
        // The extra call is only logged; it raises no event of its own.
        Log::info(name() + " load: one is already loading, loaded or on screen");
        return;
    }
    Log::info(name() + " load");
    // The state stays Idle and loadsAsked_ is not raised, so this failure uses up none of the
    // scripted failedLoads.
    if (service_.initialisation() != AdvertInitialisation::Succeeded) {
        const AdvertError error{kNotInitialisedCode, "the mediation service is not initialised"};
        service_.answerAfter(0.0, [this, error] {
            Log::info(name() + " load failed " + errorText(error));
            loadFailed().raiseGuarded(error);
        });
        return;
    }
    state_ = State::Loading;
    ++loadsAsked_;
    service_.answerAfter(settings().loadDelay, [this] { finishLoad(); });
}

void SimulatedAdvertUnit::finishLoad()
{
    const AdvertKindSimulation& kind = settings();
    // loadsAsked_ already includes this load: with failedLoads at 2, loads 1 and 2 fail, and the
    // third, as 3 <= 2 is false, fills if `fills` is set.
    if (!kind.fills || loadsAsked_ <= kind.failedLoads) {
        state_ = State::Idle;
        Log::info(name() + " load failed " + errorText(kind.loadError));
        loadFailed().raiseGuarded(kind.loadError);
        return;
    }
    state_ = State::Loaded;
    Log::info(name() + " loaded");
    loaded().raiseGuarded();
}

void SimulatedAdvertUnit::show(const std::string& placement)
{
    Log::info(name() + " show at " + placement);
    // The state is left alone here, so a show that comes too early does not disturb a load in
    // progress.
    if (state_ != State::Loaded) {
        const AdvertError error{kNotReadyCode, "no advert is ready"};
        service_.answerAfter(0.0, [this, placement, error] {
            Log::info(name() + " open failed at " + placement + " " + errorText(error));
            openFailed().raiseGuarded(error);
        });
        return;
    }
    state_ = State::Opening;
    const std::uint64_t show = ++show_;
    service_.answerAfter(settings().openDelay, [this, placement, show] { open(placement, show); });
}

void SimulatedAdvertUnit::open(const std::string& placement, std::uint64_t show)
{
    const AdvertKindSimulation& kind = settings();
    if (!kind.opens) {
        state_ = State::Idle;
        Log::info(name() + " open failed at " + placement + " " + errorText(kind.openError));
        openFailed().raiseGuarded(kind.openError);
        return;
    }
    state_ = State::OnScreen;
    // Comes before the opened event, so its handlers already find this kind in the service's
    // onScreen().
    service_.showOverlay(*this, placement, kind.length);
    Log::info(name() + " opened at " + placement);
    opened().raiseGuarded();
    std::optional<AdvertValue> value;
    if (kind.paysValue) {
        value = AdvertValue{kind.revenue, kind.currency, kind.revenuePrecision};
    }
    Log::info(name() + " paid at " + placement + ": " + (value ? value->text() : "no value"));
    // Raised even when the advert pays nothing; the handler then gets an empty value.
    paid().raiseGuarded(value, placement);
    service_.answerAfter(kind.length, [this, show] {
        // The show number keeps an old timer off a newer advert. Say show 1 lasts 30 seconds but
        // the player closes it after 5, and show 2 opens at 20: at 30 the first timer finds show_
        // at 2 and leaves it running.
        if (show == show_ && state_ == State::OnScreen) {
            close(true);
        }
    });
}

void SimulatedAdvertUnit::close(bool watchedToTheEnd)
{
    // The player's close is queued and can arrive after the timer has closed the advert; returning
    // here keeps closed() to one per show.
    if (state_ != State::OnScreen) {
        return;
    }
    state_ = State::Idle;
    service_.hideOverlay();
    // Earned is raised before closed, so a handler of closed can already know whether the reward
    // was given.
    if (kind_ == AdvertKind::Rewarded && watchedToTheEnd) {
        Log::info(name() + " earned");
        earned().raiseGuarded();
    }
    Log::info(name() + (watchedToTheEnd ? " closed" : " closed by the player"));
    closed().raiseGuarded();
}

} // namespace engine
