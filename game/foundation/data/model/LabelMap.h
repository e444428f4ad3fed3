#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// A map from label to value that keeps the order of insertion, which is the
// order nodes are walked, serialised and exported in.
template <class V>
class LabelMap {
public:
    using Entry = std::pair<std::string, V>;

    bool contains(std::string_view label) const { return index_.find(label) != index_.end(); }
    V* find(std::string_view label);
    const V* find(std::string_view label) const;
    // False, changing nothing, when the label is there already.
    bool add(std::string label, V value);
    // Replaces the value of a label in place, or appends it.
    void set(std::string label, V value);
    void clear();

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    typename std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;
};

template <class V>
V* LabelMap<V>::find(std::string_view label)
{
    const auto found = index_.find(label);
    return found == index_.end() ? nullptr : &entries_[found->second].second;
}

template <class V>
const V* LabelMap<V>::find(std::string_view label) const
{
    const auto found = index_.find(label);
    return found == index_.end() ? nullptr : &entries_[found->second].second;
}

template <class V>
bool LabelMap<V>::add(std::string label, V value)
{
    if (contains(label)) {
        return false;
    }
    index_.emplace(label, entries_.size());
    entries_.emplace_back(std::move(label), std::move(value));
    return true;
}

template <class V>
void LabelMap<V>::set(std::string label, V value)
{
    if (V* existing = find(label)) {
        *existing = std::move(value);
        return;
    }
    add(std::move(label), std::move(value));
}

template <class V>
void LabelMap<V>::clear()
{
    entries_.clear();
    index_.clear();
}
