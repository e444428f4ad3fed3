#pragma once

#include <string>
#include <vector>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

// Tests the internet itself by fetching well-known addresses, and keeps the
// last answer for the whole process. Every checker shares this one state,
// and checks run both on the main thread and on a worker, so the state is
// locked; no lock is held across a wait.
//
// On the main thread the requests go through the engine's web client, never
// blocking the frame; on a worker (runOnWorkerBlocking) they block it.
class InternetConnectionCheckerTool {
public:
    // A check that is not forced first waits for a check in progress, then
    // reuses a recorded answer while it is valid (5 s when online, 0.5 s
    // when offline by default). Otherwise the addresses are tried in order
    // and the first that answers 200-299 makes the answer online. The answer
    // is recorded and completes the check in progress, if any.
    //
    // A check cut short by `_ct` records nothing and gives false: a status
    // it could not learn reads as offline but does not overwrite the last
    // one learnt.
    static engine::Task<bool> Check(engine::CancellationToken _ct, bool _forceCheck);
    // One GET within the time-out that follows no redirect; true for an
    // answer of 200-299. Any failure (time-out, no route, name, TLS, any
    // redirect, an error status, cancellation) gives false.
    static engine::Task<bool> CheckIfOnline(std::string _url, engine::CancellationToken _ct);

    static bool GetCachedValue();
    static void SetTimeOut(int _value);
    static void SetTimeBetweenNegativeChecks(float _value);
    static void SetTimeBetweenPositiveChecks(float _value);

    // The addresses tried; read from content/settings.json ("connectivity")
    // of the running engine on first use unless set before.
    static std::vector<std::string> TestUrls();
    static void SetTestUrls(std::vector<std::string> urls);

    // Back to a fresh process: defaults, no recorded answer, no check in
    // progress, addresses read again on next use.
    static void Reset();
};
