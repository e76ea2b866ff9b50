// The quest texts: what a person still has to do for a quest (its progress text, built from the
// quest's clear condition and the person's progress), what a quest gives (its reward text) and the
// roster of a quest type. Every visible word is a text of the text manager by number.
#include <cstdio>
#include <cstring>
#include <span>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/SkillTotals.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapManager.h"
#include "common/records/FixedText.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "common/systems/cltQuestManager.h"

namespace {

// Room for one formatted line before it is appended. The caller's own size still decides how much
// of the line is kept.
constexpr size_t kConditionTextSize = 1024;
// Room for one name, terminator included. SkillName takes its out array by reference to this exact
// size, so its sizeof gives 64 and not a pointer's size.
constexpr SI32 kNameSize = 64;

// Appends within the caller's buffer of size bytes (at most size - 1 and a terminator).
void Append(char* out, SI32 size, const char* text) {
    // A null text is skipped without touching what is already in the buffer, so callers can append
    // without testing first.
    if (!out || size <= 0 || !text) return;
    // The search for the end stops at size, so a buffer without a terminator is not read past its
    // end. It then counts as full and the next test returns.
    const size_t have = ::strnlen(out, static_cast<size_t>(size));
    if (have >= static_cast<size_t>(size) - 1) return;
    // The room passed on includes the terminator. With size 10 and 7 characters present it is 3:
    // two more characters and the end mark. Text that does not fit is cut.
    CopyStringN(out + have, text, size - static_cast<SI32>(have));
}

// Null stands for every way of having no name: no item manager, a unique of 0 or less, or an empty
// name. Callers therefore need a single test, and each decides whether a missing name is a
// failure, a skipped line or an empty word.
const char* ItemName(SI32 unique) {
    const cltItemManager* items = MainManager<cltItemManager>();
    const char* name = items && unique > 0 ? items->GetName(unique) : nullptr;
    return name && *name ? name : nullptr;
}

// The same contract as ItemName, for the kinds of the kind table: null and never an empty string.
const char* KindName(SI32 kind) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    const char* name = kinds && kind > 0 ? kinds->GetName(kind) : nullptr;
    return name && *name ? name : nullptr;
}

// True with a non-empty name in out. Out is emptied first, so a missing manager or a skill of 0 or
// less leaves a terminated empty string behind.
bool SkillName(SI32 skill, char (&out)[kNameSize]) {
    out[0] = 0;
    const cltSkillManager* skills = MainManager<cltSkillManager>();
    return skills && skill > 0 && skills->GetSkillName(skill, std::span<char>(out, sizeof out)) && out[0] != 0;
}

// The equip positions' names of the EQUIPPOS condition, by position 0..13.
constexpr SI32 kEquipPosText[14] = {1024, 1026, 3055, 1031, 3056, 3057, 1029, 1030, 3058, 1032, 1033, 1025, 1027, 1033};
// The status names of the CHECKSTATUS condition, by status code 1..9.
constexpr SI32 kStatusText[9] = {4369, 4370, 4371, 4368, 4373, 5773, 4374, 4375, 4376};
// The crystal grades of the MAKECRYSTAL condition, by grade 1..8.
constexpr const char* kCrystalGrade[8] = {"F", "E", "D", "C", "B", "A", "S1", "S2"};

// One row of the table below: a condition kind and the number of the text that says it all, with
// no values to fill in.
struct sFixedText {
    SI16 siKind;
    SI32 siText;
};
// The conditions shown by their text alone.
constexpr sFixedText kFixedTexts[] = {
    {5, 3069},    {8, 3083},    {17, 3078},   {23, 3082},   {24, 3081},   {26, 3079},   {27, 3045},   {28, 3014},
    {29, 3023},   {30, 3071},   {31, 3064},   {32, 3074},   {33, 3015},   {34, 3017},   {35, 3022},   {36, 3066},
    {37, 3075},   {38, 3020},   {39, 3021},   {40, 3067},   {41, 3077},   {42, 3076},   {44, 3072},   {45, 3073},
    {48, 3018},   {49, 6962},   {50, 3037},   {51, 3068},   {52, 3036},   {54, 3060},   {57, 3027},   {61, 3031},
    {64, 3038},   {65, 3039},   {66, 3019},   {67, 3032},   {68, 3033},   {70, 3034},   {73, 3035},   {75, 6934},
    {83, 5604},   {85, 6267},   {86, 6268},   {90, 6271},   {92, 6273},   {94, 6410},   {95, 6935},   {96, 6936},
    {97, 6939},   {98, 6940},   {100, 6942},  {101, 6943},  {102, 6947},  {103, 6948},  {104, 6949},  {105, 6950},
    {107, 6952},  {108, 6953},  {109, 6954},  {110, 6955},  {111, 6956},  {112, 6957},  {113, 6958},  {114, 6937},
    {115, 6938},  {117, 6963},  {119, 10293}, {120, 10292}, {121, 10260}, {122, 10261}, {123, 10262}, {124, 10263},
    {125, 10264}, {126, 10267}, {127, 10265}, {128, 10266}, {129, 10268}, {131, 10269}, {132, 10270}, {133, 10271},
    {134, 10291}, {135, 10294}, {136, 10295}, {137, 10296}, {138, 10297}, {139, 10298}, {140, 10299}, {142, 10301},
    {144, 10302}, {145, 7737},  {147, 7681},  {148, 7754},  {149, 7755},  {150, 7756},  {151, 7757},  {152, 7758},
    {153, 7752},  {154, 7810},  {155, 7815},  {156, 7811},  {158, 7812},  {159, 7813},  {160, 7814},  {163, 7847},
    {164, 7848},  {165, 7850},  {166, 7849},  {169, 7857},  {170, 7858},  {174, 7935},  {177, 8257},  {178, 8255},
    {179, 8256},  {189, 9567},  {190, 9726},  {192, 9867},  {195, 9871},
};

// A plain search through the table, such as 5 giving 3069. 0 means the kind has no fixed text,
// which MakeStatusText takes as nothing to write.
SI32 FixedTextOf(SI32 kind) {
    for (const sFixedText& f : kFixedTexts)
        if (f.siKind == kind) return f.siText;
    return 0;
}

// The skills summed by the BASICWEAPONSKILL condition, in this order.
constexpr SI32 kBasicWeaponSkills[6] = {16, 18, 21, 17, 19, 20};

// Condition kinds that show no progress text. MakeStatusText returns true for them before it
// formats anything, so a silent kind is not reported as a failure.
bool IsSilentKind(SI32 kind) {
    switch (kind) {
        case 53: case 58: case 59: case 60: case 62: case 69: case 77: case 79: case 80: case 81: case 116:
            return true;
        default: return false;
    }
}

// Replaces every occurrence of a placeholder, one at a time from the front.
template <class T>
void ReplaceAll(T& text, const char* placeholder, const char* value) {
    // The search starts from the front again after each replacement, so a value that contained its
    // own placeholder would be found forever. The guard ends the loop after at most T::Size()
    // turns.
    for (SI32 guard = 0; guard < T::Size() && text.Find(placeholder, 0) >= 0; ++guard) text.Replace(placeholder, value);
}

}  // namespace

// Picks the record that describes the quest, then leaves the wording to MakeStatusText. The out
// text is emptied before any check that can fail, so with a positive size a false return leaves an
// empty string and not the text of an earlier call.
bool cltQuestManager::GetQuestStatusText(SI32 charId, SI32 questType, SI32 questUnique, char* out, SI16 size) {
    if (!out) return false;
    if (size > 0) out[0] = 0;
    cltCharManager* chars = MainManager<cltCharManager>();
    // The id is checked before the character is fetched, and each step passes null on, so the one
    // test of person below covers a missing manager, a bad id and a character without a person.
    cltCharCommon* character = chars && chars->IsValidCharId(charId) ? chars->GetChar(charId) : nullptr;
    const cltPersonInfo* person = character ? character->GetPersonInfo() : nullptr;
    if (!person) return false;
    const cltPersonQuestInfo& q = person->clQuestInfo;
    const cltQuestCommonInfo* record = nullptr;
    // For the four types named here the person's own record is taken as it stands and questUnique
    // is not looked at. The other types share the quest table's record, found by the unique.
    switch (questType) {
        case QUEST_TYPE_SPECIAL: record = &q.clSpecialQuestInfo; break;
        case QUEST_TYPE_NAMING: record = &q.clNamingQuestInfo; break;
        case QUEST_TYPE_KINDBLOOM: record = &q.clKindbloomQuestInfo; break;
        case QUEST_TYPE_MISSION1: record = &q.clMissionQuestInfo; break;
        default:
            // An unknown unique leaves record null, which becomes the false return below.
            if (const cltQuestInfo* info = GetQuestInfo(questUnique)) record = &info->clCommon;
            break;
    }
    if (!record) return false;
    // The result is not passed on: a condition whose item or kind name is missing still returns
    // true here, with an empty text.
    MakeStatusText(character, questType, *record, out, size);
    return true;
}

// Turns one clear condition into text by its kind. It appends and does not clear, so the caller
// must hand in a terminated buffer. False means a needed name was missing or a parameter was
// outside its table; kinds with nothing to say return true.
bool cltQuestManager::MakeStatusText(cltCharCommon* character, SI32 questType, const cltQuestCommonInfo& record,
                                     char* out, SI16 size) {
    if (!character || size < 0) return true;
    const cltPersonInfo* person = character->GetPersonInfo();
    if (!person) return false;
    const cltPersonInfo& p = *person;
    const SI32 kind = record.clClearCond.siKind;
    const SI32 p1 = record.clClearCond.siPara1;
    const SI32 p2 = record.clClearCond.siPara2;
    // The progress counter stored in the person's row for this quest type, shown below as the
    // "now" count. A type outside the table reads as 0 and so does not index past the rows.
    const SI32 n = questType >= 0 && questType < MAX_QUEST_TYPE ? p.clQuestInfo.clQuest[questType].siValue[3] : 0;
    // Kinds 1 to 197 go on; 0, negative and higher numbers return true with nothing written.
    if (kind - 1 < 0 || kind - 1 > 196 || IsSilentKind(kind)) return true;

    char text[kConditionTextSize] = {};
    // Returns true whatever was written, so that a case can return the call directly.
    auto format = [&](SI32 number, std::initializer_list<cltDataTextArg> args) {
        FormatDataText(text, sizeof text, GetTxtFromMgr(number), args);
        Append(out, size, text);
        return true;
    };
    // Appends the named text and then the count, for example "(3/10)" with 3 done of 10. The name
    // is tested first, so a false return has appended nothing, not even the count.
    auto counted = [&](SI32 number, const char* name, SI32 have, SI32 need) {
        if (!name) return false;
        FormatDataText(text, sizeof text, GetTxtFromMgr(number), {name});
        Append(out, size, text);
        char line[64];
        std::snprintf(line, sizeof line, "(%d/%d)", static_cast<int>(have), static_cast<int>(need));
        Append(out, size, line);
        return true;
    };
    // a form that needs a name: nothing and false without it
    auto named = [&](SI32 number, const char* name) { return name ? format(number, {name}) : false; };
    // a form whose missing name is no failure
    auto optional = [&](SI32 number, const char* name) { return name ? format(number, {name}) : true; };
    // For texts with #word# placeholders: fill gets a working copy and replaces them in it, so the
    // text manager's own string stays unchanged. The finished text is bounded by Text256 before it
    // reaches the caller's buffer.
    auto templated = [&](SI32 number, auto fill) {
        Text256 t;
        t.Copy(GetTxtFromMgr(number));
        fill(t);
        Append(out, size, t.Get());
        return true;
    };
    // The skill's total level, worked out from both the person's skills and the items, not from
    // the skill record alone.
    auto skillTotal = [&](SI32 skill) {
        return GetTotalSkillLevel(&p.clCharSkill, skill, 0, 0, &p.clCharItem, character->GetCharManager(),
                                  character->GetId());
    };

    switch (kind) {
        // counted forms
        case 2: case 88: return counted(3011, ItemName(p1), p.clCharItem.GetItemNum(p1), p2);
        // Kinds 2 and 88 above ask the inventory how many of the item the person has now. From
        // here on the counted forms show the stored counter n, which does not follow the
        // inventory.
        case 3: case 146: return counted(3024, KindName(p1), n, p2);
        case 4: case 87: return counted(3012, ItemName(p1), n, p2);
        case 47: return counted(3013, ItemName(p1), n, p2);
        case 74: return counted(3025, KindName(p1), n, p2);
        case 118: return counted(10086, ItemName(p1), n, p2);
        case 130: return counted(10272, KindName(p1), n, p2);
        // texts with values
        case 1: return format(3026, {static_cast<SI32>(p.clIP.clCommon.siBonus)});
        // The needed value goes first and the person's present one second. The arguments must keep
        // the order the text expects; kinds 12, 13, 22 and 46 follow the same order.
        case 6: return format(3061, {p2, static_cast<SI32>(character->GetLevel())});
        case 7: return format(3063, {static_cast<SI32>(p.clIP.clCommon.siLife), character->clParam.GetMaxLife()});
        case 10: return named(3054, ItemName(p1));
        // Without a kind name this writes nothing and still returns true, where kind 10 above
        // returns false. The choice between named and optional decides what MakeStatusText
        // reports.
        case 11: return optional(3050, KindName(p1));
        case 12: return format(3044, {p2, static_cast<SI64>(p.clIP.siMoney)});
        case 13: return format(3046, {p2, static_cast<SI64>(character->GetBankMoney())});
        case 14: return named(3047, ItemName(p1));
        // Either of the item slots 2 and 8 being filled is enough to choose text 3048; with both
        // empty it is 3049.
        case 15: {
            const bool armed = p.clCharItem.clItem[2].siUnique != 0 || p.clCharItem.clItem[8].siUnique != 0;
            return format(armed ? 3048 : 3049, {});
        }
        case 16: return optional(3080, ItemName(p1));
        case 18: return format(3043, {static_cast<SI32>(p.clIP.siSkillBonus)});
        case 19: {
            const cltMapManager* maps = MainManager<cltMapManager>();
            const sMapInfo* info = maps ? maps->GetMapInfo(p1) : nullptr;
            if (!info || !info->szMapName[0]) return true;
            // One byte longer than the map's own name field, so a name that fills the whole field
            // still gets its terminator.
            char name[sizeof info->szMapName + 1] = {};
            CopyStringN(name, info->szMapName, sizeof name);
            return format(3084, {static_cast<const char*>(name)});
        }
        case 20: return optional(3028, KindName(p1));
        case 22: {
            // Adds the totals of the six skills in kBasicWeaponSkills and shows the sum beside the
            // needed p2. Levels of 10, 5 and 3 with the rest at 0 show as 18.
            SI32 total = 0;
            for (SI32 s : kBasicWeaponSkills) total += skillTotal(s);
            return format(3053, {p2, total});
        }
        case 25: return named(3051, ItemName(p1));
        case 43: return format(3065, {p2});
        case 46: return format(3062, {p2, static_cast<SI32>(p.clIP.siFameLevel)});
        case 55: {
            char name[kNameSize] = {};
            // Position 2 gives text 3055, for example. A position outside 0 to 13 leaves the name
            // empty, and the sentence is still written.
            if (p1 >= 0 && p1 < 14) CopyStringN(name, GetTxtFromMgr(kEquipPosText[p1]), kNameSize);
            return format(3059, {static_cast<const char*>(name)});
        }
        case 63: return optional(6270, ItemName(p1));
        case 71: {
            // Here p1 is the unique of another quest. Its type leads to the NPC that gives it, and
            // the line needs both the quest's title and the NPC's name; if either is missing
            // nothing is written and the result is still true.
            const cltQuestInfo* quest = GetQuestInfo(p1);
            const char* npc = quest ? KindName(GetQuestNPCKind(quest->siQuestType)) : nullptr;
            if (!quest || !npc) return true;
            return format(3029, {npc, static_cast<const char*>(quest->szTitle)});
        }
        case 72: return format(3040, {p2});
        case 82: return optional(3227, KindName(p1));
        case 84: return optional(6257, ItemName(p1));
        case 89: return optional(6269, ItemName(p1));
        case 91: return optional(6272, ItemName(p1));
        case 93: return optional(6274, ItemName(p1));
        case 99: return optional(6941, KindName(p1));
        case 106: return format(6951, {p1});
        case 141: return optional(10300, ItemName(p1));
        case 171: {
            char name[kNameSize] = {};
            // Uses the sentence of kind 55 with a fixed name: text 1033, which positions 10 and 13
            // of the table above also use.
            CopyStringN(name, GetTxtFromMgr(1033), kNameSize);
            return format(3059, {static_cast<const char*>(name)});
        }
        // template forms
        case 9: {
            char skill[kNameSize];
            // An unknown skill does not stop the line: the template is filled with an empty name
            // and the levels are still shown.
            const bool known = SkillName(p1, skill);
            char buf[kConditionTextSize];
            // The number texts are kept in locals because the template call takes pointers into
            // them, which must stay valid until it returns.
            const NSmallText level = IntToText(p2), cur = IntToText(skillTotal(p1));
            FillTextTemplate(buf, sizeof buf, GetTxtFromMgr(3052), "what", known ? skill : "", "level", level.Get(),
                             "curlevel", cur.Get());
            Append(out, size, buf);
            return true;
        }
        case 21: {
            char buf[kConditionTextSize];
            const char* item = ItemName(p1);
            const NSmallText num = IntToText(p2);
            FillTextTemplate(buf, sizeof buf, GetTxtFromMgr(3030), "item", item ? item : "", "num", num.Get());
            Append(out, size, buf);
            return true;
        }
        // Six kinds share one form and differ in their text numbers: 56 and 161 keep the first
        // pair, 76 and 157 take the second, 78 and 143 the third. Each pair holds a text that
        // names an item and one that does not.
        case 56: case 161: case 76: case 157: case 78: case 143: {
            SI32 withItem = 3041, without = 10057;
            if (kind == 76 || kind == 157) withItem = 3042, without = 10056;
            if (kind == 78 || kind == 143) withItem = 10156, without = 10058;
            char buf[kConditionTextSize];
            const NSmallText num = IntToText(p2), count = IntToText(n);
            // A p1 of 0 means the condition names no item, so the text without an item placeholder
            // is used. A non-zero p1 without a name keeps the item form with an empty name.
            if (p1 != 0) {
                const char* item = ItemName(p1);
                FillTextTemplate(buf, sizeof buf, GetTxtFromMgr(withItem), "item", item ? item : "", "num", num.Get(),
                                 "count", count.Get());
            } else {
                FillTextTemplate(buf, sizeof buf, GetTxtFromMgr(without), "num", num.Get(), "count", count.Get());
            }
            Append(out, size, buf);
            return true;
        }
        case 162:
            return templated(7846, [&](Text256& t) { t.Replace("#skilllevel#", IntToText(p2)); });
        case 167: {
            // The code is 1-based and the table 0-based: code 3 reads entry 2, text 4371. The
            // range test must come before the read, and a code outside 1 to 9 returns false.
            if (p1 < 1 || p1 > 9) return false;
            Text128 status;
            status.Copy(GetTxtFromMgr(kStatusText[p1 - 1]));
            // The status text is reused as a word inside a sentence, so its colon is taken out
            // first.
            status.Replace(":", "");
            return templated(7855, [&](Text256& t) {
                t.Replace("#status#", status.Get());
                t.Replace("#statuslevel#", IntToText(p2));
            });
        }
        case 168: {
            char buf[kConditionTextSize];
            // The level comes from p1 here, not from p2 as in kind 162. The temporary number text
            // lives until the end of the whole statement, so its pointer is good for the call.
            FillTextTemplate(buf, sizeof buf, GetTxtFromMgr(7856), "skilllevel", IntToText(p1).Get());
            Append(out, size, buf);
            return true;
        }
        case 172: return templated(7884, [&](Text256& t) { t.Replace("#killcount#", IntToText(p2)); });
        case 173: {
            // A missing item name gives an empty word and the line is still written, unlike kinds
            // 175 and 197 below, which return false without a name.
            const char* item = p1 >= 1 ? ItemName(p1) : nullptr;
            return templated(7934, [&](Text256& t) {
                t.Replace("#itemname#", item ? item : "");
                t.Replace("#nowcount#", IntToText(n));
                t.Replace("#maxcount#", IntToText(p2));
            });
        }
        case 175: case 197: {
            const char* name = p1 >= 1 ? KindName(p1) : nullptr;
            // Tested before the template is opened, so the lambda can use the name without a check
            // and a false return has appended nothing.
            if (!name) return false;
            return templated(7961, [&](Text256& t) {
                t.Replace("#name#", name);
                t.Replace("#count#", IntToText(n));
                t.Replace("#max#", IntToText(p2));
            });
        }
        case 176: {
            const char* item = p1 != 0 ? ItemName(p1) : nullptr;
            // 0 means no particular item and is allowed; a non-zero item without a name is a
            // failure. After this test item is null exactly when p1 is 0, which the lambda relies
            // on.
            if (p1 != 0 && !item) return false;
            return templated(8099, [&](Text256& t) {
                if (p1 != 0) t.Replace("#itemname#", item);
                else t.Replace("[#itemname#] ", "");
                t.Replace("#nownum#", IntToText(n));
                t.Replace("#totalnum#", IntToText(p2));
            });
        }
        case 180: case 191:
            return templated(8266, [&](Text256& t) {
                t.Replace("#level#", IntToText(p1));
                t.Replace("#amount#", IntToText(p2));
            });
        case 181:
            return templated(8667, [&](Text256& t) {
                t.Replace("#level#", IntToText(p1));
                t.Replace("#count#", IntToText(p2));
            });
        // Both kinds fill the same placeholders, the needed amount from p2 and the present one
        // from the counter n; they differ in the text number alone.
        case 182: case 183:
            return templated(kind == 182 ? 8668 : 8669, [&](Text256& t) {
                t.Replace("#needamount#", IntToText(p2));
                t.Replace("#nowamount#", IntToText(n));
            });
        case 184: return templated(8671, [&](Text256& t) { t.Replace("#level#", IntToText(p1)); });
        case 185: {
            const char* item = ItemName(p1);
            return templated(8672, [&](Text256& t) {
                t.Replace("#itemname#", item ? item : "");
                t.Replace("#amount#", IntToText(p2));
            });
        }
        case 186: return templated(8673, [&](Text256& t) { t.Replace("#amount#", IntToText(p2)); });
        case 187: return templated(8674, [&](Text256& t) { t.Replace("#amount#", IntToText(p2)); });
        case 188: {
            // Grades are 1-based: 1 is "F" and 7 is "S1". Anything outside 1 to 8 returns false
            // before the table is read.
            if (p1 < 1 || p1 > 8) return false;
            return templated(8675, [&](Text256& t) {
                t.Replace("#grade#", kCrystalGrade[p1 - 1]);
                t.Replace("#needamount#", IntToText(p2));
                t.Replace("#nowamount#", IntToText(n));
            });
        }
        case 193:
            return templated(9868, [&](Text256& t) {
                t.Replace("#grade#", IntToText(p1));
                t.Replace("#level#", IntToText(p2));
            });
        case 194: case 196:
            return templated(kind == 194 ? 9869 : 9872, [&](Text256& t) {
                // Replaces each place where the maximum stands, while the present count below gets
                // a single Replace call.
                ReplaceAll(t, "#max#", IntToText(p2));
                t.Replace("#now#", IntToText(n));
            });
        default: break;
    }
    // Reached by the kinds that have no case above. One found in the fixed table writes its text;
    // one found nowhere writes nothing and still returns true.
    if (const SI32 fixed = FixedTextOf(kind)) return format(fixed, {});
    return true;
}

// Lists the type's quests in index order. A type out of range gives an empty text and true, since
// the out text is cleared before the type is checked.
bool cltQuestManager::GetQuestRosterText(SI32 questType, const cltPersonQuestInfo& state, char* out, SI16 size) const {
    if (!out || size < 0) return true;
    if (size > 0) out[0] = 0;
    if (questType < 0 || questType >= MAX_QUEST_TYPE) return true;
    for (SI32 i = 0; i < MAX_QUEST_TYPE_INDEX; ++i) {
        // The slot number i is also the quest's bit in the cleared mask, so slots that are empty
        // or have no record are skipped without moving the later quests to other bits.
        const SI32 unique = siUnique[questType][i];
        const cltQuestInfo* info = unique != 0 ? GetQuestInfo(unique) : nullptr;
        if (!info) continue;
        // The 32 extra bytes hold the number with its sign, the dot and the terminator, so a
        // full-length title is not cut.
        char line[QUEST_TITLE_SIZE + 32];
        std::snprintf(line, sizeof line, "%d.%s", static_cast<int>(unique), info->szTitle);
        Append(out, size, line);
        // The mask is made unsigned before the shift so that bit 31 is read like the others. A
        // mask of 5 marks slots 0 and 2 as "(O)" and the rest as "(X)".
        const bool cleared = (static_cast<UI32>(state.clQuest[questType].siValue1) >> i) & 1u;
        Append(out, size, cleared ? "(O)" : "(X)");
        Append(out, size, "\r\n");
    }
    return true;
}

// Appends the parts in a fixed order: experience, money, items, bonus, second amount, skill
// experience, timed effect. Parts that are zero or lack a name are left out and the result is true
// in every case.
bool GetQuestRewardText(const cltQuestReward& reward, char* out, SI16 size) {
    if (!out || size < 0) return true;
    if (size > 0) out[0] = 0;
    const cltItemManager* items = MainManager<cltItemManager>();
    char text[kConditionTextSize];
    // Unlike the helper of the same name in MakeStatusText, this one appends only when the
    // formatting succeeds, so the previous line left in the shared buffer is not written twice.
    auto format = [&](SI32 number, std::initializer_list<cltDataTextArg> args) {
        if (FormatDataText(text, sizeof text, GetTxtFromMgr(number), args)) Append(out, size, text);
    };
    if (reward.siExp != 0) format(3090, {reward.siExp});
    if (reward.siMoney != 0) {
        SI64 money = reward.siMoney;
        // The rate is a percentage: 1000 at a rate of 150 shows 1500. Multiplying before dividing
        // keeps the fraction until the end, in 64 bits. Without an item manager the plain amount
        // is shown.
        if (reward.bMoneyByPriceRate == 1 && items) money = money * items->GetNPCPriceRate() / 100;
        char amount[64];
        FormatNumberWithCommas(money, amount, sizeof amount);
        Text256 t;
        t.Copy(GetTxtFromMgr(3091));
        t.Replace("#money#", amount);
        Append(out, size, t.Get());
    }
    // the sixth reward item has no line
    for (SI32 i = 0; i < MAX_QUEST_REWARD_ITEM - 1; ++i) {
        // An empty slot is passed over and does not end the list, so items after a gap are still
        // shown.
        if (reward.siItemUnique[i] == 0) continue;
        const char* name = ItemName(reward.siItemUnique[i]);
        if (!name) continue;
        // The random flag changes the first item's line alone: it gets a text of its own, without
        // a count. Items in later slots keep the usual name and number.
        if (i == 0 && reward.bRandomItem) {
            Text256 t;
            t.Copy(GetTxtFromMgr(8077));
            t.Replace("#itemname#", name);
            Append(out, size, t.Get());
        } else {
            format(3092, {name, static_cast<SI32>(reward.siItemNum[i])});
        }
    }
    if (reward.siBonus != 0) format(3093, {static_cast<SI32>(reward.siBonus)});
    if (reward.siAmount2 != 0) format(3094, {reward.siAmount2});
    char skill[kNameSize];
    // The order matters: SkillName runs last and fills the buffer used below, which holds nothing
    // before that. A skill without experience, or without a name, gets no line.
    if (reward.siSkillUnique > 0 && reward.siSkillExp > 0 && SkillName(reward.siSkillUnique, skill)) {
        Text256 t;
        t.Copy(GetTxtFromMgr(8362));
        t.Replace("#skilltype#", skill);
        t.Replace("#skillexp#", IntToText(reward.siSkillExp));
        Append(out, size, t.Get());
    }
    // This text takes no values, so it is appended as it stands without going through the
    // formatter.
    if (reward.siTimedEffect != 0) Append(out, size, GetTxtFromMgr(6409));
    return true;
}
