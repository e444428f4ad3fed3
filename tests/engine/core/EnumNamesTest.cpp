/*
 * Checks that an enum's table of names translates both ways between values, names and numbers, and
 * that authored JSON fields take just what the table holds. Gapped has a table and Unnamed has
 * none, so both ways of reading a field are covered. The read helpers run the field codec with a
 * reader that throws, and turn the reported problem into text that a test can compare.
 */
#include "engine/core/EnumNames.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/FieldReader.h"

namespace {

// A vocabulary with holes and names that are not its enumerators'.
enum class Gapped { None = -1, First = 0, Third = 3, Fiftieth = 50 };
enum class Unnamed { A, B };

// Reads a field on its own: a failure throws its problem.
struct ThrowingReader : engine::FieldReader {
    // Throwing ends the assignment at its first problem, so the text reaches readFailure
    // unchanged.
    [[noreturn]] void fail(const std::string& problem) const override { throw std::runtime_error(problem); }
    void defer(std::function<void()> /*fixup*/) override {}
    engine::Object* objectWithId(int /*id*/) const override { return nullptr; }
    std::shared_ptr<const engine::Template> loadTemplate(const std::string& /*path*/) override { return {}; }
};

template <class E>
E read(const engine::Json& value)
{
    E target{};
    ThrowingReader reader;
    engine::FieldCodec<E>::assign(target, value, reader);
    return target;
}

// A value that is wrongly taken gives "accepted", which matches no expected problem, so the
// comparison fails and shows it.
template <class E>
std::string readFailure(const engine::Json& value)
{
    try {
        read<E>(value);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "accepted";
}

} // namespace

// The specialization must stand before the first use of Gapped's names below. Its rows are out of
// numeric order, and both enumNameList and the refusal text follow the row order.
template <>
struct engine::EnumNames<Gapped> {
    static constexpr engine::EnumName<Gapped> names[]{
        {Gapped::Fiftieth, "fiftieth"},
        {Gapped::None, "none"},
        {Gapped::First, "first"},
        {Gapped::Third, "third"},
    };
};

TEST(EnumNamesTest, NamesAndValuesBothWaysAcrossTheHoles)
{
    EXPECT_EQ(engine::enumName(Gapped::Fiftieth), "fiftieth");
    EXPECT_EQ(engine::enumName(Gapped::None), "none");
    EXPECT_EQ(engine::enumName(static_cast<Gapped>(2)), "2") << "a number that is no value shows as itself";
    EXPECT_FALSE(engine::findEnumName(static_cast<Gapped>(2)).has_value());
    EXPECT_EQ(engine::enumFromName<Gapped>("third"), Gapped::Third);
    EXPECT_FALSE(engine::enumFromName<Gapped>("Third").has_value()) << "names are matched exactly";
    EXPECT_EQ(engine::enumFromNumber<Gapped>(50), Gapped::Fiftieth);
    EXPECT_EQ(engine::enumFromNumber<Gapped>(-1), Gapped::None);
    EXPECT_FALSE(engine::enumFromNumber<Gapped>(1).has_value());
    EXPECT_EQ(engine::enumNameList<Gapped>(), "fiftieth, none, first, third");
    static_assert(engine::enumFromName<Gapped>("first") == Gapped::First, "usable in constant expressions");
}

TEST(EnumNamesTest, AuthoredFieldsTakeTheTablesNamesAndNumbersOnly)
{
    EXPECT_EQ(read<Gapped>("third"), Gapped::Third);
    EXPECT_EQ(read<Gapped>(50), Gapped::Fiftieth);
    EXPECT_EQ(read<Gapped>(-1), Gapped::None);
    // The number 2 is whole but has no row, so its problem lists the allowed names; 1.5 is refused
    // outright and not rounded to a neighbour.
    const struct {
        engine::Json value;
        const char* problem;
    } refused[] = {
        {2, "no value 2 (one of fiftieth, none, first, third)"},
        {"second", "unknown value \"second\""},
        {true, "expected an enum value"},
        {1.5, "expected an enum value"},
    };
    for (const auto& bad : refused) {
        EXPECT_EQ(readFailure<Gapped>(bad.value), bad.problem) << bad.value.dump();
    }
    EXPECT_EQ(read<Unnamed>(1), Unnamed::B) << "an enum without names is read by number";
    EXPECT_EQ(readFailure<Unnamed>("B"), "expected an enum value");
}
