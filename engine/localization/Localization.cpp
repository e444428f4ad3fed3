/*
 * Looks up texts by key in the current language's table and fills numbered placeholders. tables_
 * keeps each table once read, and currentTable_ points straight into that map, so a lookup touches
 * neither the disk nor the language name. This holds because a std::map doesn't move its elements
 * when others are added. current_ and currentTable_ must change together, as the constructor and
 * setCurrentLanguage do. A table that can't be read is logged and left empty, and its texts then
 * show as their keys.
 */
#include "engine/localization/Localization.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/data/Json.h"

namespace engine {
namespace {

constexpr std::string_view kLogContext = "Localization";

struct LocaleLanguage {
    std::string_view code;
    std::string_view language;
};

// Each language name here must also stand in languages(): the constructor passes a result of this
// table on to tableOf unchecked.
constexpr LocaleLanguage kLocaleLanguages[] = {
    {"en", "English"}, {"es", "Spanish"}, {"ru", "Russian"}, {"pt", "Portuguese"},
    {"de", "German"},  {"zh", "Chinese"}, {"fr", "French"},
};

} // namespace

Localization::Localization(Runtime& runtime)
    : folder_(runtime.content().root() / "localization"), current_(systemLanguage())
{
    // tableOf needs folder_, which is set by now; from here on currentTable_ is not null, which
    // tryTranslate relies on.
    currentTable_ = &tableOf(current_);
}

const std::vector<std::string>& Localization::languages()
{
    static const std::vector<std::string> names{"English", "Spanish", "Russian", "Portuguese",
                                                "German",  "Chinese", "French"};
    return names;
}

bool Localization::isKnownLanguage(std::string_view name)
{
    const auto& names = languages();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::optional<std::string> Localization::languageOfLocale(std::string_view locale)
{
    // "ll_CC.encoding@modifier": only the language code counts.
    const std::size_t end = locale.find_first_of("_.@-");
    // Without a separator `end` is npos and the whole name is the code. "pt_BR.UTF-8" gives "pt"
    // and so Portuguese; "C" gives "c", which matches nothing.
    std::string code(locale.substr(0, end));
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const LocaleLanguage& entry : kLocaleLanguages) {
        if (entry.code == code) {
            return std::string(entry.language);
        }
    }
    return std::nullopt;
}

std::string Localization::systemLanguage()
{
    // The POSIX order of precedence for the language of messages.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            // The first variable that is set and not empty decides, even when its language is
            // unknown: LC_ALL=it_IT with LANG=es_ES gives English, not Spanish.
            return languageOfLocale(value).value_or("English");
        }
    }
    return "English";
}

bool Localization::setCurrentLanguage(std::string_view name)
{
    if (!isKnownLanguage(name)) {
        Log::warning("unknown language '" + std::string(name) + "'; the language stays " + current_,
                     kLogContext);
        return false;
    }
    if (name == current_) {
        return true;
    }
    current_ = std::string(name);
    // The table is switched before the event goes out, so a subscriber that translates at once
    // gets the new language.
    currentTable_ = &tableOf(current_);
    Log::info("language: " + current_, kLogContext);
    languageChanged.raiseGuarded(current_);
    return true;
}

std::string Localization::translate(std::string_view key) const
{
    return tryTranslate(key).value_or(std::string(key));
}

std::optional<std::string> Localization::tryTranslate(std::string_view key) const
{
    if (key.empty()) {
        return std::nullopt;
    }
    const auto found = currentTable_->find(key);
    if (found == currentTable_->end()) {
        return std::nullopt;
    }
    return found->second;
}

// One pass from left to right that appends to a separate result, so what an argument brings in is
// never searched for braces.
std::string Localization::fillWith(std::string_view text, const std::vector<std::string>& args)
{
    std::string result;
    result.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        if (open == std::string_view::npos) {
            break;
        }
        result.append(text, at, open - at);
        const std::size_t close = text.find('}', open + 1);
        const std::string_view inside =
            close == std::string_view::npos ? std::string_view{} : text.substr(open + 1, close - open - 1);
        // At most nine digits, so std::stoul can't overflow and throw.
        const bool digits =
            !inside.empty() && inside.size() < 10 &&
            std::all_of(inside.begin(), inside.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
        // args.size() stands for "no such argument" and fails the range test below.
        const std::size_t index = digits ? std::stoul(std::string(inside)) : args.size();
        if (index < args.size()) {
            result += args[index];
            at = close + 1;
        } else {
            // Only the brace is copied and the scan resumes right after it, so a placeholder
            // further in is still found: "{{0}" with "a" gives "{a".
            result += '{';
            at = open + 1;
        }
    }
    if (at < text.size()) {
        result.append(text, at, std::string_view::npos);
    }
    return result;
}

const Localization::Table& Localization::tableOf(const std::string& language)
{
    auto found = tables_.find(language);
    if (found == tables_.end()) {
        // A failed read is stored too, as an empty table, so its file is tried and logged only
        // once.
        found = tables_.emplace(language, readTable(language)).first;
    }
    return found->second;
}

Localization::Table Localization::readTable(const std::string& language) const
{
    Table table;
    const std::filesystem::path file = folder_ / (language + ".json");
    if (!std::filesystem::exists(file)) {
        Log::warning("no table for " + language + " at " + file.string() + "; its texts read as their keys",
                     kLogContext);
        return table;
    }
    Json document;
    try {
        document = readJsonFile(file);
    } catch (const std::exception& error) {
        Log::error("cannot read the table for " + language + ": " + error.what(), kLogContext);
        return table;
    }
    if (!document.is_object()) {
        Log::error(file.string() + ": a table must be a JSON object of key -> text", kLogContext);
        return table;
    }
    for (const auto& [key, value] : document.items()) {
        // One bad entry costs only its own key; the rest of the table still loads.
        if (!value.is_string()) {
            Log::error(file.string() + ": the text of key '" + key + "' must be a string", kLogContext);
            continue;
        }
        // An empty cell is a text nobody has written yet: it falls back to the key.
        if (!value.get_ref<const std::string&>().empty()) {
            table.emplace(key, value.get<std::string>());
        }
    }
    return table;
}

} // namespace engine
