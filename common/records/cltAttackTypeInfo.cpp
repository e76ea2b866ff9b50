#include "common/records/cltAttackTypeInfo.h"

#include <cstring>

#include "platform/CodePage.h"

bool cltAttackTypeInfo::Set(SI32 number, const char* name, SI32 bulletKind, UI32 atb) {
    if (number < 0 || number >= MAX_ATTACKTYPE_NUMBER) return false;
    Entry& e = m_entry[number];
    platform::CopyText(e.szName, kNameSize, name ? name : "");
    e.siBulletKind = e.szName[0] ? bulletKind : 0;
    e.uiAtb = e.szName[0] ? atb : 0;
    return true;
}

void cltAttackTypeInfo::Clear() {
    std::memset(m_entry, 0, sizeof m_entry);
    std::memset(m_targetFlags, 0, sizeof m_targetFlags);
}

bool cltAttackTypeInfo::SetTargetFlags(SI32 attackType, UI32 flags) {
    if (attackType < 0 || attackType >= MAX_ATTACKTYPE_NUMBER) return false;
    m_targetFlags[attackType] = flags;
    return true;
}

bool cltAttackTypeInfo::IsEmpty() const {
    for (const Entry& e : m_entry)
        if (e.szName[0]) return false;
    return true;
}

SI32 cltAttackTypeInfo::Find(const char* name) const {
    if (!name || !name[0]) return -1;
    for (SI32 n = 0; n < MAX_ATTACKTYPE_NUMBER; ++n)
        if (std::strcmp(m_entry[n].szName, name) == 0) return n;
    return -1;
}

const cltAttackTypeInfo::Entry* cltAttackTypeInfo::Existing(SI32 attackType) const {
    if (attackType < 0 || attackType >= MAX_ATTACKTYPE_NUMBER) return nullptr;
    const Entry& e = m_entry[attackType];
    return e.szName[0] ? &e : nullptr;
}

SI32 cltAttackTypeInfo::GetBulletKind(SI32 attackType) const {
    const Entry* e = attackType > 0 ? Existing(attackType) : nullptr;
    return e ? e->siBulletKind : 0;
}

bool cltAttackTypeInfo::IsAtb(SI32 attackType, UI32 bits) const {
    const Entry* e = Existing(attackType);
    return e && (e->uiAtb & bits) != 0;
}

const char* cltAttackTypeInfo::GetName(SI32 attackType) const {
    const Entry* e = Existing(attackType);
    return e ? e->szName : nullptr;
}
