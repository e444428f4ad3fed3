/*
 * Turns a save record into a compact byte string and back. The layout is a magic text, a version,
 * the module name, a numbered node table, the root ids, five typed lists and the table of read
 * values. Each node is written once and referred to by its number, so a parameter shared by the
 * tree, a list and the table is one shared object again after reading. write and read must handle
 * the fields in the same order; read throws LocalSaveDataFormatError on data that breaks the
 * layout instead of returning part of a record.
 */
#include "game/foundation/data/serializer/LocalSaveDataBinary.h"

#include "game/foundation/data/model/LocalDataParent.h"
#include "game/foundation/data/serializer/LocalSaveDataFormatError.h"

#include <cstring>
#include <limits>
#include <stdexcept>
#include <unordered_map>

namespace {

constexpr std::string_view kMagic = "LSDB";
// read accepts exactly this version, so a change of layout needs a new number to keep old and new
// data apart.
constexpr std::uint32_t kVersion = 1;

// These numbers are stored in the data and must not be reassigned. read takes Float as the highest
// valid kind, so a kind added after it needs that test changed too.
enum class Kind : std::uint8_t { Plain = 0, Parent = 1, Int = 2, Bool = 3, Long = 4, Text = 5, Float = 6 };

// Has no general body: a further parameter type needs its own specialization.
template <class T>
constexpr Kind kindOf();
template <>
constexpr Kind kindOf<int>()
{
    return Kind::Int;
}
template <>
constexpr Kind kindOf<bool>()
{
    return Kind::Bool;
}
template <>
constexpr Kind kindOf<std::int64_t>()
{
    return Kind::Long;
}
template <>
constexpr Kind kindOf<std::string>()
{
    return Kind::Text;
}
template <>
constexpr Kind kindOf<float>()
{
    return Kind::Float;
}

// ------------------------------------------------------------------ writing

class Writer {
public:
    void u8(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    // Lowest byte first whatever the machine's byte order: 0x01020304 is stored as 04 03 02 01.
    void u32(std::uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8) {
            u8(static_cast<std::uint8_t>(value >> shift));
        }
    }
    void u64(std::uint64_t value)
    {
        for (int shift = 0; shift < 64; shift += 8) {
            u8(static_cast<std::uint8_t>(value >> shift));
        }
    }
    // A 32-bit length followed by the raw bytes, without a terminator, so text with embedded zero
    // bytes survives. "ab" takes 6 bytes.
    void text(std::string_view value)
    {
        if (value.size() > std::numeric_limits<std::uint32_t>::max()) {
            throw std::length_error("save data: a text too long for the binary form");
        }
        u32(static_cast<std::uint32_t>(value.size()));
        bytes_.append(value);
    }
    void count(std::size_t value)
    {
        if (value > std::numeric_limits<std::uint32_t>::max()) {
            throw std::length_error("save data: too many entries for the binary form");
        }
        u32(static_cast<std::uint32_t>(value));
    }
    // Moves the bytes out, so this is the last call on a writer.
    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

// Every node reachable from the record, numbered: the tree in pre-order
// first, then list and table entries the tree does not hold.
class Numbering {
public:
    // The trees must be numbered before the lists: addTree throws on a node that already has a
    // number, while addList skips it. A parent P with a child c that is also listed gives P id 0
    // and c id 1, and the list later stores 1.
    explicit Numbering(const LocalSaveData& record)
    {
        for (const auto& [label, node] : record.storedData) {
            addTree(node);
        }
        const LocalSaveDataSerialized& data = record.serializedData;
        addList(data.serializedStoredIntData);
        addList(data.serializedStoredBoolData);
        addList(data.serializedStoredLongData);
        addList(data.serializedStoredStringData);
        addList(data.serializedStoredFloatData);
        for (const auto& [label, node] : data.storedDataFromDeserialization) {
            if (node && !ids_.contains(node.get())) {
                add(node);
            }
        }
    }

    const std::vector<const LocalDataBase*>& nodes() const { return nodes_; }
    // Throws std::out_of_range for a node that was not numbered, so no made-up id is written.
    std::uint32_t id(const LocalDataBase* node) const { return ids_.at(node); }

private:
    void add(const std::shared_ptr<LocalDataBase>& node)
    {
        // The size before the push is the node's index in nodes_, which is also its position in
        // the written table.
        ids_.emplace(node.get(), static_cast<std::uint32_t>(nodes_.size()));
        nodes_.push_back(node.get());
    }
    void addTree(const std::shared_ptr<LocalDataBase>& node)
    {
        if (!node) {
            return;
        }
        // Also ends a cycle, because a node is numbered before its children are visited. That same
        // order gives children higher ids than their parent, which read insists on.
        if (ids_.contains(node.get())) {
            throw std::logic_error("save data: the node <" + node->label +
                                   "> is reached twice in the tree and has no binary form");
        }
        add(node);
        if (const auto* parent = dynamic_cast<const LocalDataParent*>(node.get())) {
            for (const auto& [label, child] : parent->localDatas) {
                addTree(child);
            }
        }
    }
    template <class T>
    void addList(const std::vector<std::shared_ptr<LocalData<T>>>& list)
    {
        for (const auto& element : list) {
            if (element && !ids_.contains(element.get())) {
                add(element);
            }
        }
    }

    // Borrowed pointers: the record must outlive the numbering and stay unchanged while it is
    // used.
    std::vector<const LocalDataBase*> nodes_;
    std::unordered_map<const LocalDataBase*, std::uint32_t> ids_;
};

// Writes nothing and returns false when the node is not a LocalData<T>, so write can try the types
// in turn.
template <class T>
bool writeParameter(Writer& out, const LocalDataBase* node)
{
    const auto* parameter = dynamic_cast<const LocalData<T>*>(node);
    if (!parameter) {
        return false;
    }
    // read() itself consumes the kind and the label, and readParameter takes the rest in this
    // order.
    out.u8(static_cast<std::uint8_t>(kindOf<T>()));
    out.text(node->label);
    out.text(node->prefix);
    out.text(node->m_fullLabel);
    out.u32(static_cast<std::uint32_t>(static_cast<std::int32_t>(parameter->mergeType)));
    const T& value = parameter->m_storedValue;
    if constexpr (std::is_same_v<T, int>) {
        out.u32(static_cast<std::uint32_t>(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        out.u8(value ? 1 : 0);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        out.u64(static_cast<std::uint64_t>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.text(value);
    } else {
        std::uint32_t bits = 0;
        // The float's bit pattern is copied, so the value returns exactly, without passing through
        // text or rounding.
        std::memcpy(&bits, &value, sizeof(bits));
        out.u32(bits);
    }
    return true;
}

template <class T>
void writeList(Writer& out, const Numbering& numbering,
               const std::vector<std::shared_ptr<LocalData<T>>>& list)
{
    // Null elements are left out, so they are counted out first; otherwise the count would promise
    // more ids than follow.
    std::size_t present = 0;
    for (const auto& element : list) {
        present += element ? 1 : 0;
    }
    out.count(present);
    for (const auto& element : list) {
        if (element) {
            out.u32(numbering.id(element.get()));
        }
    }
}

// ------------------------------------------------------------------ reading

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    // The reported position is that of the next unread byte, so for a bad value already read it
    // lies just past that value.
    [[noreturn]] void fail(const std::string& why) const
    {
        throw LocalSaveDataFormatError("save data: at byte " + std::to_string(at_) + ": " + why);
    }
    // Each read checks its size before advancing, so at_ does not pass the end and the subtraction
    // cannot wrap.
    std::size_t left() const { return bytes_.size() - at_; }
    void need(std::size_t count, const char* what) const
    {
        // Compared with what is left rather than by adding to at_, a sum that a huge count could
        // overflow.
        if (count > left()) {
            fail(std::string("the ") + what + " runs past the end");
        }
    }
    std::uint8_t u8()
    {
        need(1, "byte");
        return static_cast<std::uint8_t>(bytes_[at_++]);
    }
    std::uint32_t u32()
    {
        need(4, "number");
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            // The inner cast matters where char is signed: byte FF would otherwise widen to
            // FFFFFFFF and spoil the higher bytes.
            value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes_[at_++])) << shift;
        }
        return value;
    }
    std::uint64_t u64()
    {
        need(8, "number");
        std::uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 8) {
            value |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(bytes_[at_++])) << shift;
        }
        return value;
    }
    std::string text()
    {
        const std::uint32_t length = u32();
        // Checked before the string is built, so a false length cannot cause a large allocation.
        need(length, "text");
        std::string value(bytes_.substr(at_, length));
        at_ += length;
        return value;
    }
    // A count of entries of at least `entryBytes` each, checked against what is left.
    std::uint32_t count(std::size_t entryBytes, const char* what)
    {
        const std::uint32_t value = u32();
        // Multiplied in 64 bits so the product cannot wrap. A count of 1000 four-byte entries with
        // 100 bytes left fails here, before the caller reserves memory for it.
        if (static_cast<std::uint64_t>(value) * entryBytes > left()) {
            fail(std::string("the ") + what + " count " + std::to_string(value) + " exceeds the data");
        }
        return value;
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// Children stay as ids until the whole table is read, since they refer to nodes further on. The
// kind is kept so that later casts can be checked cheaply.
struct ReadNode {
    std::shared_ptr<LocalDataBase> node;
    Kind kind = Kind::Plain;
    std::vector<std::uint32_t> children;
};

// Expects the kind and label to be consumed already, and continues with the prefix.
template <class T>
std::shared_ptr<LocalDataBase> readParameter(Reader& in, std::string label)
{
    auto parameter = LocalData<T>::Create(std::move(label), T{}, nullptr);
    parameter->prefix = in.text();
    parameter->m_fullLabel = in.text();
    const auto merge = static_cast<std::int32_t>(in.u32());
    // Checked before the cast to the enum. Greater is the upper limit, so a merge type added after
    // it is refused until this test changes.
    if (merge < 0 || merge > static_cast<std::int32_t>(MergeType::Greater)) {
        in.fail("unknown merge type " + std::to_string(merge));
    }
    parameter->mergeType = static_cast<MergeType>(merge);
    if constexpr (std::is_same_v<T, int>) {
        parameter->m_storedValue = static_cast<int>(static_cast<std::int32_t>(in.u32()));
    } else if constexpr (std::is_same_v<T, bool>) {
        const std::uint8_t flag = in.u8();
        // A bool has one encoding per value; a byte such as 2 is treated as damaged data, not as
        // true.
        if (flag > 1) {
            in.fail("a bool value must be 0 or 1");
        }
        parameter->m_storedValue = flag == 1;
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        parameter->m_storedValue = static_cast<std::int64_t>(in.u64());
    } else if constexpr (std::is_same_v<T, std::string>) {
        parameter->m_storedValue = in.text();
    } else {
        const std::uint32_t bits = in.u32();
        float value = 0.0f;
        std::memcpy(&value, &bits, sizeof(value));
        parameter->m_storedValue = value;
    }
    return parameter;
}

// The range check lets callers index the node table directly with the result.
std::uint32_t readId(Reader& in, std::size_t nodeCount)
{
    const std::uint32_t id = in.u32();
    if (id >= nodeCount) {
        in.fail("node id " + std::to_string(id) + " out of range");
    }
    return id;
}

template <class T>
void readList(Reader& in, const std::vector<ReadNode>& nodes,
              std::vector<std::shared_ptr<LocalData<T>>>& list)
{
    const std::uint32_t count = in.count(4, "list");
    list.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const ReadNode& entry = nodes[readId(in, nodes.size())];
        // The kind decided which LocalData type was created, so this test is what makes the
        // unchecked cast below valid.
        if (entry.kind != kindOf<T>()) {
            in.fail("a list entry of the wrong type");
        }
        list.push_back(std::static_pointer_cast<LocalData<T>>(entry.node));
    }
}

} // namespace

// A record with an empty name and no nodes takes 44 bytes: 4 for the magic and ten 32-bit numbers,
// namely the version, the name's length and eight counts.
std::string LocalSaveDataBinary::write(const LocalSaveData& record)
{
    const Numbering numbering(record);
    Writer out;
    for (const char c : kMagic) {
        out.u8(static_cast<std::uint8_t>(c));
    }
    out.u32(kVersion);
    out.text(record.saveDataModuleName);
    out.count(numbering.nodes().size());
    for (const LocalDataBase* node : numbering.nodes()) {
        // The first matching type writes the node and stops the chain; the attempts before it have
        // written nothing.
        if (writeParameter<int>(out, node) || writeParameter<bool>(out, node) ||
            writeParameter<std::int64_t>(out, node) || writeParameter<std::string>(out, node) ||
            writeParameter<float>(out, node)) {
            continue;
        }
        const auto* parent = dynamic_cast<const LocalDataParent*>(node);
        out.u8(static_cast<std::uint8_t>(parent ? Kind::Parent : Kind::Plain));
        out.text(node->label);
        out.text(node->prefix);
        out.text(node->m_fullLabel);
        if (parent) {
            std::size_t present = 0;
            for (const auto& [label, child] : parent->localDatas) {
                present += child ? 1 : 0;
            }
            // Like the lists, children are counted without the null ones, and their ids keep the
            // order of the parent's map.
            out.count(present);
            for (const auto& [label, child] : parent->localDatas) {
                if (child) {
                    out.u32(numbering.id(child.get()));
                }
            }
        }
    }
    std::size_t roots = 0;
    for (const auto& [label, node] : record.storedData) {
        roots += node ? 1 : 0;
    }
    out.count(roots);
    for (const auto& [label, node] : record.storedData) {
        if (node) {
            out.u32(numbering.id(node.get()));
        }
    }
    const LocalSaveDataSerialized& data = record.serializedData;
    writeList(out, numbering, data.serializedStoredIntData);
    writeList(out, numbering, data.serializedStoredBoolData);
    writeList(out, numbering, data.serializedStoredLongData);
    writeList(out, numbering, data.serializedStoredStringData);
    writeList(out, numbering, data.serializedStoredFloatData);
    std::size_t entries = 0;
    for (const auto& [label, node] : data.storedDataFromDeserialization) {
        entries += node ? 1 : 0;
    }
    out.count(entries);
    for (const auto& [label, node] : data.storedDataFromDeserialization) {
        if (node) {
            // The key is written out because it may differ from the node's label. Roots and
            // children carry no key, and read registers them under their node's own label.
            out.text(label);
            out.u32(numbering.id(node.get()));
        }
    }
    return out.take();
}

std::shared_ptr<LocalSaveData> LocalSaveDataBinary::read(std::string_view bytes)
{
    Reader in(bytes);
    in.need(kMagic.size(), "header");
    for (const char c : kMagic) {
        if (in.u8() != static_cast<std::uint8_t>(c)) {
            in.fail("not a binary save record");
        }
    }
    const std::uint32_t version = in.u32();
    if (version != kVersion) {
        in.fail("unknown format version " + std::to_string(version));
    }
    auto record = std::make_shared<LocalSaveData>(in.text());

    // The smallest node is a kind byte and three empty texts.
    const std::uint32_t nodeCount = in.count(13, "node");
    std::vector<ReadNode> nodes(nodeCount);
    for (std::uint32_t id = 0; id < nodeCount; ++id) {
        ReadNode& entry = nodes[id];
        const std::uint8_t kind = in.u8();
        // Checked before the cast, so the switch below sees just the listed kinds.
        if (kind > static_cast<std::uint8_t>(Kind::Float)) {
            in.fail("unknown node kind " + std::to_string(kind));
        }
        entry.kind = static_cast<Kind>(kind);
        std::string label = in.text();
        // The continue statements go on with the next node of the outer loop, so the code after
        // the switch runs for Plain and Parent alone.
        switch (entry.kind) {
        case Kind::Int:
            entry.node = readParameter<int>(in, std::move(label));
            continue;
        case Kind::Bool:
            entry.node = readParameter<bool>(in, std::move(label));
            continue;
        case Kind::Long:
            entry.node = readParameter<std::int64_t>(in, std::move(label));
            continue;
        case Kind::Text:
            entry.node = readParameter<std::string>(in, std::move(label));
            continue;
        case Kind::Float:
            entry.node = readParameter<float>(in, std::move(label));
            continue;
        case Kind::Plain:
        case Kind::Parent:
            break;
        }
        entry.node =
            entry.kind == Kind::Parent
                ? std::static_pointer_cast<LocalDataBase>(LocalDataParent::Create(std::move(label), nullptr))
                : LocalDataBase::Create(std::move(label), nullptr);
        entry.node->prefix = in.text();
        entry.node->m_fullLabel = in.text();
        if (entry.kind == Kind::Parent) {
            const std::uint32_t childCount = in.count(4, "child");
            entry.children.reserve(childCount);
            for (std::uint32_t i = 0; i < childCount; ++i) {
                // Stored unchecked, as the nodes they name may not exist yet; the next loop
                // validates them.
                entry.children.push_back(in.u32());
            }
        }
    }

    // Children come after their parent and have one parent, so the nodes form
    // trees; depth is bounded so walking them stays within the stack.
    std::vector<bool> adopted(nodeCount, false);
    std::vector<std::size_t> depth(nodeCount, 0);
    // Ascending order is enough: a child's id is higher than its parent's, so depth[id] is final
    // when id is reached. A chain 0, 1, 2 gets depths 0, 1 and 2.
    for (std::uint32_t id = 0; id < nodeCount; ++id) {
        for (const std::uint32_t child : nodes[id].children) {
            // An id not above the parent's would allow a node to contain itself or an ancestor,
            // and an adopted child would have two parents.
            if (child <= id || child >= nodeCount || adopted[child]) {
                in.fail("node " + std::to_string(id) + " has an invalid child " + std::to_string(child));
            }
            adopted[child] = true;
            depth[child] = depth[id] + 1;
            if (depth[child] > kMaxNesting) {
                in.fail("parents nested deeper than " + std::to_string(kMaxNesting));
            }
            // The cast holds because children were filled in for nodes of kind Parent alone.
            auto& parent = static_cast<LocalDataParent&>(*nodes[id].node);
            if (!parent.localDatas.add(nodes[child].node->label, nodes[child].node)) {
                in.fail("node " + std::to_string(id) + " holds the label <" + nodes[child].node->label +
                        "> twice");
            }
        }
    }

    const std::uint32_t rootCount = in.count(4, "root");
    for (std::uint32_t i = 0; i < rootCount; ++i) {
        // Shares the node object made above instead of copying it, so the registry, lists and
        // table refer to the same parameters.
        const std::shared_ptr<LocalDataBase>& node = nodes[readId(in, nodeCount)].node;
        if (!record->storedData.add(node->label, node)) {
            in.fail("the registry holds the label <" + node->label + "> twice");
        }
    }
    LocalSaveDataSerialized& data = record->serializedData;
    readList(in, nodes, data.serializedStoredIntData);
    readList(in, nodes, data.serializedStoredBoolData);
    readList(in, nodes, data.serializedStoredLongData);
    readList(in, nodes, data.serializedStoredStringData);
    readList(in, nodes, data.serializedStoredFloatData);
    // The smallest entry is 8 bytes: an empty label's length and a node id.
    const std::uint32_t entryCount = in.count(8, "table");
    for (std::uint32_t i = 0; i < entryCount; ++i) {
        std::string label = in.text();
        const std::shared_ptr<LocalDataBase>& node = nodes[readId(in, nodeCount)].node;
        if (!data.storedDataFromDeserialization.add(std::move(label), node)) {
            in.fail("the table holds a label twice");
        }
    }
    // A complete record uses up its input exactly, so leftover bytes mean that the data is not
    // what was written.
    if (in.left() != 0) {
        in.fail("unexpected bytes after the record");
    }
    return record;
}
