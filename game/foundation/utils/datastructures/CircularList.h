#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

// A list with a cursor that wraps at both ends. It is the list itself, so
// every list operation applies; only the cursor moves are its own. Reading
// through the cursor of an empty list (or a cursor outside the list) throws
// std::out_of_range.
template <class T>
class CircularList : public std::vector<T> {
public:
    CircularList() = default;
    explicit CircularList(const std::vector<T>& list) : std::vector<T>(list) {}
    explicit CircularList(int index) : index_(index) {}

    int Index() const { return index_; }
    void SetIndex(int index) { index_ = index; }

    T& Current() { return at(index_); }
    T& Next();
    T& Previous();
    void Reset() { index_ = 0; }
    void MoveToEnd() { index_ = static_cast<int>(this->size()) - 1; }

    // Removes the first element equal to `item`; false when there is none.
    bool Remove(const T& item);

private:
    T& at(int index);
    void requireElements(const char* operation) const;

    int index_ = 0;
};

template <class T>
T& CircularList<T>::Next()
{
    requireElements("Next");
    index_ = (index_ + 1) % static_cast<int>(this->size());
    return at(index_);
}

template <class T>
T& CircularList<T>::Previous()
{
    requireElements("Previous");
    index_ = index_ - 1;
    if (index_ < 0) {
        index_ = static_cast<int>(this->size()) - 1;
    }
    return at(index_);
}

template <class T>
bool CircularList<T>::Remove(const T& item)
{
    const auto found = std::find(this->begin(), this->end(), item);
    if (found == this->end()) {
        return false;
    }
    this->erase(found);
    return true;
}

template <class T>
T& CircularList<T>::at(int index)
{
    if (index < 0 || index >= static_cast<int>(this->size())) {
        throw std::out_of_range("CircularList: index " + std::to_string(index) + " outside a list of " +
                                std::to_string(this->size()));
    }
    return (*this)[static_cast<std::size_t>(index)];
}

// Checked before the cursor moves: a modulo by an empty list's count would
// be a division by zero.
template <class T>
void CircularList<T>::requireElements(const char* operation) const
{
    if (this->empty()) {
        throw std::out_of_range(std::string("CircularList::") + operation + " on an empty list");
    }
}
