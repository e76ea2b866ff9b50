/*
 * Keeps the diseases in a fixed array of owned records, filled from the front, and answers lookups
 * by walking it in slot order. Most searches stop at the first match, but Find runs on to the last
 * one, so the order in which records are added is part of the result. Returned pointers refer to
 * the manager's own records and last as long as it does.
 */
#include "common/items/cltDiseaseManager.h"

#include <cstring>
#include <new>

#include "NLib/NTextMgr.h"
#include "platform/CodePage.h"

// Records of one organ must be added by rising first level, because Find keeps the last match.
// Organ 1 has the steps 1, 10 and 20 in that order.
cltDiseaseManager::cltDiseaseManager() {
    Add(100, 1, 1, 10, GetTxtFromMgr(2824), "DISEASE_DYSPEPSIA");
    Add(200, 1, 10, 15, GetTxtFromMgr(2825), "DISEASE_GASTRITIS");
    Add(300, 1, 20, 30, GetTxtFromMgr(2826), "DISEASE_STOMOCHCANCER");
    Add(400, 2, 1, 10, GetTxtFromMgr(2827), "DISEASE_HYPERTENSION");
    Add(700, 3, 1, 10, GetTxtFromMgr(2828), "DISEASE_COLD");
    Add(1100, 4, 1, 10, GetTxtFromMgr(2829), "DISEASE_HEADACHE");
}

cltDiseaseManager::~cltDiseaseManager() = default;

bool cltDiseaseManager::Add(SI32 unique, SI32 organ, SI32 firstLevel, SI32 penalty, const char* name,
                            const char* code) {
    for (auto& slot : m_disease) {
        if (slot) continue;
        // The non-throwing allocation gives null on failure, so start-up goes on without the
        // record.
        slot.reset(new (std::nothrow) cltDiseaseInfo());
        if (!slot) return true;
        slot->siUnique = unique;
        slot->siOrgan = organ;
        slot->siFirstLevel = firstLevel;
        slot->siPenalty = penalty;
        platform::CopyText(slot->szName, sizeof slot->szName, name ? name : "");
        platform::CopyText(slot->szCode, sizeof slot->szCode, code ? code : "");
        return true;
    }
    return false;
}

// For organ 1, level 9 finds unique 100, level 12 finds 200 and level 25 finds 300.
const cltDiseaseInfo* cltDiseaseManager::Find(SI32 organ, SI32 level) const {
    const cltDiseaseInfo* found = nullptr;
    for (const auto& d : m_disease)
        if (d && d->siOrgan == organ && d->siFirstLevel <= level) found = d.get();
    // Refuses level 0 and below even if a record with such a first level was added.
    return level > 0 ? found : nullptr;
}

SI32 cltDiseaseManager::GetUniqueByName(const char* name) const {
    if (!name) return 0;
    for (const auto& d : m_disease)
        if (d && std::strcmp(d->szName, name) == 0) return d->siUnique;
    return 0;
}

SI32 cltDiseaseManager::GetUniqueByCode(const char* code) const {
    if (!code) return 0;
    for (const auto& d : m_disease)
        if (d && std::strcmp(d->szCode, code) == 0) return d->siUnique;
    return 0;
}

// With duplicate uniques the lowest slot wins, for both the name and the code.
const cltDiseaseInfo* cltDiseaseManager::FindUnique(SI32 unique) const {
    for (const auto& d : m_disease)
        if (d && d->siUnique == unique) return d.get();
    return nullptr;
}

bool cltDiseaseManager::GetName(SI32 unique, char* buffer, SI32 size) const {
    const cltDiseaseInfo* d = FindUnique(unique);
    if (!d || !buffer || size < 1) return false;
    platform::CopyText(buffer, static_cast<size_t>(size), d->szName);
    return true;
}

bool cltDiseaseManager::GetCode(SI32 unique, char* buffer, SI32 size) const {
    const cltDiseaseInfo* d = FindUnique(unique);
    if (!d || !buffer || size < 1) return false;
    platform::CopyText(buffer, static_cast<size_t>(size), d->szCode);
    return true;
}

const cltDiseaseInfo* cltDiseaseManager::GetInfo(SI32 slot) const {
    return slot >= 0 && slot < MAX_DISEASE_NUMBER ? m_disease[slot].get() : nullptr;
}
