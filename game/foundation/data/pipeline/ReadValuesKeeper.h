#pragma once

#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "game/foundation/data/model/LocalSaveData.h"
#include "game/foundation/data/pipeline/ILocalDataSaver.h"

// Carries the values read from the save files that nothing has asked for yet
// into the next save, which would otherwise write only the registered
// parameters: the save that follows a load at once (before the listeners
// bind) must not empty the files it rewrites.
class ReadValuesKeeper {
public:
    ReadValuesKeeper() = default;
    ReadValuesKeeper(const ReadValuesKeeper&) = delete;
    ReadValuesKeeper& operator=(const ReadValuesKeeper&) = delete;

    // Once the next save of `saver` has rebuilt its lists (its save
    // notification), each record's lists also take the read parameters whose
    // full label they do not hold. A save asked for while another runs is
    // served by the running one, so the keeper waits for that one.
    void keepInNextSave(std::shared_ptr<ILocalDataSaver> saver,
                        std::vector<std::shared_ptr<LocalSaveData>> records);
    // Forgets a save not made yet; the saver must still be there.
    void cancel();

private:
    void addReadValues();

    std::shared_ptr<ILocalDataSaver> saver_;
    engine::Subscription subscription_;
    std::vector<std::shared_ptr<LocalSaveData>> records_;
};
