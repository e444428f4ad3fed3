#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Numbers.h"

namespace engine {

class Runtime;

// The game's texts in its seven languages. Each language has one table,
// content/localization/<Language>.json, a flat JSON object of key -> text,
// read from the content folder the first time that language is used.
// Reached as runtime.service<Localization>().
class Localization {
public:
    explicit Localization(Runtime& runtime);

    // Languages
    // "English", "Spanish", "Russian", "Portuguese", "German", "Chinese", "French".
    static const std::vector<std::string>& languages();
    static bool isKnownLanguage(std::string_view name);
    // The language of a POSIX locale name ("es_ES.UTF-8" -> "Spanish"), when
    // it is one of the seven.
    static std::optional<std::string> languageOfLocale(std::string_view locale);
    // The language of the first set of LC_ALL, LC_MESSAGES and LANG, when it
    // is one of the seven; else "English".
    static std::string systemLanguage();

    const std::string& currentLanguage() const { return current_; }
    // An unknown name logs a warning, changes nothing and gives false. A real
    // change raises languageChanged before returning.
    bool setCurrentLanguage(std::string_view name);
    // Raised with the new language's name; each subscriber runs guarded.
    Event<const std::string&> languageChanged;

    // Texts
    // The current language's text for the key, else the key itself; "" for "".
    std::string translate(std::string_view key) const;
    // The current language's text for the key, when it has one.
    std::optional<std::string> tryTranslate(std::string_view key) const;

    // Replaces every "{0}", "{1}"... with the argument of that position, as
    // literal text: no format specifiers, and an argument's own text is never
    // scanned again. Placeholders without an argument stay as they are.
    template <class... A>
    static std::string fill(std::string_view text, const A&... args);
    static std::string fillWith(std::string_view text, const std::vector<std::string>& args);

    // Reorders text for right-to-left scripts; none of the seven languages is
    // one, so the text passes through unchanged.
    static std::string fixRightToLeft(std::string text) { return text; }

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    const Table& tableOf(const std::string& language);
    Table readTable(const std::string& language) const;

    template <class A>
    static std::string fillArgument(const A& argument);

    std::filesystem::path folder_;
    std::string current_;
    std::map<std::string, Table, std::less<>> tables_;
    const Table* currentTable_ = nullptr;
};

template <class A>
std::string Localization::fillArgument(const A& argument)
{
    if constexpr (std::is_same_v<A, bool>) {
        return boolText(argument);
    } else if constexpr (std::is_integral_v<A>) {
        return std::to_string(argument);
    } else if constexpr (std::is_same_v<A, float>) {
        return numberText(argument);
    } else if constexpr (std::is_floating_point_v<A>) {
        return numberText(static_cast<double>(argument));
    } else {
        return std::string(std::string_view(argument));
    }
}

template <class... A>
std::string Localization::fill(std::string_view text, const A&... args)
{
    return fillWith(text, std::vector<std::string>{fillArgument(args)...});
}

} // namespace engine
