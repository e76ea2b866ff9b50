// The client's item explanation: a header with the item's name, count and type, a section that
// depends on the type, then the common lines (options, weight, enchantment, period, wear limits,
// maker, crystal slots). Every wording is a text by number; only the choice of texts, the numbers and
// the colour tags are made here.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDate.h"
#include "NLib/NHashTable.h"
#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/ItemExplainText.h"
#include "common/items/ItemManagerRules.h"
#include "common/items/SkillTotals.h"
#include "common/items/cltItemManagerClient.h"
#include "common/records/KindConstants.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltCharTable.h"
#include "common/records/cltSkillManager.h"
#include "platform/CodePage.h"

namespace {

constexpr SI32 kLineSize = 1024;
constexpr SI32 kConditionSize = 256;
// Wear is counted up to 30000 and shown as a percentage: 15000 * 100 / 30000 gives 50. Crystal()
// divides by 300 for the same scale.
constexpr SI32 kCrystalWearFull = 30000;

// Opening tags only. Where a tag is put around an argument by hand, the code adds the closing
// "</C>" itself.
const char* const kRestrict = "<C08>";
const char* const kHighlight = "<C05>";
const char* const kEnchant = "<C13>";

// The name is emptied first, so the caller has a terminated string even after a false. False
// covers a missing client, a missing skill manager, an unknown skill and an empty name alike.
// Taking the array by reference makes the compiler check its size.
bool SkillName(SI32 skill, char (&name)[SKILL_TEXT_SIZE]) {
    name[0] = 0;
    const cltSkillManager* skills = pclClient ? MainManager<cltSkillManager>() : nullptr;
    return skills && skills->GetSkillName(skill, name) && name[0] != 0;
}

// Values 1 to 7 pick a text, so 3 gives 3552; the last, 6411, is outside the run, which is why a
// list is used. Anything else gives 0, which ClassLine takes as no line.
SI32 ClassText(SI32 value5) {
    static const SI32 kTexts[] = {3550, 3551, 3552, 3553, 3554, 3555, 6411};
    return value5 >= 1 && value5 <= 7 ? kTexts[value5 - 1] : 0;
}

// One explanation in the making: the body and what every section reads.
class ExplainBuilder {
public:
    // Item and information are kept as references and the manager as a pointer, so all three have
    // to outlive the builder. GetExplain creates it as a local after checking item and information
    // for null.
    ExplainBuilder(const cltItemManager* manager, const cltItem& item, const cltItemInfo& info, bool colour)
        : m(manager), it(item), in(info), colour(colour) {}

    void Line(SI32 number, std::initializer_list<cltDataTextArg> args) {
        itemtext::AppendFormat(body, sizeof body, number, args);
    }
    // The text is formatted on its own first, so that the tag surrounds the finished line. With
    // colour off or wrap false the line is still added, only without the tag; wrap never decides
    // whether it appears.
    void ColouredLine(const char* tag, bool wrap, SI32 number, std::initializer_list<cltDataTextArg> args) {
        char line[kLineSize];
        itemtext::Format(line, sizeof line, number, args);
        itemtext::AppendColoured(body, sizeof body, colour && wrap, tag, line);
    }
    // Zero means the item lacks the property, so no line is written. A negative value does get its
    // line.
    void LineIf(SI32 value, SI32 number) {
        if (value != 0) Line(number, {value});
    }
    // The stored value is in tenths: 25 is shown as 2.5. The cast comes before the division,
    // otherwise the fraction would be lost.
    void Tenths(SI32 value, SI32 number) {
        if (value != 0) Line(number, {static_cast<double>(value) / 10.0});
    }
    void Append(const char* text) { itemtext::Append(body, sizeof body, text); }

    // The use condition of the information (compared with the own character when colour is on).
    void Condition(const char* skillName, SI32 skill) {
        // With colour on, the own character's table goes along for the comparison; without a
        // client a null table is passed. The plain variant states the condition alone.
        char text[kConditionSize] = {};
        if (colour)
            GetItemConditionTextFor(&in.sCondition, text, skillName, skill, pclClient ? pclClient->pclCharTable : nullptr,
                                    PLAYER_CHAR_ID);
        else
            GetItemConditionText(&in.sCondition, text, skillName, skill);
        Append(text);
    }

    // A skill with a name shares text 3564. Four nameless ones have a whole sentence each, which
    // takes only the value.
    void SkillLine(SI32 value) {
        char name[SKILL_TEXT_SIZE];
        if (SkillName(in.siSkillUnique, name)) {
            Line(3564, {name, value});
            return;
        }
        switch (in.siSkillUnique) {
            case 121: Line(5685, {value}); break;
            case 122: Line(5679, {value}); break;
            case 123: Line(6140, {value}); break;
            case 124: Line(6266, {value}); break;
            default: break;  // 120 and every other nameless skill: no line
        }
    }

    void ClassLine() {
        if (SI32 t = ClassText(in.siValue5)) Line(t, {});
    }

    UI32 Bits(SI32 first, SI32 width) const { return it.GetTypeBits(first, width); }
    SI32 Bit(SI32 first, SI32 width) const { return static_cast<SI32>(Bits(first, width)); }
    // Offsets are those of the whole item record, where the type's data begins at 28. Byte(31) is
    // therefore byte 3 of that data, the same place as bits 24 to 31 in Bits().
    SI32 Byte(SI32 offset) const { return it.GetTypeByte(offset - 28); }

    // False when the whole explanation must be refused.
    bool Section(SI32 type, SI32 weight);

    const cltItemManager* m;
    const cltItem& it;
    const cltItemInfo& in;
    bool colour;
    // Everything but the header collects here. It starts zeroed, because each append goes on from
    // the text already present.
    char body[EXPLAIN_BODY_SIZE] = {};

private:
    void Weapon(SI32 type);
    void Crystal();
    void Medicine();
    void Scroll();
};

// Returns false only for a weapon whose skill has no name; a type without a section adds nothing
// and returns true. Some lines use Line and appear even with 0, others use LineIf and vanish, so
// the two are not interchangeable.
bool ExplainBuilder::Section(SI32 type, SI32 weight) {
    switch (type) {
        case ITEMTYPE_SWORD:
        case ITEMTYPE_SPEAR:
        case ITEMTYPE_AXE:
        case ITEMTYPE_BOW:
        case ITEMTYPE_GUN:
        case ITEMTYPE_STAFF: {
            // Indexed by type minus 1, so the list depends on the six weapon types being numbered
            // 1 to 6. The order of the numbers follows the types, and each has to match the use
            // skill fixed in the type's file layout.
            static const SI32 kSkills[] = {16, 17, 19, 18, 20, 21};
            char name[SKILL_TEXT_SIZE];
            if (!SkillName(kSkills[type - 1], name)) return false;
            Condition(name, kSkills[type - 1]);
            Weapon(type);
            break;
        }
        case ITEMTYPE_HELMET:
        case ITEMTYPE_ARMOUR:
        case ITEMTYPE_BELT: {
            Condition(nullptr, 0);
            ClassLine();
            Line(3556, {Bit(0, 12)});
            LineIf(Bit(12, 12), 3559);
            // The mask keeps bits 24 to 29 and drops the two above: a byte of 0x45 gives a bonus
            // of 5. The two upgrade bits are tested separately, so both lines can appear, followed
            // by the skill's line.
            const SI32 bonus = Byte(31) & 0x3F;
            if (bonus != 0) {
                if (in.siUpgradeSkillType & 1) Line(3560, {bonus});
                if (in.siUpgradeSkillType & 2) Line(3561, {bonus});
                SkillLine(bonus);
            }
            break;
        }
        case ITEMTYPE_SHOES:
            Condition(nullptr, 0);
            Line(3568, {Bit(0, 10), Bit(10, 6)});
            break;
        case ITEMTYPE_NECK: {
            Condition(nullptr, 0);
            const SI32 bonus = Byte(28);
            // The bonus is left out as long as IsUseDateUnset holds for the necklace, even when
            // the byte is non-zero.
            if (bonus != 0 && !it.IsUseDateUnset(m)) SkillLine(bonus);
            break;
        }
        case ITEMTYPE_RING:
            Condition(nullptr, 0);
            LineIf(Bit(0, 4), 799);
            LineIf(Bit(4, 4), 800);
            LineIf(Bit(8, 4), 801);
            LineIf(Bit(12, 4), 3530);
            LineIf(Bit(16, 4), 6453);
            LineIf(Bit(20, 4), 6454);
            break;
        case ITEMTYPE_BAG:
            Condition(nullptr, 0);
            LineIf(Bit(0, 10), 3562);
            if (it.GetDurabilityBits() != 1001) Line(3563, {});
            break;
        case ITEMTYPE_HAT:
        case ITEMTYPE_DRESS:
            Condition(nullptr, 0);
            ClassLine();
            // These bytes run past the first word, up to byte 34. Byte 34 is shown before byte 33,
            // so the order of the lines is not that of the bytes.
            LineIf(Byte(29), 3565);
            LineIf(Byte(30), 3566);
            LineIf(Byte(31), 3567);
            LineIf(Byte(32), 6064);
            LineIf(Byte(34), 6065);
            LineIf(Byte(33), 6108);
            if (SI32 bonus = Bit(0, 6)) SkillLine(bonus);
            break;
        case ITEMTYPE_MANTLE:
            Condition(nullptr, 0);
            ClassLine();
            LineIf(Bit(0, 10), 3556);
            LineIf(Bit(22, 6), 3565);
            LineIf(Bit(10, 6), 3566);
            LineIf(Byte(30) & 0x3F, 3567);
            break;
        case ITEMTYPE_FOOD:
        case ITEMTYPE_SEAFOOD: {
            char name[SKILL_TEXT_SIZE];
            const SI32 makeSkill = in.sMake.siMakeSkill;
            // Food passes its make skill to the condition, not a use skill. If the skill has no
            // name, null goes in its place and the section continues, unlike for weapons.
            Condition(SkillName(makeSkill, name) ? name : nullptr, makeSkill);
            const SI32 unique = it.siUnique;
            // Three items show text 5607 with 1 or 2 in place of the whole list of effects.
            if (unique == 3865 || unique == 3870) {
                Line(5607, {1});
            } else if (unique == 3860) {
                Line(5607, {2});
            } else {
                // Value 13 only decides whether the line appears; the number in it is the item's
                // weight in tenths, passed in by GetExplain.
                if (in.siValue13 >= 1) Line(3534, {static_cast<double>(weight) / 10.0});
                LineIf(in.siValue12, 3535);
                Tenths(in.siValue15, 3536);
                Tenths(in.siValue16, 3537);
                Tenths(in.siValue17, 3538);
                Tenths(in.siValue18, 3539);
            }
            break;
        }
        case ITEMTYPE_HEAL: Medicine(); break;
        case ITEMTYPE_BOOK: {
            const SI32 skill = in.siUseValue1;
            char name[SKILL_TEXT_SIZE];
            // A book always gets its line, so a missing name is replaced by a fixed word. Use
            // value 2 is shown only when the skill manager exists and accepts the skill's kind.
            if (!SkillName(skill, name)) platform::CopyText(name, sizeof name, "NOSKILLNAME");
            const cltSkillManager* skills = pclClient ? MainManager<cltSkillManager>() : nullptr;
            if (skills && skills->IsSkillKindOK(skill))
                Line(3607, {name, in.siUseValue2});
            else
                Line(3608, {name});
            Condition(nullptr, 0);
            break;
        }
        case ITEMTYPE_CRYSTAL: Crystal(); break;
        case ITEMTYPE_DOLL: {
            const cltKindInfoSet* kinds = pclClient ? MainManager<cltKindInfoSet>() : nullptr;
            const cltKindInfo* doll = kinds ? kinds->GetKindInfo(in.siUseValue8) : nullptr;
            // The line needs the client, the kind set, the doll's kind and its default summon
            // attribute; if one is missing, the section stays empty without refusing the
            // explanation.
            if (doll && doll->IsAtb(ATB_DEFAULTSUMMON)) Line(802, {20});
            break;
        }
        case ITEMTYPE_ANIMAL: {
            char name[SKILL_TEXT_SIZE];
            if (SkillName(26, name)) Condition(name, 26);
            break;
        }
        case ITEMTYPE_TICKET:
            if (it.siUnique == 24082 || it.siUnique == 24084) Line(8379, {});
            break;
        case ITEMTYPE_ETC:
            // Six items in a row map to six texts in a row: 13035 gives 7713 + 2 = 7715.
            if (it.siUnique >= 13033 && it.siUnique <= 13038) Line(7713 + (it.siUnique - 13033), {});
            break;
        case ITEMTYPE_SCROLL: Scroll(); break;
        case 39: {
            SI32 dropped = 0;
            Line(3531, {});
            Condition(nullptr, 0);
            Line(3532, {it.GetMinDamage(m, dropped), it.GetMaxDamage(m, dropped), m->GetItemValue8(it.siUnique)});
            break;
        }
        case 40: {
            SI32 dropped = 0;
            Line(3533, {it.GetMinDamage(m, dropped), it.GetMaxDamage(m, dropped)});
            break;
        }
        default: break;  // the types without a section of their own
    }
    return true;
}

void ExplainBuilder::Weapon(SI32 /*type*/) {
    // The damage calls need this variable as an argument, but its value is not used afterwards.
    // Bits 22 to 31 give a further line for any weapon where they are not 0.
    SI32 dropped = 0;
    Line(3529, {it.GetMinDamage(m, dropped), it.GetMaxDamage(m, dropped), m->GetItemValue8(it.siUnique)});
    LineIf(Bit(22, 10), 3530);
}

void ExplainBuilder::Medicine() {
    if (in.siTarget == 2) Line(3540, {});
    LineIf(in.siValue19, 3541);
    LineIf(in.siValue20, 3542);
    if (in.siDiseaseUnique != 0) Line(3543, {in.szDiseaseName});
    // One effect gives at most one line. Item 2756 with effect 21 gets none, and effects not
    // listed are passed over silently, while the tenths below are printed for every medicine that
    // has them.
    switch (in.siHealEffect) {
        case 1: Line(3544, {}); break;
        case 2: Line(3545, {}); break;
        case 3: Line(5607, {1}); break;
        case 26:
        case 27: Line(5607, {30}); break;
        case 21:
            if (it.siUnique != 2756) Line(7082, {1});
            break;
        case 25: Line(7135, {}); break;
        case 5: Line(6046, {}); break;
        case 6: Line(6047, {}); break;
        case 8: Line(6277, {365}); break;
        default: break;
    }
    Tenths(in.siValue15, 3546);
    Tenths(in.siValue16, 3547);
    Tenths(in.siValue17, 3548);
    Tenths(in.siValue18, 3549);
}

void ExplainBuilder::Crystal() {
    // Byte 30 holds the ability code and byte 31 its value; bytes 28 and 29 hold the wear. An
    // ability code of 0 means there is no ability to show yet, so such a crystal gets the text for
    // its slot level instead.
    const SI32 code = Byte(30);
    const SI32 value = Byte(31);
    const SI32 level = in.sCondition.siLevel;
    const bool remover = (in.uiAtb & ITEMINFOATB_CRYSTAL_REMOVE) != 0;
    const bool slotMaker = (in.uiAtb & ITEMINFOATB_CRYSTAL_SLOT_CREATE) != 0;
    if (!remover && !slotMaker && code == 0) {
        char slot[kLineSize] = {};
        m->GetCrystalSlotText(level, slot, sizeof slot);
        Append(slot);
    }
    if (remover || slotMaker || code == 0) {
        // If both attributes are set, the remover's text wins. These three cases return here, so
        // no ability or wear is printed for them.
        ColouredLine(kHighlight, true, remover ? 8233 : slotMaker ? 8232 : 8679, {});
        ColouredLine(kHighlight, true, 8254, {});
        return;
    }
    char ability[CRYSTAL_ABILITY_TEXT_SIZE];
    cltItemManager::GetCrystalAbilityText(code, value, ability);
    ColouredLine(kHighlight, true, 8061, {ability});
    // The crystal's own wear: the signed 16 bits at byte 28.
    const SI32 wear = static_cast<SI16>(Bits(0, 16));
    // The text takes two numbers, and a loose crystal gives the same one for both: 30000 / 300 =
    // 100, while anything below 300 shows 0.
    ColouredLine(kHighlight, true, 804, {wear / 300, wear / 300});
}

void ExplainBuilder::Scroll() {
    const SI32 function = in.siUseValue4;
    const SI32 value = in.siUseValue5;
    const double real = static_cast<double>(value) / 10.0;
    // Functions 1 to 6 map straight to texts 3569 to 3574 with the value in tenths and a percent
    // sign. Function 21 prints the value undivided.
    if (function >= 1 && function <= 6) {
        Line(3569 + function - 1, {real, '%'});
    } else if (function == 21) {
        Line(3589, {value});
    } else {
        SI32 number = 0;
        // Functions 7 to 11 do not follow the text numbers, so they are listed: 9 gives 3579 and
        // 10 gives 3577. The two ranges are computed: 12 gives 3580, 24 gives 3592, the text that
        // 29 also uses. Everything else, such as 20 or 28, leaves 0 and is reported.
        switch (function) {
            case 7: number = 3575; break;
            case 8: number = 3576; break;
            case 9: number = 3579; break;
            case 10: number = 3577; break;
            case 11: number = 3578; break;
            case 29: number = 3592; break;
            default:
                if (function >= 12 && function <= 19) number = 3580 + function - 12;
                if (function >= 22 && function <= 27) number = 3590 + function - 22;
                break;
        }
        if (number != 0)
            Line(number, {real});
        else
            ReportError("vcd972", "fd3:%d", function);
    }

    // The order is a priority, since the search stops at the first bit found. A target with bits 0
    // and 5 set gives text 3596 alone, because bit 5 is at the front and bit 0 at the end.
    static const struct {
        SI32 bit;
        SI32 text;
    } kTargets[] = {{5, 3596}, {14, 3597}, {12, 3598}, {13, 3599}, {6, 3600},
                    {1, 3601}, {2, 3602},  {15, 3603}, {16, 3604}, {0, 3605}};
    const UI32 target = static_cast<UI32>(in.siUseValue3);
    bool found = false;
    for (const auto& t : kTargets)
        if (target & (1u << t.bit)) {
            Line(t.text, {});
            found = true;
            break;
        }
    if (!found) ReportError("vc3fd", "Vfed:%d %d", static_cast<SI32>(it.siUnique), in.siUseValue3);
    LineIf(in.siUseValue6, 3606);
}

}  // namespace

SI32 cltItemManagerClient::GetExplain(const cltItem* item, std::span<char> output, SI32 /*reserved*/, bool noWarning,
                                      bool colour, SI32 kind, bool withWeight) {
    if (output.empty() || !item) return 0;
    // The size never exceeds EXPLAIN_OUTPUT_SIZE, even for a larger buffer. An empty output was
    // refused above, so outSize is at least 1 and the terminator at the end has a place.
    const size_t outSize = std::min(output.size(), static_cast<size_t>(EXPLAIN_OUTPUT_SIZE));
    const cltItemInfo* info = GetItemInfo(item->siUnique);
    const SI32 type = item->GetType(this);
    if (!info || type == 0) return 0;
    const SI32 weight = item->GetWeight(this, item->CanPile(this) ? 1 : 0);

    // 2. The section of the type.
    if (type < 1 || type > 40) {
        // Type 0 has returned quietly before; other numbers outside 1 to 40 are reported. The
        // check has to come before Section, which would treat them as types without a section.
        ReportError("GetExplain()", "238304:%d", type);
        return 0;
    }
    ExplainBuilder b(this, *item, *info, colour);
    if (!b.Section(type, weight)) return 0;

    // 3. Random options.
    char line[kLineSize] = {};
    if (item->GetOptionText(line, sizeof line)) b.Append(line);

    // 4. Weight.
    if (withWeight) b.Line(805, {static_cast<double>(weight) / 10.0});

    // 5. Enchantment.
    if (item->uiEnchantType != 0) {
        const char* element = cltItem::GetEnchantTypeName(item->uiEnchantType);
        char name[256] = {};
        char level[64] = {};
        // The tags go around the arguments, not the line, because only the element, the level and
        // later the value are coloured within their sentences.
        if (colour) {
            std::snprintf(name, sizeof name, "%s%s%s", kEnchant, element, "</C>");
            std::snprintf(level, sizeof level, "%s[ %d ]%s", kEnchant, item->siEnchantLevel, "</C>");
        } else {
            platform::CopyText(name, sizeof name, element);
            std::snprintf(level, sizeof level, "[ %d ]", item->siEnchantLevel);
        }
        b.Line(5901, {name, level});
        // Types 1 to 6 show the value of the enchant level with text 7013; all others show the
        // result of GetEnchantAC with 7014. Both choices hang on the same flag, so number and
        // wording stay together.
        const bool weaponElement = item->uiEnchantType >= 1 && item->uiEnchantType <= 6;
        const SI32 value = weaponElement ? GetLevelValue(item->siEnchantLevel)
                                         : item->GetEnchantAC(this, false, item->uiEnchantType);
        char number[64];
        if (colour)
            std::snprintf(number, sizeof number, "%s%d%s", kEnchant, value, "</C>");
        else
            std::snprintf(number, sizeof number, "%d", value);
        b.Line(weaponElement ? 7013 : 7014, {number});
    }

    // 6. Use period.
    const bool dateSet = item->uiDateYear != 0;
    const SI32 useDays = item->uiDateUseDay;
    if (dateSet && useDays > 0) {
        NDate start;
        // The stored year counts from 2000, so 12 becomes 2012. Year 0 is taken to mean that no
        // date is set, so this branch is never entered with it.
        start.Set(static_cast<UI16>(2000 + item->uiDateYear), item->uiDateMonth, item->uiDateDay);
        NDate end = start;
        end.AddDays(useDays);
        b.Line(5600, {static_cast<SI32>(start.uiYear), static_cast<SI32>(start.uiMonth), static_cast<SI32>(start.uiDay)});
        b.Line(5601, {static_cast<SI32>(end.uiYear), static_cast<SI32>(end.uiMonth), static_cast<SI32>(end.uiDay)});
    } else if (!dateSet && useDays > 0) {
        const bool mall = (info->uiAtb & ITEMINFOATB_ITEMMALL) != 0;
        if (mall) {
            b.Line(5658, {useDays});
        } else if (item->IsObject(this)) {
            // The line with the days is dropped for grade 5, and for a necklace when the warning
            // below is going to be shown. Items from the mall took the branch before and always
            // show their days.
            const bool skip = item->GetRareGrade() == 5 || (!noWarning && type == ITEMTYPE_NECK);
            if (!skip) b.Line(5615, {useDays});
        }
        if (!noWarning) b.ColouredLine(kRestrict, true, 5895, {});
    } else if (item->IsUseDateUnset(this) && !noWarning) {
        b.ColouredLine(kRestrict, true, 5895, {});
    }

    // 7. A period that runs.
    if (item->IsUseDateSet(this)) b.Line(5898, {});

    // 8. East and west wear.
    if (type >= ITEMTYPE_SWORD && type <= ITEMTYPE_BELT) {
        // A refusal only turns the line to the restricting colour; the line itself appears either
        // way. East is tested first and wins if both attributes are set, and with neither the
        // general text 6028 is used.
        const bool refused = !item->CanUseByKind(this, kind);
        if (info->uiAtb & CANUSEITEM_TYPE_EAST)
            b.ColouredLine(kRestrict, refused, 6029, {});
        else if (info->uiAtb & CANUSEITEM_TYPE_WEST)
            b.ColouredLine(kRestrict, refused, 6030, {});
        else
            b.Line(6028, {});
    }

    // 9. The maker of a made rare item.
    const SI32 grade = item->GetRareGrade();
    if (grade == 1 || grade == 2 || grade == 5) {
        char maker[cltNameHashTable::kNameSize] = {};
        bool known = false;
        // With a person ID the name is looked up by that; otherwise the record of the name ID is
        // used, and its placeholder "[NONAME]" counts as unknown. An unknown maker gives no line.
        if (item->siMakerPersonID > 0) {
            known = GetPersonName(item->siMakerPersonID, maker, sizeof maker);
        } else {
            cltPersonHashRecord record = {};
            if (GetPersonRecord(item->siMakerNameID, &record) && std::strcmp(record.szName, "[NONAME]") != 0) {
                platform::CopyText(maker, sizeof maker, record.szName);
                known = true;
            }
        }
        if (known) {
            char shown[64] = {};
            if (colour)
                std::snprintf(shown, sizeof shown, "%s%s%s", kHighlight, maker, "</C>");
            else
                platform::CopyText(shown, sizeof shown, maker);
            b.Line(5894, {shown});
        }
    }

    // 10, 11. Edition notes.
    if (pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_English)) b.Line(info->siValue3 > 0 ? 6201 : 6202, {});
    if (info->uiAtb & ITEMINFOATB_SPECIAL_GLOBAL) b.Line(6645, {});
    if (info->uiAtb & ITEMINFOATB_SPECIAL_JAPAN) b.Line(6644, {});
    if (info->uiAtb & ITEMINFOATB_SPECIAL_KOREA) b.Line(6643, {});

    // 12. Crystal slots.
    if (item->uiCrystalSlotNum > 0) {
        b.ColouredLine(kHighlight, true, 7999, {static_cast<SI32>(item->uiCrystalSlotNum)});
        for (const cltCrystalSlot& slot : item->clCrystal) {
            // The count above comes from the number of slots, while this loop lists only those
            // holding an ability.
            if (slot.uiAbilityCode == 0) continue;
            char ability[CRYSTAL_ABILITY_TEXT_SIZE];
            GetCrystalAbilityText(slot.uiAbilityCode, slot.uiAbilityValue, ability);
            // The multiplication comes first, since dividing first would give 0 for everything
            // below full wear. Both numbers are percentages of the same 30000, so a crystal whose
            // maximum has dropped to 24000 shows 80 at best.
            const SI32 current = slot.siDurability * 100 / kCrystalWearFull;
            const SI32 maximum = slot.siValue3 * 100 / kCrystalWearFull;
            char wear[128];
            if (colour)
                std::snprintf(wear, sizeof wear, "%s%d%s%d%s", "<C05>[", current, "/", maximum, "]\r </C>");
            else
                std::snprintf(wear, sizeof wear, "%s%d%s%d%s", "[", current, "/", maximum, "]\r ");
            char joined[kLineSize];
            std::snprintf(joined, sizeof joined, "%s %s", ability, wear);
            b.Append(joined);
        }
    }

    // 13. The header.
    char fullName[EXPLAIN_NAME_SIZE] = {};
    // No name, no explanation: the output is left as it was and the failure is told.
    if (!item->GetFullName(this, fullName, sizeof fullName)) return 0;
    const cltItemType* typeInfo = GetItemTypeInfo(type);
    const char* typeName = typeInfo ? typeInfo->GetName() : "";
    if (item->CanPile(this)) {
        // The header is formatted last because the collected body is one of its arguments. Piled
        // items use text 806, which has the count as an extra argument; the others use 807.
        itemtext::Format(output.data(), outSize, 806,
                         {fullName, static_cast<SI32>(item->siItemNum), typeName, b.body});
    } else {
        // The 32 extra characters hold the tags, which take 17, so a full-length name still fits
        // with both closing tags.
        char name[EXPLAIN_NAME_SIZE + 32] = {};
        if (colour && item->uiEnchantType != 0)
            std::snprintf(name, sizeof name, "<C13><B1>%s</B></C>", fullName);
        else
            platform::CopyText(name, sizeof name, fullName);
        itemtext::Format(output.data(), outSize, 807, {name, typeName, b.body});
    }
    output[outSize - 1] = 0;
    return 1;
}

// Writes the production count, then the skill, the success rate and the needs that are not 0. An
// unknown item returns false and leaves the output alone.
bool cltItemManager::GetMakeInfoText(SI32 itemUnique, const cltPSkillInfo* skills, const cltPItemInfo* items,
                                     char* output, SI32 size) const {
    const cltItemInfo* info = GetItemInfo(itemUnique);
    if (!info) return false;
    char text[EXPLAIN_BODY_SIZE] = {};
    itemtext::AppendFormat(text, sizeof text, 3524, {info->siProductionCount});
    const cltItemMakeInfo& make = info->sMake;
    if (make.siMakeSkill != 0 && make.siMakeSkillLevel != 0) {
        char name[SKILL_TEXT_SIZE];
        // The result is not looked at: a nameless skill leaves an empty string, and the line is
        // written with it.
        SkillName(make.siMakeSkill, name);
        itemtext::AppendFormat(text, sizeof text, 3525, {name, make.siMakeSkillLevel});
        const SI32 level = skills ? GetTotalSkillLevel(skills, make.siMakeSkill, 0, 0, items) : 0;
        // Below the required level the rate is 0 without asking the item: with 30 required, 29
        // gives 0 and 30 asks GetMakeSuccessRate. Without the player's skills the level counts as
        // 0.
        const double rate = level >= make.siMakeSkillLevel ? info->GetMakeSuccessRate(level) : 0.0;
        itemtext::AppendFormat(text, sizeof text, 3526, {rate, '%'});
    }
    if (make.siNeedMag != 0) itemtext::AppendFormat(text, sizeof text, 3527, {make.siNeedMag});
    if (make.siNeedHnd != 0) {
        const bool luck = Switch(Switch_ManufactureInfluenceLuck);
        itemtext::AppendFormat(text, sizeof text, luck ? 9861 : 3528, {make.siNeedHnd});
    }
    // A null output or a size of 0 or less skips the copy but still returns true, so the result
    // tells only whether the item exists.
    if (output && size > 0) platform::CopyText(output, static_cast<size_t>(size), text);
    return true;
}
