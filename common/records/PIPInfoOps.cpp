// The operations of the person's ability-and-level record: the copy of its common part, its dumps,
// the level's damage term and the experience tests against the level tables.
#include <cstring>
#include <limits>

#include "NLib/TagWriter.h"
#include "common/records/LevelThresholds.h"
#include "common/records/PersonBasicInfo.h"

namespace {
// Borrowed, not owned: whoever installs the tables must keep them alive while they are set. Null
// means no tables.
const cltLevelThresholds* g_pclLevelThresholds = nullptr;
constexpr SI32 kMaxLevel = 100;
}  // namespace

const cltLevelThresholds* GetLevelThresholds() { return g_pclLevelThresholds; }
void SetLevelThresholds(const cltLevelThresholds* tables) { g_pclLevelThresholds = tables; }

// The two must be distinct records, because the destination is cleared before the source is read.
void CopyRecord64(cltPIPInfo* destination, const cltPIPInfo* source) {
    if (!destination || !source) return;
    std::memset(static_cast<void*>(destination), 0, sizeof *destination);
    std::memcpy(static_cast<void*>(destination), source, sizeof *destination);
}

// Replaces the common part and resets fame, money and skill bonus; a null argument leaves the
// record as it was.
void cltPIPInfo::SetFromCommon(const cltPIPInfoCommon* common) {
    if (!common) return;
    siFameLevel = 0;
    siFameExp = 0;
    siMoney = 0;
    siSkillBonus = 1;
    // The start values never include wis; the copy that follows replaces all of them.
    clCommon.clBA.siStr = clCommon.clBA.siDex = clCommon.clBA.siVit = 5;
    clCommon.clBA.siMag = clCommon.clBA.siHnd = clCommon.clBA.siLuk = 5;
    clCommon.siLevel = 1;
    clCommon.siBonus = 5;
    clCommon.siLife = clCommon.siMana = 20;
    clCommon.siExp = 0;
    std::memcpy(static_cast<void*>(&clCommon), common, sizeof clCommon);
}

void cltPIPInfo::DumpCommon(TagWriter* writer) const {
    if (!writer) return;
    writer->OpenTag("IPInfoCommon");
    writer->AddInt("life", clCommon.siLife);
    writer->AddInt("mana", clCommon.siMana);
    writer->AddInt("level", clCommon.siLevel);
    writer->AddInt("bonus", clCommon.siBonus);
    writer->AddInt64("exp", clCommon.siExp);
    writer->CloseTag("IPInfoCommon");
}

void cltPIPInfo::Dump(TagWriter* writer) const {
    if (!writer) return;
    DumpBasicAbility(clCommon.clBA, writer);
    DumpCommon(writer);
    writer->OpenTag("IPInfo");
    writer->AddInt("skillbonus", siSkillBonus);
    writer->AddInt("fameexp", siFameExp);
    writer->AddInt("famelevel", siFameLevel);
    writer->AddInt64("money", siMoney);
    writer->CloseTag("IPInfo");
}

// Each band takes smaller steps and starts where the last one ended: level 40 gives 4, 50 gives
// 10/5+4 = 6, 60 gives 10/4+6 = 8, 70 gives 10/3+8 = 11, 90 gives 20/2+11 = 21 and 91 gives 22.
// The tests must run from the highest band down.
SI32 cltPIPInfo::GetLevelDamageBonus() const {
    const SI32 level = clCommon.siLevel;
    if (level > 90) return level - 69;
    if (level > 70) return (level - 70) / 2 + 11;
    if (level > 60) return (level - 60) / 3 + 8;
    if (level > 50) return (level - 50) / 4 + 6;
    if (level > 40) return (level - 40) / 5 + 4;
    return level / 10;
}

// Adds and reports but does not raise the level: 1 tells the caller that the threshold for the
// current level is reached.
SI32 cltPIPInfo::AddExp(SI64 amount) {
    if (amount <= 0) return 0;
    SI64& exp = clCommon.siExp;
    // Comparing against the maximum less amount avoids overflow; the sum stops at the maximum.
    exp = exp > std::numeric_limits<SI64>::max() - amount ? std::numeric_limits<SI64>::max() : exp + amount;
    if (exp < 0) exp = 0;
    const SI32 level = clCommon.siLevel;
    if (level >= kMaxLevel) return 0;
    const cltLevelThresholds* tables = GetLevelThresholds();
    // Without tables the threshold is 0, which any experience reaches.
    const SI64 threshold = tables ? tables->GetLevelThreshold(level) : 0;
    return exp >= threshold ? 1 : 0;
}

// Unlike AddExp this accepts 0, which only asks whether a higher fame level is due. siFameLevel
// itself is left to the caller.
bool cltPIPInfo::AddFameExp(SI32 amount) {
    if (amount < 0) return false;
    siFameExp = siFameExp > std::numeric_limits<SI32>::max() - amount ? std::numeric_limits<SI32>::max()
                                                                       : siFameExp + amount;
    const cltLevelThresholds* tables = GetLevelThresholds();
    const SI32 fameLevel = tables ? tables->GetFameLevelFromExp(siFameExp) : 0;
    return fameLevel > siFameLevel;
}

// Returns the amount only when it was covered in full: taking 50 from 30 leaves 0 and returns 0,
// not 30.
SI64 cltPIPInfo::DecreaseExp(SI64 amount) {
    if (clCommon.siExp >= amount) {
        clCommon.siExp -= amount;
        return amount;
    }
    clCommon.siExp = 0;
    return 0;
}
