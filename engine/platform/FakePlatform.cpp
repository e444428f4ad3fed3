/*
 * Answers six service interfaces from one set of values behind a single mutex. The setters replace
 * values and the service methods return copies of them, so a change shows from the next call on.
 * Opening an address only records it, and asking about a link can be made to throw.
 */
#include "engine/platform/FakePlatform.h"

#include <stdexcept>

namespace engine {

void FakePlatform::setVersionText(std::string text)
{
    std::lock_guard lock(mutex_);
    versionText_ = std::move(text);
}

void FakePlatform::setVersionCode(int code)
{
    std::lock_guard lock(mutex_);
    versionCode_ = code;
}

void FakePlatform::setPackageId(std::string id)
{
    std::lock_guard lock(mutex_);
    packageId_ = std::move(id);
}

// Changes the reported kind alone: version code, reachability and app links keep their values, so
// a test posing as Android sets those itself.
void FakePlatform::setPlatform(PlatformKind kind)
{
    std::lock_guard lock(mutex_);
    platform_ = kind;
}

// Any text is taken as it is; the 32-digit form of the desktop's ids is not required here.
void FakePlatform::setDeviceUniqueIdentifier(std::string id)
{
    std::lock_guard lock(mutex_);
    deviceId_ = std::move(id);
}

void FakePlatform::setReachability(NetworkReachability reachability)
{
    std::lock_guard lock(mutex_);
    reachability_ = reachability;
}

void FakePlatform::setScreenSize(int width, int height)
{
    std::lock_guard lock(mutex_);
    width_ = width;
    height_ = height;
    // A size of 800 x 600 gives the area {0, 0, 800, 600}; a test wanting a notch calls
    // setSafeArea() after this.
    safeArea_ = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}

void FakePlatform::setSafeArea(ScreenRect area)
{
    std::lock_guard lock(mutex_);
    safeArea_ = area;
}

std::string FakePlatform::versionText() const
{
    std::lock_guard lock(mutex_);
    return versionText_;
}

int FakePlatform::versionCode() const
{
    std::lock_guard lock(mutex_);
    return versionCode_;
}

std::string FakePlatform::packageId() const
{
    std::lock_guard lock(mutex_);
    return packageId_;
}

PlatformKind FakePlatform::platform() const
{
    std::lock_guard lock(mutex_);
    return platform_;
}

std::string FakePlatform::deviceUniqueIdentifier() const
{
    std::lock_guard lock(mutex_);
    return deviceId_;
}

NetworkReachability FakePlatform::reachability() const
{
    std::lock_guard lock(mutex_);
    return reachability_;
}

int FakePlatform::width() const
{
    std::lock_guard lock(mutex_);
    return width_;
}

int FakePlatform::height() const
{
    std::lock_guard lock(mutex_);
    return height_;
}

ScreenRect FakePlatform::safeArea() const
{
    std::lock_guard lock(mutex_);
    return safeArea_;
}

void FakePlatform::open(const std::string& address)
{
    std::lock_guard lock(mutex_);
    // Repeated addresses are kept, so a test can count how often one was opened.
    opened_.push_back(address);
}

// Replaces the whole set rather than adding to it; an empty set means that no link is handled.
void FakePlatform::setInstalledAppLinks(std::set<std::string> links)
{
    std::lock_guard lock(mutex_);
    appLinks_ = std::move(links);
}

void FakePlatform::setInstalledAppCheckFails(bool fails)
{
    std::lock_guard lock(mutex_);
    appCheckFails_ = fails;
}

bool FakePlatform::handles(const std::string& link) const
{
    std::lock_guard lock(mutex_);
    // Tested before the lookup, so even a link in the set throws while the failure is switched on.
    if (appCheckFails_) {
        throw std::runtime_error("the package manager is unavailable");
    }
    // The whole text must match: a link that merely begins like one in the set is not handled.
    return appLinks_.count(link) > 0;
}

std::vector<std::string> FakePlatform::openedUrls() const
{
    // A copy, which later calls of open() do not change.
    std::lock_guard lock(mutex_);
    return opened_;
}

} // namespace engine
