#include "game/foundation/data/model/LocalDataParent.h"

#include <stdexcept>

std::shared_ptr<LocalDataParent> LocalDataParent::Create(std::string label, LocalDataParent* parent)
{
    CheckFree(label, parent);
    std::shared_ptr<LocalDataParent> node(new LocalDataParent(std::move(label), parent));
    Enter(node, parent);
    return node;
}

LocalDataParent::LocalDataParent(std::string label_, LocalDataParent* parent)
    : LocalDataBase(std::move(label_), parent)
{
    // Nested parents join their parent's full label without a separator.
    prefix = parent ? parent->prefix + parent->label : std::string();
}

void LocalDataParent::UpdateReference(engine::Json& childData)
{
    engine::Json& children = childData[label] = engine::Json::object();
    for (const auto& [childLabel, child] : localDatas) {
        child->UpdateReference(children);
    }
}

void LocalDataParent::Register(std::shared_ptr<LocalDataBase> dataToRegister)
{
    const std::string childLabel = dataToRegister->label;
    if (!localDatas.add(childLabel, std::move(dataToRegister))) {
        throw std::invalid_argument("Label <" + childLabel + "> is already in use in the parent <" +
                                    GetFullLabel() + ">");
    }
}
