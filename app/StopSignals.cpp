/*
 * Notes SIGINT and SIGTERM in one process-wide variable while a StopSignals lives; its destructor
 * restores the default actions.
 */
#include "app/StopSignals.h"

#include <csignal>

namespace {

// volatile sig_atomic_t is a type that a signal handler may write to.
volatile std::sig_atomic_t receivedSignal = 0;

constexpr int kStopSignals[] = {SIGINT, SIGTERM};

void noteSignal(int signal)
{
    receivedSignal = signal;
}

void handle(int signal, void (*handler)(int), int flags)
{
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

} // namespace

StopSignals::StopSignals()
{
    // Cleared before the handlers go in, so a signal arriving just after is kept.
    receivedSignal = 0;
    for (const int signal : kStopSignals) {
        // Reset to the default once taken, so a second one ends the process.
        handle(signal, noteSignal, SA_RESETHAND);
    }
}

StopSignals::~StopSignals()
{
    for (const int signal : kStopSignals) {
        handle(signal, SIG_DFL, 0);
    }
}

int StopSignals::received()
{
    return receivedSignal;
}
