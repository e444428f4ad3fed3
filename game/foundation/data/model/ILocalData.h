#pragma once

// A typed parameter as its users change it.
template <class T>
class ILocalData {
public:
    virtual ~ILocalData() = default;

    // Sets the value; with notify the change subscribers are called, also
    // when the value did not change.
    virtual void SetValue(T valueToSet, bool notify) = 0;
    // Sets the value without notification.
    virtual void Initialize(T defaultValue) = 0;
};
