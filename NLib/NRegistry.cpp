#include "NLib/NRegistry.h"

#include <cstring>
#include <vector>

#include "NLib/cltCommonLogic.h"

const char* NRegistry::GetServiceAreaKey(UI32 serviceArea) {
    switch (serviceArea) {
        case ConstServiceArea_China: return "Software\\Tevrak\\ZazuvaDezav";
        case ConstServiceArea_Japan: return "Software\\Lindrop\\Brisel Online";
        case ConstServiceArea_English: return "Software\\Tevrak\\VardunEng";
        case ConstServiceArea_Taiwan: return "Software\\Tevrak\\VardunTaiwan";
        case ConstServiceArea_USA: return "Software\\Tevrak\\Solmarin";
        case ConstServiceArea_QZTChina: return "Software\\Tevrak\\VardunQZTCHINA";
        case ConstServiceArea_Europe: return "Software\\Tevrak\\VardunEurope";
        default: return "Software\\Tevrak\\Vardun";
    }
}

bool NRegistry::OpenForServiceArea(UI32 serviceArea) {
    m_szPath[0] = 0;
    m_uiVersion = 0;
    return Create(platform::KeyRoot::CurrentUser, GetServiceAreaKey(serviceArea),
                  NREGISTRY_KEY_ALL_ACCESS);
}

bool NRegistry::Create(platform::KeyRoot root, const char* subKey, UI32 access) {
    Close();
    m_uiDisposition = 0;
    if (!subKey) return false;
    platform::KeyDisposition disposition = platform::KeyDisposition::None;
    if (!m_key.Create(root, subKey, &disposition)) return false;
    m_uiAccess = access;
    m_uiDisposition = static_cast<UI32>(disposition);
    return true;
}

void NRegistry::Close() {
    m_key.Close();
    m_uiAccess = 0;
}

bool NRegistry::Fail() {
    Close();
    return false;
}

bool NRegistry::ReadDword(const char* name, UI32& value) {
    if (!IsOpen()) return false;
    platform::KeyValueType type;
    std::vector<uint8_t> data;
    if (!name || !(m_uiAccess & NREGISTRY_KEY_QUERY_VALUE) || !m_key.Read(name, type, data) ||
        type != platform::KeyValueType::Dword || data.size() != 4)
        return Fail();
    std::memcpy(&value, data.data(), 4);
    return true;
}

bool NRegistry::WriteDword(const char* name, UI32 value) {
    if (!IsOpen()) return false;
    if (!name || !(m_uiAccess & NREGISTRY_KEY_SET_VALUE) ||
        !m_key.Write(name, platform::KeyValueType::Dword, &value, sizeof value))
        return Fail();
    return true;
}

bool NRegistry::ReadValue(const char* name, void* dest, size_t size, size_t* length) {
    if (length) *length = 0;
    if (!IsOpen()) return false;
    platform::KeyValueType type;
    std::vector<uint8_t> data;
    if (!name || !dest || !(m_uiAccess & NREGISTRY_KEY_QUERY_VALUE) || !m_key.Read(name, type, data) ||
        data.size() > size)
        return Fail();
    if (!data.empty()) std::memcpy(dest, data.data(), data.size());
    if (length) *length = data.size();
    return true;
}

bool NRegistry::WriteString(const char* name, const char* text) {
    if (!IsOpen()) return false;
    if (!name || !text || !(m_uiAccess & NREGISTRY_KEY_SET_VALUE) ||
        !m_key.Write(name, platform::KeyValueType::String, text, std::strlen(text) + 1))
        return Fail();
    return true;
}

UI32 NRegistry::GetVersion() {
    UI32 version = 0;
    if (!ReadDword("VERSION", version)) version = 0;
    m_uiVersion = version;
    return m_uiVersion;
}

void NRegistry::ResetVersion() {
    if (IsOpen()) WriteDword("VERSION", 0);
}

const char* NRegistry::GetPath() {
    if (!IsOpen()) {
        std::strcpy(m_szPath, "Registry Error");
        return m_szPath;
    }
    size_t length = 0;
    if (!ReadValue("PATH", m_szPath, sizeof m_szPath, &length)) {
        m_szPath[0] = 0;
        return m_szPath;
    }
    // a text stored without its terminator, or one that fills the buffer, is cut
    m_szPath[length < sizeof m_szPath ? length : sizeof m_szPath - 1] = 0;
    return m_szPath;
}
