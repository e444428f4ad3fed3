#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "game/foundation/data/model/LocalData.h"

// An authored handle on one parameter, by name, that holds no data until a
// parameter listener binds it to the loaded module (SetData). Assets are
// shared: every component naming the same asset file holds one object.
template <class T>
class LocalDataParameterAsset {
public:
    virtual ~LocalDataParameterAsset() = default;

    const std::string& ParameterName() const { return parameterName; }
    void SetName(std::string name) { parameterName = std::move(name); }

    // The bound parameter, or none.
    virtual std::shared_ptr<LocalData<T>> parameterData() const = 0;
    virtual void setParameterData(std::shared_ptr<LocalData<T>> data) = 0;
    void SetData(std::shared_ptr<LocalData<T>> data) { setParameterData(std::move(data)); }

    // Does nothing while unbound.
    void SetValue(T value, bool notify)
    {
        if (const auto data = parameterData()) {
            data->SetValue(std::move(value), notify);
        }
    }
    // An unbound asset has no value: std::logic_error naming the parameter.
    T GetValue() const
    {
        const auto data = parameterData();
        if (!data) {
            throw std::logic_error("The parameter asset <" + parameterName +
                                   "> is not bound to local data yet");
        }
        return data->Content();
    }

    std::string parameterName;
};

// The asset of a bool, long, text or float parameter: none until bound.
template <class T>
class LocalDataParameterTypedAsset final : public LocalDataParameterAsset<T> {
public:
    std::shared_ptr<LocalData<T>> parameterData() const override { return parameter; }
    void setParameterData(std::shared_ptr<LocalData<T>> data) override { parameter = std::move(data); }

    std::shared_ptr<LocalData<T>> parameter;
};

using LocalDataParameterBoolAsset = LocalDataParameterTypedAsset<bool>;
using LocalDataParameterLongAsset = LocalDataParameterTypedAsset<std::int64_t>;
using LocalDataParameterStringAsset = LocalDataParameterTypedAsset<std::string>;
using LocalDataParameterFloatAsset = LocalDataParameterTypedAsset<float>;

// The asset of an int parameter: its authored record answers until bound.
class LocalDataParameterIntAsset final : public LocalDataParameterAsset<int> {
public:
    explicit LocalDataParameterIntAsset(int authoredValue = 0)
        : parameter(LocalData<int>::Create({}, authoredValue, nullptr))
    {
    }

    std::shared_ptr<LocalData<int>> parameterData() const override { return parameter; }
    void setParameterData(std::shared_ptr<LocalData<int>> data) override { parameter = std::move(data); }
    int Content() const { return parameter ? parameter->Content() : 0; }

    std::shared_ptr<LocalData<int>> parameter;
};
