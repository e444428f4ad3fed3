#pragma once

#include "game/foundation/data/io/LocalDataRemoverBase.h"

// Removes nothing: each call writes one error line and raises no event.
class LocalDataRemoverDummy : public LocalDataRemoverBase {
public:
    static void describe(engine::TypeBuilder<LocalDataRemoverDummy>& type);

    bool Erase(const std::string& fileNameOrKey) override;
};
