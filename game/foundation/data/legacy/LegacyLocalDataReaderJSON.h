#pragma once

#include "game/foundation/data/io/LocalDataReaderJSON.h"
#include "game/foundation/data/legacy/LegacyDataFixer.h"

// The JSON reader that converts saves of the older format on load. A text
// that reads as a current record is always taken as one; a text holding the
// old arrays is converted to the module "Data". The empty text converts to an
// empty module "Data" until the first JSON save of an installation (the
// stored integer "DontCheckLegacyData" is absent) and loads as none
// afterwards. Any other text, valid JSON or not, is unreadable.
class LegacyLocalDataReaderJSON : public LocalDataReaderJSON {
public:
    static void describe(engine::TypeBuilder<LegacyLocalDataReaderJSON>& type);

protected:
    std::shared_ptr<LocalSaveData> GetDataFromJSON(const std::string& text) override;

private:
    std::shared_ptr<LocalSaveData> Convert(const std::string& text) const;

    LegacyDataFixer fixer_;
};
