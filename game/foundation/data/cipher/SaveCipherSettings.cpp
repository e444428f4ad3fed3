/*
 * Reads the cipher's default key and key name from the settings file and checks them before
 * anything is ciphered. Whatever read returns has two non-empty texts and a default key of a
 * length AES takes; every other case handled here ends in a std::runtime_error that says what is
 * wrong.
 */
#include "game/foundation/data/cipher/SaveCipherSettings.h"

#include "engine/crypto/Aes.h"
#include "engine/data/Json.h"

#include <stdexcept>

namespace {

std::string textMember(const nlohmann::ordered_json& section, const char* name, const std::string& where)
{
    const auto found = section.find(name);
    // The order matters: end() may not be dereferenced, and get_ref throws on a value that is not
    // a string.
    if (found == section.end() || !found->is_string() || found->get_ref<const std::string&>().empty()) {
        throw std::runtime_error(where + ": \"" + SaveCipherSettings::kSection + "." + name +
                                 "\" must be a non-empty text");
    }
    return found->get<std::string>();
}

} // namespace

SaveCipherSettings SaveCipherSettings::read(const std::filesystem::path& contentFolder)
{
    const std::filesystem::path file = contentFolder / kFileName;
    nlohmann::ordered_json json;
    try {
        json = engine::readJsonFile(file);
    } catch (const engine::FileError& error) {
        throw std::runtime_error(std::string("The save cipher has no settings: ") + error.what());
    }
    // On JSON that is not an object, find returns end() rather than throwing, so it may come
    // before the is_object test.
    const auto section = json.find(kSection);
    if (!json.is_object() || section == json.end() || !section->is_object()) {
        throw std::runtime_error(file.string() + ": no \"" + kSection + "\" section");
    }
    SaveCipherSettings settings;
    settings.defaultKey = textMember(*section, "defaultKey", file.string());
    settings.keyName = textMember(*section, "keyName", file.string());
    // The size counts bytes, not characters: a letter that takes two bytes in UTF-8 counts twice.
    if (!engine::Aes::isValidKeyLength(settings.defaultKey.size())) {
        throw std::runtime_error(file.string() + ": \"" + kSection +
                                 ".defaultKey\" must be 16, 24 or 32 bytes long");
    }
    return settings;
}
