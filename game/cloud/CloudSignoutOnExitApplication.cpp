/*
 * Awaits the authenticator's sign-out as the exit work, or finishes at once when none is bound.
 */
#include "game/cloud/CloudSignoutOnExitApplication.h"

void CloudSignoutOnExitApplication::describe(engine::TypeBuilder<CloudSignoutOnExitApplication>& type)
{
    type.base<DOOnExitApplication>("DOOnExitApplication")
        .inject(&CloudSignoutOnExitApplication::cloudAuthenticator);
}

engine::Task<void> CloudSignoutOnExitApplication::DOExitApplication()
{
    // The local copy shares ownership, keeping the authenticator alive throughout the awaited
    // sign-out.
    const std::shared_ptr<ICloudAuthenticator> authenticator = cloudAuthenticator;
    if (authenticator) {
        co_await authenticator->SignOut();
    }
}
