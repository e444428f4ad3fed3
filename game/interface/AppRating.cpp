/*
 * Prepares a store review early and launches it on request. start runs InitReview, which leaves
 * the prepared review in _playReviewInfo; RateAndReview starts LaunchReview, which takes it from
 * there or prepares one first. When the store gives no review or does not launch it, a request
 * from the player ends at the store page.
 */
#include "game/interface/AppRating.h"

#include "engine/base/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TaskBridge.h"
#include "engine/platform/PlatformServices.h"

namespace {

engine::PlatformServices& platform()
{
    return engine::Runtime::current()->service<engine::PlatformServices>();
}

} // namespace

engine::StaticInstance<AppRating> AppRating::instance;

void AppRating::describe(engine::TypeBuilder<AppRating>& type)
{
    type.field("storeDetailsAddress", &AppRating::storeDetailsAddress)
        .method("RateAndReview", &AppRating::RateAndReview)
        .method("DirectlyOpen", &AppRating::DirectlyOpen);
}

void AppRating::awake()
{
    instance.claim(*this);
}

void AppRating::start()
{
    // The handle is kept so that LaunchReview can stop a preparation still under way.
    preparation_ = startRoutine(InitReview(false));
}

void AppRating::onDestroy()
{
    instance.release(*this);
}

void AppRating::RateAndReview()
{
    startRoutine(LaunchReview());
}

engine::Routine AppRating::InitReview(bool force)
{
    engine::Task<engine::StoreReviewRequest> request = platform().storeReview().requestReview();
    co_await engine::wait::task(request);
    const engine::StoreReviewRequest answer = request.result();
    if (!answer.info) {
        engine::Log::warning("the store prepared no review: " + answer.error, logName());
        // The early preparation passes false, so its failure is only logged and no store page
        // opens unasked.
        if (force) {
            DirectlyOpen();
        }
        co_return;
    }
    _playReviewInfo = answer.info;
}

engine::Routine AppRating::LaunchReview()
{
    if (!_playReviewInfo) {
        // Stopped before a new request, so that the old one cannot fill _playReviewInfo behind
        // this launch.
        if (preparation_.running()) {
            stopRoutine(preparation_);
        }
        co_await InitReview(true);
        if (!_playReviewInfo) {
            // The failed preparation has opened the store page already.
            co_return;
        }
    }
    const engine::StoreReviewInfo info = *_playReviewInfo;
    engine::Task<std::optional<std::string>> launch = platform().storeReview().launchReview(info);
    co_await engine::wait::task(launch);
    // Dropped whether or not the launch worked; the next request prepares a fresh one.
    _playReviewInfo.reset();
    if (const std::optional<std::string> error = launch.result()) {
        engine::Log::warning("the store's review did not launch: " + *error, logName());
        DirectlyOpen();
    }
}

void AppRating::DirectlyOpen()
{
    // Joined with nothing between, so the address must end just where the package id belongs, as
    // "details?id=" does.
    platform().openUrl(storeDetailsAddress + platform().application().packageId());
}
