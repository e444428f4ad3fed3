#pragma once

#include "engine/di/Installer.h"

// The basic cloud installer: binds the cloud sign-in and the cloud start-up,
// each made from its template under the content folder when the context is
// built, in that order. It binds no cloud save.
class FB_GameModuleCloud_Basic final : public engine::Installer {
public:
    static constexpr const char* kAuthenticatorTemplate = "templates/cloud/fb-cloud-authenticator.json";
    static constexpr const char* kInitializerTemplate = "templates/cloud/fb-cloud-initializer.json";

    void installBindings(engine::Container& container) override;
};
