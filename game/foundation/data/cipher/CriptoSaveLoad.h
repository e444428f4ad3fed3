#pragma once

#include <filesystem>
#include <string>

#include "engine/data/SecretStore.h"
#include "game/foundation/data/cipher/SaveCipherSettings.h"

namespace engine {
class Preferences;
class Runtime;
} // namespace engine

// Ciphers the text of the JSON save files: AES-ECB with PKCS7 padding under
// one key for the run, then standard Base64. The cipher has no per-save
// randomness, so an unchanged record ciphers to an unchanged text.
//
// Until Initialize() the build's default key ciphers. Initialize() takes the
// per-install key from protected storage (the secret store of the data
// folder); a key that an older version left in the stored preferences is
// moved there and deleted from the preferences; without either, a new key is
// drawn from the cryptographic generator and kept. Keys are never logged.
//
// One per run (runtime.service<CriptoSaveLoad>()).
class CriptoSaveLoad {
public:
    explicit CriptoSaveLoad(engine::Runtime& runtime);
    CriptoSaveLoad(SaveCipherSettings settings, std::filesystem::path secretsFile,
                   engine::Preferences& preferences);

    // Set-up
    // Throws when the kept key cannot be read or a new one cannot be kept;
    // the cipher is then unusable (see Usable) rather than silently keyed
    // with a key that would be lost.
    void Initialize();
    // Makes a new per-install key, keeps it under `name`, makes it current.
    void EncryptKeyArray(const std::string& name);
    // True once Initialize found a key kept from an earlier run; false before
    // it and when it had to make one.
    bool Encrypted() const { return encrypted_; }
    // False after a failed Initialize: nothing may be ciphered or deciphered.
    bool Usable() const { return usable_; }

    // Ciphering
    // Throws engine::CryptoError when the cipher is unusable.
    std::string Encrypt(const std::string& text) const;
    std::string EncryptString(const std::string& text) const { return Encrypt(text); }
    // The deciphered text, trailing zero bytes removed and the padding kept;
    // on any failure an error line "Error Decrypt <why>" and the input as it is.
    std::string Decrypt(const std::string& text) const;
    // `fallback` for the empty text (no line written), else Decrypt.
    std::string DecryptString(const std::string& text, const std::string& fallback) const;

    // The alphabet a per-install key is drawn from, and the part of it used:
    // each character is taken at an index below kKeyAlphabetUsed.
    static constexpr const char* kKeyAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr unsigned kKeyAlphabetUsed = 32;
    static constexpr std::size_t kKeyLength = 32;

private:
    SaveCipherSettings settings_;
    engine::SecretStore secrets_;
    engine::Preferences& preferences_;
    std::string keyArray_;
    bool encrypted_ = false;
    bool usable_ = true;
};
