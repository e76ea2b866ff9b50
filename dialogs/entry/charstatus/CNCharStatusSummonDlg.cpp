/*
 * Shows the own character's summons, one at a time, and turns clicks into requests to the server.
 * RebuildSummonList fills the combo box from the summon slots, and GetSelectedSummon leads from
 * the chosen entry back to a slot; display, drawing and most actions start from it. Refresh has
 * BuildParam compute the summon's values afresh and writes them to the controls. Actions check the
 * owner and the summon, then either send a request or open a numbered box whose answer arrives in
 * RetMsgBox. The summon record is only read here. The one local edit is m_clAlloc, the points
 * placed but not yet sent, and each full Refresh discards it.
 */
#include "dialogs/entry/charstatus/CNCharStatusSummonDlg.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "NLib/CWordFilter.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/dialogtable/CommandFaces.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharParam.h"
#include "common/items/SkillTotals.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg7100SummonRequests.h"
#include "common/records/FixedText.h"
#include "common/records/KindQueries.h"
#include "common/records/NameChars.h"
#include "common/records/SummonInfo.h"
#include "common/records/cltItemLookup.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "dialogs/entry/charstatus/CNSummonResetDlg.h"
#include "dialogs/entry/charstatus/CharStatusParts.h"
#include "graphics/CGraphics.h"
#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"
#include "platform/InputMethod.h"
#include "platform/SystemTime.h"
#include "platform/UiMsg.h"
#include "common/records/DialogIndexQuest.h"

namespace {

constexpr const char* kNewLayout = "NInterface/Data/NCharStatusDlg/DLG_NCharStatus_Child_NStatusSummon_New.ddf";
constexpr const char* kOldLayout = "NInterface/Data/NCharStatusDlg/DLG_NCharStatus_Child_NStatusSummon.ddf";
constexpr const char* kDialogEntry = "dialog_summon";
// Numbers given to Switch(). kSummonReform picks the layout, kSummonSeparate the table the kinds
// come from, and kAbilityReform decides whether plus and minus clicks collect pending points or
// send one request each.
constexpr SI32 kSummonReform = 112;
constexpr SI32 kSummonSeparate = 122;
constexpr SI32 kSummonEquipStone = 130;
constexpr SI32 kStaminaCharge = 131;
constexpr SI32 kSummonHouse = 139;
constexpr SI32 kAbilityReform = 91;
constexpr SI32 kBuffSummonPower = 6;
constexpr SI32 kBuffSummonGuard = 7;
// A summon whose stamina is at 0 rests this long; Refresh shows the minutes left.
constexpr SI32 kRestMinutes = 20;

// Hidden in the newer layout.
constexpr SI16 kHiddenInNew[] = {3257, 3258, 3259, 3260, 3272, 3273, 3277, 3288, 3289, 3290, 3291, 3303, 3335, 3337};
constexpr SI16 kLeftFormatTexts[] = {3289, 3276, 3261, 3259, 3250, 3251, 3248, 3275, 3255,
                                     3257, 3256, 3260, 3252, 3253, 3254, 3258, 3304, 3288};
// The stat boxes both layouts have. Hand and wisdom exist only in the newer one and are handled
// apart under m_bNewLayout.
constexpr SI16 kStatBoxes[] = {3262, 3263, 3264, 3265, 3266};
constexpr SI16 kDetailBoxes[] = {3315, 3317, 3319, 3321, 3323, 3325, 3327, 3329, 3331};
constexpr SI16 kGaugeTexts[] = {3339, 3340, 3341, 3342};
// The position in this array is the auto-heal level, 0 to 2. OnEvent computes the level as the id
// minus ID_AUTOHEAL30, so the ids must stay consecutive and in this order.
constexpr SI16 kAutoHealRadios[] = {3298, 3299, 3300};

// Returns a string by value, so c_str() on the result stays valid to the end of the calling
// statement. Texts longer than the buffer of 256 bytes do not fit.
std::string Formatted(SI32 textNumber, std::initializer_list<cltDataTextArg> args) {
    char out[256] = {};
    FormatDataText(out, sizeof out, GetTxtFromMgr(textNumber), args);
    return out;
}

// Uses the server's time rather than the local clock, because Refresh compares the result with a
// time kept in the summon record.
SI32 CurrentMinutes() {
    platform::SYSTEMTIME now{};
    DialogHost().GetServerTime(&now);
    return static_cast<SI32>(cltCommonLogic::SystemTimeToMinutes(now));
}

// The kind's etc-information columns the page reads.
SI32 StaminaGrade(const cltKindInfo& k) { return k.siEtcValue8; }
SI32 LevelTextValue(const cltKindInfo& k) { return k.siEtcValue7; }
bool ShowsStones(const cltKindInfo& k) { return k.siEtcValue9 != 0; }

// The explanation: at most 1,023 bytes; what does not fit is cut.
struct sExplain {
    char szText[1024] = {};
    void Append(const char* tail) {
        const size_t used = std::strlen(szText);
        // strncat writes a closing zero after the characters it copies, hence the 1 taken off:
        // with 1,000 bytes used, at most 23 more are added.
        if (tail && used + 1 < sizeof szText) std::strncat(szText, tail, sizeof szText - used - 1);
    }
    const char* Get() const { return szText; }
};

void AppendStoneText(sExplain& text, const sSummon& summon) {
    Text256 line;
    line.Copy(GetTxtFromMgr(8643));
    // The cast shows the 16 bits as an unsigned number: a stored -1 would read 65535.
    line.Replace("#Weaponstone#", std::to_string(static_cast<UI16>(summon.siValueD)).c_str());
    line.Replace("#ArmorStone#", std::to_string(static_cast<UI16>(summon.siValueE)).c_str());
    text.Append(line.Get());
}

// The chat commands of the kind up to the level, one line each.
void AppendCommandTexts(sExplain& text, SI32 kind, SI32 level) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    if (!kinds) return;
    for (SI32 i = 0; i < MAX_SUMMON_CHAT_COMMAND; ++i) {
        const sSummonChatCommand* c = kinds->GetSummonChatCommand(i);
        // The whole table is scanned, so the lines come in table order, not sorted by level. Empty
        // entries, other kinds and commands above the level are skipped.
        if (!c || c->siSummonKind != kind || c->siLevel > level) continue;
        Text256 line;
        line.Copy(GetTxtFromMgr(9747));
        line.Replace("#level#", std::to_string(c->siLevel).c_str());
        line.Replace("#command#", GetTxtFromMgr(c->siTextNumber));
        text.Append(line.Get());
    }
}

}  // namespace

// Takes the buff's present state, so that the first Action does not mistake it for a change and
// run a full Refresh.
CNCharStatusSummonDlg::CNCharStatusSummonDlg() {
    const cltPersonInfo* person = charstatus::OwnPerson();
    m_bBuff6 = person && person->clBI.clBufInfo.IsHave(kBuffSummonPower);
}

CNCharStatusSummonDlg::~CNCharStatusSummonDlg() = default;

// Two buttons depend on a country switch; every other id of the table is kept.
bool CNCharStatusSummonDlg::KeepsControl(SI16 id) const {
    if (id == ID_STAMINA_CHARGE) return Switch(kStaminaCharge);
    return id != ID_MYSUMMON || Switch(kSummonHouse);
}

// Null for a kind that is no summon. With kSummonSeparate the data comes from the summon table
// instead of the general one, so code that needs a summon's values should ask here and not call
// GetKindInfo itself.
const cltKindInfo* CNCharStatusSummonDlg::SummonKind(SI32 kind) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    if (!kinds || !IsSummonKind(kind)) return nullptr;
    return Switch(kSummonSeparate) ? kinds->GetSummonKindInfo(kind) : kinds->GetKindInfo(kind);
}

// Each row holds the name in the layout file, the control id, the control class and the layouts
// the control belongs to. A control listed for one layout is absent in the other, so lookups by id
// must expect null.
std::span<const charstatus::sControlSpec> CNCharStatusSummonDlg::Controls() {
    static constexpr sControlSpec kControls[] = {
        {"imagestatic_portrait", 3247, kImage, kBoth},
        {"button_SPTCharge", 3354, kButton, kBoth},
        {"statictext_level", 3248, kStatic, kBoth},
        {"button_takeinout", 3249, kButton, kBoth},
        {"statictext_name", 3254, kStatic, kBoth},
        {"statictext_life2", 3257, kStatic, kBoth},
        {"statictext_strength", 3258, kStatic, kBoth},
        {"statictext_dex", 3259, kStatic, kBoth},
        {"statictext_magic", 3260, kStatic, kBoth},
        {"statictext_bonus", 3261, kStatic, kBoth},
        {"editbox_life2", 3262, kEdit, kBoth},
        {"editbox_strength", 3263, kEdit, kBoth},
        {"editbox_dex", 3264, kEdit, kBoth},
        {"editbox_magic", 3265, kEdit, kBoth},
        {"editbox_bonus", 3266, kEdit, kBoth},
        {"button_life2_plus", 3267, kButton, kBoth},
        {"button_strength_plus", 3268, kButton, kBoth},
        {"button_dex_plus", 3269, kButton, kBoth},
        {"button_magic_plus", 3270, kButton, kBoth},
        {"button_free", 3271, kButton, kBoth},
        {"button_explain", 3272, kButton, kBoth},
        {"button_init", 3273, kButton, kBoth},
        {"statictext_levelvalue", 3275, kStatic, kBoth},
        {"statictext_attackattribute", 3276, kStatic, kBoth},
        {"button_revive", 3277, kButton, kBoth},
        {"button_strength_minus", 3278, kButton, kBoth},
        {"button_dex_minus", 3279, kButton, kBoth},
        {"button_magic_minus", 3280, kButton, kBoth},
        {"button_life2_minus", 3281, kButton, kBoth},
        {"button_ability_ok", 3282, kButton, kBoth},
        {"button_ability_cancel", 3283, kButton, kBoth},
        {"statictext_totaldamage", 3288, kStatic, kBoth},
        {"statictext_armourdefense", 3289, kStatic, kBoth},
        {"editbox_totaldamage", 3290, kEdit, kBoth},
        {"editbox_armourdefense", 3291, kEdit, kBoth},
        {"editbox_name", 3294, kEdit, kBoth},
        {"button_changename", 3295, kButton, kBoth},
        {"combobox_summons", 3296, kCombo, kBoth},
        {"checkbox_autoheal", 3297, kCheck, kBoth},
        {"radiobutton_autoheal30", 3298, kRadio, kBoth},
        {"radiobutton_autoheal50", 3299, kRadio, kBoth},
        {"radiobutton_autoheal70", 3300, kRadio, kBoth},
        {"radiobutton_attack", 3301, kRadio, kBoth},
        {"radiobutton_wait", 3302, kRadio, kBoth},
        {"combobox_scroll", 3303, kCombo, kBoth},
        {"statictext_summon", 3304, kStatic, kBoth},
        {"button_MySummon", 498, kButton, kBoth},
        {"outline_NONAME1", 3310, kOutline, kBoth},
        {"outline_NONAME2", 3311, kOutline, kBoth},
        // the older layout
        {"editbox_health_explain", 3274, kEdit, kOld},
        {"statictext_exp", 3250, kStatic, kOld},
        {"statictext_expvalue", 3251, kStatic, kOld},
        {"statictext_magic1", 3252, kStatic, kOld},
        {"statictext_magic1value", 3253, kStatic, kOld},
        {"statictext_life", 3255, kStatic, kOld},
        {"statictext_lifevalue", 3256, kStatic, kOld},
        {"combobox_strength", 3284, kCombo, kOld},
        {"combobox_dex", 3285, kCombo, kOld},
        {"combobox_magic", 3286, kCombo, kOld},
        {"combobox_life2", 3287, kCombo, kOld},
        {"combobox_apowername", 3292, kCombo, kOld},
        {"combobox_dpowername", 3293, kCombo, kOld},
        // the newer layout
        {"statictext_NONAME6", 3314, kStatic, kNew},
        {"statictext_NONAME7", 3316, kStatic, kNew},
        {"statictext_NONAME8", 3318, kStatic, kNew},
        {"statictext_NONAME9", 3320, kStatic, kNew},
        {"statictext_NONAME10", 3322, kStatic, kNew},
        {"statictext_NONAME11", 3324, kStatic, kNew},
        {"statictext_NONAME12", 3326, kStatic, kNew},
        {"statictext_NONAME13", 3328, kStatic, kNew},
        {"statictext_NONAME14", 3330, kStatic, kNew},
        {"editbox_physical_attack", 3315, kEdit, kNew},
        {"editbox_pysical_defense", 3317, kEdit, kNew},
        {"editbox_magic_attack", 3319, kEdit, kNew},
        {"editbox_magic_defense", 3321, kEdit, kNew},
        {"editbox_pysical_hit_rank", 3323, kEdit, kNew},
        {"editbox_pysical_dodge_rank", 3325, kEdit, kNew},
        {"editbox_magic_hit_rank", 3327, kEdit, kNew},
        {"editbox_magic_dodge_rank", 3329, kEdit, kNew},
        {"editbox_move_speed", 3331, kEdit, kNew},
        {"outline_NONAME3", 3332, kOutline, kNew},
        {"outline_NONAME4", 3333, kOutline, kNew},
        {"outline_NONAME5", 3334, kOutline, kNew},
        {"statictext_hand", 3335, kStatic, kNew},
        {"editbox_hand", 3336, kEdit, kNew},
        {"statictext_wisdom", 3337, kStatic, kNew},
        {"editbox_wisdom", 3338, kEdit, kNew},
        {"statictext_NONAME15", 3339, kStatic, kNew},
        {"statictext_NONAME16", 3340, kStatic, kNew},
        {"statictext_NONAME17", 3341, kStatic, kNew},
        {"statictext_NONAME18", 3342, kStatic, kNew},
        {"button_NONAME1", 3343, kButton, kNew},
        {"button_NONAME2", 3344, kButton, kNew},
        {"button_NONAME3", 3345, kButton, kNew},
        {"button_NONAME4", 3346, kButton, kNew},
        {"imagestatic_bonus", 3347, kImage, kNew},
        {"editbox_life2_new", 3348, kEdit, kNew},
        {"editbox_strength_new", 3349, kEdit, kNew},
        {"editbox_dex_new", 3350, kEdit, kNew},
        {"editbox_magic_new", 3351, kEdit, kNew},
        {"editbox_hand_new", 3352, kEdit, kNew},
        {"editbox_wisdom_new", 3353, kEdit, kNew},
    };
    // The span only points at the table; it stays valid after the return because the table is
    // static.
    return kControls;
}

// Builds the page once; a second call returns at once. The order matters: controls first, then the
// summon list, then the settings that need a selected summon, then the values, and last the
// hiding.
void CNCharStatusSummonDlg::CreatePage(CDialogController* parent) {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    BuildPage(parent, factory, {kSummonReform, kNewLayout, kOldLayout, kDialogEntry, kChildId, Controls()});

    if (m_bNewLayout) {
        SetNewStatTexts();
        StyleGaugeTexts(kGaugeTexts);
        // These controls are created like the rest and merely hidden, so the methods that fill
        // them for both layouts need no extra test.
        for (SI16 id : kHiddenInNew)
            if (CControllerObj* c = Control(id)) c->Show(false);
    }
    AlignLeft(kLeftFormatTexts);
    for (SI16 id : kStatBoxes)
        if (CEditBox* box = Get<CEditBox>(id)) box->SetText("0");
    if (m_bNewLayout) {
        for (SI16 id : {ID_WISDOM, ID_HAND})
            if (CEditBox* box = Get<CEditBox>(id)) box->SetText("0");
        for (SI16 id : {SI16(3261), SI16(ID_BONUS)})
            if (CControllerObj* c = Control(id)) {
                c->m_uiTextFormat = kFormatPlain;
                c->Refresh();
            }
    }

    m_bActionTimer = true;
    m_siPlusEnabled = 0;
    // RebuildSummonList does nothing while this flag is 0, so it must be set before the call.
    m_siRebuild = 1;
    m_siSelected = 0;
    RebuildSummonList();
    if (m_bNewLayout)
        if (CComboBox* combo = Get<CComboBox>(ID_SUMMONS); combo && combo->GetCount() > 0) {
            m_siSelected = 0;
            combo->SetCurSel(0, true);
        }
    // The owner's auto-heal (the box as a click), then the mode radio of the summon in the slot
    // numbered like the selected index.
    if (const cltCharClient* me = Own(); me && me->GetPersonInfo()) {
        const cltSummonInfo& summons = me->GetPersonInfo()->clSummonInfo;
        if (auto* box = Get<CCheckBox>(ID_AUTOHEAL)) box->SetCheck(summons.uiAutoHeal != 0, CONTROLLER_KIND_CHECKBOX, true);
        // A level outside 0 to 2 selects no radio button, which also keeps the index inside the
        // array.
        if (summons.siAutoHealLevel >= 0 && summons.siAutoHealLevel < 3)
            if (auto* radio = Get<CRadioButton>(kAutoHealRadios[summons.siAutoHealLevel]); radio && !radio->IsChecked())
                radio->Select();
    }
    if (const cltCharClient* me = Own(); me && me->GetPersonInfo() && m_siSelected >= 0)
        if (const sSummon* s = me->GetPersonInfo()->clSummonInfo.GetSummon(m_siSelected);
            s && (s->uiValueB == 1 || s->uiValueB == 2))
            if (CRadioButton* radio = Get<CRadioButton>(s->uiValueB == 1 ? ID_ATTACK : ID_WAIT); radio && !radio->IsChecked())
                radio->SetCheck(true, true);
    Refresh();
    UpdatePortrait();
    // The page is filled while hidden, so it already has its values when it is first shown.
    HidePage();
    if (!Switch(kAbilityReform))
        for (SI16 id : {ID_ABILITY_OK, ID_ABILITY_CANCEL})
            if (CControllerObj* c = Control(id)) c->Show(false);
}

void CNCharStatusSummonDlg::SetNewStatTexts() {
    constexpr sCaption kCaptions[] = {{3349, 4369, 8269}, {3352, 4373, 8270}, {3350, 4370, 8271},
                                      {3351, 4371, 8272}, {3353, 8000, 8273}, {3348, 4368, 8274}};
    SetCaptions(kCaptions);
}

// Leads from the chosen combo entry to a summon slot. The index alone does not do, because empty
// slots get no entry: with slots 0 and 2 filled, index 1 reads "3: Bear", and its digit gives slot
// 2. The name is appended to text, so text must start as a terminated string. True means the entry
// could be read, not that the slot holds a summon; callers test the record as well.
bool CNCharStatusSummonDlg::GetSelectedSummon(char* text, size_t size, SI32* slot) const {
    if (m_siSelected < 0) return false;
    const CComboBox* combo = Get<CComboBox>(ID_SUMMONS);
    const char* item = combo ? combo->GetItemText(static_cast<SI16>(m_siSelected)) : nullptr;
    if (!item) return false;
    char copy[61] = {};
    CopyStringN(copy, item, sizeof copy);
    // Digit, colon and blank take three characters, so an entry passes only with a kind name of at
    // least two.
    if (std::strlen(copy) <= 4) return false;
    const SI32 d = copy[0] - '0';
    // The slot is read from a single digit, and only 1 to 3 are accepted. It must match the
    // numbering RebuildSummonList writes.
    if (d < 1 || d > 3) return false;
    const cltPersonInfo* person = nullptr;
    if (const cltCharClient* me = Own()) person = me->GetPersonInfo();
    const sSummon* summon = person ? person->clSummonInfo.GetSummon(d - 1) : nullptr;
    if (text && size > 0 && summon) {
        // One byte longer than the stored name and zeroed, so the copy is terminated even when the
        // name fills its whole field.
        char name[MAX_SUMMON_NAME + 1] = {};
        std::memcpy(name, summon->szName, MAX_SUMMON_NAME);
        const size_t used = ::strnlen(text, size);
        if (used + 1 < size) std::strncat(text, name, size - used - 1);
    }
    if (slot) *slot = d - 1;
    return true;
}

// Refills the combo box, but only after someone has set m_siRebuild; Action calls this each time,
// and the flag keeps that from resetting the box. The flag is cleared before the work starts.
void CNCharStatusSummonDlg::RebuildSummonList() {
    if (!m_siRebuild) return;
    m_siRebuild = 0;
    CComboBox* combo = Get<CComboBox>(ID_SUMMONS);
    const cltCharClient* me = Own();
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!combo) return;
    // Read before the box is cleared, so that the player's choice outlives the rebuild.
    SI32 selected = combo->m_siSelected;
    combo->Clear();
    SI32 count = 0;
    for (SI32 i = 0; person && i < MAX_SUMMON_OWN; ++i) {
        const sSummon* s = person->clSummonInfo.GetSummon(i);
        const cltKindInfo* kind = s && s->siKind != 0 ? SummonKind(s->siKind) : nullptr;
        // A slot without a kind, or with one SummonKind does not know, gets no entry. This is why
        // list index and slot number can differ.
        if (!kind) continue;
        sComboBoxItem item{};
        // The number in front is the slot plus one; GetSelectedSummon reads it back, so the format
        // must not change on one side only.
        std::snprintf(item.szText, sizeof item.szText, "%d: %s", static_cast<int>(i + 1), kind->GetName());
        combo->AddItem(&item);
        ++count;
    }
    // An index past the new end falls back to the first entry: with three summons, index 2 chosen
    // and one gone, count is 2 and the choice becomes 0. An empty list gives 0 as well.
    if (selected == -1 || selected >= count) selected = 0;
    m_siSelected = selected;
    combo->SetCurSel(static_cast<SI16>(selected), true);
    // Must start empty, since GetSelectedSummon appends to what is there.
    char name[64] = {};
    if (GetSelectedSummon(name, sizeof name, nullptr))
        if (CEditBox* box = Get<CEditBox>(ID_EXPLAIN)) box->SetText(name);
    Refresh();
}

// Computes the values of the summon in a slot. It returns false, with ip and param untouched, when
// the person, the record, a known kind or the equipment list is missing. param is set up with the
// address of ip, so callers keep both objects side by side for as long as they read param. out, if
// given, tells whether the summon's character was found.
bool CNCharStatusSummonDlg::BuildParam(const cltCharClient& me, SI32 slot, cltPIPInfo& ip, cltCharParam& param,
                                       bool* out) const {
    const cltPersonInfo* person = me.GetPersonInfo();
    const sSummon* s = person ? person->clSummonInfo.GetSummon(slot) : nullptr;
    const cltKindInfo* kind = s ? SummonKind(s->siKind) : nullptr;
    if (!kind) return false;
    const cltItemList15* equip = person->clSummonInfo.GetEquipItems(slot);
    if (!equip) return false;
    cltCommonLogic* client = ClientLogic();
    ip.Init();
    // The calculation gets its own copy of the summon's base values and does not work on the
    // person record.
    ip.clCommon = s->clIP;
    param.Clear();
    param.Init(client ? MainManager<cltItemManager>(client) : nullptr, &ip, nullptr, kind);
    cltCharCommon* summonChar = nullptr;
    // Only a summon with status 1, out in the world, can have a character. Its id is checked too,
    // because the record and the character manager need not agree at every moment.
    if (s->uiValueA == 1 && m_pCharManager) {
        const SI32 id = me.GetSummonCharId();
        if (id && m_pCharManager->IsValidCharId(id)) summonChar = m_pCharManager->GetChar(id);
    }
    const SI32 mode = client ? client->siProgramMode : 0;
    // the summon's weapon is in its hand slot; an out summon's own record and identity apply as in
    // its own calculation
    cltPersonInfo* summonPerson = summonChar ? summonChar->GetPersonInfo() : nullptr;
    // Without a character the calculation runs on the record and the equipment alone: no horse,
    // health, skill or identity, and eWeapon1 as the weapon slot.
    if (summonPerson)
        param.Calc(summonChar, summonChar->GetPersonID(), summonChar->siEquipSlot[0], equip->clItem,
                   &summonPerson->clHorseInfo, &summonPerson->clHealthInfo, &summonPerson->clCharSkill,
                   &summonChar->GetIdentity(), s->siValueD, s->siValueE, mode, true, false);
    else
        param.Calc(summonChar, 0, eWeapon1, equip->clItem, nullptr, nullptr, nullptr, nullptr, s->siValueD, s->siValueE,
                   mode, true, false);
    if (out) *out = summonChar != nullptr;
    return true;
}

// The current values come from the record and the maximums from param, so param must have been
// built for the same summon. Experience is a 64-bit number and needs its own format.
void CNCharStatusSummonDlg::WriteGaugeTexts(const sSummon& s, const cltCharParam& param) {
    if (!m_bNewLayout) return;
    char text[64];
    std::snprintf(text, sizeof text, "%d / %d", static_cast<int>(s.clIP.siLife), static_cast<int>(param.GetMaxLife()));
    SetStatic(Get<CStaticText>(ID_LIFE_GAUGE_TEXT), text, kFormatCentre);
    std::snprintf(text, sizeof text, "%d / %d", static_cast<int>(s.clIP.siMana), static_cast<int>(param.GetMaxMana()));
    SetStatic(Get<CStaticText>(ID_MANA_GAUGE_TEXT), text, kFormatCentre);
    std::snprintf(text, sizeof text, "%" PRId64, static_cast<int64_t>(s.clIP.siExp));
    SetStatic(Get<CStaticText>(ID_EXP_GAUGE_TEXT), text, kFormatCentre);
    std::snprintf(text, sizeof text, "%" PRId64, static_cast<int64_t>(param.GetLevelExp()));
    SetStatic(Get<CStaticText>(ID_LEVEL_EXP_TEXT), text, kFormatCentre);
}

// Stamina points per minute. A higher grade gives a smaller divisor, so the same points last
// longer: grade 0 gives 10, grade 25 gives 5, and grade 50 would give 0 and is raised to 1, since
// callers divide by the result. Kinds with the static attribute keep 10.
SI32 CNCharStatusSummonDlg::StaminaDivisor(const cltKindInfo& kind) {
    const SI32 divisor = kind.IsAtb(ATB_SUMMONSTAMINASTATIC) ? 10 : 10 - StaminaGrade(kind) / 5;
    return divisor <= 0 ? 1 : divisor;
}

// Each status has three consecutive text numbers, one per list position: status 1 at index 1 gives
// 629, status 2 at index 2 gives 627. A dead summon with status 1 and any other status get 631.
// Positions above 2 count as 2.
SI32 CNCharStatusSummonDlg::TakeInOutText(SI32 status, SI32 life, SI32 comboIndex) {
    const SI32 pick = comboIndex == 0 ? 0 : comboIndex == 1 ? 1 : 2;
    if (status == 1) return life < 1 ? 631 : 628 + pick;
    if (status == 2) return 625 + pick;
    return 631;
}

// Writes one line for each of the two scroll entries of the summon. Any earlier content of text is
// dropped; an entry with unique 0 gives no line, and a line that does not fit is cut.
void CNCharStatusSummonDlg::BuildSummonScrollText(const sSummon& s, const cltItemLookup* items, char* text,
                                                  size_t size) {
    if (!text || size == 0) return;
    text[0] = 0;
    const SI16 uniques[2] = {s.clShort4.siFirst, s.clShort4.siSecond};
    const SI16 rates[2] = {s.clShort4.siThird, s.clShort4.siFourth};
    for (SI32 i = 0; i < 2; ++i) {
        if (uniques[i] == 0) continue;
        const char* name = items ? items->GetName(uniques[i]) : nullptr;
        char line[256];
        // Rates are stored in tenths of a per cent: 125 prints as 12.5%.
        std::snprintf(line, sizeof line, "%s:%0.1f%%\r\n", name ? name : "", rates[i] * 0.1);
        const size_t used = std::strlen(text);
        if (used + 1 < size) std::strncat(text, line, size - used - 1);
    }
}

void CNCharStatusSummonDlg::SetPlusButtons(bool enable) {
    for (SI16 id : {ID_LIFE2_PLUS, ID_STRENGTH_PLUS, ID_DEX_PLUS, ID_MAGIC_PLUS})
        if (CControllerObj* c = Control(id)) c->Enable(enable);
    if (m_bNewLayout)
        for (SI16 id : {ID_HAND_PLUS, ID_WISDOM_PLUS})
            if (CControllerObj* c = Control(id)) c->Enable(enable);
}

// The state of the page when the owner has no summon at all. What is disabled here is enabled
// again by the next Refresh that finds one.
void CNCharStatusSummonDlg::ClearPage() {
    if (CEditBox* box = Get<CEditBox>(ID_NAME)) box->SetText("");
    if (CComboBox* combo = Get<CComboBox>(ID_SUMMONS)) combo->Clear();
    for (SI16 id : {ID_LEVELVALUE, ID_EXPVALUE, ID_LIFEVALUE, ID_MAGIC1VALUE})
        SetStatic(Get<CStaticText>(id), "", kFormatCentre);
    for (SI16 id : kStatBoxes)
        if (CEditBox* box = Get<CEditBox>(id)) box->SetText("");
    for (SI16 id : {ID_TOTALDAMAGE, ID_ARMOURDEFENSE})
        if (CEditBox* box = Get<CEditBox>(id)) box->SetText("");
    if (m_bNewLayout) {
        for (SI16 id : {ID_WISDOM, ID_HAND})
            if (CEditBox* box = Get<CEditBox>(id)) box->SetText("");
        for (SI16 id : kDetailBoxes)
            if (CEditBox* box = Get<CEditBox>(id)) box->SetText("");
        for (SI16 id : kGaugeTexts) SetStatic(Get<CStaticText>(id), "", TEXTFORMAT_KEEP);
    }
    if (m_siPlusEnabled == 1) {
        m_siPlusEnabled = 0;
        if (CControllerObj* c = Control(ID_STRENGTH_PLUS)) c->Enable(false);
    }
    SetStatic(Get<CStaticText>(ID_TAKEINOUT), GetTxtFromMgr(631), kFormatCentre);
    if (CRadioButton* attack = Get<CRadioButton>(ID_ATTACK)) attack->SetCheck(false, true);
    for (SI16 id : {ID_ATTACK, ID_WAIT})
        if (CControllerObj* c = Control(id)) c->Enable(false);
    SetPlusButtons(false);
}

// Writes the whole page from the person record. It also resets m_clAlloc, so pending points are
// lost; callers that must keep them use UpdateGaugeTexts instead. The early returns leave the rest
// of the page as it stands.
void CNCharStatusSummonDlg::Refresh() {
    cltCharClient* me = Own();
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!me || !person) return;
    const cltSummonInfo& summons = person->clSummonInfo;
    if (auto* box = Get<CCheckBox>(ID_AUTOHEAL)) box->SetChecked(summons.uiAutoHeal != 0);
    // The level can be chosen only while auto-heal is on.
    for (SI16 id : kAutoHealRadios)
        if (CControllerObj* c = Control(id)) c->Enable(summons.uiAutoHeal != 0);
    if (!summons.HaveSummon()) {
        ClearPage();
        return;
    }
    SI32 slot = -1;
    if (!GetSelectedSummon(nullptr, 0, &slot)) return;
    const sSummon* r = summons.GetSummon(slot);
    const cltKindInfo* k = r ? SummonKind(r->siKind) : nullptr;

    // stamina
    if (CStaticText* stamina = Get<CStaticText>(ID_STAMINA); r) {
        // The luk value of a summon carries its stamina. Divided by the divisor it gives minutes:
        // 95 points at divisor 10 show as 9.
        const SI32 luk = r->clIP.clBA.siLuk;
        if (luk > 0 && k) {
            SetStatic(stamina, Formatted(6298, {cltDataTextArg(luk / StaminaDivisor(*k))}).c_str(), kFormatLeft);
        } else if (luk == 0 && k) {
            // At stamina 0 the time since siValueF counts as rest: after 5 minutes the text says
            // 15 are left. The absolute value keeps the difference positive if the two clocks
            // disagree.
            const SI32 minutes = std::abs(r->siValueF - CurrentMinutes());
            if (k->IsAtb(ATB_SUMMONSTAMINASTATIC))
                SetStatic(stamina, GetTxtFromMgr(8619), kFormatLeft);
            else if (minutes < kRestMinutes)
                SetStatic(stamina, Formatted(6299, {cltDataTextArg(kRestMinutes - minutes)}).c_str(), kFormatLeft);
        }
    }
    if (!r || !k) return;

    cltPIPInfo ip;
    cltCharParam param;
    bool out = false;
    if (!BuildParam(*me, slot, ip, param, &out)) return;
    WriteGaugeTexts(*r, param);

    char text[256];
    SetStatic(Get<CStaticText>(ID_LEVELVALUE),
              Formatted(624, {cltDataTextArg(SI32(r->clIP.siLevel)), cltDataTextArg(SI32(100)),
                              cltDataTextArg(LevelTextValue(*k))})
                  .c_str(),
              kFormatCentre);
    // The newer layout has no such boxes; there WriteGaugeTexts has already shown the same numbers
    // on the gauges.
    if (!m_bNewLayout) {
        std::snprintf(text, sizeof text, "%" PRId64 " / %" PRId64, static_cast<int64_t>(r->clIP.siExp),
                      static_cast<int64_t>(param.GetLevelExp()));
        SetStatic(Get<CStaticText>(ID_EXPVALUE), text, kFormatCentre);
        std::snprintf(text, sizeof text, "%d / %d", static_cast<int>(r->clIP.siLife), static_cast<int>(param.GetMaxLife()));
        SetStatic(Get<CStaticText>(ID_LIFEVALUE), text, kFormatCentre);
        std::snprintf(text, sizeof text, "%d / %d", static_cast<int>(r->clIP.siMana), static_cast<int>(param.GetMaxMana()));
        SetStatic(Get<CStaticText>(ID_MAGIC1VALUE), text, kFormatCentre);
    }

    const cltBasicAbility& total = param.clTotalBA;
    const auto number = [this](SI16 id, SI32 value) {
        if (CEditBox* box = Get<CEditBox>(id)) box->SetText(std::to_string(value).c_str());
    };
    number(ID_STRENGTH, total.siStr);
    FillStatList(0, *r, param);
    number(ID_DEX, total.siDex);
    FillStatList(1, *r, param);
    number(ID_MAGIC, total.siMag);
    FillStatList(2, *r, param);
    number(ID_LIFE2, total.siVit);
    FillStatList(3, *r, param);
    // From here on nothing is pending. The new base values must be the totals just shown, because
    // ShowStatValue adds the pending points to them.
    m_clAlloc.Clear();
    // This order, strength, dexterity, magic, vitality, wisdom, hand, is the index used in
    // StatEvent, in ShowStatValue and in the message SendPointAllocation sends. Changing it in one
    // place puts points on the wrong stat.
    const SI32 bases[6] = {total.siStr, total.siDex, total.siMag, total.siVit, total.siWis, total.siHnd};
    for (SI32 k = 0; k < (m_bNewLayout ? 6 : 4); ++k) m_clAlloc.siBase[k] = static_cast<SI16>(bases[k]);
    // Both start at the bonus of the record; Add counts only siPointsLeft down.
    m_clAlloc.siPointsAtRefresh = m_clAlloc.siPointsLeft = r->clIP.siBonus;
    number(ID_BONUS, r->clIP.siBonus);
    if (m_bNewLayout) {
        number(ID_WISDOM, total.siWis);
        number(ID_HAND, total.siHnd);
        const auto detail = [this](SI16 id, const std::string& value) {
            if (CEditBox* box = Get<CEditBox>(id)) box->SetText(value.c_str(), kColorWord);
        };
        detail(3315, std::to_string(param.siMinDamage) + "-" + std::to_string(param.siMaxDamage));
        detail(3317, std::to_string(param.siDefence));
        detail(3319, std::to_string(param.siMinMagDamage) + "-" + std::to_string(param.siMaxMagDamage));
        detail(3321, std::to_string(param.siMagDefence));
        detail(3323, std::to_string(param.siHitRate));
        detail(3325, std::to_string(param.siDodgeRate));
        detail(3327, std::to_string(param.siMagHitRate));
        detail(3329, std::to_string(param.siMagDodgeRate));
        detail(3331, std::to_string(param.siMoveSpeed));
    }
    std::snprintf(text, sizeof text, "%d - %d", static_cast<int>(param.siClassicMinDamage),
                  static_cast<int>(param.siClassicMaxDamage));
    if (CEditBox* box = Get<CEditBox>(ID_TOTALDAMAGE)) box->SetText(text);
    number(ID_ARMOURDEFENSE, param.siArmour);
    // The breakdown lists are filled only when the summon's character took part in the
    // calculation. Otherwise they are emptied, so that lines of a summon shown earlier do not
    // remain.
    if (out) {
        FillAttackList(*person, slot, param);
        FillDefenceList(*person, param);
    } else {
        for (SI16 id : {ID_ATTACK_LIST, ID_DEFENCE_LIST})
            if (CComboBox* list = Get<CComboBox>(id)) list->Clear();
    }

    const bool plus = r->clIP.siBonus > 0;
    SetPlusButtons(plus);
    m_siPlusEnabled = plus ? 1 : 0;

    if (CButton* button = Get<CButton>(ID_TAKEINOUT))
        button->SetText(GetTxtFromMgr(TakeInOutText(r->uiValueA, r->clIP.siLife, m_siSelected)), kFormatCentre);
    for (SI16 id : {ID_ATTACK, ID_WAIT})
        if (CControllerObj* c = Control(id)) c->Enable(true);
    // uiValueB is the mode: 1 attacks, 2 waits. Only a radio button that is not yet on is
    // switched, with the other turned off first, so a refresh with an unchanged mode touches
    // neither.
    if (r->uiValueB == 1 || r->uiValueB == 2) {
        CRadioButton* on = Get<CRadioButton>(r->uiValueB == 1 ? ID_ATTACK : ID_WAIT);
        CRadioButton* off = Get<CRadioButton>(r->uiValueB == 1 ? ID_WAIT : ID_ATTACK);
        if (on && !on->IsChecked()) {
            if (off) off->SetCheck(false, true);
            on->SetCheck(true, true);
        }
    }

    // explanation
    char scrolls[512] = {};
    cltCommonLogic* client = ClientLogic();
    BuildSummonScrollText(*r, client ? MainManager<cltItemManager>(client) : nullptr, scrolls, sizeof scrolls);
    sExplain explain;
    explain.Append(scrolls);
    if (Switch(kSummonEquipStone) && ShowsStones(*k)) AppendStoneText(explain, *r);
    AppendCommandTexts(explain, r->siKind, r->clIP.siLevel);
    // The box is rewritten only if stone or command lines were added. Otherwise it keeps its text,
    // such as a message from Failure.
    if (std::strcmp(explain.Get(), scrolls) != 0)
        if (CEditBox* box = Get<CEditBox>(ID_EXPLAIN)) box->SetText(explain.Get());
}

// Returns the chosen summon only when BuildParam succeeded too, so a caller with a non-null result
// may read param.
const sSummon* CNCharStatusSummonDlg::SelectedWithParam(cltPIPInfo& ip, cltCharParam& param) const {
    cltCharClient* me = Own();
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    SI32 slot = -1;
    if (!person || !GetSelectedSummon(nullptr, 0, &slot)) return nullptr;
    const sSummon* r = person->clSummonInfo.GetSummon(slot);
    return r && BuildParam(*me, slot, ip, param, nullptr) ? r : nullptr;
}

// The light part of Refresh: it follows life, mana and experience but leaves stat boxes and
// pending points alone.
void CNCharStatusSummonDlg::UpdateGaugeTexts() {
    const cltCharClient* me = Own();
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!person || !person->clSummonInfo.HaveSummon()) return;
    cltPIPInfo ip;
    cltCharParam param;
    if (const sSummon* r = SelectedWithParam(ip, param)) WriteGaugeTexts(*r, param);
}

void CNCharStatusSummonDlg::UpdatePortrait() {
    cltCharClient* me = Own();
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!person) return;
    CImageStatic* portrait = Get<CImageStatic>(ID_PORTRAIT);
    if (!person->clSummonInfo.HaveSummon()) {
        if (portrait) SetControlFileName(portrait, "");
        // Forgetting the kind makes the next summon load its picture again, even if it is of the
        // same kind as the last one.
        m_siPortraitKind = 0;
        return;
    }
    SI32 slot = -1;
    if (!GetSelectedSummon(nullptr, 0, &slot)) return;
    const sSummon* r = person->clSummonInfo.GetSummon(slot);
    if (!r) return;
    // While the reset dialog is open it gets the current stone and command lines. This stands
    // before the test for an unchanged kind, because the texts can change while the portrait does
    // not.
    if (ClientLogic())
        if (auto* reset = dynamic_cast<CNSummonResetDlg*>(DialogHost().GetDialog(CNSummonResetDlg::kIndex));
            reset && reset->m_bShow) {
            sExplain info;
            if (Switch(kSummonEquipStone)) AppendStoneText(info, *r);
            // The stored record is used for its level, and only if the slot lies within the stored
            // ones; without it the commands are listed up to level 0.
            const sStoredSummon* bonus = slot < MAX_SUMMON_STORED ? &person->clSummonInfo.clStored[slot] : nullptr;
            AppendCommandTexts(info, r->siKind, bonus ? bonus->siLevel : 0);
            reset->SetInfoText(info.Get());
        }
    // Action calls this each time, so an unchanged kind ends here and the picture is not looked up
    // again.
    if (r->siKind == 0 || r->siKind == m_siPortraitKind) return;
    m_siPortraitKind = r->siKind;
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    const cltKindInfo* first = kinds ? kinds->GetKindInfo(r->siKind) : nullptr;
    if (!first || !first->GetName()[0]) return;
    // The icon goes by name: the kind is turned into its name and the name back into a kind, which
    // can differ from the number in the record.
    const SI32 kind = kinds->FindKindFromName(first->GetName());
    char path[260] = {};
    SI32 frame = 0;
    GetPortraitIcon(kind, path, sizeof path, &frame);
    if (portrait) {
        SetControlFileName(portrait, path);
        portrait->m_siImageFrame = static_cast<SI16>(frame);
    }
}

// With kAbilityReform a full Refresh on each call would wipe the points the player is placing, so
// normally only the gauge texts are renewed. The full Refresh runs when the owner gains or loses
// the summon power buff, which costs the pending points. The list comes first, because the rest
// reads the selection.
void CNCharStatusSummonDlg::Action() {
    RebuildSummonList();
    if (Switch(kAbilityReform)) {
        const cltPersonInfo* person = charstatus::OwnPerson();
        const bool buff6 = person && person->clBI.clBufInfo.IsHave(kBuffSummonPower);
        if (buff6 != m_bBuff6) {
            Refresh();
            // The flag differs from the buff's state at this point, so flipping it makes the two
            // equal again.
            m_bBuff6 = !m_bBuff6;
        } else {
            UpdateGaugeTexts();
        }
    } else {
        Refresh();
    }
    UpdatePortrait();
}

// The order of the tests matters: a maximum of 0 or less ends first and gives an empty bar, so the
// division never meets it. 50 of 200 gives a quarter of kGaugeLength, with the fraction dropped.
SI32 CNCharStatusSummonDlg::BarLength(SI64 value, SI64 maximum) {
    if (maximum <= 0) return 0;
    if (value >= maximum) return kGaugeLength;
    if (value <= 0) return 0;
    return static_cast<SI32>(static_cast<double>(kGaugeLength) * static_cast<double>(value) / static_cast<double>(maximum));
}

// Measures progress within the level, not total experience: from 1000 to 3000 a value of 1500
// fills a quarter. Equal bounds give a full bar instead of a division by zero, and values outside
// the bounds are clamped to an empty or full bar.
SI32 CNCharStatusSummonDlg::ExpBarLength(SI64 exp, SI64 levelStart, SI64 levelEnd) {
    if (levelEnd == levelStart) return kGaugeLength;
    const double r = static_cast<double>(kGaugeLength) * static_cast<double>(exp - levelStart) /
                     static_cast<double>(levelEnd - levelStart);
    return static_cast<SI32>(std::clamp(r, 0.0, static_cast<double>(kGaugeLength)));
}

void CNCharStatusSummonDlg::DrawBack(SI16 x, SI16 y) {
    if (!m_bNewLayout) return;
    // Drawn before the selection is looked up, so the empty gauges are visible without a summon as
    // well.
    g_Graphics.PutSpr(&m_clGaugeBack, x + 115, y + 95, 0, false);
    cltPIPInfo ip;
    cltCharParam param;
    // The values are computed again for each drawing, so the bars follow the record without
    // waiting for a Refresh.
    const sSummon* r = SelectedWithParam(ip, param);
    if (!r) return;
    const SI32 left = x + 6 + m_siX + 123;
    const SI32 top = y + m_siY;
    DrawBar(left, top + 46, BarLength(r->clIP.siLife, param.GetMaxLife()), 0);
    DrawBar(left, top + 58, BarLength(r->clIP.siMana, param.GetMaxMana()), 4);
    DrawBar(left, top + 70, ExpBarLength(r->clIP.siExp, param.GetPrevLevelExp(), param.GetLevelExp()), 8);
}

// ---- the older layout's breakdown lists ----

SI32 CNCharStatusSummonDlg::BuffValue(const cltBufInfo& buffs) {
    SI32 value = 0;
    if (buffs.IsHave(kBuffSummonPower) && buffs.GetPower(kBuffSummonPower) >= 0) value = buffs.GetPower(kBuffSummonPower);
    if (buffs.IsHave(kBuffSummonGuard) && value <= 20) value = 20;
    return value;
}

// Writes where a stat comes from: the summon's own points, equipment, buffs and the health rate.
// stat is 0 to 3 for strength, dexterity, magic and vitality, the order of kLists. The list boxes
// exist in the older layout only, so in the newer one this returns at the null test.
void CNCharStatusSummonDlg::FillStatList(SI32 stat, const sSummon& s, const cltCharParam& param) {
    constexpr SI16 kLists[] = {3284, 3285, 3286, 3287};
    if (stat < 0 || stat > 3) return;
    CComboBox* list = Get<CComboBox>(kLists[stat]);
    if (!list) return;
    list->Clear();
    const auto of = [stat](const cltBasicAbility& ba) -> SI32 {
        switch (stat) {
            case 0: return ba.siStr;
            case 1: return ba.siDex;
            case 2: return ba.siMag;
            default: return ba.siVit;
        }
    };
    charstatus::sBreakdown out{list};
    out.Add(657, {cltDataTextArg(of(s.clIP.clBA))});
    out.Add(658, {cltDataTextArg(of(param.clEquipBA))});
    // Vitality ends after two lines; this also keeps the index into siHealthRate at 0 to 2.
    if (stat == 3) return;
    out.Add(659, {cltDataTextArg(of(param.clBuffBA))});
    out.Add(660, {cltDataTextArg(param.siHealthRate[stat]), cltDataTextArg('%')});
}

namespace {
// The total summon skill of the owner, not of the summon, with the owner's items handed to the
// calculation as well. Both breakdown lists turn it into a rate.
SI32 OwnerSummonSkill(const cltPersonInfo& owner) {
    cltCommonLogic* client = ClientLogic();
    return GetTotalSkillLevel(&owner.clCharSkill, SKILL_SUMMON, 0, 0, &owner.clCharItem,
                              client ? MainManager<cltCharManager>(client) : nullptr, PLAYER_CHAR_ID);
}
}  // namespace

// Explains the attack value line by line. Weapon and magic lines come from the summon's own param,
// the last two from the owner's buffs and summon skill.
void CNCharStatusSummonDlg::FillAttackList(const cltPersonInfo& owner, SI32 slot, const cltCharParam& p) {
    CComboBox* list = Get<CComboBox>(ID_ATTACK_LIST);
    if (!list) return;
    list->Clear();
    charstatus::sBreakdown out{list};
    cltCommonLogic* client = ClientLogic();
    const cltItemManager* items = client ? MainManager<cltItemManager>(client) : nullptr;
    const cltItemList15* equip = owner.clSummonInfo.GetEquipItems(slot);
    const SI32 type = p.GetAttackType();
    AddWeaponLines(out, p, items && equip && items->GetSlotMinAttack(equip->clItem, 2) != 0);
    // The attack type chooses the magic lines. Types 6, 52 and 66 show a quarter of the total
    // magic, so 50 gives 12, and the maximum magic damage; type 59 shows the quarter alone; all
    // others show the minimum magic damage.
    if (type == 6 || type == 52 || type == 66) {
        out.Add(653, {cltDataTextArg(p.clTotalBA.siMag / 4)});
        out.Add(654, {cltDataTextArg(SI32(p.siMaxMagDamage))});
    } else if (type == 59) {
        out.Add(653, {cltDataTextArg(p.clTotalBA.siMag / 4)});
    } else {
        out.Add(655, {cltDataTextArg(SI32(p.siMinMagDamage))});
    }
    out.AddPercent(656, p.siTimedAttackBonus);
    out.Add(6754, {cltDataTextArg(SI32(10))});
    out.Add(6752, {cltDataTextArg(BuffValue(owner.clBI.clBufInfo))});
    out.Add(6753, {cltDataTextArg(client ? client->GetSummonAttackRate(OwnerSummonSkill(owner)) : 0)});
}

// Ends with the same two owner lines as the attack list, but with the defence rate of the skill.
void CNCharStatusSummonDlg::FillDefenceList(const cltPersonInfo& owner, const cltCharParam& p) {
    CComboBox* list = Get<CComboBox>(ID_DEFENCE_LIST);
    if (!list) return;
    list->Clear();
    charstatus::sBreakdown out{list};
    cltCommonLogic* client = ClientLogic();
    AddArmourLines(out, p);
    out.Add(6752, {cltDataTextArg(BuffValue(owner.clBI.clBufInfo))});
    out.Add(6753, {cltDataTextArg(client ? client->GetSummonDefenceRate(OwnerSummonSkill(owner)) : 0)});
}

// ---- actions ----

namespace {

// A second TakeInOut within this many milliseconds is ignored.
constexpr SI32 kTakeGuardMs = 300;
constexpr SI32 kReviveItem = 24020;
constexpr SI32 kResetItem = 24030;
constexpr SI32 kGiveBackItem = 24035;
constexpr SI32 kStaminaItem = 13625;
// One byte less than the name buffer, which leaves room for the closing zero.
constexpr SI32 kMaxSummonNameBytes = MAX_SUMMON_NAME - 1;

// The data of boxes 24, 25, 27 and 28: the own character's id and the summon's id.
struct sSummonBoxData {
    SI32 siCharId;
    SI32 siSummonID;
};

// The points one click moves: 10 with Shift held, else 1.
SI32 KeyStep() { return platform::GetKeyboardDevice().IsKeyHeld(platform::VK_SHIFT) ? 10 : 1; }

}  // namespace

// Moves points between siPointsLeft and one stat, all or nothing; the sum of the two stays the
// same. With 5 points left a step of 10 is refused as a whole, not cut to 5. A negative delta
// gives points back, but never more than are pending: 3 pending and a step of -10 is refused too.
bool sSummonPointAlloc::Add(SI32 k, SI32 delta) {
    if (k < 0 || k >= 6 || siPointsAtRefresh <= 0 || siPointsLeft - delta < 0) return false;
    if (delta < 0 && (siPending[k] == 0 || siPending[k] + delta < 0)) return false;
    siPending[k] = static_cast<SI16>(siPending[k] + delta);
    siPointsLeft = static_cast<SI16>(siPointsLeft - delta);
    return true;
}

bool sSummonPointAlloc::IsEmpty() const {
    return std::all_of(std::begin(siPending), std::end(siPending), [](SI16 v) { return v == 0; });
}

// Leaves siPointsLeft alone, so points already sent do not become free again; the next Refresh
// sets the number from the record.
void sSummonPointAlloc::ClearPending() { std::fill(std::begin(siPending), std::end(siPending), SI16(0)); }

// The common entry check of the actions: a living owner, at least one summon, then the selection.
// Having no summon is reported to the player, the other failures are silent. When the result is
// not null, owner is set and its person info exists, so callers read it without another test.
const sSummon* CNCharStatusSummonDlg::OwnersSelection(cltCharClient** owner, bool byUnique) {
    cltCharClient* me = AliveOwn(byUnique);
    if (!me) return nullptr;
    cltPersonInfo& person = *me->GetPersonInfo();
    if (!person.clSummonInfo.HaveSummon()) {
        Failure(632);
        return nullptr;
    }
    if (owner) *owner = me;
    return Selected(person);
}

// Finds the own character through Own() or charstatus::OwnChar(), as byUnique says, and returns it
// only if it is live and has person info. Callers rely on this when they dereference
// GetPersonInfo().
cltCharClient* CNCharStatusSummonDlg::AliveOwn(bool byUnique) const {
    cltCharClient* me = byUnique ? Own() : charstatus::OwnChar();
    cltCommonLogic* client = ClientLogic();
    cltCharManager* chars = client ? MainManager<cltCharManager>(client) : nullptr;
    if (!me || !chars || !chars->IsLiveCharId(me->GetId()) || !me->GetPersonInfo()) return nullptr;
    return me;
}

// Null when no entry can be read. slotOut is set as soon as the slot is known, before the record
// is looked up.
sSummon* CNCharStatusSummonDlg::Selected(cltPersonInfo& person, SI32* slotOut) const {
    SI32 slot = -1;
    if (!GetSelectedSummon(nullptr, 0, &slot)) return nullptr;
    if (slotOut) *slotOut = slot;
    return person.clSummonInfo.GetSummon(slot);
}

void CNCharStatusSummonDlg::SetExplain(const char* text) {
    if (CEditBox* box = Get<CEditBox>(ID_EXPLAIN)) box->SetText(text);
}

// Plays the failure sound and replaces the explanation text with the reason. No box is opened.
void CNCharStatusSummonDlg::Failure(SI32 textNumber) {
    charstatus::PlayFailure();
    SetExplain(GetTxtFromMgr(textNumber));
}

void CNCharStatusSummonDlg::Box(SI32 titleText, const char* text, SI16 kind, SI16 number, const void* data,
                                SI32 length) {
    // The status window owns the page's boxes and hands their answers back.
    CDialogController* owner = GetParent() ? GetParent() : this;
    charstatus::Confirm(owner, titleText, text, kind, number, data, length);
}

// The box carries the summon's id and not the slot, so the answer still means the same summon if
// the player picks another entry while the box is open.
void CNCharStatusSummonDlg::BoxOnSummon(SI32 titleText, SI32 text, SI16 number, SI32 summonId) {
    const sSummonBoxData data{PLAYER_CHAR_ID, summonId};
    Box(titleText, GetTxtFromMgr(text), 1, number, &data, sizeof data);
}

void CNCharStatusSummonDlg::SendSummon(UI16 type, SI32 charUnique, SI32 summonId) {
    sMsgSummonId body{};
    body.siCharUnique = static_cast<SI16>(charUnique);
    body.siSummonID = summonId;
    DialogHost().SendBody(type, body);
}

// What value means depends on the message: the direction for taking in or out, the mode for an
// attack change, the way for a revival.
void CNCharStatusSummonDlg::SendSummonValue(UI16 type, SI32 charUnique, SI32 summonId, SI16 value) {
    sMsgSummonValue body{};
    body.siCharUnique = static_cast<SI16>(charUnique);
    body.siSummonID = summonId;
    body.siValue = value;
    DialogHost().SendBody(type, body);
}

// Controls with events of their own are handled in the first switch and return there. What remains
// are buttons, which act on a click only; unknown ids end in StatEvent, which looks them up in its
// table.
void CNCharStatusSummonDlg::OnEvent(SI32 event, SI32 controlId, CControllerObj*) {
    switch (controlId) {
        case ID_ABILITY_OK:
            // Without pending points no box opens. The answer to box 31 leads to
            // SendPointAllocation.
            if (Switch(kAbilityReform) && !m_clAlloc.IsEmpty()) Box(6438, GetTxtFromMgr(6437), 2, 31, nullptr, 0);
            return;
        // Cancelling needs no code of its own: Refresh drops the pending points and shows the
        // record's values again.
        case ID_ABILITY_CANCEL: Refresh(); return;
        case ID_SUMMONS:
            if (event == EVENT_COMBOBOX_SELECTION_CHANGED) SelectionChanged();
            return;
        case ID_AUTOHEAL:
            if (event == EVENT_CHECKBOX_CHANGED)
                if (auto* box = Get<CCheckBox>(ID_AUTOHEAL)) {
                    const cltCharClient* me = Own();
                    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
                    // Switching the box on or off keeps the level of the record, because the
                    // request carries both.
                    SetAutoHeal(person ? person->clSummonInfo.siAutoHealLevel : 0, box->IsChecked());
                }
            return;
        case ID_AUTOHEAL30:
        case ID_AUTOHEAL50:
        case ID_AUTOHEAL70:
            // Only a radio button that is on after the change sends, so one change of level gives
            // one request.
            if (event == EVENT_RADIOBUTTON_CHANGED)
                if (auto* radio = Get<CRadioButton>(static_cast<SI16>(controlId)); radio && radio->IsChecked())
                    SetAutoHeal(controlId - ID_AUTOHEAL30, true);
            return;
        case ID_ATTACK:
        case ID_WAIT:
            if (event == EVENT_RADIOBUTTON_CHANGED)
                if (auto* radio = Get<CRadioButton>(static_cast<SI16>(controlId)); radio && radio->IsChecked())
                    SetMode(controlId == ID_ATTACK ? 1 : 2);
            return;
        default: break;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    switch (controlId) {
        case ID_MYSUMMON:
            DialogHost().CreateInterface(DLG_MYSUMMON, false);
            break;
        // -1 stands for the summon selected on the page; other values name a slot.
        case ID_TAKEINOUT: TakeInOut(-1); break;
        case ID_FREE: FreeSummon(); break;
        case ID_HELP:
            DialogHost().ShowHelp("summonbreed");
            break;
        case ID_INIT: ResetAbility(); break;
        case ID_REVIVE: ReviveSummon(); break;
        case ID_CHANGENAME: ChangeName(); break;
        case ID_STAMINA_CHARGE: ChargeStamina(); break;
        default: StatEvent(controlId); break;
    }
}

// m_siSelected must be updated first, since Refresh and UpdatePortrait both find the summon
// through it. The name box then gets the summon's own name, ready for editing.
void CNCharStatusSummonDlg::SelectionChanged() {
    CComboBox* combo = Get<CComboBox>(ID_SUMMONS);
    if (!combo || combo->GetCount() < 1) return;
    m_siSelected = combo->m_siSelected;
    Refresh();
    UpdatePortrait();
    char name[64] = {};
    if (GetSelectedSummon(name, sizeof name, nullptr))
        if (CEditBox* box = Get<CEditBox>(ID_NAME)) box->SetText(name);
}

// Takes the summon out, brings it in or offers to revive it, depending on its status. index is a
// slot, or -1 for the selection of the page.
void CNCharStatusSummonDlg::TakeInOut(SI32 index) {
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    const SI32 now = static_cast<SI32>(client->CurrentClock);
    // The difference is taken in 64 bits so it cannot overflow. The time is stored before the
    // other checks, so a failed try starts the waiting time as well.
    if (std::abs(static_cast<SI64>(now) - m_siLastTakeTime) < kTakeGuardMs) return;
    m_siLastTakeTime = now;
    cltCharClient* me = AliveOwn(false);
    if (!me) return;
    cltPersonInfo& person = *me->GetPersonInfo();
    if (!person.clSummonInfo.HaveSummon()) {
        Failure(632);
        return;
    }
    CDialogBase* window = DialogHost().GetDialog(DLG_CHARSTATUS);
    if (!window) return;
    cltCharManager* chars = MainManager<cltCharManager>(client);
    const SI32 summonCharId = me->GetSummonCharId();
    sSummon* r = nullptr;
    // If the summon that is out belongs to the asked slot, it is used directly. Only otherwise
    // does the page's selection count, and then only with the status window shown and index -1.
    if (chars && summonCharId && chars->IsValidCharId(summonCharId) &&
        chars->GetChar(summonCharId)->GetSummonIndex() == index) {
        r = person.clSummonInfo.GetSummon(index);
    } else {
        const auto* face = dynamic_cast<cltCharStatusFace*>(window);
        r = face && face->IsShown() && index == -1 ? Selected(person) : person.clSummonInfo.GetSummon(index);
    }
    if (!r) return;
    const SI32 life = r->clIP.siLife;
    // Status 1 is out and can be taken in, 2 is in and can be taken out, 3 is dead and needs the
    // revive item. Both ways of moving need a summon with life left; taking in also needs the
    // summon's character to be known to the owner.
    switch (r->uiValueA) {
        case 1:
            if (r->siKind != 0 && life > 0 && me->GetChildSummonUnique() != 0)
                SendSummonValue(GAMEMSG_REQUEST_SUMMONTAKEINOUT, me->GetCharUnique(), r->siSummonID, kSummonTakeIn);
            else Failure(life > 0 ? 637 : 638);
            break;
        case 2:
            if (r->siKind != 0 && life > 0)
                SendSummonValue(GAMEMSG_REQUEST_SUMMONTAKEINOUT, me->GetCharUnique(), r->siSummonID, kSummonTakeOut);
            else Failure(life <= 0 ? 634 : 637);
            break;
        case 3:
            if (r->siKind == 0) {
                Failure(632);
            } else if (person.clCharItem.GetItemNum(kReviveItem) > 0) {
                BoxOnSummon(578, 2838, 24, r->siSummonID);
            } else {
                charstatus::PlayFailure();
                charstatus::Notice(619, 2837);
            }
            break;
        default: break;
    }
}

// Refuses an empty record and a dead summon; otherwise it asks first, and the request goes out
// only from the answer to box 25.
void CNCharStatusSummonDlg::FreeSummon() {
    const sSummon* r = OwnersSelection();
    if (!r) return;
    if (r->siKind == 0) Failure(641);
    else if (r->uiValueA == 3) Failure(642);
    else BoxOnSummon(578, 643, 25, r->siSummonID);
}

// Only status 3 can be revived; for any other status the text depends on the life left. With the
// item in the bag box 27 asks for consent, without it box 26 opens, and RetMsgBox of this page
// does nothing for that number.
void CNCharStatusSummonDlg::ReviveSummon() {
    cltCharClient* me = nullptr;
    const sSummon* r = OwnersSelection(&me);
    if (!r) return;
    cltPersonInfo& person = *me->GetPersonInfo();
    if (r->siKind == 0) Failure(633);
    else if (r->uiValueA != 3) Failure(r->clIP.siLife > 0 ? 645 : 644);
    else if (person.clCharItem.GetItemNum(kReviveItem) > 0) BoxOnSummon(578, 648, 27, r->siSummonID);
    else Box(647, GetTxtFromMgr(646), 2, 26, nullptr, 0);
}

void CNCharStatusSummonDlg::ResetAbility() {
    cltCharClient* me = nullptr;
    const sSummon* r = OwnersSelection(&me);
    if (!r) return;
    cltPersonInfo& person = *me->GetPersonInfo();
    if (r->siKind == 0) {
        Failure(641);
    } else if (r->uiValueA == 3 || r->clIP.siLife <= 0) {
        // A dead summon is refused before the event or the item is looked at.
        Failure(2839);
    } else if (charstatus::EventRuns("char_ability_init")) {
        // While the event runs, the reset needs neither the item nor a confirmation and is sent at
        // once. At other times the item must be there, and box 28 asks first.
        SetExplain("");
        SendSummon(GAMEMSG_REQUEST_SUMMONABILITYINIT, me->GetCharUnique(), r->siSummonID);
    } else if (person.clCharItem.GetItemNum(kResetItem) <= 0) {
        charstatus::Notice(605, 608);
    } else {
        BoxOnSummon(605, 2840, 28, r->siSummonID);
    }
}

// Checks run from cheap to costly and end at the first failure: a summon must exist, the text must
// not be empty, must fit, must differ from the present name and must consist of allowed
// characters.
void CNCharStatusSummonDlg::ChangeName() {
    cltCharClient* me = AliveOwn(false);
    if (!me) return;
    cltPersonInfo& person = *me->GetPersonInfo();
    CEditBox* nameBox = Get<CEditBox>(ID_NAME);
    if (!person.clSummonInfo.HaveSummon()) {
        Failure(632);
        if (nameBox) nameBox->SetText("");
        return;
    }
    const char* typed = nameBox ? nameBox->GetText() : nullptr;
    if (!typed || !typed[0]) return;
    // Counts bytes, not characters. After this test the copy below cannot cut the name.
    if (std::strlen(typed) > static_cast<size_t>(kMaxSummonNameBytes)) {
        char text[256] = {};
        FormatDataText(text, sizeof text, GetTxtFromMgr(566), {cltDataTextArg(SI32(5))});
        charstatus::NoticeText(567, text);
        return;
    }
    char name[MAX_SUMMON_NAME] = {};
    CopyStringN(name, typed, sizeof name);
    const sSummon* r = Selected(person);
    if (!r) return;
    // Compares what was typed, before the word filter has touched it. A summon without a name
    // skips the test.
    if (r->szName[0] && std::strncmp(r->szName, name, sizeof name) == 0) {
        Failure(639);
        return;
    }
    cltCommonLogic* client = ClientLogic();
    // The filter works on the local copy and runs before the character test, so the test sees the
    // name in the form that is sent.
    if (const CWordFilter* filter = client ? MainManager<CWordFilter>(client) : nullptr) filter->Filter(name);
    if (!IsValidNameChars(name)) {
        charstatus::PlayFailure();
        charstatus::Notice(839, 640);
        return;
    }
    sMsgSummonName body{};
    body.siCharUnique = static_cast<SI16>(me->GetCharUnique());
    body.siSummonID = r->siSummonID;
    CopyStringN(body.szName, name, sizeof body.szName);
    DialogHost().SendRequest<GAMEMSG_REQUEST_SUMMONNAMECHANGE>(body);
}

// More than a query: when it returns false it has already played the sound and shown the reason,
// so callers just return.
bool CNCharStatusSummonDlg::IsOutAndAlive(const sSummon& summon) {
    if (summon.uiValueA != 1) Failure(633);
    else if (summon.clIP.siLife <= 0) Failure(634);
    else return true;
    return false;
}

// Asks the server for attack, 1, or wait, 2. Any other mode sends nothing, and the record keeps
// the old mode until the server changes it.
void CNCharStatusSummonDlg::SetMode(SI32 mode) {
    cltCharClient* me = nullptr;
    const sSummon* r = OwnersSelection(&me, true);
    if (!r || !IsOutAndAlive(*r)) return;
    if (mode == 1 || mode == 2) {
        SendSummonValue(GAMEMSG_REQUEST_SUMMONATTACKCHANGE, me->GetCharUnique(), r->siSummonID, static_cast<SI16>(mode));
        SetExplain("");
    }
}

// Sends level and state together. Auto-heal belongs to the owner, so no summon has to be selected
// or out.
void CNCharStatusSummonDlg::SetAutoHeal(SI32 level, bool on) {
    cltCharClient* me = AliveOwn(false);
    if (!me) return;
    sMsgSummonAutoHeal body{};
    body.siCharUnique = static_cast<SI16>(me->GetCharUnique());
    body.siLevel = static_cast<SI16>(level);
    body.uiOn = on ? 1 : 0;
    DialogHost().SendRequest<GAMEMSG_REQUEST_SUMMONAUTOHEAL>(body);
}

void CNCharStatusSummonDlg::ChargeStamina() {
    const cltPersonInfo* person = charstatus::OwnPerson();
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    cltCommonLogic* client = ClientLogic();
    if (!person || !kinds || !client || !person->clSummonInfo.HaveSummon()) return;
    const SI32 itemPos = person->clCharItem.FindItemPos(kStaminaItem);
    // Selected takes a non-const person because it returns a record that may be changed; here the
    // record is only read.
    const sSummon* r = Selected(const_cast<cltPersonInfo&>(*person));
    const cltKindInfo* k = r && kinds->IsValidKind(r->siKind) ? SummonKind(r->siKind) : nullptr;
    if (!k || r->uiValueA == 3) return;
    // Charging is offered only at stamina 0; with points left the player gets box 30, whose answer
    // does nothing. After that, a position of 0 or less means the item is not there.
    if (r->clIP.clBA.siLuk > 0) {
        Box(736, GetTxtFromMgr(8586), 0, 30, nullptr, 0);
    } else if (itemPos > 0) {
        const SI32 skill = GetTotalSkillLevel(&person->clCharSkill, SKILL_SUMMON, 0, 0, &person->clCharItem,
                                              MainManager<cltCharManager>(client), PLAYER_CHAR_ID);
        // The same division as in Refresh, so the promised minutes match what the page shows
        // later: 300 points at divisor 5 are 60 minutes.
        const SI32 minutes = client->GetSummonStamina(skill, r->siKind) / StaminaDivisor(*k);
        Text256 text;
        text.Copy(GetTxtFromMgr(8585));
        text.Replace("#summonname#", r->szName);
        text.Replace("#staminaminute#", std::to_string(minutes).c_str());
        const SI32 id = r->siSummonID;
        Box(736, text.Get(), 1, 29, &id, sizeof id);
    } else {
        // A one-button notice whose answer changes nothing.
        Box(736, GetTxtFromMgr(8587), 0, 30, nullptr, 0);
    }
}

// Sends one step for one stat. With useItem 0 it spends a bonus point and needs one in the record;
// with 1, the answer to boxes 20 to 23, the request rests on the item and the bonus is not tested.
void CNCharStatusSummonDlg::UseBonusPoint(SI32 statCode, SI32 useItem) {
    cltCharClient* me = nullptr;
    const sSummon* r = OwnersSelection(&me, true);
    if (!r || !IsOutAndAlive(*r)) return;
    if (useItem == 0 && r->clIP.siBonus <= 0) return;
    sMsgSummonUseBonus body{};
    body.siCharUnique = static_cast<SI16>(me->GetCharUnique());
    body.siSummonID = r->siSummonID;
    body.siStatCode = static_cast<SI16>(statCode);
    body.uiUseItem = useItem ? 1 : 0;
    DialogHost().SendRequest<GAMEMSG_REQUEST_SUMMONUSEBONUS>(body);
    SetExplain("");
}

// Sends all pending points in one message after the player has said yes to box 31. The checks on
// summon, status and life are made here because the state may have changed while the box was open.
void CNCharStatusSummonDlg::SendPointAllocation() {
    cltCharClient* me = AliveOwn(true);
    if (!me) return;
    cltPersonInfo& person = *me->GetPersonInfo();
    const bool reform = Switch(kSummonReform);
    if (!person.clSummonInfo.HaveSummon()) {
        Failure(632);
        if (reform) charstatus::Notice(5614, 632);
        return;
    }
    SI32 slot = -1;
    if (!GetSelectedSummon(nullptr, 0, &slot)) return;
    const sSummon* r = person.clSummonInfo.GetSummon(slot);
    if (!r) {
        charstatus::Notice(5614, 633);
        return;
    }
    if (r->uiValueA != 1 || r->clIP.siLife <= 0) {
        const SI32 text = r->uiValueA != 1 ? 633 : 634;
        charstatus::PlayFailure();
        // With the reform switch the reason comes in a notice; otherwise it goes into the
        // explanation box.
        if (reform) charstatus::Notice(422, text);
        else SetExplain(GetTxtFromMgr(text));
        return;
    }
    sSummonPointAllocMsg body{};
    body.siCharUnique = static_cast<SI16>(me->GetCharUnique());
    body.siSummonID = r->siSummonID;
    // The message takes the pending points in the index order set in Refresh.
    std::copy(std::begin(m_clAlloc.siPending), std::end(m_clAlloc.siPending), body.siPending);
    body.siPointsUsed = static_cast<SI16>(m_clAlloc.PointsUsed());
    // The same message type as in UseBonusPoint, but with a different body: all stats at once
    // instead of one code.
    DialogHost().SendRequest<GAMEMSG_REQUEST_SUMMONUSEBONUS>(body);
    // Cleared right after sending, so pressing OK again finds nothing pending and cannot send the
    // same points twice.
    m_clAlloc.ClearPending();
    SetExplain("");
}

// Shows base plus pending, without waiting for the server: base 40 with 3 pending reads 43. The
// points left are written at the same time, as both change together.
void CNCharStatusSummonDlg::ShowStatValue(SI32 k) {
    constexpr SI16 kBoxes[6] = {ID_STRENGTH, ID_DEX, ID_MAGIC, ID_LIFE2, ID_WISDOM, ID_HAND};
    if (k < 0 || k >= 6) return;
    const cltCharClient* me = Own();
    if (!me || !me->GetPersonInfo()) return;
    if (CEditBox* box = Get<CEditBox>(kBoxes[k])) box->SetText(std::to_string(m_clAlloc.siBase[k] + m_clAlloc.siPending[k]).c_str());
    if (CEditBox* box = Get<CEditBox>(ID_BONUS)) box->SetText(std::to_string(m_clAlloc.siPointsLeft).c_str());
}

// Taking a point back costs an item, so its presence is checked before the box opens. The stat
// code travels as the two data bytes, and RetMsgBox passes it to UseBonusPoint.
void CNCharStatusSummonDlg::MinusRequest(SI16 box, SI16 statCode) {
    const cltPersonInfo* person = charstatus::OwnPerson();
    if (!person) return;
    if (person->clCharItem.GetItemNum(kGiveBackItem) > 0) Box(2835, GetTxtFromMgr(2836), 1, box, &statCode, sizeof statCode);
    else charstatus::Notice(2835, 604);
}

void CNCharStatusSummonDlg::StatEvent(SI32 controlId) {
    struct sStatButton {
        SI16 id;
        SI32 k;
        SI32 sign;
        SI16 box;       // minus without the newer rules: its box, 0 for a plus
        SI16 statCode;  // its code for the click form
    };
    // k is the index into m_clAlloc. The codes differ between plus and minus, since they go to the
    // server in different requests; -1 marks a stat that has no request for a single click.
    constexpr sStatButton kButtons[] = {
        {ID_STRENGTH_PLUS, 0, 1, 0, 0},        {ID_DEX_PLUS, 1, 1, 0, 1},          {ID_MAGIC_PLUS, 2, 1, 0, 2},
        {ID_LIFE2_PLUS, 3, 1, 0, 3},           {ID_STRENGTH_MINUS, 0, -1, 20, 2265}, {ID_DEX_MINUS, 1, -1, 21, 1116},
        {ID_MAGIC_MINUS, 2, -1, 22, 1118},     {ID_LIFE2_MINUS, 3, -1, 23, 1119},  {ID_WISDOM_PLUS, 4, 1, 0, -1},
        {ID_WISDOM_MINUS, 4, -1, 0, -1},       {ID_HAND_PLUS, 5, 1, 0, -1},        {ID_HAND_MINUS, 5, -1, 0, -1},
    };
    for (const sStatButton& b : kButtons) {
        if (b.id != controlId) continue;
        // Hand and wisdom change the pending points under both rules.
        if (Switch(kAbilityReform) || b.statCode < 0) {
            // The sign comes from the button and the size from Shift, so a minus click with Shift
            // asks for -10. Add may refuse; the boxes are then written again with unchanged
            // numbers.
            m_clAlloc.Add(b.k, b.sign * KeyStep());
            ShowStatValue(b.k);
        } else if (b.sign > 0) {
            UseBonusPoint(b.statCode, 0);
        } else {
            MinusRequest(b.box, b.statCode);
        }
        return;
    }
}

// Carries out what the player agreed to. A refused box does nothing. The number says which box was
// answered, and the data holds what was known when it was opened.
void CNCharStatusSummonDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    if (!ok) return;
    // Missing data counts as length 0, so one length test per branch covers a null pointer as
    // well.
    const size_t length = data && dataLength > 0 ? static_cast<size_t>(dataLength) : 0;
    // The answers act only when the data covers what they read.
    if (msgNumber >= 20 && msgNumber <= 23) {
        if (length < sizeof(SI16)) return;
        SI16 code = 0;
        std::memcpy(&code, data, sizeof code);
        UseBonusPoint(code, 1);
        return;
    }
    // Box 31 carries no data; the points to send are still in m_clAlloc.
    if (msgNumber == 31) {
        SendPointAllocation();
        return;
    }
    cltCommonLogic* client = ClientLogic();
    cltCharManager* chars = client ? MainManager<cltCharManager>(client) : nullptr;
    if (!chars) return;
    if (msgNumber == 29) {
        if (length < sizeof(SI32)) return;
        SI32 id = 0;
        std::memcpy(&id, data, sizeof id);
        cltPersonInfo* person = charstatus::OwnPerson();
        const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
        // The item is looked up again, because it may have been used or dropped while the box was
        // open.
        if (!person || person->clCharItem.FindItemPos(kStaminaItem) <= 0) return;
        // Found by the id from the box and not by the selection, which may have moved on. A dead
        // summon of a valid kind is refused, as in ChargeStamina.
        const sSummon* summon = person->clSummonInfo.FindById(id);
        if (!summon || (kinds && kinds->IsValidKind(summon->siKind) && summon->uiValueA == 3)) return;
        const sMsgSummonStaminaCharge body{id};
        DialogHost().SendRequest<GAMEMSG_REQUEST_SUMMONSTAMINACHARGE>(body);
        return;
    }
    // Only these four boxes carry an sSummonBoxData. Other numbers, such as 26 and 30, end here.
    if (msgNumber != 24 && msgNumber != 25 && msgNumber != 27 && msgNumber != 28) return;
    if (length < sizeof(sSummonBoxData)) return;
    sSummonBoxData box{};
    std::memcpy(&box, data, sizeof box);
    if (!chars->IsValidCharId(box.siCharId)) return;
    // The box holds only the character id; its unique is looked up at answer time, after the id
    // has been checked.
    const SI32 unique = chars->GetCharUnique(box.siCharId);
    switch (msgNumber) {
        // Boxes 24 and 27 lead to the same revive request; 27, opened by the revive button, also
        // empties the explanation box.
        case 24: SendSummonValue(GAMEMSG_REQUEST_SUMMONREVIVE, unique, box.siSummonID, kSummonReviveWay); break;
        case 25: SendSummon(GAMEMSG_REQUEST_SUMMONFREE, unique, box.siSummonID); break;
        case 27:
            SetExplain("");
            SendSummonValue(GAMEMSG_REQUEST_SUMMONREVIVE, unique, box.siSummonID, kSummonReviveWay);
            break;
        case 28:
            SetExplain("");
            SendSummon(GAMEMSG_REQUEST_SUMMONABILITYINIT, unique, box.siSummonID);
            break;
        default: break;
    }
}
