// Queries over the kinds: quest picks, village gods, the summon text, portraits and the kill
// statistics with their preference log.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/records/KindQueries.h"
#include "common/records/cltItemLookup.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltSkillManager.h"
#include "common/records/RecordServices.h"
#include "platform/Paths.h"
#include "platform/Random.h"

namespace {

enum : SI32 {
    TEXT_NO_ITEM = 1287,
    TEXT_GROUP_HUNT_QUEST = 2770,
    TEXT_SUMMON_RANK1 = 2792,
    TEXT_SUMMON_RANK = 2793,
    TEXT_NOT_SUMMON = 2794,
    TEXT_NOJJIM = 2795,
    TEXT_WEAKENEMYNOATTACK = 2796,
};

// Both the room offered to GetNPCGroupKinds and the ceiling put on the count it returns, so the
// array and the loop over it stay in step.
constexpr SI32 kMaxGroupKinds = 400;
constexpr SI32 kSummonItemListSize = 125;  // at most 124 characters
constexpr SI32 kSummonBaseTextSize = 512;
constexpr SI32 kSummonLineSize = 256;
constexpr size_t kPreferenceLineSize = 1024;

bool IsKindNumber(SI32 kind) { return kind >= 1 && kind < MAX_KINDINFO_NUMBER; }

bool IsHuntable(const cltKindInfo& k) { return k.IsAtb(ATB_MONSTER) && !k.IsAtb(ATB_BOSS | ATB_EVENT); }

bool IsGod(const cltKindInfo& k) { return k.IsAtb(ATB_GOD | ATB_DEFAULTGOD); }

// The kind's service-area bit of an edition; 0 for no edition.
UI32 AreaAtb(UI32 area) {
    switch (area) {
        case ConstServiceArea_Korea: return SERVICEAREA_ATB_KOREA;
        case ConstServiceArea_China: return SERVICEAREA_ATB_CHINA;
        case ConstServiceArea_Japan: return SERVICEAREA_ATB_JAPAN;
        case ConstServiceArea_English: return SERVICEAREA_ATB_ENGLISH;
        case ConstServiceArea_Taiwan: return SERVICEAREA_ATB_TAIWAN;
        case ConstServiceArea_USA: return SERVICEAREA_ATB_USA;
        case ConstServiceArea_QZTChina: return SERVICEAREA_ATB_QZTCHINA;
        case ConstServiceArea_Europe: return SERVICEAREA_ATB_EUROPE;
        default: return 0;
    }
}

// A kind serves the main object's edition when its word holds the edition's bit; without an edition
// every kind does.
bool ServesThisArea(const cltKindInfo& k) {
    // Without a main object the area counts as 0.
    const UI32 bit = AreaAtb(pclClient ? pclClient->uiServiceArea : 0);
    return bit == 0 || k.IsServiceAreaAtb(bit);
}

// Callers do their arithmetic in 64 bits and narrow here, so a result outside the SI32 range
// sticks at the nearest limit instead of wrapping.
SI32 ClampToSI32(SI64 v) {
    return static_cast<SI32>(std::clamp<SI64>(v, std::numeric_limits<SI32>::min(), std::numeric_limits<SI32>::max()));
}

// Appends within the buffer's size (whole characters only).
void AppendBounded(char* out, SI32 size, const char* text) {
    // strnlen stops at size, so a buffer without a terminator counts as full and is left alone.
    // Otherwise the room passed on includes the terminator: with size 125 and 120 characters used,
    // 5 bytes remain, enough for 4 more characters.
    const SI32 used = static_cast<SI32>(::strnlen(out, static_cast<size_t>(size)));
    if (used >= size - 1) return;
    CopyStringN(out + used, text, size - used);
}

// A whole decimal field of the preference log.
bool ParseField(const std::string& field, SI32& value) {
    if (field.empty()) return false;
    // strtol sets errno on overflow but does not clear it on success, so an old error would
    // otherwise reject a good field.
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(field.c_str(), &end, 10);
    // *end must be the terminator, so "12a" fails as a whole instead of giving 12. The range test
    // matters where long is wider than 32 bits. On failure value keeps what it held.
    if (errno || !end || *end || v < std::numeric_limits<SI32>::min() || v > std::numeric_limits<SI32>::max())
        return false;
    value = static_cast<SI32>(v);
    return true;
}

// Kept outside the kind set, so every cltKindInfoSet in the process shares it. bStarted separates
// the reading first call of WritePreferenceLog from the writing ones, and siDay is the day of the
// month whose counts the records currently hold.
struct PreferenceLogState {
    bool bStarted = false;
    SI32 siDay = 0;
};
PreferenceLogState g_preferenceLog;

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Free queries

SI32 GetKindLevelEstimate(const cltKindInfo* info) {
    // 0 is returned only for a missing record; an existing one gives at least 1.
    if (!info) return 0;
    // Half the sum of two square roots, cut to a whole number. With siDex 55 and siVit 62: 48 * 48
    // = 2304 has root 48, 14 * 56 = 784 has root 28, and (48 + 28) / 2 gives 38.
    const double dex = 48.0 * (static_cast<double>(info->clBA.siDex) - 7);
    const double vit = 14.0 * (static_cast<double>(info->clBA.siVit) - 6);
    // siDex below 7 or siVit below 6 would put a negative number under the root.
    if (dex < 0 || vit < 0) return 1;
    const double e = std::trunc((std::sqrt(dex) + std::sqrt(vit)) * 0.5);
    if (!(e >= 1)) return 1;
    // Converting a double beyond the SI32 range is undefined, hence the limit before the cast.
    return e > std::numeric_limits<SI32>::max() ? std::numeric_limits<SI32>::max() : static_cast<SI32>(e);
}

bool GetPortraitIcon(SI32 number, char* path, SI32 size, SI32* frame) {
    // The outputs are cleared first, so a caller that ignores the result still finds an empty path
    // and frame 0.
    if (path && size > 0) path[0] = 0;
    if (frame) *frame = 0;
    // Numbers start at 1: a smaller one names no frame to draw.
    if (number < 1) return false;
    // Each file holds 256 frames. Number 256 becomes k = 255, the last frame of the first file;
    // number 257 becomes k = 256, frame 0 of the second.
    const SI32 k = number - 1;
    if (frame) *frame = k % 256;
    static const char* const kFiles[] = {"Interface/Portrait/PortraitIcon.SPR", "Interface/Portrait/PortraitIcon02.SPR",
                                         "Interface/Portrait/PortraitIcon03.SPR"};
    // The three files cover numbers 1 to 768. Beyond that the path stays empty while the frame is
    // set and the result is still true.
    if (k / 256 < 3 && path) CopyStringN(path, kFiles[k / 256], size);
    return true;
}

// After this the next WritePreferenceLog counts as a first call again: it reads the file into the
// records and writes nothing.
void ResetPreferenceLogState() { g_preferenceLog = PreferenceLogState(); }

// ---------------------------------------------------------------------------------------------------
// Quest picks

bool cltKindInfoSet::PickHuntKind(SI32 level, SI32* kind, SI32* count, SI32* rewardValue) const {
    // Gathers the matching kinds first and then draws once, so each has the same chance. When
    // nothing matches, the outputs are left untouched.
    std::vector<SI32> candidates;
    // slot 0 holds the rows of unknown kind names and is no kind
    for (SI32 k = 1; k < MAX_KINDINFO_NUMBER; ++k) {
        const cltKindInfo* info = m_pclKindInfo[k].get();
        if (!info || !IsHuntable(*info)) continue;
        const SI64 e = GetKindLevelEstimate(info);
        // The sums are made in 64 bits so that a level near the SI32 limit cannot overflow. Level
        // 20 accepts estimates 21 to 30.
        if (e >= static_cast<SI64>(level) + 1 && e <= static_cast<SI64>(level) + 10) candidates.push_back(k);
    }
    if (candidates.empty()) return false;
    // GameRand must not return a negative number, or the index would fall before the list. The
    // list is known not to be empty here, so the modulus is never 0.
    const SI32 picked = candidates[platform::GameRand() % static_cast<SI32>(candidates.size())];
    // 200 to 249 kills.
    const SI32 n = 200 + platform::GameRand() % 50;
    if (kind) *kind = picked;
    if (count) *count = n;
    // Twice the level for each kill, but at least 100: level 20 with 210 kills gives 8400, while
    // level 0 gives 100.
    if (rewardValue) *rewardValue = ClampToSI32(std::max<SI64>(2 * static_cast<SI64>(level) * n, 100));
    return true;
}

bool cltKindInfoSet::PickGroupHuntKind(SI32 level, SI32* kind, SI32* count, SI32* textNumber, SI32* flag) const {
    SI32 kinds[kMaxGroupKinds] = {};
    const SI32 listed = MainService<cltRecordServices>().GetNPCGroupKinds(level - 5, level, kinds, kMaxGroupKinds);
    // The count comes from another service; clamping it keeps a negative or too large value from
    // driving the loop outside the array.
    const SI32 found = std::clamp(listed, 0, kMaxGroupKinds);
    std::vector<SI32> candidates;
    // The number is checked before it is used as an index, then the record for null before it is
    // read. A kind listed twice enters twice and is drawn twice as often.
    for (SI32 i = 0; i < found; ++i)
        if (IsKindNumber(kinds[i]) && m_pclKindInfo[kinds[i]] && IsHuntable(*m_pclKindInfo[kinds[i]]))
            candidates.push_back(kinds[i]);
    if (candidates.empty()) return false;
    const SI32 picked = candidates[platform::GameRand() % static_cast<SI32>(candidates.size())];
    // 20 to 49 kills.
    const SI32 n = 20 + platform::GameRand() % 30;
    if (kind) *kind = picked;
    if (count) *count = n;
    if (textNumber) *textNumber = TEXT_GROUP_HUNT_QUEST;
    if (flag) *flag = 1;
    return true;
}

namespace {

// The daily-quest pickers' shared draw: a kind of 0 is replaced by one of the area's kinds with the
// attribute; the kind must then have a record.
const cltKindInfo* PickDailyKind(const cltKindInfoSet& set, UI32 atb, SI32* kind) {
    // The kind is input as well as output here, so unlike the other outputs of the daily pickers
    // it may not be null.
    if (!kind) return nullptr;
    // Only a drawn kind is tested for the attribute and the area. A number the caller brings along
    // has to pass just the range and record checks at the end.
    if (*kind == 0) {
        std::vector<SI32> candidates;
        // Kinds 1 to 9 are never drawn, though a caller may still pass one in.
        for (SI32 k = 10; k < MAX_KINDINFO_NUMBER; ++k) {
            const cltKindInfo* info = set.GetKindInfo(k);
            if (info && info->IsAtb(atb) && ServesThisArea(*info)) candidates.push_back(k);
        }
        if (candidates.empty()) return nullptr;
        *kind = candidates[platform::GameRand() % static_cast<SI32>(candidates.size())];
    }
    return IsKindNumber(*kind) ? set.GetKindInfo(*kind) : nullptr;
}

}  // namespace

bool cltKindInfoSet::PickDailyQuestKind(SI32* kind, SI32* strength, SI32* level) const {
    const cltKindInfo* info = PickDailyKind(*this, ATB_DAILYQUEST, kind);
    if (!info) return false;
    // Widening the first term makes the whole sum 64-bit, so four large abilities cannot overflow
    // it.
    const SI64 sum = static_cast<SI64>(info->clBA.siStr) + info->clBA.siDex + info->clBA.siVit + info->clBA.siMag;
    // Never below 1, even for a record whose abilities add up to 0 or less.
    if (strength) *strength = sum > 0 ? ClampToSI32(sum) : 1;
    if (level) *level = info->siBaseLevel;
    return true;
}

bool cltKindInfoSet::PickDailyQuest2Kind(SI32* kind, SI32* levelEstimate, SI32* baseLevel) const {
    // Same draw as PickDailyQuestKind but over ATB_DAILYQUEST2, with the level estimated from
    // siDex and siVit in place of the ability sum.
    const cltKindInfo* info = PickDailyKind(*this, ATB_DAILYQUEST2, kind);
    if (!info) return false;
    if (levelEstimate) *levelEstimate = GetKindLevelEstimate(info);
    if (baseLevel) *baseLevel = info->siBaseLevel;
    return true;
}

bool cltKindInfoSet::HasSummonRank(SI32 rank) const {
    // Keeps rank 0 from matching: GetSummonText treats records whose rank is not above 0 as having
    // no summon form to describe.
    if (rank < 1 || rank > 1000) return false;
    for (SI32 kind = 1; kind < MAX_KINDINFO_NUMBER; ++kind) {
        const cltKindInfo* k = m_pclKindInfo[kind].get();
        // A kind marked siNoEvolve 1 does not make its rank count, so a rank held only by such
        // kinds is reported as absent. The plain records are searched, not the summon forms.
        if (k && k->siSummonRank == rank && k->siNoEvolve != 1) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------
// Village gods

SI32 cltKindInfo::GetGodVillageLevel() const {
    if (!IsGod(*this)) return 0;
    // Twice siEtcValue1 with a ceiling of 150: 40 gives 80, 90 gives 150. CanVillageHaveGod
    // compares the village's level with this.
    return static_cast<SI32>(std::min<SI64>(2 * static_cast<SI64>(siEtcValue1), 150));
}

SI64 cltKindInfo::GetGodPrice() const {
    if (!IsGod(*this)) return 0;
    // Five abilities count and siLuk does not. A sum of 1000 costs 50,000,000; larger sums soon
    // pass the SI32 range, so the price stays in 64 bits.
    const SI64 sum = static_cast<SI64>(clBA.siMag) + clBA.siVit + clBA.siDex + clBA.siStr + clBA.siWis;
    return sum * 50000;
}

// The division leaves no remainder, since the price is a multiple of 50000: each ability point
// adds 2500.
SI64 cltKindInfo::GetGodPrice20() const { return GetGodPrice() / 20; }

bool cltKindInfo::CanVillageHaveGod(SI32 village) const {
    // The area is tested first, so it binds default gods too. These then pass without a look at
    // the village, while other gods need a village whose level can be read and is high enough.
    if (!ServesThisArea(*this)) return false;
    if (IsAtb(ATB_DEFAULTGOD)) return true;
    if (!IsAtb(ATB_GOD)) return false;
    SI32 villageLevel = 0;
    if (!MainService<cltRecordServices>().GetVillageLevel(village, villageLevel)) return false;
    return villageLevel >= GetGodVillageLevel();
}

// ---------------------------------------------------------------------------------------------------
// Summon text

void cltKindInfoSet::GetSummonText(SI32 kind, std::span<char> output, UI32 flags) const {
    // The smaller of the requested length and the real room wins: a request for 2000 with a
    // 512-byte span works with 512.
    const SI32 size = static_cast<SI32>(std::min<size_t>(flags & MAX_SUMMON_TEXT_LENGTH, output.size()));
    char* const out = output.data();
    // Nothing is written on this path, not even a terminator, so the caller must not rely on the
    // output being cleared for an invalid kind.
    if (size < 1 || !IsValidKind(kind)) return;
    out[0] = 0;
    // Two records feed the text. Capture rate, capture level, the attribute lines and the choice
    // of layout come from info; abilities, base level, items, work and the printed rank come from
    // values, which is the summon form when separate forms are on.
    const cltKindInfo& info = *m_pclKindInfo[kind];
    const bool separate = SummonSeparate() && m_pclSummonKindInfo[kind];
    const cltKindInfo& values = separate ? *m_pclSummonKindInfo[kind] : info;

    cltRecordServices& above = MainService<cltRecordServices>();
    const SI32 captureLevel = above.GetPlayerSkillLevel(SKILL_CAPTURE);
    // The rate is kept in hundredths of a percent: 1250 is shown as 12.5.
    const double percent = static_cast<float>(info.GetCaptureRate(captureLevel)) * 0.01f;
    SI32 level = 1;
    // the client knows the level of the group it sees; elsewhere level 1
    if (pclClient && pclClient->siProgramMode == PROGRAMMODE_CLIENT)
        level = std::max(above.GetNPCGroupLevel(kind), 1);

    cltKindAbility ability = {};
    ability.siStr = values.clBA.siStr;
    ability.siDex = values.clBA.siDex;
    ability.siVit = values.clBA.siVit;
    ability.siMag = values.clBA.siMag;
    ability.siLuk = values.clBA.siLuk;
    ability.siWis = values.clBA.siWis;
    const cltKindAttackValues attack = above.GetCharParamAttack(kind, values, level, ability);
    const bool secondPair = Switch(Switch_HealthAddChange);
    const SI32 a1 = secondPair ? attack.siSecond[0] : attack.siFirst[0];
    const SI32 a2 = secondPair ? attack.siSecond[1] : attack.siFirst[1];
    const SI32 baseLevel = values.siBaseLevel;
    const SI32 captureMin = info.siCaptureMinLevel;

    if (info.siSummonRank > 0) {
        const cltItemLookup* items = pclClient ? pclClient->pclItemLookup : nullptr;
        // A missing lookup or an unknown item becomes an empty string, so the list code never
        // copies from null.
        auto itemName = [items](SI32 unique) {
            const char* name = items ? items->GetName(unique) : nullptr;
            return name ? name : "";
        };
        char itemList[kSummonItemListSize];
        // The no-item text is the starting content, and a first item overwrites it.
        CopyStringN(itemList, GetTxtFromMgr(TEXT_NO_ITEM), sizeof itemList);
        if (values.siEtcItem1 > 0) CopyStringN(itemList, itemName(values.siEtcItem1), sizeof itemList);
        if (values.siEtcItem2 > 0) {
            AppendBounded(itemList, sizeof itemList, ", ");
            AppendBounded(itemList, sizeof itemList, itemName(values.siEtcItem2));
        }
        const char* workName = GetWorkTypeName(values.siWorkType);
        // Starts out empty, so the text has a valid string to print when there is no skill manager
        // to ask.
        char skillName[SKILL_TEXT_SIZE] = {};
        const cltSkillManager* skills = pclClient ? MainManager<cltSkillManager>() : nullptr;
        if (skills) skills->GetSkillName(GetWorkTypeSkill(values.siWorkType), skillName);

        const SI32 rank = values.siSummonRank;
        // Both records must have rank 1 for this layout. Its last argument is the number 20, where
        // the other layout takes the item list, so the two texts cannot be swapped. The argument
        // order has to follow the placeholders of the text in the table.
        if (info.siSummonRank == 1 && rank == 1) {
            FormatDataText(out, static_cast<size_t>(size), GetTxtFromMgr(TEXT_SUMMON_RANK1),
                           {a1, a2, baseLevel, captureMin, percent, '%', rank, values.siEvolveLevel, workName,
                            static_cast<const char*>(skillName), values.siWorkValue, 20});
        } else {
            FormatDataText(out, static_cast<size_t>(size), GetTxtFromMgr(TEXT_SUMMON_RANK),
                           {a1, a2, baseLevel, captureMin, percent, '%', rank, values.siEvolveLevel, workName,
                            static_cast<const char*>(skillName), values.siWorkValue,
                            static_cast<const char*>(itemList)});
        }
    } else {
        // This short layout is held to 512 bytes even when the output is larger; the attribute
        // lines below may still use the full size.
        FormatDataText(out, static_cast<size_t>(std::min(size, kSummonBaseTextSize)), GetTxtFromMgr(TEXT_NOT_SUMMON),
                       {a1, a2, baseLevel, captureMin, percent, '%'});
    }

    if (flags & SUMMON_TEXT_NO_ATTRIBUTES) return;
    // Each line is formatted in its own buffer and then added behind the text already there, so a
    // full output cuts off or drops the later lines without overrunning.
    auto appendLine = [out, size](SI32 textNumber) {
        char line[kSummonLineSize];
        FormatDataText(line, sizeof line, GetTxtFromMgr(textNumber), {});
        AppendBounded(out, size, line);
    };
    if (info.IsAtb(ATB_NOJJIM)) appendLine(TEXT_NOJJIM);
    if (info.IsAtb(ATB_WEAKENEMYNOATTACK)) appendLine(TEXT_WEAKENEMYNOATTACK);
    // the flags of CharEtcInfo columns 17, 20, 19 and 18
    const std::pair<SI32, SI32> flagLines[] = {{5, 5902}, {8, 5906}, {7, 5908}, {6, 5904}};
    // The order of the pairs is the order of the lines on screen, which is why index 8 and 7 come
    // before 6.
    for (auto [index, textNumber] : flagLines)
        if (info.siMoreEtcValue[index]) appendLine(textNumber);
}

// ---------------------------------------------------------------------------------------------------
// Portraits

bool cltKindInfoSet::GetPortraitImage(SI32 number, SI32* imageIndex, SI32* frame) const {
    if (!imageIndex || !frame) return false;
    *imageIndex = 0;
    *frame = 0;
    if (number < 1) return false;
    // Same split as in GetPortraitIcon: number 300 becomes k = 299, the second image with frame
    // 43.
    const SI32 k = number - 1;
    *frame = k % 256;
    if (k / 256 == 0) *imageIndex = GIMG_PORTRAIT;
    else if (k / 256 == 1) *imageIndex = GIMG_PORTRAIT02;
    return true;
}

bool cltKindInfoSet::GetPanelIcon(SI32 number, char* path, SI32 size, SI32* frame) const {
    if (path && size > 0) path[0] = 0;
    if (frame) *frame = 0;
    if (number < 1) return false;
    if (path) CopyStringN(path, "Interface/Pannel/IMAGE_33x30_00_000.SPR", size);
    // One file serves all the icons, so the frame is simply the number less one, with no upper
    // limit checked here.
    if (frame) *frame = number - 1;
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Kill statistics

void cltKindInfoSet::AddKillStat(SI32 kind, SI32 ms) {
    if (!IsValidKind(kind)) return;
    cltKindInfo& k = *m_pclKindInfo[kind];
    // Whole seconds, held between 1 and 100: 500 ms counts as 1 and 250 seconds as 100, so one
    // very long life cannot dominate the average.
    const SI32 seconds = std::clamp(ms / 1000, 1, 100);
    // Both counters stop at the SI32 limit instead of turning negative.
    k.siLifeSpanTotal = ClampToSI32(static_cast<SI64>(k.siLifeSpanTotal) + seconds);
    k.siKillCount = ClampToSI32(static_cast<SI64>(k.siKillCount) + 1);
}

SI32 cltKindInfoSet::WritePreferenceLog(SI32 year, SI32 month, SI32 day) {
    char path[64];
    std::snprintf(path, sizeof path, "Config\\PreferenceChar_%04d%02d%02d.log", year, month, day);

    // The first call restores the counters from the day's file before anything can overwrite it.
    // It returns 1 even if there is no file yet.
    if (!g_preferenceLog.bStarted) {
        g_preferenceLog.bStarted = true;
        g_preferenceLog.siDay = day;
        FILE* f = platform::OpenFile(path, "r");
        if (!f) return 1;
        // Lines are read back the way they are written: fields split on tabs, so a name may hold
        // blanks. A line that does not parse (or runs over 1,024 characters) changes nothing.
        std::string line;
        bool overlong = false;
        // c is an int so that EOF differs from each byte value. The end of the file is handled
        // like a line end, so a last line without a newline is still parsed before the loop
        // breaks.
        for (int c = std::fgetc(f);; c = std::fgetc(f)) {
            if (c != '\n' && c != EOF) {
                if (line.size() < kPreferenceLineSize) line.push_back(static_cast<char>(c));
                else overlong = true;
                continue;
            }
            // Accepts files with CR LF line ends even when the stream does not convert them.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            std::vector<std::string> fields;
            size_t start = 0;
            for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
                fields.push_back(line.substr(start, tab - start));
            fields.push_back(line.substr(start));
            SI32 kind = 0, kills = 0, total = 0;
            // Field 0 is the kind, 2 the kills and 3 the total seconds. The name in field 1 is
            // ignored, and so is the average, which is computed anew on writing. The kind is
            // validated last, and only then used as an index.
            if (!overlong && fields.size() >= 4 && ParseField(fields[0], kind) && ParseField(fields[2], kills) &&
                ParseField(fields[3], total) && IsValidKind(kind)) {
                m_pclKindInfo[kind]->siKillCount = kills;
                m_pclKindInfo[kind]->siLifeSpanTotal = total;
            }
            line.clear();
            overlong = false;
            if (c == EOF) break;
        }
        std::fclose(f);
        return 1;
    }

    // The records hold one day's counts. On a change of day they are cleared before the new day's
    // file is written, so it does not start with the old totals.
    if (day != g_preferenceLog.siDay) {
        for (SI32 k = 10; k < MAX_KINDINFO_NUMBER; ++k) {
            if (!m_pclKindInfo[k]) continue;
            m_pclKindInfo[k]->siKillCount = 0;
            m_pclKindInfo[k]->siLifeSpanTotal = 0;
        }
        g_preferenceLog.siDay = day;
    }

    // Opening with "w" empties the file, so each call writes the full list again from the counters
    // in memory.
    FILE* f = platform::OpenFile(path, "w");
    if (!f) return 0;
    for (SI32 k = 10; k < MAX_KINDINFO_NUMBER; ++k) {
        const cltKindInfo* info = m_pclKindInfo[k].get();
        // Kinds without ATB_ATTACK get no line, so their counters are not restored after a
        // restart.
        if (!info || !info->IsAtb(ATB_ATTACK)) continue;
        // counters read back from the file may hold any value
        const SI64 average = info->siKillCount ? static_cast<SI64>(info->siLifeSpanTotal) / info->siKillCount : 0;
        // The columns must stay in the order the reading branch expects. A kind with 4 kills and
        // 50 seconds in total ends its line with 4, 50 and the average 12.
        std::fprintf(f, "%d\t%s\t%d\t%d\t%d\n", k, info->GetName(), info->siKillCount, info->siLifeSpanTotal,
                     ClampToSI32(average));
    }
    std::fclose(f);
    return 1;
}
