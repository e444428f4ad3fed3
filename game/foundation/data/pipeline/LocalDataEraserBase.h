#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/foundation/data/io/ILocalDataIORemover.h"
#include "game/foundation/data/model/LocalSaveData.h"
#include "game/foundation/data/pipeline/ILocalDataEraser.h"

class LocalDataEraserBase : public engine::Component, public ILocalDataEraser {
public:
    static void describe(engine::TypeBuilder<LocalDataEraserBase>& type);

    engine::Event<>& OnErase() override { return onErase_; }
    bool EraseLocalData() override;

    std::shared_ptr<ILocalDataIORemover> remover;

protected:
    virtual void Erase() = 0;
    bool Erase(const LocalSaveData& record);

private:
    engine::Event<> onErase_;
};
