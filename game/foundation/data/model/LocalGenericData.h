#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Event.h"
#include "engine/core/Component.h"

// The interfaces of the generic value holders. The long one has no
// DoCurrentValue (the component still does).
template <class T>
class ILocalGenericValue {
public:
    virtual ~ILocalGenericValue() = default;

    virtual engine::Event<>& OnInitialize() = 0;
    virtual engine::Event<T>& OnChangeValue() = 0;
    virtual T CurrentValue() const = 0;
    virtual T DefaultValue() const = 0;
    virtual void SetCurrentValue(T value) = 0;
};

template <class T>
class ILocalGenericNotifyingValue : public ILocalGenericValue<T> {
public:
    virtual void DoCurrentValue(T value) = 0;
};

using ILocalGenericIntData = ILocalGenericNotifyingValue<int>;
using ILocalGenericLongData = ILocalGenericValue<std::int64_t>;
using ILocalGenericFloatData = ILocalGenericNotifyingValue<float>;
using ILocalGenericStringData = ILocalGenericNotifyingValue<std::string>;

// A value holder on a scene object, with an authored name, default and
// current value. DoCurrentValue tells the subscribers of a value without
// keeping it; SetCurrentValue keeps one without telling anyone.
template <class T, class Interface>
class LocalGenericData : public engine::Component, public Interface {
public:
    engine::Event<>& OnInitialize() override { return onInitialize_; }
    engine::Event<T>& OnChangeValue() override { return onChangeValue_; }
    T CurrentValue() const override { return currentValue; }
    T DefaultValue() const override { return defaultValue; }
    void SetCurrentValue(T value) override { currentValue = std::move(value); }

    std::string parameterName;
    T defaultValue{};
    T currentValue{};

protected:
    void raiseChange(T value) { onChangeValue_.raise(std::move(value)); }

private:
    engine::Event<> onInitialize_;
    engine::Event<T> onChangeValue_;
};

// The holders whose interface declares DoCurrentValue.
template <class T>
class LocalGenericNotifyingData : public LocalGenericData<T, ILocalGenericNotifyingValue<T>> {
public:
    void DoCurrentValue(T value) override { this->raiseChange(std::move(value)); }
};

class LocalGenericIntData : public LocalGenericNotifyingData<int> {
public:
    static void describe(engine::TypeBuilder<LocalGenericIntData>& type);
};

class LocalGenericLongData : public LocalGenericData<std::int64_t, ILocalGenericLongData> {
public:
    void DoCurrentValue(std::int64_t value) { raiseChange(value); }
    static void describe(engine::TypeBuilder<LocalGenericLongData>& type);
};

class LocalGenericFloatData : public LocalGenericNotifyingData<float> {
public:
    static void describe(engine::TypeBuilder<LocalGenericFloatData>& type);
};

class LocalGenericStringData : public LocalGenericNotifyingData<std::string> {
public:
    static void describe(engine::TypeBuilder<LocalGenericStringData>& type);
};
