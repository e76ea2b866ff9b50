#pragma once
// An edition's key in the current user's key store: the installed version (VERSION) and the
// installation folder (PATH). Every read or write that fails closes the key; a closed key answers
// false, 0 or an empty text, and GetPath answers "Registry Error".
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "platform/KeyStore.h"

// Access rights, with the registry's values; reads need the query right, writes the set right.
enum : UI32 {
    NREGISTRY_KEY_QUERY_VALUE = 0x0001,
    NREGISTRY_KEY_SET_VALUE = 0x0002,
    NREGISTRY_KEY_READ = 0x20019,
    NREGISTRY_KEY_WRITE = 0x20006,
    NREGISTRY_KEY_ALL_ACCESS = 0xF003F,
};

// The disposition of the last create call.
enum : UI32 {
    NREGISTRY_CREATED_NEW_KEY = 1,
    NREGISTRY_OPENED_EXISTING_KEY = 2,
};

class NRegistry {
public:
    static constexpr size_t PATH_SIZE = 260;

    NRegistry() = default;
    ~NRegistry() { Close(); }
    NRegistry(const NRegistry&) = delete;
    NRegistry& operator=(const NRegistry&) = delete;

    // The edition's key below the current user's root; the Korea key for 1 and any unknown value.
    static const char* GetServiceAreaKey(UI32 serviceArea);

    // Clears the path and the version, then creates or opens the edition's key with full access.
    bool OpenForServiceArea(UI32 serviceArea);
    bool Create(platform::KeyRoot root, const char* subKey, UI32 access);
    void Close();
    bool IsOpen() const { return m_key.IsOpen(); }
    UI32 GetDisposition() const { return m_uiDisposition; }

    bool ReadDword(const char* name, UI32& value);
    bool WriteDword(const char* name, UI32 value);
    // Copies the value's bytes; fails when they do not fit. The byte count goes to *length.
    bool ReadValue(const char* name, void* dest, size_t size, size_t* length = nullptr);
    // Stores the text with its terminator.
    bool WriteString(const char* name, const char* text);

    UI32 GetVersion();     // 0 when closed or unreadable
    void ResetVersion();   // VERSION := 0 when open
    const char* GetPath(); // the PATH text kept in the object

private:
    bool Fail();

    platform::StoreKey m_key;
    UI32 m_uiAccess = 0;
    UI32 m_uiDisposition = 0;
    char m_szPath[PATH_SIZE] = {};
    UI32 m_uiVersion = 0;
};
