#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/foundation/data/model/LocalSaveData.h"

// A module record whole, as the binary save back-end keeps it: the name, the
// registry tree (parents, parameters with their merge types, plain nodes),
// the five lists and the table of read values, with the lists and the table
// referring to the same node objects as the tree. Subscribers are not kept.
//
// Layout (little-endian): "LSDB" and the format version 1 (u32); the module
// name; the node count (u32) and the nodes, each a kind byte (0 plain,
// 1 parent, 2 int, 3 bool, 4 long, 5 text, 6 float), label, prefix and full
// label, then for a parameter its merge type (i32) and value (i32, one byte
// 0 or 1, i64, text, float bits), for a parent its child count and child
// ids (u32 each); the root ids; the five lists of ids; the table as full
// label and id pairs. A text is its byte count (u32) and its bytes.
//
// Reading checks every count and length against the bytes left before using
// it, every id against the node count and every list entry against its
// list's type; a child id must be greater than its parent's and belong to one
// parent only (so the tree has no cycle), and nesting is at most
// kMaxNesting deep. Anything else throws LocalSaveDataFormatError with the
// byte offset.
class LocalSaveDataBinary {
public:
    static constexpr std::size_t kMaxNesting = 64;

    static std::string write(const LocalSaveData& record);
    static std::shared_ptr<LocalSaveData> read(std::string_view bytes);
};
