// The health text of the character status window.
#include <cstring>
#include <initializer_list>

#include "NLib/MainObjectFwd.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltHealth.h"
#include "common/items/cltDiseaseManager.h"
#include "common/records/DateMoney.h"
#include "common/records/PSkillInfoOps.h"
#include "common/records/PersonParts.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "common/records/cltWeaponSkillMaster.h"
#include "platform/CodePage.h"

namespace {

// The size includes the terminating zero, so the text holds at most 2047 bytes.
constexpr SI32 kExplainSize = 2048;
constexpr SI32 kHealthLineSize = 1024;
constexpr SI32 kLineSize = 2048;
constexpr SI32 kDateSize = 512;
constexpr SI32 kNoEndDay = 92159;  // the last day of year 255

// The market premium's line has no text number.
constexpr char kMarketPremiumFormat[] =
    "[%s]\xB1\xEE\xC1\xF6  \xC5\xEB\xC7\xD5\xBD\xC3\xC0\xE5 \xC7\xC1\xB8\xAE\xB9\xCC\xBE\xF6\xC0\xBB \xBB\xE7\xBF\xEB "
    "\xC1\xDF\xC0\xD4\xB4\xCF\xB4\xD9.";

// The working text: every line appended as far as it fits, never splitting a double-byte character.
class ExplainText {
public:
    void Append(const char* line) {
        const size_t len = std::strlen(m_text);
        // With 2040 bytes already held, 7 remain, and a longer line is cut to that. Once the
        // buffer is full, further lines add nothing and the text stays terminated.
        const size_t room = sizeof m_text - 1 - len;
        const size_t add = platform::SafeCutLength(line, std::strlen(line), room);
        std::memcpy(m_text + len, line, add);
        m_text[len + add] = 0;
    }
    template <size_t N>
    void AppendFormatted(char (&line)[N], const char* format, std::initializer_list<cltDataTextArg> args) {
        // A line that cannot be formatted is emptied, so no half-written text or remains of the
        // previous line are appended.
        if (!FormatDataText(line, N, format, args)) line[0] = 0;
        Append(line);
    }
    const char* Get() const { return m_text; }

private:
    char m_text[kExplainSize] = {};
};

// The service entries of the basic information, each a premium pair whose end is read as its day count.
const cltPremiumPair* ServiceEntry(const cltBasicInfo& bi, SI32 text) {
    // The entries are keyed by the number of the text that prints them, with 0 for the market
    // premium. The callers use the result without a null test, so a number they pass needs a case
    // here.
    switch (text) {
        case 3187: return &bi.clPremium0;
        case 5606: return &bi.clPremium[0];  // premium
        case 5620: return &bi.clPremium[1];  // combat
        case 6130: return &bi.clPremium[2];  // make-item
        case 6275: return &bi.clPremium[3];  // bullet
        case 6440: return &bi.clPremium[4];  // summon stamina
        case 0: return &bi.clPremium2[0];    // market premium
        case 7913: return &bi.clPremium2[1];
        case 10169: return &bi.clPremium2[2];
        default: return nullptr;
    }
}

// The date text of a day count at hour 0.
void DayText(SI32 days, char (&out)[kDateSize]) {
    cltDate date;
    date.SetFromDays(days);
    // On failure the date is emptied; otherwise the caller's shared buffer would still show the
    // date of an earlier line.
    if (!date.GetDateText(out, kDateSize)) out[0] = 0;
}

// The date text of a buff's end, a count of game hours.
void HourText(SI32 hours, char (&out)[kDateSize]) {
    cltDate date;
    date.SetFromHourCount(hours);
    if (!date.GetDateText(out, kDateSize)) out[0] = 0;
}

// Text 539 + 4 (organ - 1) + column: the column of the organ's band bit in the health status.
SI32 OrganBandText(SI32 organ, SI32 status) {
    // Undoes the shift of GetHealthStatus. Organ 2 with band 0x2 gives column 1 and text 539 + 4 +
    // 1 = 544; organ 4 in its best band gives 554, the last of the range.
    const SI32 band = (status >> (8 + 4 * organ)) & 0xF;
    const SI32 column = band & 0x1 ? 0 : band & 0x2 ? 1 : band & 0x4 ? 2 : 3;
    return 539 + 4 * (organ - 1) + column;
}

}  // namespace

bool cltHealth::MakeExplainText(SI32 level, char* buffer, SI16 size) const {
    // The checks come before anything is written, so a false result leaves the buffer as it was.
    // The manager found here also proves that pclClient is set, which the later manager lookups
    // rely on.
    cltCharManager* chars = pclClient ? MainManager<cltCharManager>() : nullptr;
    if (!chars || !chars->IsValidCharId(PLAYER_CHAR_ID)) return false;
    cltCharCommon* me = chars->GetChar(PLAYER_CHAR_ID);
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!person) return false;

    ExplainText text;
    char date[kDateSize];

    // hunger and organs, from this health record
    if (pclInfo) {
        char line[kHealthLineSize];
        const SI32 status = GetHealthStatus(level);
        // Each hunger band meets exactly one mask. 0x3 joins the two worst degrees of over-eating,
        // 0x180 the two worst of hunger, and 0x200 is shared by the three normal bands. The organ
        // bits start at 0x1000 and meet none of them.
        const struct {
            SI32 mask;
            SI32 text;
        } hunger[] = {{0x3, 532}, {0x4, 533}, {0x200, 534}, {0x40, 535}, {0x180, 536}};
        for (const auto& h : hunger) {
            if (!(status & h.mask)) continue;
            text.Append(GetTxtFromMgr(h.text));
            text.Append("\r\n");
        }
        // The same clamp as in GetHungryStatus, so the two printed limits are the edges of the
        // normal band: -50 and 50 at level 50.
        const SI32 band = level < 30 ? 30 : level > 100 ? 100 : level;
        text.AppendFormatted(line, GetTxtFromMgr(537), {static_cast<SI32>(pclInfo->siHungry), -band, band});

        // At level 60 the limit is 55, the depth to which hunger can push organ 1 in Action (-55).
        // It stops growing at 100, reached at level 150.
        const SI32 limit = level / 2 + 25 > 100 ? 100 : level / 2 + 25;
        const cltDiseaseManager* diseases = MainManager<cltDiseaseManager>();
        const UI8 diseaseLevel[MAX_HEALTH_ORGAN] = {pclInfo->uiOrg1Disease, pclInfo->uiOrg2Disease,
                                                    pclInfo->uiOrg3Disease, pclInfo->uiOrg4Disease};
        for (SI32 organ = 1; organ <= MAX_HEALTH_ORGAN; ++organ) {
            const SI32 dl = diseaseLevel[organ - 1];
            // A disease found at the organ's level replaces the organ's band line. Its stage is
            // counted from the disease's own first level: a disease starting at level 11 shows
            // stage 3 at level 13.
            const cltDiseaseInfo* disease = diseases ? diseases->Find(organ, dl) : nullptr;
            if (disease)
                text.AppendFormatted(line, GetTxtFromMgr(538),
                                     {static_cast<const char*>(disease->szName), dl - disease->siFirstLevel + 1});
            else
                text.AppendFormatted(line, GetTxtFromMgr(OrganBandText(organ, status)),
                                     {pclInfo->GetOrgan(organ), limit});
        }
    }

    char line[kLineSize];
    const cltBasicInfo& bi = person->clBI;
    const cltBufInfo& buffs = bi.clBufInfo;

    // the service entry of text 3187, open-ended from the last day of year 255
    if (const cltPremiumPair* e = ServiceEntry(bi, 3187); e->uiUse) {
        const SI32 days = e->clEndDate.GetDateVary();
        // From this day on the service counts as having no end, and text 7866 is put where the
        // date would stand.
        if (days >= kNoEndDay) {
            text.AppendFormatted(line, GetTxtFromMgr(3187), {GetTxtFromMgr(7866)});
        } else {
            DayText(days, date);
            text.AppendFormatted(line, GetTxtFromMgr(3187), {static_cast<const char*>(date)});
        }
    }

    // buffs with an end time
    const struct {
        SI32 kind;
        SI32 text;
    } timed[] = {{13, 7937}, {17, 7938}, {33, 9888}, {20, 7962}};
    // The table's order is the order of the lines. A buff the person does not have is skipped
    // before its end time is read.
    for (const auto& b : timed) {
        if (!buffs.IsHave(b.kind)) continue;
        HourText(buffs.GetOverTime(b.kind), date);
        text.AppendFormatted(line, GetTxtFromMgr(b.text), {static_cast<const char*>(date)});
    }

    // This service stands apart from the list of services further down because its line belongs
    // between the two groups of buffs.
    if (const cltPremiumPair* e = ServiceEntry(bi, 7913); e->uiUse) {
        DayText(e->clEndDate.GetDateVary(), date);
        text.AppendFormatted(line, GetTxtFromMgr(7913), {static_cast<const char*>(date)});
    }

    // buffs with a power
    const struct {
        SI32 kind;
        SI32 text;
        // Added to the buff's power before it is printed: kind 26 with power 20 shows 120, while
        // the other kinds show their power unchanged. A buff without a record counts as power 0.
        SI32 add;
    } powered[] = {{21, 8468, 0}, {22, 8469, 0}, {23, 8470, 0}, {24, 8471, 0}, {25, 8472, 0}, {26, 8542, 100}};
    for (const auto& b : powered) {
        if (!buffs.IsHave(b.kind)) continue;
        const stBuf* buf = buffs.GetBuf(b.kind);
        HourText(buffs.GetOverTime(b.kind), date);
        text.AppendFormatted(line, GetTxtFromMgr(b.text),
                             {static_cast<const char*>(date), (buf ? buf->siPower : 0) + b.add});
    }

    // the service entries
    for (SI32 n : {5606, 5620, 6130, 6275, 6440, 10169, 0}) {
        // Every number in this list has an entry in ServiceEntry, so the pointer is not null. The
        // 0 at the end takes the built-in format below instead of a managed text.
        const cltPremiumPair* e = ServiceEntry(bi, n);
        if (!e->uiUse) continue;
        DayText(e->clEndDate.GetDateVary(), date);
        text.AppendFormatted(line, n ? GetTxtFromMgr(n) : kMarketPremiumFormat, {static_cast<const char*>(date)});
    }

    if (buffs.IsHave(28)) {
        const SI32 power = buffs.GetPower(28);
        // The power chooses the text: 20, 10 and 5 have one each. With another power the buff is
        // left out of the text.
        const SI32 n = power == 20 ? 8648 : power == 10 ? 8649 : power == 5 ? 8650 : 0;
        if (n) {
            HourText(buffs.GetOverTime(28), date);
            text.AppendFormatted(line, GetTxtFromMgr(n), {static_cast<const char*>(date)});
        }
    }
    if (buffs.IsHave(32)) {
        HourText(buffs.GetOverTime(32), date);
        text.AppendFormatted(line, GetTxtFromMgr(9554), {static_cast<const char*>(date)});
    }

    // the weapon-master bonus of the weapon in hand
    const SI16 weaponPos = chars->GetActiveWeaponPos(PLAYER_CHAR_ID);
    const cltSkillManager* skills = MainManager<cltSkillManager>();
    // Only slots 2 and 8 lead to a bonus line. The item type found there decides the skill, and
    // the person's level in that skill decides the text.
    if ((weaponPos == 2 || weaponPos == 8) && skills) {
        const SI32 itemType = person->clCharItem.GetTypeInSlot(MainManager<cltItemManager>(), weaponPos);
        const SI32 skill = GetUseWeaponSkill(itemType);
        // Checked before the level lookup, so an item type that gives no skill within 1 to 119
        // adds no line.
        if (skill >= 1 && skill <= 119) {
            const SI32 skillLevel = GetSkillExpLevel(&person->clCharSkill, skill);
            char master[512];
            if (skills->clWeaponSkillMaster.GetMasterText(itemType, skillLevel, master, sizeof master))
                text.Append(master);
        }
    }

    // The text is built in full first and cut to the caller's size only here. A size of 0 or less
    // copies nothing, but the result is still true.
    if (size > 0) CopyStringN(buffer, text.Get(), size);
    return true;
}
