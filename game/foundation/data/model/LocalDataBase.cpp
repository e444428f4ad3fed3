/*
 * Builds the nodes of the parameter tree and joins prefix and label into their full labels. The
 * prefix is taken from the parent once, at construction, so relabelling a parent later does not
 * reach its existing children.
 */
#include "game/foundation/data/model/LocalDataBase.h"

#include "game/foundation/data/model/LocalDataParent.h"

#include <stdexcept>

std::shared_ptr<LocalDataBase> LocalDataBase::Create(std::string label, LocalDataParent* parent)
{
    CheckFree(label, parent);
    std::shared_ptr<LocalDataBase> node(new LocalDataBase(std::move(label), parent));
    Enter(node, parent);
    return node;
}

LocalDataBase::LocalDataBase(std::string label_, LocalDataParent* parent) : label(std::move(label_))
{
    if (parent) {
        // A parent "wallet" with no prefix gives its child "coins" the prefix "wallet_", hence the
        // full label "wallet_coins".
        parent->m_fullLabel = parent->prefix + parent->label;
        prefix = parent->m_fullLabel + "_";
    }
}

void LocalDataBase::PrepareSerialization()
{
    m_fullLabel = prefix + label;
}

void LocalDataBase::UpdateReference(engine::Json& /*childData*/) {}

const std::string& LocalDataBase::FullLabel()
{
    m_fullLabel = prefix + label;
    return m_fullLabel;
}

// Kept out of the constructor because the parent is given the shared pointer, which exists only
// after construction.
void LocalDataBase::Enter(const std::shared_ptr<LocalDataBase>& node, LocalDataParent* parent)
{
    if (parent) {
        parent->Register(node);
    }
}

void LocalDataBase::CheckFree(const std::string& label, const LocalDataParent* parent)
{
    if (parent && parent->localDatas.contains(label)) {
        throw std::invalid_argument("Label <" + label + "> is already in use in the parent <" +
                                    parent->GetFullLabel() + ">");
    }
}
