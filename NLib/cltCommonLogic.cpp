#include "NLib/cltCommonLogic.h"

#include <cstring>

#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "NLib/NLuaScript.h"

cltCommonLogic* pclClient = nullptr;

cltCommonLogic::cltCommonLogic() : m_luaScript(std::make_unique<NLuaScript>()) {
    if (!pclClient) pclClient = this;
}

cltCommonLogic::~cltCommonLogic() {
    FreeManagers();
    m_luaScript.reset();
    if (pclClient == this) pclClient = nullptr;
}

bool cltCommonLogic::Create() {
    if (!pclLog) Install(&cltCommonLogic::pclLog, new cltLog());

    // texts in memory are in the edition's code page, so it is set before any text is converted
    platform::SetCodePage(platform::CodePageForServiceArea(uiServiceArea));
    g_clTextMgr.Init();
    g_clItemTextMgr.Init();
    const SI32 column = GetTextColumn();
    const bool container = IsWhereServiceArea(255);
    auto load = [&](cltTextMgr& mgr, const char* file) {
        if (container) mgr.LoadNCRFile(file, column);
        else mgr.LoadFile(file, column);
    };
    // a missing file leaves its texts absent; each lookup of one reports it
    load(g_clTextMgr, "TextMgr\\TextMgr.txt");
    load(g_clTextMgr, "TextMgr\\TextMgr2.txt");
    load(g_clItemTextMgr, "TextMgr\\ItemTextMgr.txt");
    return true;
}

void cltCommonLogic::Keep(void* object, void* slot, void (*destroy)(void*), void (*reset)(void*)) {
    m_owned.push_back({object, slot, destroy, reset});
}

void cltCommonLogic::Free(void* slot) {
    for (auto it = m_owned.begin(); it != m_owned.end(); ++it) {
        if (it->slot != slot) continue;
        Owned o = *it;
        m_owned.erase(it);
        o.destroy(o.object);
        if (o.reset) o.reset(o.slot);
        return;
    }
}

void cltCommonLogic::FreeManagers() {
    for (void* slot : m_freeOrder) Free(slot);
    while (!m_owned.empty()) {
        Owned o = m_owned.back();
        m_owned.pop_back();
        o.destroy(o.object);
        if (o.reset) o.reset(o.slot);
    }
#define VARDUN_RESET_MANAGER(type, member) member = nullptr;
    VARDUN_MANAGERS(VARDUN_RESET_MANAGER)
#undef VARDUN_RESET_MANAGER
    pclItemLookup = nullptr;
    pclNameValueLookup = nullptr;
    pclCharTable = nullptr;
    pclKindStaminaLookup = nullptr;
}

void cltCommonLogic::PostCreate() { uiStartClock = platform::GetMilliseconds(); }

bool cltCommonLogic::OnCommand(UI16) { return false; }
void cltCommonLogic::Action() {}
void cltCommonLogic::PushMouseEvent(const sMouseEvent&) {}
SI32 cltCommonLogic::SendMsg(cltMsg&) { return 0; }
void cltCommonLogic::InitNetwork() {}
bool cltCommonLogic::IsMyId(SI32) const { return false; }

SI32 cltCommonLogic::GetSummonAttackRate(SI32 level) const {
    SI32 rate = level / 3 < 30 ? level / 3 : 30;
    if (level > 90) rate += level - 90;
    return rate;
}

SI32 cltCommonLogic::GetSummonDefenceRate(SI32 level) const {
    if (level < 50) return 0;
    SI32 rate = 2 * ((level - 40) / 10);
    if (rate > 10) rate = 10;
    if (level > 90) rate += level - 90;
    return rate;
}

SI32 cltCommonLogic::GetSummonStamina(SI32 level, SI32 kind) const {
    SI32 fixed = 0;
    if (pclKindStaminaLookup && pclKindStaminaLookup->GetFixedSummonStamina(kind, fixed)) return fixed;
    return level * 10 + 200;
}
void cltCommonLogic::NetPass() {}
void cltCommonLogic::SetupMyChars() {}
SI32 cltCommonLogic::InBufferMessageOperation(const UI8*, SI32) { return 0; }

bool cltCommonLogic::IsCountrySwitch(SI32 n) const {
    if (n < 1 || n > MAX_COUNTRY_SWITCH) return false;
    return (m_countrySwitch[n / 32] >> (n % 32)) & 1u;
}

void cltCommonLogic::SetCountrySwitch(SI32 n, bool on) {
    if (n < 1 || n > MAX_COUNTRY_SWITCH) return;
    if (on) m_countrySwitch[n / 32] |= 1u << (n % 32);
    else m_countrySwitch[n / 32] &= ~(1u << (n % 32));
}

SI32 cltCommonLogic::GetTextColumn() const {
    if (siProgramMode == PROGRAMMODE_CLIENT && siDevRegion == DEVREGION_KOREA) return 1;
    switch (uiServiceArea) {
        case ConstServiceArea_Korea: return 1;
        case ConstServiceArea_China:
        case ConstServiceArea_QZTChina: return 2;
        case ConstServiceArea_Japan: return 3;
        case ConstServiceArea_English:
        case ConstServiceArea_USA:
        case ConstServiceArea_Europe: return 4;
        case ConstServiceArea_Taiwan: return 5;
        default: return 0;
    }
}

SI32 cltCommonLogic::GetUniqueFromHash(const char* name) const {
    const SI32* v = FindHashValue(name);
    return v ? *v : 0;
}

const SI32* cltCommonLogic::FindHashValue(const char* name) const {
    return pclNameValueLookup ? pclNameValueLookup->FindValueAddress(name) : nullptr;
}

void cltCommonLogic::PlaySoundEffect(SI32, SI32, SI32) {}

char GetServiceAreaLetter(UI32 serviceArea) {
    switch (serviceArea) {
        case ConstServiceArea_Korea: return 'K';
        case ConstServiceArea_China:
        case ConstServiceArea_QZTChina: return 'C';
        case ConstServiceArea_Japan: return 'J';
        case ConstServiceArea_English: return 'E';
        case ConstServiceArea_Taiwan: return 'T';
        case ConstServiceArea_USA: return 'U';
        case ConstServiceArea_Europe: return 'G';
        default: return 0;
    }
}
