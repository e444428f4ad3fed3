#pragma once

// The level's van as the leave cutscene asks of it (names as GamePorts.h
// says).
class VanScenePort {
public:
    virtual ~VanScenePort() = default;

    // The rear doors close, as the player would close them, when open.
    virtual void CloseDoorsBeforeLeaving() = 0;
};

// The level's van as the first level asks of it: the map the player put in
// it shows there.
class VanMapPort {
public:
    virtual ~VanMapPort() = default;

    virtual void EnableMap() = 0;
};
