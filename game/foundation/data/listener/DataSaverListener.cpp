/*
 * Waits for the loader's first notification, optionally delays, and then binds the parent asset
 * before the derived class's Initialized. Control runs from awake through OnLoaded to Bind, either
 * directly or by way of BindAfterDelay. The injected services must be in place before awake, which
 * already uses the loader.
 */
#include "game/foundation/data/listener/DataSaverListener.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tasks/OperationCancelled.h"
#include "engine/tasks/Waits.h"
#include "game/foundation/data/model/LocalDataAssets.h"

void DataSaverListener::describe(engine::TypeBuilder<DataSaverListener>& type)
{
    type.field("parent", &DataSaverListener::parent)
        .field("delayMs", &DataSaverListener::delayMs)
        .inject(&DataSaverListener::saver)
        .inject(&DataSaverListener::moduleManager)
        .inject(&DataSaverListener::loader)
        .inject(&DataSaverListener::logger)
        .method("OnSave", &DataSaverListener::OnSave);
}

void DataSaverListener::awake()
{
    loadSubscription_ = loader->OnAfterLoadEvent().subscribe([this] { OnLoaded(); }, lifetime());
}

void DataSaverListener::onDestroy()
{
    loader->OnAfterLoadEvent().unsubscribe(loadSubscription_);
}

void DataSaverListener::OnSave()
{
    logger->LogWithTitle("LOCAL SAVE", "Save data from " + object().name(), LoggerColor::WHITE);
}

void DataSaverListener::OnLoaded()
{
    // Unsubscribing here is what makes the binding happen once, even if another load finishes
    // during the delay.
    loader->OnAfterLoadEvent().unsubscribe(loadSubscription_);
    // A negative delay counts as none.
    if (delayMs <= 0) {
        Bind();
        return;
    }
    // Nobody awaits this task, so failures have to be dealt with inside it: cancellation in the
    // coroutine, binding errors in Bind.
    BindAfterDelay().forget();
}

engine::Task<void> DataSaverListener::BindAfterDelay()
{
    try {
        // The divisor is a double, so part seconds survive: 250 ms gives 0.25 s. The owner token
        // ends the wait when this component goes away.
        co_await engine::delay(delayMs / 1000.0, engine::Clock::Scaled, ownerToken());
    } catch (const engine::OperationCancelled&) {
        // Destroyed while waiting: nothing is left to bind.
        co_return;
    }
    Bind();
}

void DataSaverListener::Bind()
{
    // Bind can run inside the load notification, so exceptions are logged here and do not reach
    // the loader or its other subscribers.
    try {
        if (parent) {
            engine::Log::info("Inicializar el DataSaverListener, parent " + parent->ParentName() +
                                  " initialized = " + (parent->Data ? "True" : "False") +
                                  ", Fulllabel = " + (parent->Data ? parent->Data->GetFullLabel() : ""),
                              object().path());
            // Must come before Initialized, whose overrides take their parent from ParentNode(),
            // which reads this field.
            parent->Data = moduleManager->GetParentData(parent->ParentName(), nullptr);
        }
        logger->LogWithTitle("LOCAL SAVE", "On Initialize DataSaverListener!", LoggerColor::WHITE);
        Initialized();
        // Reached only if Initialized returned normally. After a throw Bound() stays false, though
        // parent->Data keeps the node it was given.
        bound_ = true;
    } catch (const std::exception& error) {
        engine::Log::error(std::string("Binding the local data failed: ") + error.what(), object().path());
    }
}
