#pragma once
// Characters for the equipment-total, set-item and explanation tests: a character table whose
// characters own a person record and the few fields the item rules read.
#include <map>
#include <memory>

#include "common/records/cltCharTable.h"
#include "common/records/cltPersonInfo.h"

namespace totalstest {

class CharTable : public cltCharTable {
public:
    struct Char {
        std::unique_ptr<cltPersonInfo> person = std::make_unique<cltPersonInfo>();
        SI16 weaponPos = 2;
        bool abilityCheck = true;
        cltCharSetState set;
    };

    // A character with level 10 and every ability at 10.
    Char& Add(SI32 id) {
        Char& c = m_chars[id];
        c.person->clIP.clCommon.siLevel = 10;
        c.person->clIP.clCommon.clBA.Set(10, 10, 10, 10, 10, 10, 10);
        return c;
    }
    Char& Get(SI32 id) { return m_chars.at(id); }
    cltItem* Items(SI32 id) { return m_chars.at(id).person->clCharItem.clItem; }

protected:
    bool IsCharInUse(SI32 id) const override { return m_chars.count(id) != 0; }
    cltPersonInfo* PersonInfoOf(SI32 id) override { return m_chars.at(id).person.get(); }
    SI32 CharUniqueOf(SI32 id) const override { return id; }
    SI16 ActiveWeaponPosOf(SI32 id) const override { return m_chars.at(id).weaponPos; }
    bool AbilityCheckOf(SI32 id) const override { return m_chars.at(id).abilityCheck; }
    cltCharSetState SetStateOf(SI32 id) const override { return m_chars.at(id).set; }

private:
    std::map<SI32, Char> m_chars;
};

inline cltItem MakeItem(SI32 unique, SI32 count = 1) {
    cltItem it;
    it.Init();
    it.siUnique = static_cast<SI16>(unique);
    it.siItemNum = static_cast<SI16>(count);
    return it;
}

}  // namespace totalstest
