/*
 * Pins down the data model without a runtime: labels, typed lookup, merging, notification and the
 * assets that point to parameters. Most tests use a module over one record. A request to the
 * module returns the node already held under that label, or makes one, taking its value from the
 * record's table of read values when the type fits and from the given default otherwise. The
 * remaining tests use parameters, parents and assets on their own to check events, duplicates and
 * the state before binding.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "game/foundation/data/model/LocalDataModule.h"
#include "game/foundation/data/model/LocalDataParameterAsset.h"
#include "game/foundation/data/model/LocalDataParent.h"

namespace {

// A module over one record, as the pipeline leaves it after a load.
struct ModuleOverRecord {
    // Runs after both members are built. The module is given the same record the tests look into,
    // so what a request registers can be checked in record->storedData.
    ModuleOverRecord() { module.SetSaveDatas({record}); }

    // Puts a value in the record's table of read values, as a file would.
    template <class T>
    void stored(const std::string& fullLabel, T value)
    {
        // Goes into the table of read values, not among the registered nodes, so it has no effect
        // until a request asks for that full label. It must be stored before the first such
        // request.
        auto read = LocalData<T>::Create(fullLabel, std::move(value), nullptr);
        read->m_fullLabel = fullLabel;
        record->serializedData.storedDataFromDeserialization.add(fullLabel, read);
    }

    std::shared_ptr<LocalSaveData> record = std::make_shared<LocalSaveData>("Data");
    LocalDataModule module;
};

TEST(LocalDataModelTest, FullLabelsRunParentsTogetherAndSeparateParameters)
{
    ModuleOverRecord data;
    // Nested parents run together, "wallet" + "daily" + "inner" giving "walletdailyinner"; only
    // the final parameter adds an underscore, as in "walletdailyinner_y".
    const auto wallet = data.module.GetParentData("wallet", nullptr);
    const auto daily = data.module.GetParentData("daily", wallet);
    const auto inner = data.module.GetParentData("inner", daily);
    const auto x = data.module.GetData("x", 1, wallet);
    const auto y = data.module.GetData("y", 1, inner);
    const auto root = data.module.GetData("root", 1, nullptr);

    const std::pair<std::shared_ptr<LocalDataBase>, std::string> cases[] = {
        {wallet, "wallet"}, {daily, "walletdaily"},    {inner, "walletdailyinner"},
        {x, "wallet_x"},    {y, "walletdailyinner_y"}, {root, "root"},
    };
    for (const auto& [node, fullLabel] : cases) {
        EXPECT_EQ(node->FullLabel(), fullLabel) << node->label;
    }
    EXPECT_TRUE(data.record->storedData.contains("wallet"));
    EXPECT_FALSE(data.record->storedData.contains("daily")) << "children live in their parent only";
    // The two are daily and x; inner and y are held further down the tree.
    EXPECT_EQ(wallet->localDatas.size(), 2u);
}

TEST(LocalDataModelTest, MergeFollowsTheMergeTypeAndAlwaysTells)
{
    // One merge of 9 into a parameter holding 1. Local keeps 1 and Server takes 9 whatever the
    // flag says. Greater follows the flag: without it even the larger 9 is turned down.
    struct Case {
        MergeType type;
        bool canMerge;
        int expected;
    };
    const Case cases[] = {
        {MergeType::Local, true, 1},   {MergeType::Local, false, 1},  {MergeType::Server, true, 9},
        {MergeType::Server, false, 9}, {MergeType::Greater, true, 9}, {MergeType::Greater, false, 1},
    };
    for (const Case& c : cases) {
        auto parameter = LocalData<int>::Create("p", 1, nullptr);
        EXPECT_EQ(parameter->mergeType, MergeType::Greater) << "the default";
        parameter->mergeType = c.type;
        int merged = 0;
        int changed = 0;
        // Expected once in every case, including those where the value stays 1, so subscribers
        // cannot take this event as proof of a new value.
        parameter->OnMergeValue.subscribe([&] { ++merged; });
        parameter->OnChangeValue.subscribe([&] { ++changed; });
        parameter->Merge(9, c.canMerge);
        EXPECT_EQ(parameter->Content(), c.expected) << static_cast<int>(c.type) << " " << c.canMerge;
        EXPECT_EQ(merged, 1);
        EXPECT_EQ(changed, 0) << "a merge is not a change";
    }
}

TEST(LocalDataModelTest, SetValueNotifiesOnlyWhenAskedEvenWithTheSameValue)
{
    auto parameter = LocalData<std::string>::Create("name", "Ana", nullptr);
    int changed = 0;
    parameter->OnChangeValue.subscribe([&] { ++changed; });
    parameter->SetValue("Lis", false);
    EXPECT_EQ(parameter->Content(), "Lis");
    EXPECT_EQ(changed, 0);
    // The same text as before still notifies, so the old and new values are not compared. A
    // subscriber that saves on change will save here too.
    parameter->SetValue("Lis", true);
    EXPECT_EQ(changed, 1);
    // Replaces the value without telling anyone, unlike SetValue with true.
    parameter->Initialize("Mike");
    EXPECT_EQ(parameter->Content(), "Mike");
    EXPECT_EQ(changed, 1);
}

TEST(LocalDataModelTest, RequestsReturnTheSameParameterAndRefuseAnotherType)
{
    ModuleOverRecord data;
    engine::LogCapture log;
    const auto first = data.module.GetData("x", 1, nullptr);
    const auto second = data.module.GetData("x", 2, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->Content(), 1) << "the second default is ignored";
    EXPECT_TRUE(log.contains("Registrar dato x, prefix =  / 0"));

    // The label is already held as an int, so both a bool and a parent of that name are refused
    // with a null pointer, which callers have to check before use.
    EXPECT_EQ(data.module.GetData("x", true, nullptr), nullptr);
    EXPECT_EQ(data.module.GetParentData("x", nullptr), nullptr);
    EXPECT_EQ(data.record->storedData.size(), 1u) << "a refused request registers nothing";

    // A text literal is a text default, not a bool.
    EXPECT_EQ(data.module.GetData("title", "Vuz", nullptr)->Content(), "Vuz");
}

TEST(LocalDataModelTest, NewParametersTakeTheFileValueOfTheirTypeUnderTheirFullLabel)
{
    ModuleOverRecord data;
    // Keys in the table are full labels, so the two parameters both labelled "coins" stay apart:
    // the one under wallet finds 40 and the one under daily finds 5.
    data.stored<int>("wallet_coins", 40);
    data.stored<int>("walletdaily_coins", 5);
    data.stored<int>("x", 5);
    data.stored<std::string>("note", "kept");

    const auto wallet = data.module.GetParentData("wallet", nullptr);
    const auto daily = data.module.GetParentData("daily", wallet);
    EXPECT_EQ(data.module.GetData("coins", 0, wallet)->Content(), 40);
    EXPECT_EQ(data.module.GetData("coins", 0, daily)->Content(), 5);
    // The stored 5 is not converted to float; a type mismatch falls back to the default, just as a
    // missing entry does.
    EXPECT_EQ(data.module.GetData("x", 1.5f, nullptr)->Content(), 1.5f) << "an int in the file is no float";
    EXPECT_EQ(data.module.GetData("note", "", nullptr)->Content(), "kept");
    EXPECT_EQ(data.module.GetData("missing", 3, nullptr)->Content(), 3);

    // Read once, when first asked for: a later change of the table is not seen.
    data.stored<int>("late", 1);
    const auto late = data.module.GetData("late", 0, nullptr);
    // Cleared so that 2 is the only value left for "late". The later request still gives 1,
    // because it returns the registered parameter and does not look in the table again.
    data.record->serializedData.storedDataFromDeserialization.clear();
    data.stored<int>("late", 2);
    EXPECT_EQ(data.module.GetData("late", 0, nullptr)->Content(), 1);
    EXPECT_EQ(late, data.module.GetData("late", 0, nullptr));
}

TEST(LocalDataModelTest, UntypedRequestsMakePlainNodesAndAnEmptyLabelledParentIsTheRoot)
{
    ModuleOverRecord data;
    // With only a label and a parent, the request makes a node without a value, so the cast to a
    // typed parameter gives null.
    const auto plain = data.module.GetData("marker", nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<LocalData<int>>(plain), nullptr);
    EXPECT_EQ(data.module.GetData("marker", nullptr), plain);

    // The two kinds of request treat this parent differently: the untyped one goes to the root and
    // finds the earlier node, while the typed one stores inside the parent.
    const auto unnamed = LocalDataParent::Create("", nullptr);
    EXPECT_EQ(data.module.GetData("marker", unnamed), plain) << "untyped: the root";
    const auto typed = data.module.GetData("count", 1, unnamed);
    EXPECT_TRUE(unnamed->localDatas.contains("count")) << "typed: inside the parent";
    EXPECT_FALSE(data.record->storedData.contains("count"));
    // The empty parent label still takes part: "" + "_" + "count" gives "_count", not "count".
    EXPECT_EQ(typed->FullLabel(), "_count");
}

TEST(LocalDataModelTest, DuplicatesAreRefusedWithoutReplacingTheFirst)
{
    ModuleOverRecord data;
    engine::LogCapture log;
    const auto first = data.module.GetData("x", 1, nullptr);
    // At the root a duplicate is logged as an error and dropped, without an exception.
    data.module.RegisterData(LocalData<int>::Create("x", 2, nullptr));
    EXPECT_TRUE(log.containsAt(engine::LogLevel::Error, "Label <x> is already in use"));
    EXPECT_EQ(*data.record->storedData.find("x"), first);

    const auto parent = LocalDataParent::Create("p", nullptr);
    // The result can be ignored because creating a parameter with a parent also enters it in that
    // parent's localDatas. A second "a" there throws, in contrast to the logged refusal at the
    // root.
    LocalData<int>::Create("a", 1, parent.get());
    EXPECT_THROW(LocalData<int>::Create("a", 2, parent.get()), std::invalid_argument);
    EXPECT_EQ(parent->localDatas.size(), 1u);
}

TEST(LocalDataModelTest, UpdateReferenceBuildsALabelKeyedTree)
{
    ModuleOverRecord data;
    data.module.GetData("a", 3, nullptr);
    const auto p = data.module.GetParentData("p", nullptr);
    data.module.GetData("b", true, p);
    data.module.GetData("plain", nullptr);
    engine::Json tree = engine::Json::object();
    // Visits only the root nodes. The parent "p" writes its own children as a nested object, and
    // the node "plain" has no value and leaves no key in the tree.
    for (const auto& [label, node] : data.record->storedData) {
        node->UpdateReference(tree);
    }
    EXPECT_EQ(tree, engine::Json::parse(R"({"a": 3, "p": {"b": true}})"));
}

TEST(LocalDataModelTest, AssetsBeforeAndAfterBinding)
{
    // Made without an authored value, so until it is bound a set is lost and a read throws. The
    // int asset below is made with 7 and can answer before any binding.
    LocalDataParameterBoolAsset flag;
    flag.SetName("flag");
    flag.SetValue(true, true);
    EXPECT_EQ(flag.parameterData(), nullptr) << "an unbound asset ignores a set";
    EXPECT_THROW(static_cast<void>(flag.GetValue()), std::logic_error);

    LocalDataParameterIntAsset coins(7);
    EXPECT_EQ(coins.Content(), 7) << "the authored record answers until bound";
    EXPECT_EQ(coins.GetValue(), 7);

    auto bound = LocalData<bool>::Create("flag", false, nullptr);
    flag.SetData(bound);
    int changed = 0;
    bound->OnChangeValue.subscribe([&] { ++changed; });
    // The same call that was ignored before SetData now reaches the bound parameter and raises its
    // change event once.
    flag.SetValue(true, true);
    EXPECT_TRUE(bound->Content()) << "the asset holds the parameter itself, not a copy";
    EXPECT_TRUE(flag.GetValue());
    EXPECT_EQ(changed, 1);
}

TEST(LocalDataModelTest, AModuleWithoutRecordsSaysSo)
{
    // SetSaveDatas was not called. The request throws instead of returning null, which keeps null
    // as the sign of a type conflict.
    LocalDataModule module;
    EXPECT_THROW(static_cast<void>(module.GetData("x", 1, nullptr)), std::logic_error);
}

} // namespace
