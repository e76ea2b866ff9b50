// The per-area kind files: attack data and abilities, the "etc" data with the work type, capture
// data and drop lists, and the summon forms' etc and attack data.
#include <cstdio>
#include <cstring>

#include "NLib/NLog.h"
#include "NLib/NTextTable.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/records/AttackTypeNames.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/RecordServices.h"

namespace {

// These helpers describe a column by the address of the variable that receives it. The reader
// fills those variables row by row, so they must live as long as the table is read.
TextTableColumn Int(SI32* v) { return {TEXTTABLE_INT32, v, sizeof(SI32)}; }
TextTableColumn Int64(SI64* v) { return {TEXTTABLE_INT64, v, sizeof(SI64)}; }
TextTableColumn Text(char* s, size_t size) { return {TEXTTABLE_TEXT, s, static_cast<SI32>(size)}; }
constexpr TextTableColumn kEnd = {TEXTTABLE_END, nullptr, 0};

}  // namespace

// Folds every code without a valid kind into 0, so the loaders need only one test.
SI32 cltKindInfoSet::KindFromCodeWithRecord(const char* code) const {
    SI32 kind = FindKindFromCode(code);
    return IsValidKind(kind) ? kind : 0;
}

// Loads the files of one service area, chosen by a letter in the file name; without a client the
// area is 0. An area without a letter loads nothing, and the summon files are read only when
// SummonSeparate() holds.
void cltKindInfoSet::LoadAreaFiles() {
    const char letter = GetServiceAreaLetter(pclClient ? pclClient->uiServiceArea : 0);
    if (!letter) return;
    char name[64];
    std::snprintf(name, sizeof name, "CharInfo\\CharAttackInfo%c.txt", letter);
    LoadAttackInfo(name);
    std::snprintf(name, sizeof name, "CharInfo\\CharEtcInfo%c.txt", letter);
    LoadEtcInfo(name);
    std::snprintf(name, sizeof name, "CharInfo\\CharItemInfo%c.txt", letter);
    LoadItemInfo(name);
    if (!SummonSeparate()) return;
    std::snprintf(name, sizeof name, "CharInfo/SummonEtcInfo%c.txt", letter);
    LoadSummonEtcInfo(name);
    std::snprintf(name, sizeof name, "CharInfo/SummonAttackInfo%c.txt", letter);
    LoadSummonAttackInfo(name);
}

// Normal and summon files share one column layout per loader; the flag only selects which array of
// records is filled.
void cltKindInfoSet::LoadAttackInfo(const char* fileName) { LoadAttackFile(fileName, false); }
void cltKindInfoSet::LoadSummonAttackInfo(const char* fileName) { LoadAttackFile(fileName, true); }
void cltKindInfoSet::LoadEtcInfo(const char* fileName) { LoadEtcFile(fileName, false); }
void cltKindInfoSet::LoadSummonEtcInfo(const char* fileName) { LoadEtcFile(fileName, true); }

// Reads one row at a time into locals and copies them into the kind's record once the code and
// attack type are known. A bad row is reported and skipped without touching its record, and the
// rest of the file still loads. A later row for the same kind overwrites the earlier one.
void cltKindInfoSet::LoadAttackFile(const char* fileName, bool summon) {
    TextTableReader table;
    if (!fileName || !OpenTable(table, fileName)) {
        ReportError("Error", "%s %s", fileName ? fileName : "", "Error");
        return;
    }
    char code[60], unusedText[60], attackTypeName[60], magicName[60];
    SI32 unused = 0, skillLevel = 0, value4 = 0, range = 0, data3 = 0, data4 = 0, value3 = 0, value2 = 0;
    SI32 data5 = 0, str = 0, dex = 0, vit = 0, mag = 0, hnd = 0, luk = 0, wis = 0;
    SI64 baseLevel = 0;
    // The order here is the order of the file's columns, not of the record: value4 comes before
    // value3 and value2, and wis is last. The columns bound to unused hold places, so removing one
    // would shift everything after it.
    const TextTableColumn cols[] = {
        Text(code, sizeof code), Text(unusedText, sizeof unusedText), Int(&unused),
        Text(attackTypeName, sizeof attackTypeName), Text(magicName, sizeof magicName), Int(&skillLevel),
        Int(&value4), Int(&range), Int(&data3), Int(&data4), Int(&value3), Int(&value2), Int(&data5),
        Int(&str), Int(&dex), Int(&vit), Int(&mag), Int(&unused), Int(&hnd), Int(&luk), Int(&unused),
        Int64(&baseLevel), Int(&unused), Int(&unused), Int(&unused), Int(&unused), Int(&wis), kEnd};
    table.SetColumns(cols);
    const cltAttackTypeNames& attackTypes = AttackTypeNames();
    while (!table.IsEnd()) {
        // A row that fails to read or has an empty code is passed over silently; only IsEnd ends
        // the loop.
        if (!table.ReadRow() || !code[0]) continue;
        SI32 kind = KindFromCodeWithRecord(code);
        if (!kind) {
            ReportError("vcnkkhd8", "vc78:[%s]", code);
            continue;
        }
        cltKindInfo* k = summon ? m_pclSummonKindInfo[kind].get() : m_pclKindInfo[kind].get();
        // A kind may have no record in the chosen array, which is not reported.
        if (!k) continue;
        SI32 attackType = attackTypes.FindAttackType(attackTypeName);
        // Only a negative answer means an unknown name; 0 is accepted as an attack type.
        if (attackType < 0) {
            ReportError("vc8vjd", "vc8763n:[%s %s]", code, attackTypeName);
            continue;
        }
        SI32 magic = MainService<cltRecordServices>().FindMagicKind(magicName);
        k->siAttackData[0] = attackType;
        k->siAttackData[1] = range;
        k->siAttackData[2] = data3;
        k->siAttackData[3] = data4;
        k->siAttackData[4] = data5;
        // The values are matched by position, so their order must stay the one clBA takes.
        k->clBA = {str, dex, vit, mag, hnd, luk, wis};
        // These three start values are the same for every loaded row and do not come from the
        // file.
        k->siStartValue[0] = 50;
        k->siStartValue[1] = 0;
        k->siStartValue[2] = 0;
        // The column is read as 64 bits but only the low 16 are kept, so 65,546 is stored as 10.
        k->siBaseLevel = static_cast<SI16>(baseLevel & 0xFFFF);
        k->siAttackValue2 = value2;
        k->siAttackValue3 = value3;
        k->siAttackValue4 = value4;
        k->siSkillLevel = skillLevel;
        // Unlike an unknown attack type, a magic name that is not found does not reject the row;
        // the kind just gets 0.
        k->siMagicKind = magic > 0 ? magic : 0;
    }
}

void cltKindInfoSet::LoadEtcFile(const char* fileName, bool summon) {
    TextTableReader table;
    if (!fileName || !OpenTable(table, fileName)) {
        ReportError("Error", "%s %s", fileName ? fileName : "", "Error");
        return;
    }
    char code[60], unusedText[60], workCode[30];
    SI32 etc1 = 0, rank = 0, item1 = 0, item2 = 0, evolveLevel = 0, etc6 = 0, workValue = 0, noEvolve = 0;
    SI32 more[9] = {}, etc7 = 0, etc9 = 0, etc8 = 0;
    // Also in file order: the nine more values sit between noEvolve and etc7, and etc9 comes
    // before etc8.
    const TextTableColumn cols[] = {
        Text(code, sizeof code), Text(unusedText, sizeof unusedText), Int(&etc1), Int(&rank), Int(&item1),
        Int(&item2), Int(&evolveLevel), Int(&etc6), Text(workCode, sizeof workCode), Int(&workValue),
        Int(&noEvolve), Int(&more[0]), Int(&more[1]), Int(&more[2]), Int(&more[3]), Int(&more[4]),
        Int(&more[5]), Int(&more[6]), Int(&more[7]), Int(&more[8]), Int(&etc7), Int(&etc9), Int(&etc8), kEnd};
    table.SetColumns(cols);
    while (!table.IsEnd()) {
        if (!table.ReadRow() || !code[0]) continue;
        SI32 kind = KindFromCodeWithRecord(code);
        if (!kind) {
            ReportError("not Kind", "Kind:[%s]", code);
            continue;
        }
        cltKindInfo* k = summon ? m_pclSummonKindInfo[kind].get() : m_pclKindInfo[kind].get();
        if (!k) continue;
        k->siEtcValue1 = etc1;
        k->siSummonRank = rank;
        k->siEtcItem1 = item1;
        k->siEtcItem2 = item2;
        k->siEvolveLevel = evolveLevel;
        k->siEtcValue6 = static_cast<SI16>(etc6);
        k->siWorkType = static_cast<SI16>(FindWorkType(workCode));
        k->siWorkValue = workValue;
        // Any positive number becomes 1; zero and negative numbers become 0.
        k->siNoEvolve = noEvolve > 0 ? 1 : 0;
        // The size comes from the record's array, so more must stay at least that large and keep
        // the same element type.
        std::memcpy(k->siMoreEtcValue, more, sizeof k->siMoreEtcValue);
        k->siEtcValue7 = etc7;
        k->siEtcValue9 = static_cast<SI16>(etc9);
        k->siEtcValue8 = etc8;
    }
}

// Fills the capture values and the drop list of the normal records only; there is no summon
// variant. The drop list arrives as one text column, which the record parses itself.
void cltKindInfoSet::LoadItemInfo(const char* fileName) {
    TextTableReader table;
    if (!fileName || !OpenTable(table, fileName)) {
        ReportError("Error", "%s %s", fileName ? fileName : "", "Error");
        return;
    }
    char code[60], unusedText[128], drop[512];
    SI32 minLevel = 0, baseRate = 0, ratePerLevel = 0;
    const TextTableColumn cols[] = {Text(code, sizeof code), Text(unusedText, sizeof unusedText), Int(&minLevel),
                                    Int(&baseRate), Int(&ratePerLevel), Text(drop, sizeof drop), kEnd};
    table.SetColumns(cols);
    while (!table.IsEnd()) {
        if (!table.ReadRow() || !code[0]) continue;
        SI32 kind = KindFromCodeWithRecord(code);
        if (!kind) {
            // The message text equals the one in LoadAttackFile, so the caption is what tells the
            // two reports apart.
            ReportError("11vcnkkhd8", "vc78:[%s]", code);
            continue;
        }
        cltKindInfo* k = m_pclKindInfo[kind].get();
        k->siCaptureMinLevel = minLevel;
        k->siCaptureBaseRate = baseRate;
        k->siCaptureRatePerLevel = ratePerLevel;
        k->ParseDropText(drop);
    }
}
