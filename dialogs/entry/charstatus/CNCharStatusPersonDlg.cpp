/*
 * Runs the person page: it shows the own character's values and lets the player plan bonus points
 * before sending them. Plus and minus buttons change only the pending points held here, and each
 * change calls Refresh, which rewrites the texts, lists and tooltips from the character's record
 * plus those points. Points, and an ability reset, go out as requests only after a confirmation,
 * whose answer arrives in RetMsgBox. DrawBack paints the gauges of the newer layout separately
 * from Refresh. The damage figures are worked out here from one set of inputs.
 */
#include "dialogs/entry/charstatus/CNCharStatusPersonDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/NotBuilt.h"
#include "NLib/ServiceArea.h"
#include "NLib/Services.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "NLib/cltManagerSet.h"
#include "common/characters/LevelTables.h"
#include "common/characters/cltHealth.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg0200UseBonus.h"
#include "common/protocol/Msg6800CharChange.h"
#include "common/records/FixedText.h"
#include "common/records/KindQueries.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/NamingQuestQueries.h"
#include "common/systems/cltCountryInfo.h"
#include "common/systems/cltEventTimeManager.h"
#include "common/systems/cltRankManager.h"
#include "dialogs/entry/charstatus/CNCharStatusAbilityDetailDlg.h"
#include "dialogs/entry/charstatus/CharStatusParts.h"
#include "graphics/CGraphics.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"
#include "platform/InputMethod.h"
#include "platform/UiMsg.h"
#include "common/records/DialogIndexMall.h"

namespace {

constexpr const char* kNewLayout = "NInterface/Data/NCharStatusDlg/DLG_NCharStatus_Child_NPerson_New.ddf";
constexpr const char* kOldLayout = "NInterface/Data/NCharStatusDlg/DLG_NCharStatus_Child_NPerson.ddf";
constexpr const char* kDialogEntry = "dialog_person";
// AskAbilityReset accepts the first item in every service area, and the second one only in China
// and Taiwan.
constexpr SI32 kResetItem = 24030;
constexpr SI32 kResetItemChina = 24031;
// country switches
constexpr SI32 kSwitchNaming = 19;
constexpr SI32 kSwitchNoLuckButtons = 43;
constexpr SI32 kSwitchNoHandButtons = 44;
constexpr SI32 kSwitchReform = 103;
constexpr SI32 kSwitchElixir = 154;

// The static texts drawn left-aligned on one line (the ability captions are the older layout's).
constexpr SI16 kLeftFormatTexts[] = {3187, 3147, 3133, 3134, 3141, 3142, 3166, 3137, 3138, 3131, 3165, 3139,
                                     3140, 3145, 3169, 3148, 3135, 3136, 3194, 3146, 3186, 3185};

// The plus and minus buttons by ability index.
constexpr SI16 kPlusButtons[CNCharStatusPersonDlg::kAbilities] = {3156, 3157, 3158, 3155, 3168, 3171, 3207};
// Both button tables are indexed by the ability constants, as are the pending points and the box
// table in FillStatList. The order is strength, dex, magic, vitality, hand, luck, wisdom; a new
// ability needs an entry at the same index in each of them.
constexpr SI16 kMinusButtons[CNCharStatusPersonDlg::kAbilities] = {3174, 3175, 3176, 3177, 3178, 3172, 3208};

// The country names of the service area: Japan's own table, the other table in the English,
// QZT-China and European editions, none elsewhere.
const cltCountryInfo* CountryTable() {
    // The caller gets null when there is no client or the area has no table, and must then show an
    // empty country name.
    const cltCommonLogic* client = ClientLogic();
    if (!client) return nullptr;
    if (client->IsWhereServiceArea(ConstServiceArea_Japan)) return client->Managers().pclJapanCountryInfo;
    if (client->IsWhereServiceArea(ConstServiceArea_English | ConstServiceArea_QZTChina | ConstServiceArea_Europe))
        return client->Managers().pclCountryInfo;
    return nullptr;
}

// Appends within the text's size; what does not fit is cut.
void Append(char* text, size_t size, const char* tail) {
    // One byte is kept for the terminator: with size 10 and "abcd" already in the buffer, at most
    // 5 more characters are copied. A full buffer or a null tail leaves the text unchanged. The
    // text must already be terminated, so callers start from a zeroed buffer.
    const size_t used = std::strlen(text);
    if (used + 1 >= size || !tail) return;
    const size_t n = strnlen(tail, size - used - 1);
    std::memcpy(text + used, tail, n);
    text[used + n] = 0;
}

// Uses the server's time rather than the local clock, so changing the clock of the machine does
// not switch the event on. Without a client or an event manager the event counts as not running.
bool AprilFoolRuns() {
    cltCommonLogic* client = ClientLogic();
    cltEventTimeManager* events = client ? MainManager<cltEventTimeManager>(client) : nullptr;
    if (!events) return false;
    platform::SYSTEMTIME now{};
    DialogHost().GetServerTime(&now);
    return events->IsEventTime("AprilFoolEvent", &now);
}

// Works on any basic ability record, so the same switch reads the person's own abilities and the
// equipment, horse, guild and disguise shares in FillStatList. An unknown index gives 0.
SI32 AbilityValue(const cltBasicAbility& ba, SI32 ability) {
    switch (ability) {
        case CNCharStatusPersonDlg::ABILITY_STR: return ba.siStr;
        case CNCharStatusPersonDlg::ABILITY_DEX: return ba.siDex;
        case CNCharStatusPersonDlg::ABILITY_MAG: return ba.siMag;
        case CNCharStatusPersonDlg::ABILITY_VIT: return ba.siVit;
        case CNCharStatusPersonDlg::ABILITY_HND: return ba.siHnd;
        case CNCharStatusPersonDlg::ABILITY_LUK: return ba.siLuk;
        case CNCharStatusPersonDlg::ABILITY_WIS: return ba.siWis;
        default: return 0;
    }
}

// The basic record has no place for its strong-attack flag byte, and nothing sets one: it reads as
// not set.
bool StrongAttackFlag(const cltPersonInfo&) {
    static NotBuiltSite site;
    site.Note([] { NotBuilt("cltBasicInfo strong-attack flag field (missing)"); });
    return false;
}

// Returns the ability index of the button, or -1 when the id is not in the table. Index 0 is a
// real ability, so callers must test for >= 0 and not for non-zero.
SI32 AbilityOfButton(SI16 id, const SI16 (&buttons)[CNCharStatusPersonDlg::kAbilities]) {
    for (SI32 i = 0; i < CNCharStatusPersonDlg::kAbilities; ++i)
        if (buttons[i] == id) return i;
    return -1;
}

}  // namespace

CNCharStatusPersonDlg::CNCharStatusPersonDlg() = default;

// The second rank text was built with this dialog as its parent, so it is destroyed here while the
// dialog is still whole, ahead of the other members and the base class. m_pRank2 only points at it
// and must not be used after this.
CNCharStatusPersonDlg::~CNCharStatusPersonDlg() { m_pRankText2.reset(); }

// Every control of the table is kept except the naming button, which depends on its country
// switch.
bool CNCharStatusPersonDlg::KeepsControl(SI16 id) const { return id != ID_NAMING || Switch(kSwitchNaming); }

// Six ability captions (3145 to 3148, 3166 and 3169) are listed twice under one id: as edit boxes
// for the newer layout, where they carry tooltips, and as static texts for the older one. Code
// that fetches them must ask for the type of the layout in use. The table is static, so the
// returned span stays valid after the call.
std::span<const charstatus::sControlSpec> CNCharStatusPersonDlg::Controls() {
    // The rank's second half shares its id with the first; it is kept apart.
    static constexpr sControlSpec kControls[] = {
        {"imagestatic_portrait", 3130, kImage, kBoth},
        {"statictext_level", 3131, kStatic, kBoth},
        {"statictext_levelvalue", 3165, kStatic, kBoth},
        {"button_changename", 3132, kButton, kBoth},
        {"statictext_bonus", 3149, kStatic, kBoth},
        {"editbox_bonus", 3154, kEdit, kBoth},
        {"editbox_strength", 3151, kEdit, kBoth},
        {"editbox_dex", 3152, kEdit, kBoth},
        {"editbox_magic", 3153, kEdit, kBoth},
        {"editbox_life2", 3150, kEdit, kBoth},
        {"editbox_hand", 3167, kEdit, kBoth},
        {"editbox_luk", 3170, kEdit, kBoth},
        {"button_strength_plus", 3156, kButton, kBoth},
        {"button_dex_plus", 3157, kButton, kBoth},
        {"button_magic_plus", 3158, kButton, kBoth},
        {"button_life2_plus", 3155, kButton, kBoth},
        {"button_hand_plus", 3168, kButton, kBoth},
        {"button_luk_plus", 3171, kButton, kBoth},
        {"button_strength_minus", 3174, kButton, kBoth},
        {"button_dex_minus", 3175, kButton, kBoth},
        {"button_magic_minus", 3176, kButton, kBoth},
        {"button_life2_minus", 3177, kButton, kBoth},
        {"button_hand_minus", 3178, kButton, kBoth},
        {"button_luk_minus", 3172, kButton, kBoth},
        {"editbox_health_explain", 3164, kEdit, kBoth},
        {"button_nolimitwarp", 3195, kButton, kBoth},
        {"button_statusclear", 3198, kButton, kBoth},
        {"button_statusapply", 3199, kButton, kBoth},
        {"outline_NONAME1", 3196, kOutline, kBoth},
        {"outline_NONAME2", 3197, kOutline, kBoth},
        // the newer layout
        {"statictext_strength", 3146, kEdit, kNew},
        {"statictext_dex", 3147, kEdit, kNew},
        {"statictext_magic", 3148, kEdit, kNew},
        {"statictext_life2", 3145, kEdit, kNew},
        {"statictext_hand", 3166, kEdit, kNew},
        {"statictext_luk", 3169, kEdit, kNew},
        {"statictext_wisdom", 3200, kEdit, kNew},
        {"editbox_wisdom", 3201, kEdit, kNew},
        {"button_wisdom_plus", 3207, kButton, kNew},
        {"button_wisdom_minus", 3208, kButton, kNew},
        {"statictext_name", 3202, kStatic, kNew},
        {"statictext_namevalue", 3203, kStatic, kNew},
        {"button_ability_detail", 3206, kButton, kNew},
        {"button_elixir", 3209, kButton, kNew},
        {"statictext_NONAME6", 3210, kStatic, kNew},
        {"statictext_NONAME7", 3212, kStatic, kNew},
        {"statictext_NONAME8", 3214, kStatic, kNew},
        {"statictext_NONAME9", 3216, kStatic, kNew},
        {"statictext_NONAME10", 3218, kStatic, kNew},
        {"statictext_NONAME11", 3220, kStatic, kNew},
        {"statictext_NONAME12", 3222, kStatic, kNew},
        {"statictext_NONAME13", 3224, kStatic, kNew},
        {"statictext_NONAME14", 3226, kStatic, kNew},
        {"editbox_physical_attack", 3211, kEdit, kNew},
        {"editbox_pysical_defense", 3213, kEdit, kNew},
        {"editbox_magic_attack", 3215, kEdit, kNew},
        {"editbox_magic_defense", 3217, kEdit, kNew},
        {"editbox_pysical_hit_rank", 3219, kEdit, kNew},
        {"editbox_pysical_dodge_rank", 3221, kEdit, kNew},
        {"editbox_magic_hit_rank", 3223, kEdit, kNew},
        {"editbox_magic_dodge_rank", 3225, kEdit, kNew},
        {"editbox_move_speed", 3227, kEdit, kNew},
        {"imagestatic_bonus", 3228, kImage, kNew},
        {"statictext_NONAME1", 3229, kStatic, kNew},
        {"statictext_NONAME2", 3230, kStatic, kNew},
        {"statictext_NONAME3", 3231, kStatic, kNew},
        {"statictext_full_exp", 3232, kStatic, kNew},
        {"outline_NONAME3", 3204, kOutline, kNew},
        {"outline_NONAME4", 3205, kOutline, kNew},
        // the older layout
        {"statictext_strength", 3146, kStatic, kOld},
        {"statictext_dex", 3147, kStatic, kOld},
        {"statictext_magic", 3148, kStatic, kOld},
        {"statictext_life2", 3145, kStatic, kOld},
        {"statictext_hand", 3166, kStatic, kOld},
        {"statictext_luk", 3169, kStatic, kOld},
        {"statictext_exp", 3133, kStatic, kOld},
        {"statictext_expvalue", 3134, kStatic, kOld},
        {"statictext_magic1", 3135, kStatic, kOld},
        {"statictext_magic1value", 3136, kStatic, kOld},
        {"statictext_health", 3137, kStatic, kOld},
        {"statictext_healthvalue", 3138, kStatic, kOld},
        {"statictext_life", 3139, kStatic, kOld},
        {"statictext_lifevalue", 3140, kStatic, kOld},
        {"statictext_fame", 3141, kStatic, kOld},
        {"statictext_famevalue", 3142, kStatic, kOld},
        {"statictext_counrty", 3143, kStatic, kOld},
        {"statictext_countryex", 3144, kStatic, kOld},
        {"button_changekind", 3159, kButton, kOld},
        {"button_greeting", 3160, kButton, kOld},
        {"button_naming", 3161, kButton, kOld},
        {"button_init", 3163, kButton, kOld},
        {"button_explain", 3162, kButton, kOld},
        {"combobox_strength", 3179, kCombo, kOld},
        {"combobox_dex", 3180, kCombo, kOld},
        {"combobox_magic", 3181, kCombo, kOld},
        {"combobox_life2", 3182, kCombo, kOld},
        {"combobox_hand", 3183, kCombo, kOld},
        {"combobox_luk", 3173, kCombo, kOld},
        {"combobox_detail_speed", 3191, kCombo, kOld},
        {"combobox_apowername", 3192, kCombo, kOld},
        {"combobox_dpowername", 3193, kCombo, kOld},
        {"statictext_totalspeed", 3185, kStatic, kOld},
        {"statictext_totaldamage", 3186, kStatic, kOld},
        {"statictext_armourdefense", 3187, kStatic, kOld},
        {"editbox_totalspeed", 3188, kEdit, kOld},
        {"editbox_totaldamage", 3189, kEdit, kOld},
        {"editbox_armourdefense", 3190, kEdit, kOld},
        {"statictext_rank", 3194, kStatic, kOld},
    };
    return kControls;
}

// Builds the page once; later calls return at once. The order matters: the controls must exist
// before they are styled, the styles are set before Refresh fills in the first values, and the
// page is hidden at the end, so creating it does not show it.
void CNCharStatusPersonDlg::CreatePage(CDialogController* parent) {
    if (m_bCreated) return;
    // The factory lives only for this call and keeps the layout that BuildPage loaded, so the
    // second rank text has to be created from it before the method returns.
    CInterfaceFactory factory;
    BuildPage(parent, factory, {kSwitchReform, kNewLayout, kOldLayout, kDialogEntry, kChildId, Controls()});
    // The older layout has two rank texts under the same id. A lookup by id can give only one of
    // them, so the second is created by its entry name and reached through its own pointer. In the
    // newer layout both pointers are left alone here and WriteRank is not called.
    if (!m_bNewLayout) {
        m_pRank = Get<CStaticText>(ID_RANK);
        m_pRankText2 = std::make_unique<CStaticText>(this);
        factory.CreateController(m_pRankText2.get(), ID_RANK, "statictext_rank2", 0);
        m_pRank2 = m_pRankText2.get();
    }

    if (m_bNewLayout) {
        SetNewStatTexts();
        constexpr SI16 kGaugeTexts[] = {ID_LIFE_GAUGE_TEXT, ID_MANA_GAUGE_TEXT, ID_EXP_GAUGE_TEXT, ID_FULL_EXP};
        StyleGaugeTexts(kGaugeTexts);
        // The elixir button belongs to the newer layout and is shown only where the elixir switch
        // is on, the same switch that adds the elixir line in FillStatList.
        if (CControllerObj* elixir = Control(ID_ELIXIR)) elixir->Show(Switch(kSwitchElixir));
    }
    if (CControllerObj* bonus = Control(3149)) {
        bonus->m_uiTextFormat = m_bNewLayout ? kFormatPlain : kFormatLeft;
        bonus->Refresh();
    }
    AlignLeft(kLeftFormatTexts);  // the newer layout's ability captions are edit boxes: they keep theirs
    if (m_pRank2) {
        m_pRank2->m_uiTextFormat = kFormatLeft;
        m_pRank2->Refresh();
    }
    if (m_bNewLayout)
        if (CControllerObj* bonus = Control(ID_BONUS)) {
            bonus->m_uiTextFormat = kFormatPlain;
            bonus->Refresh();
        }
    struct sTip {
        SI16 id;
        SI32 text;
    };
    for (const sTip& tip : {sTip{ID_STRENGTH, 6823}, sTip{ID_DEX, 6824}, sTip{ID_MAGIC, 6825}, sTip{ID_LIFE2, 6826},
                            sTip{ID_HAND, 6827}, sTip{ID_LUK, 6828}})
        if (CEditBox* box = Get<CEditBox>(tip.id)) box->SetToolTip(GetTxtFromMgr(tip.text));
    // WriteAbility puts a colour tag around the planned value. Without tag handling on these boxes
    // the player would see the tag itself as text.
    for (SI16 id : {ID_STRENGTH, ID_DEX, ID_MAGIC, ID_LIFE2, ID_HAND, ID_LUK, ID_BONUS, ID_WISDOM})
        if (CEditBox* box = Get<CEditBox>(id)) box->SetTextTags(true);

    // The warp button comes with both layouts but is hidden on this page whatever the switches
    // say.
    if (CControllerObj* warp = Control(ID_NOLIMITWARP)) warp->Show(false);
    // Hides the plus and minus buttons of luck, and the next block does the same for hand. The
    // value boxes stay, so the abilities can still be read but not raised from here.
    if (Switch(kSwitchNoLuckButtons))
        for (SI16 id : {SI16(3171), SI16(3172)})
            if (CControllerObj* button = Control(id)) button->Show(false);
    if (Switch(kSwitchNoHandButtons))
        for (SI16 id : {SI16(3168), SI16(3178)})
            if (CControllerObj* button = Control(id)) button->Show(false);

    Refresh();
    HidePage();
    ClearPendingPoints();
}

// Pending points are points the player has assigned on this page but not yet sent.
// AddPendingPoints keeps the sum within the person's bonus points.
SI32 CNCharStatusPersonDlg::PendingSum() const {
    SI32 sum = 0;
    for (SI16 p : m_siPending) sum += p;
    return sum;
}

// Without pending points the box shows the base alone, such as "20 ". With 3 pending on a base of
// 20 it shows 20, then a > sign, then 23 in the tag's colour. This relies on the text tags that
// CreatePage turned on for the box.
void CNCharStatusPersonDlg::WriteAbility(SI16 id, SI32 base, SI32 pending) {
    CEditBox* box = Get<CEditBox>(id);
    if (!box) return;
    char text[64];
    if (pending < 1) std::snprintf(text, sizeof text, "%d ", static_cast<int>(base));
    else std::snprintf(text, sizeof text, "%d ><C08>%d</C>", static_cast<int>(base), static_cast<int>(base + pending));
    box->SetText(text);
}

// Joins the rank name and the fame level name with a dash and spreads the result over the two rank
// texts. Nothing is written when there is no rank name, so the texts then keep what they had. Only
// the older layout has these controls.
void CNCharStatusPersonDlg::WriteRank(const cltCharClient& me) {
    const cltPersonInfo* person = me.GetPersonInfo();
    if (!person || !m_pRank) return;
    char text[256] = {};
    sBytePair rank{};
    rank.uiFirst = person->clCharRank.uiRankType;
    rank.uiSecond = person->clCharRank.uiVillageUnique;
    // a post the person holds comes before the village rank
    if (!GetRankNameText(&rank, text, sizeof text, person->clBI.uiGRank) || text[0] == '\0') return;
    char fame[128] = {};
    if (FameLevelName(person->clIP.siFameLevel, fame, sizeof fame) && fame[0]) {
        const size_t used = std::strlen(text);
        std::snprintf(text + used, sizeof text - used, "-%s", fame);
    }
    // The text is split at its first blank: "Royal Guard-Famous" gives "Royal" above and
    // "Guard-Famous" below. Without a blank, or with one at the very start, both controls get the
    // whole text.
    const char* blank = std::strchr(text, ' ');
    if (blank && blank != text) {
        char first[256] = {};
        // No terminator is written because the buffer is zeroed and the copied part is always
        // shorter than the text, which fits a buffer of the same size.
        std::memcpy(first, text, static_cast<size_t>(blank - text));
        SetStatic(m_pRank, first, kFormatCentre);
        SetStatic(m_pRank2, blank + 1, kFormatCentre);
    } else {
        SetStatic(m_pRank, text, kFormatCentre);
        SetStatic(m_pRank2, text, kFormatCentre);
    }
}

// Rewrites the whole page from the character's current record and the pending points, and changes
// neither of them, so it can be called after any change. Controls of the other layout are not
// found and are skipped, which is why most values are written without asking which layout is in
// use.
void CNCharStatusPersonDlg::Refresh() {
    cltCommonLogic* client = ClientLogic();
    // the portrait comes first: it shows even when the character is not in the table (kind 0)
    cltCharClient* me = Own();
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    SI32 kind = person ? person->clBI.GetKind() : 0;
    const cltKindInfoSet* kinds = client ? MainManager<cltKindInfoSet>(client) : nullptr;
    // Only kinds 0 to 8 that the kind table knows have their own portrait here; anything else
    // falls back to kind 0 before the icon is looked up.
    if (kind < 0 || kind > 8 || !kinds || !kinds->IsValidKind(kind)) kind = 0;
    if (CImageStatic* portrait = Get<CImageStatic>(ID_PORTRAIT)) {
        char path[260] = {};
        SI32 frame = 0;
        GetPortraitIcon(kind, path, sizeof path, &frame);
        SetControlFileName(portrait, path);
        portrait->m_siImageFrame = static_cast<SI16>(frame);
    }
    // From here on both the character and its record are needed. When either is missing, the texts
    // and lists keep their earlier contents and only the portrait has changed.
    if (!me || !person) return;

    const cltPIPInfo& ip = person->clIP;
    const cltCharParam& p = me->clParam;
    char text[256];
    if (!m_bNewLayout) WriteRank(*me);
    if (m_bNewLayout) SetStatic(Get<CStaticText>(ID_NAMEVALUE), me->GetName(), kFormatCentre);
    std::snprintf(text, sizeof text, "%d / %d", static_cast<int>(ip.GetLevel()), 100);
    SetStatic(Get<CStaticText>(ID_LEVELVALUE), text, TEXTFORMAT_KEEP);

    char expNow[64] = {}, expNext[64] = {};
    FormatNumberWithCommas(ip.clCommon.siExp, expNow, sizeof expNow);
    FormatNumberWithCommas(p.GetLevelExp(), expNext, sizeof expNext);
    std::snprintf(text, sizeof text, "%s / %s", expNow, expNext);
    SetStatic(Get<CStaticText>(ID_EXPVALUE), text, TEXTFORMAT_KEEP);

    // Each planned vitality point previews 4 more maximum life: with a maximum of 500 and 3 points
    // pending the text shows 512. Current life is capped at that maximum, so the left number never
    // exceeds the right. Magic points raise the mana maximum below in the same way.
    const SI32 maxLife = p.GetMaxLife() + 4 * m_siPending[ABILITY_VIT];
    std::snprintf(text, sizeof text, "%d / %d", static_cast<int>(std::min(ip.GetLife(), maxLife)), static_cast<int>(maxLife));
    SetStatic(Get<CStaticText>(ID_LIFEVALUE), text, TEXTFORMAT_KEEP);
    std::snprintf(text, sizeof text, "%d / %d", static_cast<int>(ip.GetMana()),
                  static_cast<int>(p.GetMaxMana() + 4 * m_siPending[ABILITY_MAG]));
    SetStatic(Get<CStaticText>(ID_MAGIC1VALUE), text, TEXTFORMAT_KEEP);
    std::snprintf(text, sizeof text, "%d", static_cast<int>(person->clHealthInfo.uiHealthPoint));
    SetStatic(Get<CStaticText>(ID_HEALTHVALUE), text, TEXTFORMAT_KEEP);

    const SI32 bonus = ip.clCommon.siBonus;
    // With points pending the box shows the bonus now and what would be left: 20 bonus points with
    // 5 planned read "20 > 15".
    if (PendingSum() != 0 || std::any_of(std::begin(m_siPending), std::end(m_siPending), [](SI16 v) { return v != 0; }))
        std::snprintf(text, sizeof text, "%d > %d", static_cast<int>(bonus), static_cast<int>(bonus - PendingSum()));
    else std::snprintf(text, sizeof text, "%d ", static_cast<int>(bonus));
    if (CEditBox* box = Get<CEditBox>(ID_BONUS)) box->SetText(text);

    // The second pair is the fame experience held and the amount that belongs to the next fame
    // level, hence the level + 1. BuildStatusText writes the same figures for the newer layout.
    std::snprintf(text, sizeof text, "%d/%d(%d / %d)", static_cast<int>(ip.siFameLevel), 100, static_cast<int>(ip.siFameExp),
                  static_cast<int>(GetFameExpForLevel(ip.siFameLevel + 1)));
    SetStatic(Get<CStaticText>(ID_FAMEVALUE), text, TEXTFORMAT_KEEP);

    if (CStaticText* country = Get<CStaticText>(ID_COUNTRYEX)) {
        char name[128] = {};
        // The country is looked up by the person's country code. A missing table or an unknown
        // code leaves the name empty and clears the control, so no earlier country stays on show.
        if (const cltCountryInfo* table = CountryTable()) {
            const char* found = table->GetCountryName(person->clBI.siCountryCode);
            CopyStringN(name, found ? found : "", sizeof name);
        }
        country->SetText(name, TEXTFORMAT_KEEP);
    }

    struct sAbilityBox {
        SI32 ability;
        SI16 box;
    };
    constexpr sAbilityBox kAbilityBoxes[] = {{ABILITY_STR, ID_STRENGTH}, {ABILITY_DEX, ID_DEX},   {ABILITY_MAG, ID_MAGIC},
                                             {ABILITY_WIS, ID_WISDOM},   {ABILITY_VIT, ID_LIFE2}, {ABILITY_HND, ID_HAND},
                                             {ABILITY_LUK, ID_LUK}};
    // Each ability is handled in two steps: its box gets the base with the pending points, then
    // FillStatList rebuilds the breakdown behind it. Both read the same pending array, so they
    // have to run together after a change.
    for (const sAbilityBox& a : kAbilityBoxes) {
        if (a.ability == ABILITY_WIS && !m_bNewLayout) continue;  // the older layout has no wisdom
        WriteAbility(a.box, AbilityValue(ip.clCommon.clBA, a.ability), m_siPending[a.ability]);
        FillStatList(a.ability);
    }

    // The newer layout has its own speed box and a text colour for it; the older one writes the
    // plain number. FillSpeedList then explains the number in the list or the tooltip.
    std::snprintf(text, sizeof text, "%d", static_cast<int>(p.siMoveSpeed));
    if (m_bNewLayout) {
        if (CEditBox* box = Get<CEditBox>(ID_MOVE_SPEED)) box->SetText(text, kColorWord);
    } else if (CEditBox* box = Get<CEditBox>(ID_TOTALSPEED)) {
        box->SetText(text);
    }
    FillSpeedList();
    // The damage range includes the pending strength and magic, so planning points changes it at
    // once. Its box exists only in the older layout; the newer one shows the character's own
    // attack values further down.
    std::snprintf(text, sizeof text, "%d - %d", static_cast<int>(GetMinDamage()), static_cast<int>(GetMaxDamage()));
    if (CEditBox* box = Get<CEditBox>(ID_TOTALDAMAGE)) box->SetText(text);
    FillAttackList();
    std::snprintf(text, sizeof text, "%d", static_cast<int>(p.siArmour));
    if (CEditBox* box = Get<CEditBox>(ID_ARMOURDEFENSE)) box->SetText(text);
    FillDefenceList();

    // The plus buttons depend on the bonus the record holds, not on what is left after planning.
    // They therefore stay enabled when everything is planned, and AddPendingPoints refuses the
    // extra click.
    for (SI32 i = 0; i < kAbilities; ++i)
        if (CControllerObj* plus = Control(kPlusButtons[i])) plus->Enable(bonus > 0);

    if (m_bNewLayout) {
        const SI32 level = ip.GetLevel();
        // In the newer layout the preview per vitality point grows with the level. At level 100,
        // 10 pending points add 10 * 1700 * 5 / 1000 = 85 life. The multiplication comes first so
        // that the integer division cuts off only once, at the end. Mana uses 600 instead of 1600,
        // so 10 magic points at level 100 add 35.
        const SI32 gaugeLife = p.GetMaxLife() + m_siPending[ABILITY_VIT] * (level + 1600) * 5 / 1000;
        std::snprintf(text, sizeof text, "%d / %d", static_cast<int>(std::min(ip.GetLife(), gaugeLife)),
                      static_cast<int>(gaugeLife));
        SetStatic(Get<CStaticText>(ID_LIFE_GAUGE_TEXT), text, TEXTFORMAT_KEEP);
        const SI32 gaugeMana = p.GetMaxMana() + m_siPending[ABILITY_MAG] * (level + 600) * 5 / 1000;
        std::snprintf(text, sizeof text, "%d / %d", static_cast<int>(ip.GetMana()), static_cast<int>(gaugeMana));
        SetStatic(Get<CStaticText>(ID_MANA_GAUGE_TEXT), text, TEXTFORMAT_KEEP);
        // The newer layout shows the experience in two separate controls, so the two numbers
        // formatted above are reused instead of the joined text.
        SetStatic(Get<CStaticText>(ID_EXP_GAUGE_TEXT), expNow, TEXTFORMAT_KEEP);
        SetStatic(Get<CStaticText>(ID_FULL_EXP), expNext, TEXTFORMAT_KEEP);
        const auto pair = [this, &text](SI16 id, SI32 a, SI32 b) {
            std::snprintf(text, sizeof text, "%d-%d", static_cast<int>(static_cast<SI16>(a)), static_cast<int>(static_cast<SI16>(b)));
            if (CEditBox* box = Get<CEditBox>(id)) box->SetText(text, kColorWord);
        };
        const auto one = [this, &text](SI16 id, SI32 a) {
            std::snprintf(text, sizeof text, "%d", static_cast<int>(static_cast<SI16>(a)));
            if (CEditBox* box = Get<CEditBox>(id)) box->SetText(text, kColorWord);
        };
        pair(ID_PHYSICAL_ATTACK, p.siMinDamage, p.siMaxDamage);
        one(ID_PHYSICAL_DEFENSE, p.siDefence);
        pair(ID_MAGIC_ATTACK, p.siMinMagDamage, p.siMaxMagDamage);
        one(ID_MAGIC_DEFENSE, p.siMagDefence);
        one(ID_PHYSICAL_HIT, p.siHitRate);
        one(ID_PHYSICAL_DODGE, p.siDodgeRate);
        one(ID_MAGIC_HIT, p.siMagHitRate);
        one(ID_MAGIC_DODGE, p.siMagDodgeRate);
    }
    // the health information's own text; in the newer layout it follows the status text
    char health[2048] = {};
    const bool hasHealthText = me->clHealth.MakeExplainText(ip.GetLevel(), health, static_cast<SI16>(sizeof health));
    if (m_bNewLayout) {
        char status[2048] = {};
        char country[128] = {};
        // While the event runs, text 9873 stands in for the country name. This affects only the
        // status text of the newer layout; the older layout's country control keeps the real name.
        if (AprilFoolRuns()) CopyStringN(country, GetTxtFromMgr(9873), sizeof country);
        else if (const cltCountryInfo* table = CountryTable()) {
            const char* found = table->GetCountryName(person->clBI.siCountryCode);
            CopyStringN(country, found ? found : "", sizeof country);
        }
        BuildStatusText(*person, country, status, sizeof status);
        // The health text is appended after the status text and not written on its own, because
        // both share one box in the newer layout. Append cuts whatever goes beyond the status
        // buffer.
        if (hasHealthText) {
            Append(status, sizeof status, health);
            Append(status, sizeof status, " \r\n");
        }
        if (CEditBox* box = Get<CEditBox>(ID_HEALTH_EXPLAIN)) box->SetText(status);
    } else if (hasHealthText) {
        if (CEditBox* box = Get<CEditBox>(ID_HEALTH_EXPLAIN)) box->SetText(health);
    }
    // If the ability detail dialog is open it is refreshed along with this page, so both show the
    // same state. A closed dialog gives null, which the cast passes on, and nothing happens.
    if (client)
        if (auto* detail = dynamic_cast<CNCharStatusAbilityDetailDlg*>(DialogHost().GetDialog(DLG_CHARSTATUSABILITYDETAIL)))
            detail->Refresh();
}

// ---- gauges ----

sGaugeWidths CNCharStatusPersonDlg::GaugeWidths(SI64 value, SI64 pending, SI64 maximum) {
    // Turns a value into a share of the gauge, capped at full. With a maximum of 0 or less the
    // gauge is full, which also avoids a division by zero. For a value of 50, 50 pending and a
    // maximum of 200, the front is 36 pixels and the back 72 of the 144.
    const auto ratio = [maximum](SI64 v) {
        if (maximum <= 0) return 1.0;
        return std::min(1.0, static_cast<double>(v) / static_cast<double>(maximum));
    };
    sGaugeWidths widths;
    widths.siFront = static_cast<SI32>(ratio(value) * kGaugeLength);
    widths.siBack = static_cast<SI32>(ratio(value + pending) * kGaugeLength);
    return widths;
}

// Draws the back bar first, so the front bar covers its left part and only the pending gain stays
// visible to the right. With a front of 1 or 2 pixels the back is cut to 2 pixels, and with an
// empty front no back is drawn. The back goes to the screen layer, the front is drawn normally.
void CNCharStatusPersonDlg::DrawGauge(SI32 x, SI32 y, const sGaugeWidths& widths, SI32 firstFrame, bool blendBack) {
    if (blendBack && widths.siFront > 2) DrawBar(x, y, widths.siBack, firstFrame, true);
    else if (blendBack && widths.siFront > 0) DrawBar(x, y, std::min(widths.siBack, 2), firstFrame, true);
    DrawBar(x, y, widths.siFront, firstFrame);
}

// Paints the frame and the three bars of the newer layout on each call, straight from the
// character's record, so the bars follow life, mana and experience without a Refresh. The frame
// sprite is drawn even when the character is not found. The bars differ in their first frame: 0
// for life, 4 for mana and 8 for experience.
void CNCharStatusPersonDlg::DrawBack(SI16 x, SI16 y) {
    if (!m_bNewLayout) return;
    g_Graphics.PutSpr(&m_clGaugeBack, x + 109, y + 93, 0, false);
    const cltCharClient* me = Own();
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!person) return;
    const cltPIPInfo& ip = person->clIP;
    const SI32 X = x + m_siX + 123;
    const SI32 Y = y - 2 + m_siY;
    DrawGauge(X, Y + 46, GaugeWidths(ip.GetLife(), me->siPendingLifeGain, me->clParam.GetMaxLife()), 0, true);
    // Mana has no pending gain to show, so its back width is set to 0 and the bar is drawn without
    // the blended layer.
    sGaugeWidths mana = GaugeWidths(ip.GetMana(), 0, me->clParam.GetMaxMana());
    mana.siBack = 0;
    DrawGauge(X, Y + 58, mana, 4, false);
    const SI64 start = me->clParam.GetPrevLevelExp();
    const SI64 next = me->clParam.GetLevelExp();
    sGaugeWidths exp;
    // Equal bounds mean there is no span to fill; the bar is then shown full and the division
    // below is never reached with 0.
    if (next == start) exp.siFront = kGaugeLength;
    else {
        // The bar measures progress within the present level only. With bounds of 1000 and 3000
        // and an experience of 1500 the share is 0.25, or 36 of 144 pixels. The clamp keeps the
        // bar inside the gauge when the experience lies outside the bounds.
        const double r = std::clamp(static_cast<double>(ip.clCommon.siExp - start) / static_cast<double>(next - start), 0.0, 1.0);
        exp.siFront = static_cast<SI32>(r * kGaugeLength);
    }
    DrawGauge(X, Y + 70, exp, 8, false);
}

// ---- damage ----

SI32 CNCharStatusPersonDlg::BuffDamagePercent(const cltBufInfo& buffs, SI32 festiveSummons) {
    // The order of the passes matters. Kinds 8 and 9 add 20 each, then a kind 1 or 15 buff
    // replaces the sum only if its power is higher, and later kinds add on top. With one kind 8
    // buff, a kind 1 buff of power 35 and one kind 14 buff, the sum goes 20, 35, 45. Each festive
    // summon then adds 10, so two of them make 65.
    SI16 d = 0;
    for (const stBuf& b : buffs.m_stBuf)
        if (b.siKind == 8 || b.siKind == 9) d = static_cast<SI16>(d + 20);
    for (SI16 kind : {SI16(1), SI16(15)})
        for (const stBuf& b : buffs.m_stBuf)
            if (b.siKind == kind) d = std::max(d, b.siPower);
    SI16 first29 = 0;
    for (const stBuf& b : buffs.m_stBuf)
        if (b.siKind == 29) {
            first29 = b.siPower;
            break;
        }
    for (const stBuf& b : buffs.m_stBuf) {
        if (b.siKind == 14 || b.siKind == 19 || b.siKind == 31) d = static_cast<SI16>(d + 10);
        else if (b.siKind == 29) d = static_cast<SI16>(d + std::max(d, first29));
    }
    return static_cast<SI16>(d + 10 * festiveSummons);
}

namespace {
// The attack type picks the source: magic base plus a quarter of magic for 6, 52 and 66, a quarter
// of magic alone for 59, and a fifth of strength otherwise. Flat bonuses join before the
// percentages, so they are scaled too. Strength 52, bonus 5 and weapon 30 give 10 + 5 + 30 = 45,
// and 20 per cent makes 54.
SI32 DamageBase(const sDamageInputs& in, SI32 weapon) {
    SI32 b;
    if (in.siAttackType == 6 || in.siAttackType == 52 || in.siAttackType == 66) b = in.siMagicBase + in.siMagic / 4;
    else if (in.siAttackType == 59) b = in.siMagic / 4;
    else b = in.bDoubleStrength ? in.siStrength * 2 / 5 : in.siStrength / 5;
    b += in.siAttackBonus + weapon;
    if (in.siAttackPercent != 0) b = b * (in.siAttackPercent + 100) / 100;
    if (in.bStrongAttack) b += b * 30 / 100;
    return b;
}
}  // namespace

// The percentages build on each other instead of being summed: a base of 100 with 10 per cent from
// buffs and 20 per cent from the title becomes 110 and then 132. The transform bonus is added
// last, so no percentage scales it.
SI32 CNCharStatusPersonDlg::MinDamage(const sDamageInputs& in) {
    SI32 b = DamageBase(in, in.siWeaponMin);
    b += b * in.siBuffPercent / 100;
    b += b * in.siNamingPercent / 100;
    return b + in.siTransformBonus;
}

// Takes the weapon's upper value and is otherwise fed with the same inputs as the minimum.
SI32 CNCharStatusPersonDlg::MaxDamage(const sDamageInputs& in) {
    SI32 b = DamageBase(in, in.siWeaponMax);
    b += b * in.siNamingPercent / 100;
    b += b * in.siBuffPercent / 100;
    return b + in.siTransformBonus;
}

// The bonus depends on the weapon type. Types 2 and 3 get a flat 20 from level 100 on, type 4 half
// the level and type 8 four tenths of it, both cut to whole numbers: level 99 gives 0, 49 and 39.
// Other weapon types get nothing.
SI32 CNCharStatusPersonDlg::TransformAttackBonus(SI32 level, SI32 weaponType) {
    switch (weaponType) {
        case 2:
        case 3: return level >= 100 ? 20 : 0;
        case 4: return level / 2;
        case 8: return static_cast<SI32>(level * 0.4);
        default: return 0;
    }
}

// Feeds the rule above with the character's rate for the present transformation, not with the
// character level. Untransformed characters get 0, which FillAttackList uses to leave the line
// out.
SI32 CNCharStatusPersonDlg::GetTransformAttackBonus() const {
    const cltCharClient* me = Own();
    if (!me || me->siTransformKind == 0) return 0;
    const SI32 level = static_cast<SI32>(me->clTransform.Rate(me->siTransformKind));
    return TransformAttackBonus(level, me->clParam.siWeaponType);
}

// Only the transformations named below have a defence bonus; any other gives 0. The division cuts
// first: a rate of 51 gives 25, then 25 * 80 / 100 = 20, and with the fixed 80 the bonus is 100.
SI32 CNCharStatusPersonDlg::GetTransformDefenceBonus() const {
    const cltCharClient* me = Own();
    if (!me || me->siTransformKind == 0) return 0;
    cltCommonLogic* client = ClientLogic();
    const cltKindInfoSet* kinds = client ? MainManager<cltKindInfoSet>(client) : nullptr;
    if (!kinds) return 0;
    bool listed = false;
    for (const char* name : {"KIND_NINJAMAN", "KIND_NINJAGIRL", "KIND_CATMELEE", "KIND_CATRANGE", "KIND_HALLOWEENPUMPKIN",
                             "KIND_HALLOWEENGHOST", "KIND_CHRISTMASMELEE", "KIND_CHRISTMASRANGE"})
        if (kinds->FindKindFromCode(name) == me->siTransformKind) listed = true;
    if (!listed) return 0;
    const SI32 v = static_cast<SI32>(me->clTransform.Rate(me->siTransformKind));
    return v / 2 * 80 / 100 + 80;
}

// Gathers everything the damage rules need, so that MinDamage and MaxDamage stay plain
// calculations on a record. Without a character the inputs keep their defaults. Pending strength
// and magic are added to the totals here, which is how planned points reach the damage preview.
sDamageInputs CNCharStatusPersonDlg::DamageInputs() const {
    sDamageInputs in;
    const cltCharClient* me = Own();
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!person) return in;
    const cltCharParam& p = me->clParam;
    const cltCommonLogic* client = ClientLogic();
    in.siAttackType = p.GetAttackType();
    in.siMagicBase = p.siMinMagDamage;
    in.siMagic = p.clTotalBA.siMag + m_siPending[ABILITY_MAG];
    in.siStrength = p.clTotalBA.siStr + m_siPending[ABILITY_STR];
    // World setting 18 doubles the strength share. FillAttackList tests the same setting, and the
    // two must stay in step or the listed lines no longer explain the total.
    in.bDoubleStrength = client && client->uiWorldSetting[18] == 1;
    in.siAttackBonus = p.siAbilityDamage;
    in.siWeaponMin = p.siWeaponMinDamage;
    in.siWeaponMax = p.siWeaponMaxDamage;
    in.siAttackPercent = p.siTimedAttackBonus;
    in.bStrongAttack = StrongAttackFlag(*person);
    // the attack share of the naming title the person bears (its type and level)
    cltNamingLevelInfo naming;
    if (MainService<cltNamingQuestQueries>().GetLevelInfo(person->clBI.clPair.siFirst, person->clBI.clPair.siSecond,
                                                          &naming))
        in.siNamingPercent = naming.siAttackPercent;
    SI32 festive = 0;
    const cltKindInfoSet* kinds = client ? MainManager<cltKindInfoSet>(client) : nullptr;
    // Counts the event summons whose kind is one of the four named here; empty places hold 0 and
    // are skipped. BuffDamagePercent turns the count into 10 per cent each.
    for (SI32 summonKind : me->siEventKind)
        if (summonKind != 0 && kinds)
            for (const char* name : {"KIND_CHRISTMASTREE", "KIND_CHRISTMASTREE1", "KIND_ROULETTESTATUE", "KIND_HINADOLL"})
                if (kinds->FindKindFromCode(name) == summonKind) ++festive;
    in.siBuffPercent = BuffDamagePercent(person->clBI.clBufInfo, festive);
    in.siTransformBonus = GetTransformAttackBonus();
    const SI32 id = me->GetId();
    // Transform kind 18 adds a flat 100 on top of the weapon rule, but only for ids 1 to 2999. It
    // lands in the transform bonus, so the percentages do not scale it.
    if (id >= 1 && id <= 2999 && me->siTransformKind == 18) in.siTransformBonus += 100;
    return in;
}

SI32 CNCharStatusPersonDlg::GetMinDamage() const { return MinDamage(DamageInputs()); }
SI32 CNCharStatusPersonDlg::GetMaxDamage() const { return MaxDamage(DamageInputs()); }

// ---- bonus points ----

void CNCharStatusPersonDlg::AddPendingPoints(SI32 index, SI32 amount) {
    // A positive amount is cut to what is left: with 3 points left, a step of 10 assigns 3, and
    // with none left nothing happens. A negative amount that would push the ability below 0 is
    // refused as a whole and not cut: with 5 pending, a step of -10 changes nothing. Points
    // already in the record can therefore not be taken back here.
    const cltCharClient* me = Own();
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!person || index < 0 || index >= kAbilities) return;
    const SI32 left = person->clIP.clCommon.siBonus - PendingSum();
    if (left - amount < 0) {
        if (left < 1) return;
        amount = left;
    }
    if (m_siPending[index] + amount < 0) return;
    m_siPending[index] = static_cast<SI16>(m_siPending[index] + amount);
}

// Drops the plan without sending anything. It does not redraw the page.
void CNCharStatusPersonDlg::ClearPendingPoints() {
    for (SI16& p : m_siPending) p = 0;
}

// Only asks for the points; the character's record is not changed here, so the new values show
// once the record has been updated and the page refreshed.
void CNCharStatusPersonDlg::SendUseBonus(SI32 index, SI32 amount) {
    if (!Own()) return;
    sMsgUseBonus body{};
    body.siAbility = index;
    body.siAmount = static_cast<SI16>(amount);
    DialogHost().SendRequest<GAMEMSG_REQUEST_USEBONUS>(body);
}

// Sends one request for each ability that has points and then empties the plan, so that a second
// confirmation cannot send the same points again.
void CNCharStatusPersonDlg::SendAllPendingPoints() {
    for (SI32 i = 0; i < kAbilities; ++i)
        if (m_siPending[i] != 0) SendUseBonus(i, m_siPending[i]);
    ClearPendingPoints();
}

// Checks in turn for a reset ticket, for status bit 32 and for worn items that block the reset;
// the first failing check shows its notice and ends the attempt. Only when all three pass is the
// player asked, and the request itself is sent from RetMsgBox.
void CNCharStatusPersonDlg::AskAbilityReset() {
    const cltCharClient* me = Own();
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    const cltCommonLogic* client = ClientLogic();
    if (!person || !client) return;
    const cltPItemInfo& items = person->clCharItem;
    bool ticket = items.GetItemNum(kResetItem) > 0;
    if (client->IsWhereServiceArea(ConstServiceArea_China | ConstServiceArea_Taiwan))
        ticket = ticket || items.GetItemNum(kResetItemChina) > 0;
    if (!ticket) {
        charstatus::Notice(605, 608);
        return;
    }
    if (me->clStatus.siStatus & 32) {
        charstatus::Notice(836, 6033);
        return;
    }
    if (charstatus::WearsBlockingItem(*person)) {
        charstatus::Notice(605, 6572);
        return;
    }
    charstatus::Confirm(GetParent(), 605, GetTxtFromMgr(609), 2, MSGBOX_RESET, nullptr, 0);
}

// Receives the answers to the questions asked by this page and tells them apart by message number.
// A refusal does nothing, so the pending points survive a refused apply and can still be changed.
void CNCharStatusPersonDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    if (!ok) return;
    if (msgNumber == MSGBOX_RESET) {
        const SI32 zero = 0;
        DialogHost().SendRequest<GAMEMSG_REQUEST_INITSTATUS>(zero);
    } else if (msgNumber == MSGBOX_APPLY) {
        SendAllPendingPoints();
    }
}

void CNCharStatusPersonDlg::OnEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (event != 0) return;
    const SI16 id = static_cast<SI16>(controlId);
    // Shift turns a step of 1 into a step of 10 for both plus and minus buttons.
    const bool shift = platform::GetKeyboardDevice().IsKeyHeld(platform::VK_SHIFT);
    // The plus and minus buttons are looked up in their tables first and return from here, so the
    // switch below handles only the other buttons. Refresh follows each step because the boxes,
    // the damage and the bonus text all depend on the plan.
    if (const SI32 plus = AbilityOfButton(id, kPlusButtons); plus >= 0) {
        AddPendingPoints(plus, shift ? 10 : 1);
        Refresh();
        return;
    }
    if (const SI32 minus = AbilityOfButton(id, kMinusButtons); minus >= 0) {
        AddPendingPoints(minus, shift ? -10 : -1);
        Refresh();
        return;
    }
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    switch (id) {
        case ID_STATUSCLEAR: ClearPendingPoints(); break;
        case ID_STATUSAPPLY:
            // With nothing planned there is nothing to confirm, so no question appears.
            if (PendingSum() != 0 || std::any_of(std::begin(m_siPending), std::end(m_siPending), [](SI16 v) { return v != 0; }))
                charstatus::Confirm(GetParent(), 6438, GetTxtFromMgr(6437), 2, MSGBOX_APPLY, nullptr, 0);
            break;
        case ID_CHANGENAME: DialogHost().CreateInterface(DLG_CHANGENAME, false); break;
        case ID_CHANGEKIND: {
            const cltCharClient* me = Own();
            const SI32 kind = me && me->GetPersonInfo() ? me->GetPersonInfo()->clBI.GetKind() : 0;
            // The change dialog opens only for kinds 1 to 8. A missing character counts as kind 0
            // and opens nothing.
            if (kind >= 1 && kind <= 8) DialogHost().CreateInterface(DLG_CHANGECHAR, false);
            break;
        }
        case ID_GREETING:
            if (!DialogHost().GetDialog(DLG_CHANGEGREETING)) DialogHost().CreateInterface(DLG_CHANGEGREETING, false);
            break;
        case ID_NAMING:
            if (!DialogHost().GetDialog(DLG_SELECTNAMING)) DialogHost().CreateInterface(DLG_SELECTNAMING, false);
            break;
        case ID_EXPLAIN: DialogHost().ShowHelp("charstatus"); break;
        case ID_INIT: AskAbilityReset(); break;
        case ID_ABILITY_DETAIL:
            // This button is a toggle: it closes the detail dialog when it is open and opens it
            // otherwise.
            if (CDialogBase* detail = DialogHost().GetDialog(DLG_CHARSTATUSABILITYDETAIL)) DialogHost().DestroyInterface(detail);
            else DialogHost().CreateInterface(DLG_CHARSTATUSABILITYDETAIL, false);
            break;
        case ID_ELIXIR: DialogHost().CreateInterface(DLG_ELIXIRSTATUS, false); break;
        default: break;
    }
}

// ---- explanation texts ----

void CNCharStatusPersonDlg::BuildStatusText(const cltPersonInfo& person, const char* country, char* text, size_t size) {
    // Builds the text line by line in a fixed order: country, fame, government post, village rank,
    // guild, health. Post, rank and guild lines are left out when the person has none. Append
    // starts from what the buffer already holds, so the caller must pass a terminated text,
    // normally an empty one.
    if (!text || size == 0) return;
    char line[512];
    std::snprintf(line, sizeof line, "%s %s \r\n", GetTxtFromMgr(6288), country ? country : "");
    Append(text, size, line);
    char fame[64];
    std::snprintf(fame, sizeof fame, "%d/%d (%d/%d)", static_cast<int>(person.clIP.siFameLevel), 100,
                  static_cast<int>(person.clIP.siFameExp), static_cast<int>(GetFameExpForLevel(person.clIP.siFameLevel + 1)));
    std::snprintf(line, sizeof line, "%s %s \r\n", GetTxtFromMgr(4367), fame);
    Append(text, size, line);
    char post[256] = {};
    if (GetGovernmentPostText(person.clBI.uiGRank, post, sizeof post) && post[0]) {
        std::snprintf(line, sizeof line, "%s     %s \r\n", GetTxtFromMgr(8253), post);
        Append(text, size, line);
    }
    // the village ranks 1..6 (chief and the village's offices)
    sBytePair rank{};
    rank.uiFirst = person.clCharRank.uiRankType;
    rank.uiSecond = person.clCharRank.uiVillageUnique;
    char rankText[256] = {};
    // Rank types outside 1 to 6 add no line, even if a title text could be found for them.
    if (rank.uiFirst >= 1 && rank.uiFirst <= 6 && GetRankTitleText(&rank, rankText, sizeof rankText) && rankText[0]) {
        std::snprintf(line, sizeof line, "          %s \r\n", rankText);
        Append(text, size, line);
    }
    const sPersonGuildInfo& guild = person.clBI.clGuild;
    if (guild.uiStatus == 1 || guild.uiStatus == 4) {
        // The copy is one byte longer than the stored name and zeroed, so a name that fills its
        // whole field still ends properly.
        char name[sizeof guild.szGuildName + 1] = {};
        std::memcpy(name, guild.szGuildName, sizeof guild.szGuildName);
        std::snprintf(line, sizeof line, "          %s %s\r\n", name, GetTxtFromMgr(guild.uiStatus == 1 ? 5267 : 6541));
        Append(text, size, line);
    }
    // The points go into a signed number because the difference to 100 may be negative: 95 points
    // show as -5%. Exactly 100 has its own wording without a number. From 101 to 105 text 8261 is
    // used and above that 8262, so 105 shows 5% with the former and 106 shows 6% with the latter.
    const SI32 h = person.clHealthInfo.uiHealthPoint;
    const char* caption = GetTxtFromMgr(4365);
    if (h < 100)
        std::snprintf(line, sizeof line, "%s          %s (%d%% %s) \r\n \r\n", caption, GetTxtFromMgr(8259),
                      static_cast<int>(h - 100), GetTxtFromMgr(8263));
    else if (h == 100)
        std::snprintf(line, sizeof line, "%s     %s (%s) \r\n \r\n", caption, GetTxtFromMgr(8260), GetTxtFromMgr(8264));
    else
        std::snprintf(line, sizeof line, "%s     %s (%d%% %s) \r\n \r\n", caption, GetTxtFromMgr(h <= 105 ? 8261 : 8262),
                      static_cast<int>(h - 100), GetTxtFromMgr(10154));
    Append(text, size, line);
}

// Each entry gives the caption box, its text and its tooltip. It works only in the newer layout,
// where these captions are edit boxes.
void CNCharStatusPersonDlg::SetNewStatTexts() {
    constexpr sCaption kCaptions[] = {{3146, 4369, 8269}, {3166, 4373, 8270}, {3147, 4370, 8271}, {3148, 4371, 8272},
                                      {3200, 8000, 8273}, {3145, 4368, 8274}, {3169, 5773, 8275}};
    SetCaptions(kCaptions);
}

// ---- ability breakdowns ----

namespace {

// The per-cent share of an ability (none for vitality).
SI32 AbilityPercent(const cltCharParam& p, SI32 ability) {
    // The rates are stored in an order of their own that leaves vitality out, so hand, luck and
    // wisdom sit at 3, 4 and 5. The ability constant must not be used as an index into them.
    switch (ability) {
        case CNCharStatusPersonDlg::ABILITY_STR: return p.siHealthRate[0];
        case CNCharStatusPersonDlg::ABILITY_DEX: return p.siHealthRate[1];
        case CNCharStatusPersonDlg::ABILITY_MAG: return p.siHealthRate[2];
        case CNCharStatusPersonDlg::ABILITY_HND: return p.siHealthRate[3];
        case CNCharStatusPersonDlg::ABILITY_LUK: return p.siHealthRate[4];
        case CNCharStatusPersonDlg::ABILITY_WIS: return p.siHealthRate[5];
        default: return 0;
    }
}

// The elixir's share of an ability: str, dex, vit, mag, hnd, wis (none for luck).
SI32 ElixirShare(const cltElixirInfo* elixir, SI32 ability) {
    // A character without an elixir record gets 0 for each ability, so the caller need not test
    // the pointer.
    if (!elixir) return 0;
    switch (ability) {
        case CNCharStatusPersonDlg::ABILITY_STR: return elixir->siStr;
        case CNCharStatusPersonDlg::ABILITY_DEX: return elixir->siDex;
        case CNCharStatusPersonDlg::ABILITY_VIT: return elixir->siLife;
        case CNCharStatusPersonDlg::ABILITY_MAG: return elixir->siMag;
        case CNCharStatusPersonDlg::ABILITY_HND: return elixir->siHnd;
        case CNCharStatusPersonDlg::ABILITY_WIS: return elixir->siWis;
        default: return 0;
    }
}

}  // namespace

// Builds the breakdown of one ability twice from the same lines: as items of the older layout's
// list and as the tooltip of the newer layout's value box. Only one of the two controls exists at
// a time, so the list pointer may be null and the items are then dropped. The list is cleared
// first, or each Refresh would add the lines again.
void CNCharStatusPersonDlg::FillStatList(SI32 ability) {
    struct sBoxes {
        SI16 list;  // 0: none
        SI16 value;
    };
    constexpr sBoxes kBoxes[kAbilities] = {{3179, ID_STRENGTH}, {3180, ID_DEX},  {3181, ID_MAGIC}, {3182, ID_LIFE2},
                                           {3183, ID_HAND},     {3173, ID_LUK}, {0, ID_WISDOM}};
    if (ability < 0 || ability >= kAbilities) return;
    const cltCharClient* me = Own();
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!me || !person) return;
    CComboBox* list = kBoxes[ability].list ? Get<CComboBox>(kBoxes[ability].list) : nullptr;
    if (list) list->Clear();
    const cltCharParam& p = me->clParam;
    char tip[256] = {};
    // The lines of the tooltip are joined in one 256-byte buffer. Append cuts at its end, so lines
    // added last are the ones lost if the texts grow too long.
    const auto addTip = [&tip](const char* line) {
        Append(tip, sizeof tip, line);
        Append(tip, sizeof tip, "\r ");
    };
    const auto addItem = [list](const char* line) {
        if (!list) return;
        sComboBoxItem item{};
        CopyStringN(item.szText, line, sizeof item.szText);
        list->AddItem(&item);
    };
    // A printf line: the list's copy in 256 bytes, the tooltip's in 32.
    const auto line = [&](SI32 textNumber, SI32 value, bool percentSign) {
        char full[256] = {}, shortLine[32] = {};
        if (percentSign)
            FormatDataText(full, sizeof full, GetTxtFromMgr(textNumber), {cltDataTextArg(value), cltDataTextArg('%')});
        else
            FormatDataText(full, sizeof full, GetTxtFromMgr(textNumber), {cltDataTextArg(value)});
        FormatDataText(shortLine, sizeof shortLine, GetTxtFromMgr(textNumber), {cltDataTextArg(value)});
        addItem(full);
        addTip(shortLine);
    };
    // A #value# line: the list gets it, the tooltip gets it whole.
    const auto valueLine = [&](SI32 textNumber, SI32 value) {
        Text256 text;
        text.Copy(GetTxtFromMgr(textNumber));
        text.Replace("#value#", std::to_string(value).c_str());
        addItem(text.Get());
        addTip(text.Get());
    };

    // Pending points enter the base line for strength, dex, magic, vitality and hand. For luck and
    // wisdom the line shows the recorded value alone.
    const bool pendingCounts = ability != ABILITY_LUK && ability != ABILITY_WIS;
    const SI32 base = AbilityValue(person->clIP.clCommon.clBA, ability) + (pendingCounts ? m_siPending[ability] : 0);
    const bool guildPercent = ability == ABILITY_MAG || ability == ABILITY_VIT || ability == ABILITY_HND || ability == ABILITY_LUK;
    line(657, base, false);
    line(658, AbilityValue(p.clEquipBA, ability), false);
    if (ability != ABILITY_WIS) line(659, AbilityValue(p.clHorseBA, ability), false);
    // The place of the percentage line depends on the ability: before the guild line for strength,
    // dex, magic and wisdom, after it for hand and luck. Vitality has no such line.
    const bool percentFirst = ability == ABILITY_STR || ability == ABILITY_DEX || ability == ABILITY_MAG || ability == ABILITY_WIS;
    if (percentFirst) line(660, AbilityPercent(p, ability), false);
    line(6577, AbilityValue(p.clGuildBA, ability), guildPercent);
    if (ability == ABILITY_HND || ability == ABILITY_LUK) line(660, AbilityPercent(p, ability), false);
    valueLine(7794, AbilityValue(p.clDisguiseBA, ability));
    // Luck has no elixir share, so its breakdown ends with the disguise line; for the others the
    // line appears only where the elixir switch is on.
    if (ability != ABILITY_LUK && Switch(kSwitchElixir)) valueLine(9771, ElixirShare(me->pclElixir.get(), ability));
    if (m_bNewLayout)
        if (CEditBox* box = Get<CEditBox>(kBoxes[ability].value)) box->SetToolTip(tip);
}

void CNCharStatusPersonDlg::FillSpeedList() {
    constexpr SI16 kSpeedList = 3191;
    constexpr SI32 kSpeedStatus = 1024;
    const cltCharClient* me = Own();
    if (!me) return;
    CComboBox* list = Get<CComboBox>(kSpeedList);
    if (list) list->Clear();
    char last[256] = {};
    const auto add = [list, &last](SI32 textNumber, SI32 value) {
        FormatDataText(last, sizeof last, GetTxtFromMgr(textNumber), {cltDataTextArg(value)});
        if (!list) return;
        sComboBoxItem item{};
        CopyStringN(item.szText, last, sizeof item.szText);
        list->AddItem(&item);
    };
    const cltCharParam& p = me->clParam;
    // A transformed character gets a single line with the total speed. Otherwise the kind's and
    // the equipment's shares are listed apart, with a further 4 while status bit 1024 is set.
    if (me->siTransformKind != 0) {
        add(659, p.siMoveSpeed);
    } else {
        add(657, p.siKindSpeed);
        add(661, p.siEquipSpeed);
        if (me->clStatus.siStatus & kSpeedStatus) add(6414, 4);
    }
    if (m_bNewLayout)
        if (CEditBox* box = Get<CEditBox>(ID_MOVE_SPEED)) box->SetToolTip(last);
}


// Lists the parts of the attack for the older layout; without its list control the method returns
// early. The lines come from the same values as DamageInputs, including the pending points, so a
// change to the damage rules has to be repeated here.
void CNCharStatusPersonDlg::FillAttackList() {
    constexpr SI16 kAttackList = 3192;
    constexpr SI32 kSwitchNamingQuest = 19;
    const cltCharClient* me = Own();
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    CComboBox* list = Get<CComboBox>(kAttackList);
    if (!person || !list) return;
    list->Clear();
    charstatus::sBreakdown out{list};
    const cltCharParam& p = me->clParam;
    const cltBasicAbility& t = p.clTotalBA;
    cltCommonLogic* client = ClientLogic();
    const cltItemManager* items = client ? MainManager<cltItemManager>(client) : nullptr;
    // Without a client there is no item manager, and the check stops before the client is used
    // again. An ineffective weapon in slot 0 is still listed, but with the plain range.
    const bool effective = items && items->IsWeaponEffective(person->clCharItem.clItem, me->siEquipSlot[0],
                                                             MainManager<cltCharManager>(client), me->GetId());
    AddWeaponLines(out, p, effective);
    const SI32 type = p.GetAttackType();
    const SI32 magicQuarter = (t.siMag + m_siPending[ABILITY_MAG]) / 4;
    // The branches match those of DamageBase: types 6, 52 and 66 list the magic quarter and the
    // magic base, 59 the quarter alone, and the rest the strength share. With 40 total magic and 8
    // pending, the quarter is 12.
    if (type == 6 || type == 52 || type == 66) {
        out.Add(653, {cltDataTextArg(magicQuarter)});
        out.Add(654, {cltDataTextArg(SI32(p.siMinMagDamage))});
    } else if (type == 59) {
        out.Add(653, {cltDataTextArg(magicQuarter)});
    } else {
        SI32 strength = t.siStr + m_siPending[ABILITY_STR];
        if (client && client->uiWorldSetting[18] == 1) strength *= 2;
        out.Add(655, {cltDataTextArg(strength / 5)});
    }
    out.AddPercent(656, p.siTimedAttackBonus);
    out.AddPercent(6490, p.siEventAttackRate);
    if (Switch(kSwitchNamingQuest)) out.AddPercent(10088, p.siQuestAttackRate);
    // The transform line appears only when there is a bonus, and it shows just the weapon rule's
    // part: the extra 100 of transform kind 18 is added in DamageInputs, not here.
    if (const SI32 bonus = GetTransformAttackBonus(); bonus != 0) out.AddValue(7794, bonus);
}

// The counterpart for defence, again only where the older layout's list exists. The shared armour
// lines come first, then the event and quest percentages, and the transform bonus last if there is
// one. Pending points play no part in these lines.
void CNCharStatusPersonDlg::FillDefenceList() {
    constexpr SI16 kDefenceList = 3193;
    const cltCharClient* me = Own();
    CComboBox* list = Get<CComboBox>(kDefenceList);
    if (!me || !me->GetPersonInfo() || !list) return;
    list->Clear();
    charstatus::sBreakdown out{list};
    const cltCharParam& p = me->clParam;
    AddArmourLines(out, p);
    out.AddPercent(6490, p.siEventDefenceRate);
    out.AddPercent(10088, p.siQuestDefenceRate);
    if (const SI32 bonus = GetTransformDefenceBonus(); bonus != 0) out.AddValue(7794, bonus);
}
