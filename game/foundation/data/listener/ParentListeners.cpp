/*
 * Implements Initialized for two listeners that bind parent nodes and not values. One attaches a
 * single parent asset below the node of its own parent asset; the other builds a fixed chain of
 * nested nodes. Both get their nodes from the module manager and run from DataSaverListener::Bind
 * after the load.
 */
#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"
#include "game/foundation/data/listener/ParameterDataParentSaverListener.h"
#include "game/foundation/data/listener/TestDataSaverListener.h"
#include "game/foundation/data/model/LocalDataAssets.h"

#include <stdexcept>

void ParameterDataParentSaverListener::describe(engine::TypeBuilder<ParameterDataParentSaverListener>& type)
{
    type.base<DataSaverListener>("DataSaverListener")
        .field("parameterAsset", &ParameterDataParentSaverListener::parameterAsset);
}

void ParameterDataParentSaverListener::Initialized()
{
    if (!parameterAsset) {
        throw std::logic_error("the listener has no parent asset to bind");
    }
    // Null when no parent asset is set; otherwise the node that Bind has just stored in it.
    const std::shared_ptr<LocalDataParent> node = ParentNode();
    // The escaped bytes are the UTF-8 form of the accented a. The second escape ends at the "m",
    // which is not a hex digit.
    engine::Log::info("Inicializar el DataSaverListener del par\xC3\xA1metro " +
                          parameterAsset->ParentName() + ", parent is " +
                          (parent ? parent->ParentName() : std::string()) +
                          " initialized = " + (node ? "True" : "False") +
                          ", Fulllabel = " + (node ? node->GetFullLabel() : std::string()),
                      object().path());
    // Replaces the node held by the asset, so listeners that use this asset as their parent must
    // bind after this one to see it.
    parameterAsset->Data = moduleManager->GetParentData(parameterAsset->ParentName(), node);
}

void TestDataSaverListener::describe(engine::TypeBuilder<TestDataSaverListener>& type)
{
    type.base<DataSaverListener>("DataSaverListener");
}

void TestDataSaverListener::Initialized()
{
    // Each call passes the node from the call before as its parent, so the three lines must keep
    // this order.
    chaptersParent = moduleManager->GetParentData("Chapters", ParentNode());
    chapterParent = moduleManager->GetParentData("Chapter_" + std::to_string(0), chaptersParent);
    levelsParent = moduleManager->GetParentData("Levels", chapterParent);
}
