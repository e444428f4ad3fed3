#pragma once

#include <string>

#include "game/foundation/data/listener/ParameterDataSaverListener.h"

// The authored forms of the parameter listener (there is no long form).
// Fields: "parameterAsset" ({"asset": path}), "defaultValue", "parent"
// ({"asset": path} of a parent asset, or null) and "delayMs".
class BoolParameterDataSaverListener : public ParameterDataSaverListener<bool> {
public:
    static void describe(engine::TypeBuilder<BoolParameterDataSaverListener>& type);
};

class IntParameterDataSaverListener : public ParameterDataSaverListener<int> {
public:
    static void describe(engine::TypeBuilder<IntParameterDataSaverListener>& type);
};

class StringParameterDataSaverListener : public ParameterDataSaverListener<std::string> {
public:
    static void describe(engine::TypeBuilder<StringParameterDataSaverListener>& type);
};

class FloatParameterDataSaverListener : public ParameterDataSaverListener<float> {
public:
    static void describe(engine::TypeBuilder<FloatParameterDataSaverListener>& type);
};
