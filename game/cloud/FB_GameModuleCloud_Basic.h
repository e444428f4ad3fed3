#pragma once

#include "engine/di/Installer.h"

// The basic cloud installer: binds the cloud sign-in, the cloud start-up,
// remote configuration's start-up and its loader, each made from its
// template under the content folder when the context is built, in that
// order. It binds no cloud save.
class FB_GameModuleCloud_Basic final : public engine::Installer {
public:
    static constexpr const char* kAuthenticatorTemplate = "templates/cloud/fb-cloud-authenticator.json";
    static constexpr const char* kInitializerTemplate = "templates/cloud/fb-cloud-initializer.json";
    static constexpr const char* kRemoteConfigInitializerTemplate =
        "templates/cloud/fb-remote-config-initializer.json";
    static constexpr const char* kRemoteConfigLoaderTemplate = "templates/cloud/fb-remote-config-loader.json";

    void installBindings(engine::Container& container) override;
};
