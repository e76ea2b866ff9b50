/*
 * Keeps the diseases by value in a fixed array whose first m_count slots are in use. Add appends
 * at that count and nothing removes a record, so the searches and GetInfo need no test for empty
 * slots.
 */
#include "common/items/cltDiseaseTable.h"

#include <cstring>

#include "NLib/NTextMgr.h"
#include "platform/CodePage.h"

cltDiseaseTable::cltDiseaseTable() {
    Add(100, 1, 1, 10, GetTxtFromMgr(2824), "DISEASE_DYSPEPSIA");
    Add(200, 1, 10, 15, GetTxtFromMgr(2825), "DISEASE_GASTRITIS");
    Add(300, 1, 20, 30, GetTxtFromMgr(2826), "DISEASE_STOMOCHCANCER");
    Add(400, 2, 1, 10, GetTxtFromMgr(2827), "DISEASE_HYPERTENSION");
    Add(700, 3, 1, 10, GetTxtFromMgr(2828), "DISEASE_COLD");
    Add(1100, 4, 1, 10, GetTxtFromMgr(2829), "DISEASE_HEADACHE");
}

bool cltDiseaseTable::Add(SI32 unique, SI32 organ, SI32 firstLevel, SI32 penalty, const char* name,
                          const char* code) {
    // Tested before the count moves, so a refused record changes nothing.
    if (m_count >= MAX_DISEASE_NUMBER) return false;
    cltDiseaseInfo& d = m_disease[m_count++];
    d.siUnique = unique;
    d.siOrgan = organ;
    d.siFirstLevel = firstLevel;
    d.siPenalty = penalty;
    platform::CopyText(d.szName, sizeof d.szName, name ? name : "");
    platform::CopyText(d.szCode, sizeof d.szCode, code ? code : "");
    return true;
}

// The answer 0 also stands for a null text, so 0 cannot serve as a disease's unique.
SI32 cltDiseaseTable::FindByName(const char* name) const {
    if (!name) return 0;
    for (SI32 i = 0; i < m_count; ++i)
        if (std::strcmp(m_disease[i].szName, name) == 0) return m_disease[i].siUnique;
    return 0;
}

SI32 cltDiseaseTable::FindByCode(const char* code) const {
    if (!code) return 0;
    for (SI32 i = 0; i < m_count; ++i)
        if (std::strcmp(m_disease[i].szCode, code) == 0) return m_disease[i].siUnique;
    return 0;
}

const cltDiseaseInfo* cltDiseaseTable::GetInfo(SI32 slot) const {
    // Slots not filled yet give null, although the array has room for them: with six records, slot
    // 6 is refused.
    if (slot < 0 || slot >= m_count) return nullptr;
    return &m_disease[slot];
}
