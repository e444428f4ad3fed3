/*
 * Derives the device identifier and keeps it for the process behind a mutex. unique returns the
 * kept text, or runs Initialize first, which computes and then stores it.
 */
#include "game/foundation/utils/modules/Identifier.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/platform/PlatformServices.h"
#include "game/foundation/utils/modules/Encrypting.h"

namespace {

struct Cache {
    std::mutex mutex;
    std::string cached;
};

Cache& cache()
{
    static Cache shared;
    return shared;
}

std::string computed()
{
    engine::Runtime* runtime = engine::Runtime::current();
    if (!runtime) {
        throw std::logic_error("Identifier needs the running engine's device identity");
    }
    std::string digest =
        Encrypting::MD5(runtime->service<engine::PlatformServices>().device().deviceUniqueIdentifier());
    // The digest text has 47 characters; dropping its 15 dashes leaves 32.
    digest.erase(std::remove(digest.begin(), digest.end(), '-'), digest.end());
    return digest;
}

} // namespace

void Identifier::Initialize()
{
    // Computed before locking, so a throw leaves the kept value untouched.
    std::string made = computed();
    Cache& shared = cache();
    std::lock_guard lock(shared.mutex);
    shared.cached = std::move(made);
}

std::string Identifier::unique()
{
    Cache& shared = cache();
    {
        // This scope must end before Initialize, which locks the same non-recursive mutex. Two
        // first callers may both compute; the later store stays.
        std::lock_guard lock(shared.mutex);
        if (!shared.cached.empty()) {
            return shared.cached;
        }
    }
    Initialize();
    std::lock_guard lock(shared.mutex);
    return shared.cached;
}
