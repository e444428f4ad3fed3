/*
 * Checks the lookup of texts by key, the filling of placeholders, language changes and the choice
 * of the start language from LC_ALL. Most tests ask a runtime over fixture tables for the service
 * and read its log to see what was reported. The last one needs no runtime and reads the game's
 * own tables.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Json.h"
#include "engine/localization/Localization.h"
#include "tests/support/RuntimeTest.h"

namespace {

using engine::Localization;

// A runtime over tests/fixtures/localization, whose tables are: English and
// Spanish; French, which is not valid JSON; German, with one key that is not
// a text; no others. The locale is set before the service is first made.
class LocalizationTest : public enginetest::RuntimeTest {
protected:
    LocalizationTest() : RuntimeTest("localization") {}

    void SetUp() override
    {
        if (const char* locale = std::getenv("LC_ALL")) {
            // Copied into a string, since the pointer from getenv may no longer hold after setenv.
            // An empty optional means the variable was not set, which differs from its being set
            // to an empty text.
            savedLocale_ = locale;
        }
        // A fixed locale makes every test start in English, whatever machine it runs on.
        setLocale("en_US.UTF-8");
    }

    void TearDown() override
    {
        // Ends the run while the test's locale is still in place; the environment is put back only
        // afterwards.
        endRun();
        if (savedLocale_) {
            setenv("LC_ALL", savedLocale_->c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
    }

    static void setLocale(const char* locale) { setenv("LC_ALL", locale, 1); }

    // The first call in a run makes the service, which takes its start language from the locale,
    // so setLocale has to come before it.
    Localization& localization() { return runtime().service<Localization>(); }

    std::optional<std::string> savedLocale_;
};

TEST_F(LocalizationTest, ATranslationFallsBackToItsKey)
{
    Localization& texts = localization();
    EXPECT_EQ(texts.currentLanguage(), "English");
    EXPECT_EQ(texts.translate("loading"), "Loading...");
    EXPECT_EQ(texts.translate("message_captured"), "message_captured");
    EXPECT_EQ(texts.translate(""), "");
    EXPECT_EQ(texts.tryTranslate("loading"), "Loading...");
    // Unlike translate, which hands back the key, this lets a caller tell a missing text from a
    // real one.
    EXPECT_EQ(texts.tryTranslate("message_captured"), std::nullopt);
    EXPECT_EQ(texts.tryTranslate("untranslated"), std::nullopt) << "an empty cell is no translation";
    EXPECT_EQ(texts.translate("untranslated"), "untranslated");
}

TEST_F(LocalizationTest, FillReplacesEveryNumberedPlaceholderLiterally)
{
    struct Case {
        std::string text;
        std::vector<std::string> args;
        std::string expected;
    };
    // Filling is a single pass: text that was put in is not searched again, so "{1}" with the
    // arguments "a" and "{0}" gives "{0}", not "a". A number without an argument stays as written,
    // and so does any brace form that is not a plain index.
    const std::vector<Case> cases = {
        {"Heading to {0}", {"Barrio"}, "Heading to Barrio"},
        {"{0}/{1} and {0} again", {"1", "3"}, "1/3 and 1 again"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0} stays {1}", {"x"}, "x stays {1}"},
        {"{0}", {"{1}"}, "{1}"},
        {"{1}", {"a", "{0}"}, "{0}"},
        {"{ {x} {0:00} {-1} {0", {"a"}, "{ {x} {0:00} {-1} {0"},
        {"no placeholders", {"a"}, "no placeholders"},
        {"", {"a"}, ""},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(Localization::fillWith(testCase.text, testCase.args), testCase.expected) << testCase.text;
    }
    EXPECT_EQ(Localization::fill("{0} lives, {1} s, {2}", 3, 1.5f, std::string("ok")), "3 lives, 1.5 s, ok");
    // Widened to a double, 0.1f would print as 0.10000000149011612, so the float has to be
    // formatted as a float.
    EXPECT_EQ(Localization::fill("{0}", 0.1f), "0.1") << "floats in their shortest text";
}

TEST_F(LocalizationTest, ARealLanguageChangeNotifiesAtOnceAndAnUnknownNameChangesNothing)
{
    Localization& texts = localization();
    std::vector<std::string> heard;
    // Subscribed first on purpose: the second listener is heard only if the exception of this one
    // is caught and the round goes on.
    texts.languageChanged.subscribe([](const std::string&) { throw std::runtime_error("listener failed"); });
    // Translates from inside the notification, which gives "Cargando..." only if the Spanish table
    // is loaded before the listeners are called.
    texts.languageChanged.subscribe(
        [&](const std::string& language) { heard.push_back(language + ": " + texts.translate("loading")); });

    EXPECT_FALSE(texts.setCurrentLanguage("Klingon"));
    EXPECT_FALSE(texts.setCurrentLanguage("spanish")) << "names are exact";
    EXPECT_EQ(texts.currentLanguage(), "English");
    // One warning for each of the two refused names.
    EXPECT_EQ(log_.count(engine::LogLevel::Warning), 2);
    // The result says whether the name is a known language, not whether anything changed.
    EXPECT_TRUE(texts.setCurrentLanguage("English"));
    EXPECT_TRUE(heard.empty()) << "the same language is no change";

    EXPECT_TRUE(texts.setCurrentLanguage("Spanish"));
    EXPECT_EQ(heard, (std::vector<std::string>{"Spanish: Cargando..."}))
        << "raised inside the call, with the new table in place, past a failing listener";
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "listener failed"));
    EXPECT_EQ(texts.fill(texts.translate("message_nextscene"), "Cine"), "Rumbo a Cine");

    EXPECT_TRUE(texts.setCurrentLanguage("Russian")) << "a language without a table still changes";
    // With no Russian table there is nothing to look in, so the key comes back. Falling back to
    // the previous language would give "Cargando...".
    EXPECT_EQ(texts.translate("loading"), "loading");
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "Russian"));
}

TEST_F(LocalizationTest, ABrokenTableIsReportedByFileAndKeyAndItsGoodTextsStay)
{
    Localization& texts = localization();
    // A file that does not parse loses all its texts, whereas in the German one a single bad entry
    // loses only its own key.
    texts.setCurrentLanguage("French");
    EXPECT_EQ(texts.translate("loading"), "loading");
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "French.json"));

    texts.setCurrentLanguage("German");
    EXPECT_EQ(texts.translate("loading"), "Wird geladen...");
    EXPECT_EQ(texts.translate("lives"), "lives");
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "German.json: the text of key 'lives'"));
}

TEST_F(LocalizationTest, TheStartLanguageIsTheSystemLocalesWhenItIsOneOfTheSeven)
{
    struct Case {
        const char* locale;
        std::optional<std::string> language;
    };
    // Only the part before '_', '.' or '@' decides, in either case, so "RU_ru" is Russian. An
    // unsupported, neutral or empty locale gives no language, and the choice of a default is left
    // to the caller.
    const std::vector<Case> cases = {
        {"es_ES.UTF-8", "Spanish"},
        {"pt_BR", "Portuguese"},
        {"zh_CN.GB2312", "Chinese"},
        {"de", "German"},
        {"RU_ru", "Russian"},
        {"fr_CA@euro", "French"},
        {"en", "English"},
        {"ja_JP.UTF-8", {}},
        {"C", {}},
        {"", {}},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(Localization::languageOfLocale(testCase.locale), testCase.language) << testCase.locale;
    }

    setLocale("pt_PT.UTF-8");
    EXPECT_EQ(localization().currentLanguage(), "Portuguese");
    // Ends the first run so that the next localization() call makes a new service, which reads the
    // new locale.
    endRun();
    setLocale("ja_JP.UTF-8");
    EXPECT_EQ(localization().currentLanguage(), "English") << "none of the seven";
}

TEST(LocalizationContent, EveryLanguageOfTheGameHasATableWithTheSameKeysAllTranslated)
{
    const std::filesystem::path folder = std::filesystem::path(GAME_CONTENT_DIR) / "localization";
    std::vector<std::string> englishKeys;
    for (const std::string& language : Localization::languages()) {
        // The ordered type keeps the keys in file order, so the comparison below also fails when a
        // table has the same keys in another sequence.
        const nlohmann::ordered_json table = engine::readJsonFile(folder / (language + ".json"));
        ASSERT_TRUE(table.is_object()) << language;
        std::vector<std::string> keys;
        for (const auto& [key, text] : table.items()) {
            // The type is tested first because get<std::string> throws on a value that is not a
            // text.
            EXPECT_TRUE(text.is_string() && !text.get<std::string>().empty()) << language << ": " << key;
            keys.push_back(key);
        }
        // Relies on languages() listing English first: until then englishKeys is empty and any
        // other table would fail the comparison.
        if (language == "English") {
            englishKeys = keys;
        }
        EXPECT_EQ(keys, englishKeys) << language << " has other keys than English";
    }
}

} // namespace
