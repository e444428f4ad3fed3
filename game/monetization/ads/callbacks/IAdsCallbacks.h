#pragma once

// An object that passes one advert kind's notices on from the mediation
// service, once the service has started.
class IAdsCallbacks {
public:
    virtual ~IAdsCallbacks() = default;

    // Listens to the service's advert object and asks it for an advert.
    virtual void InitializeCallbacks() = 0;
};
