/*
 * Ciphers save text to Base64 and back under one key, keyArray_, which both directions share. The
 * key starts as the settings' default, and Initialize swaps in the per-install one, so it has to
 * run before any text meant for that key passes through. A failed Initialize clears usable_, which
 * makes Encrypt throw, while Decrypt logs the problem and returns its input unchanged.
 */
#include "game/foundation/data/cipher/CriptoSaveLoad.h"

#include "engine/base/Log.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/CryptoError.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/data/Preferences.h"

namespace {

constexpr const char* kContext = "SAVE CIPHER";

} // namespace

// Settings come from the content folder and the secrets file sits in the data folder; unusable
// settings throw from here, before the object exists.
CriptoSaveLoad::CriptoSaveLoad(engine::Runtime& runtime)
    : CriptoSaveLoad(SaveCipherSettings::read(runtime.content().root()),
                     runtime.options().dataFolder / engine::SecretStore::kFileName, runtime.preferences())
{
}

// keyArray_ copies from the member settings_, not from the moved-from parameter, so settings_ has
// to stay declared before keyArray_ in the class.
CriptoSaveLoad::CriptoSaveLoad(SaveCipherSettings settings, std::filesystem::path secretsFile,
                               engine::Preferences& preferences)
    : settings_(std::move(settings)), secrets_(std::move(secretsFile)), preferences_(preferences),
      keyArray_(settings_.defaultKey)
{
}

void CriptoSaveLoad::Initialize()
{
    const std::string& name = settings_.keyName;
    try {
        std::optional<std::string> kept = secrets_.get(name);
        // A key an older version kept in the stored preferences: it moves to
        // protected storage, and only once it is safe there does it leave the
        // preferences.
        const std::string inPreferences = preferences_.getString(name);
        if (!kept && !inPreferences.empty()) {
            secrets_.set(name, inPreferences);
            kept = inPreferences;
            engine::Log::info("The save key was moved from the stored preferences to protected storage",
                              kContext);
        }
        // Also runs when protected storage already held a key: that key wins and the copy in the
        // preferences is dropped unused.
        if (!inPreferences.empty()) {
            preferences_.deleteKey(name);
        }
        if (kept && !engine::Aes::isValidKeyLength(kept->size())) {
            // No file can be ciphered under such a key (every save would fail),
            // so a new one replaces it.
            engine::Log::error("The kept save key '" + name + "' in " + secrets_.file().string() +
                                   " has an unusable length; a new key is made",
                               kContext);
            kept.reset();
        }
        // A key just moved from the preferences counts as kept too. It is empty here when nothing
        // was stored or the length check dropped it.
        if (kept) {
            keyArray_ = *kept;
            encrypted_ = true;
        } else {
            EncryptKeyArray(name);
            encrypted_ = false;
        }
        usable_ = true;
    } catch (...) {
        // keyArray_ may still hold the default or an earlier key at this point; the flag is what
        // stops it from being used.
        usable_ = false;
        encrypted_ = false;
        throw;
    }
}

// The key is stored before it becomes current, so if the store throws, keyArray_ keeps its former
// value.
void CriptoSaveLoad::EncryptKeyArray(const std::string& name)
{
    const std::string alphabet = kKeyAlphabet;
    std::string key;
    for (std::size_t i = 0; i < kKeyLength; ++i) {
        // The index runs from 0 to 31: 0 gives 'A', 25 gives 'Z', 26 gives 'a' and 31 gives 'f'.
        key.push_back(alphabet[engine::SecureRandom::below(kKeyAlphabetUsed)]);
    }
    secrets_.set(name, key);
    keyArray_ = std::move(key);
}

std::string CriptoSaveLoad::Encrypt(const std::string& text) const
{
    if (!usable_) {
        throw engine::CryptoError("the save key could not be set up from " + secrets_.file().string());
    }
    return engine::Base64::encode(engine::Aes::encryptEcb(keyArray_, text));
}

std::string CriptoSaveLoad::Decrypt(const std::string& text) const
{
    try {
        if (!usable_) {
            throw engine::CryptoError("the save key could not be set up from " + secrets_.file().string());
        }
        std::string plain = engine::Aes::decryptEcb(keyArray_, engine::Base64::decode(text));
        // For "{}" followed by 14 zero bytes, last is 1 and two characters stay; a text of zero
        // bytes alone gives npos and becomes empty. PKCS7 padding bytes are 1 to 16, not zero, so
        // they stop the search.
        const std::size_t last = plain.find_last_not_of('\0');
        plain.resize(last == std::string::npos ? 0 : last + 1);
        return plain;
    } catch (const std::exception& error) {
        // The unusable-key error thrown above lands here as well, so the caller gets the text back
        // instead of an exception.
        engine::Log::error(std::string("Error Decrypt ") + error.what());
        return text;
    }
}

std::string CriptoSaveLoad::DecryptString(const std::string& text, const std::string& fallback) const
{
    return text.empty() ? fallback : Decrypt(text);
}
