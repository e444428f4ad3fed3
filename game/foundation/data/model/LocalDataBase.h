#pragma once

#include <memory>
#include <string>

#include "engine/core/FieldReader.h"

class LocalDataParent;

// A node of the local parameter tree: a parameter, a parent of nodes, or a
// plain node that carries nothing. Nodes are shared: the record or parent
// that holds a node and every caller that asked for it refer to one object.
class LocalDataBase {
public:
    // A plain node; with a parent it is entered there under its label (a
    // label the parent already holds throws std::invalid_argument).
    static std::shared_ptr<LocalDataBase> Create(std::string label, LocalDataParent* parent);

    virtual ~LocalDataBase() = default;
    LocalDataBase(const LocalDataBase&) = delete;
    LocalDataBase& operator=(const LocalDataBase&) = delete;

    // Stores prefix + label as the full label.
    virtual void PrepareSerialization();
    // Adds this node to a label-keyed tree of values (plain nodes add nothing).
    virtual void UpdateReference(engine::Json& childData);

    // prefix + label, stored as the full label on the way.
    const std::string& FullLabel();
    // prefix + label, nothing stored.
    std::string GetFullLabel() const { return prefix + label; }

    std::string label;
    std::string prefix;
    std::string m_fullLabel;

protected:
    // Sets the label and, under a parent, the prefix from the parent's full
    // label followed by "_" (and the parent's stored full label).
    LocalDataBase(std::string label, LocalDataParent* parent);

    // Enters a node just made into its parent (nothing without a parent).
    static void Enter(const std::shared_ptr<LocalDataBase>& node, LocalDataParent* parent);
    // Throws when the parent already holds the label; before anything is made.
    static void CheckFree(const std::string& label, const LocalDataParent* parent);
};
