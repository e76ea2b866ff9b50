#include "common/records/KindServices.h"

#include <cstring>

#include "NLib/MainObjectFwd.h"
#include "NLib/Managers.h"
#include "common/records/cltAttackTypeInfo.h"
#include "platform/CodePage.h"

cltKindNameList::cltKindNameList(SI32 first, SI32 last)
    : m_first(first), m_last(last), m_names(new char[static_cast<size_t>(last - first + 1)][kNameSize]()) {}

bool cltKindNameList::Set(SI32 number, const char* name) {
    if (number < m_first || number > m_last) return false;
    platform::CopyText(m_names[number - m_first], kNameSize, name ? name : "");
    return true;
}

void cltKindNameList::Clear() {
    std::memset(m_names.get(), 0, static_cast<size_t>(m_last - m_first + 1) * kNameSize);
}

bool cltKindNameList::IsEmpty() const {
    for (SI32 n = m_first; n <= m_last; ++n)
        if (m_names[n - m_first][0]) return false;
    return true;
}

SI32 cltKindNameList::Find(const char* name) const {
    if (!name || !name[0]) return -1;
    for (SI32 n = m_first; n <= m_last; ++n)
        if (std::strcmp(m_names[n - m_first], name) == 0) return n;
    return -1;
}

cltKindServices& KindServices() {
    static cltKindServices services;
    return services;
}

SI32 cltKindServices::FindAttackType(const char* name) const {
    const cltAttackTypeInfo* types = pclClient ? MainManager<cltAttackTypeInfo>() : nullptr;
    return types ? types->Find(name) : -1;
}

bool cltKindServices::HasAttackTypes() {
    const cltAttackTypeInfo* types = pclClient ? MainManager<cltAttackTypeInfo>() : nullptr;
    return types && !types->IsEmpty();
}
