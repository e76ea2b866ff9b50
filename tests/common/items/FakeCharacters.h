#pragma once
// A character table for the item tests: characters by id, each with a person record and the fields
// the item rules read (active weapon, ability-check flag, special state, set state).
#include <map>
#include <memory>

#include "common/records/cltCharTable.h"
#include "common/records/cltPersonInfo.h"

namespace itemops {

struct FakeCharacter {
    std::unique_ptr<cltPersonInfo> person = std::make_unique<cltPersonInfo>();
    SI16 weaponPos = 2;
    bool abilityCheck = true;
    UI8 specialState = 0;
    cltCharSetState set;
};

class FakeCharTable : public cltCharTable {
public:
    FakeCharacter& Add(SI32 id) { return m_chars[id]; }
    FakeCharacter& At(SI32 id) { return m_chars.at(id); }

protected:
    bool IsCharInUse(SI32 id) const override { return m_chars.count(id) != 0; }
    cltPersonInfo* PersonInfoOf(SI32 id) override { return m_chars.at(id).person.get(); }
    SI32 CharUniqueOf(SI32 id) const override { return 1000 + id; }
    SI16 ActiveWeaponPosOf(SI32 id) const override { return m_chars.at(id).weaponPos; }
    bool AbilityCheckOf(SI32 id) const override { return m_chars.at(id).abilityCheck; }
    UI8 SpecialStateOf(SI32 id) const override { return m_chars.at(id).specialState; }
    cltCharSetState SetStateOf(SI32 id) const override { return m_chars.at(id).set; }

private:
    std::map<SI32, FakeCharacter> m_chars;
};

}  // namespace itemops
