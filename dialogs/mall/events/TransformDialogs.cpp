#include "dialogs/mall/events/TransformDialogs.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/records/KindConstants.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "graphics/CGraphics.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/ListRows.h"

namespace {

constexpr char kSealFile[] = "NInterface/image/Transform_168X144_00_000.SPR";
constexpr char kFileOpenFailed[] = "\xC6\xC4\xC0\xCF\xBF\xAD\xB1\xE2\x20\xBD\xC7\xC6\xD0";
constexpr SI32 kLastKind = 399;
constexpr SI32 kStaffType = 6;
constexpr SI32 kSealLevel = 12;
constexpr SI16 kSealedImageLevel = 80;
// The kinds whose armour line starts at 80 and whose full rate gives 15 in place of 10.
constexpr const char* kFullKinds[] = {"KIND_NINJAMAN",         "KIND_NINJAGIRL",        "KIND_CATMELEE",
                                      "KIND_CATRANGE",         "KIND_HALLOWEENPUMPKIN", "KIND_HALLOWEENGHOST",
                                      "KIND_CHRISTMASMELEE",   "KIND_CHRISTMASRANGE"};

cltCharClient* Me() {
    cltCommonLogic* c = ClientLogic();
    cltCharManager* chars = c ? MainManager<cltCharManager>(c) : nullptr;
    return chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
}

cltKindInfo* KindRecord(SI32 kind) {
    cltCommonLogic* c = ClientLogic();
    const cltKindInfoSet* kinds = c ? MainManager<cltKindInfoSet>(c) : nullptr;
    return kinds && kind > 0 && kind <= kLastKind && kinds->IsValidKind(kind) ? kinds->GetKindInfo(kind) : nullptr;
}

bool IsTransformable(SI32 kind) {
    const cltKindInfo* info = KindRecord(kind);
    return info && (info->uiAtb & ATB_TRANSFORM) != 0;
}

bool IsFullKind(SI32 kind) {
    cltCommonLogic* c = ClientLogic();
    for (const char* name : kFullKinds)
        if (c && kind > 0 && c->GetUniqueFromHash(name) == kind) return true;
    return false;
}

std::string StatLine(SI32 base, SI32 bonus) {
    char text[64];
    std::snprintf(text, sizeof text, "%d (%d+%d)", base + bonus, base, bonus);
    return text;
}

}  // namespace

// ---- the transform window ----

const sMallLayout& CNTransformCharInfoDlg::Layout() {
    static const sMallLayout layout{"NInterface/Data/CharTransformDlg/TransformCharInfoDlg.ddf",
                                    "dialog_CharTransformInfo",
                                    {{"outline", "outline_image_line", ID_OUTLINE_IMAGE},
                                     {"outline", "outline_spirit", ID_OUTLINE_SPIRIT},
                                     {"imagestatic", "imagestatic_item_sealed", ID_SEALED},
                                     {"imagestatic", "imagestatic_PORTRAIT", ID_PORTRAIT},
                                     {"button", "button_transform_item_use", ID_REGISTER},
                                     {"button", "button_transform_ok", ID_TRANSFORM},
                                     {"button", "button_transform_cancel", ID_CANCEL},
                                     {"button", "button_1_day", ID_DAY1},
                                     {"button", "button_7_day", ID_DAY7},
                                     {"button", "button_30_day", ID_DAY30},
                                     {"button", "button_char_story", ID_STORY},
                                     {"button", "button_close", ID_CLOSE},
                                     {"button", "button_left", ID_LEFT},
                                     {"button", "button_right", ID_RIGHT},
                                     {"statictext", "statictext_Name", ID_NAME},
                                     {"statictext", "statictext_remain_time", 15},
                                     {"statictext", "statictext_synchro", 16},
                                     {"statictext", "statictext_strength", 17},
                                     {"statictext", "statictext_dex", 18},
                                     {"statictext", "statictext_magic", 19},
                                     {"statictext", "statictext_life", 20},
                                     {"statictext", "statictext_armourdefense", 21},
                                     {"statictext", "statictext_spirit", 22},
                                     {"statictext", "statictext_luck", ID_CAPTION_LUCK},
                                     {"statictext", "statictext_dexterity", ID_CAPTION_DEXTERITY},
                                     {"editbox", "editbox_remain_time", ID_REMAIN},
                                     {"editbox", "editbox_read", ID_RATE},
                                     {"editbox", "editbox_strength", ID_STRENGTH},
                                     {"editbox", "editbox_dex", ID_DEX},
                                     {"editbox", "editbox_magic", ID_MAGIC},
                                     {"editbox", "editbox_life", ID_LIFE},
                                     {"editbox", "editbox_armourdefense", ID_ARMOUR},
                                     {"editbox", "editbox_luck", ID_LUCK},
                                     {"editbox", "editbox_dexterity", ID_DEXTERITY},
                                     {"editbox", "editbox_weapon_effect", ID_WEAPON_EFFECT},
                                     {"outline", "outline_stat_line", ID_OUTLINE_STAT}}};
    return layout;
}

CNTransformCharInfoDlg::CNTransformCharInfoDlg() {
    if (!g_Graphics.LoadSpr(kSealFile, &m_clSealSpr)) ReportError(kFileOpenFailed, "%s", "Transform_168X144_00_000.SPR");
}

CNTransformCharInfoDlg::~CNTransformCharInfoDlg() { g_Graphics.FreeSpr(&m_clSealSpr); }

cltKindInfo* CNTransformCharInfoDlg::ShownKind() const { return KindRecord(m_siTransformKind); }

SI32 CNTransformCharInfoDlg::TimeLeft() const {
    const cltCharClient* me = Me();
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    return person ? person->clBI.clTimeUse.GetValue(kTimeSlot) : 0;
}

bool CNTransformCharInfoDlg::IsSealed() const {
    const cltCharClient* me = Me();
    return !me || !me->clTransform.Has(static_cast<SI16>(m_siTransformKind));
}

void CNTransformCharInfoDlg::Create() {
    if (m_bCreated) return;
    if (!Build(kIndex, Layout())) return;
    m_bActionTimer = true;
    m_uiActionInterval = kActionMs;
    const cltCharClient* me = Me();
    if (me && me->uiDisguiseKind != 0) m_siTransformKind = me->uiDisguiseKind;
    else if (m_siTransformKind == -1) StepKind(0, 1);
    if (!ShownKind()) return;
    SetupKind();
    ShowControl(ID_STORY, false);
    if (CControllerObj* sealed = GetControl(ID_SEALED)) {
        sealed->m_siDrawMode = 1;
        sealed->m_siAlphaLevel = kSealedImageLevel;
    }
    static constexpr SI32 kTips[7] = {7800, 7801, 7802, 7803, 7804, 7805, 7805};
    static constexpr SI16 kTipped[7] = {ID_STRENGTH, ID_DEX, ID_MAGIC, ID_LIFE, ID_ARMOUR, ID_LUCK, ID_DEXTERITY};
    for (SI32 i = 0; i < 7; ++i)
        if (auto* box = Get<CEditBox>(kTipped[i])) box->SetToolTip(GetTxtFromMgr(kTips[i]));
    if (auto* weapon = Get<CEditBox>(ID_WEAPON_EFFECT)) {
        weapon->SetToolTip(GetTxtFromMgr(7806));
        weapon->SetText(GetTxtFromMgr(7809));
    }
}

bool CNTransformCharInfoDlg::StepKind(SI32 from, SI32 step) {
    for (SI32 kind = from; kind >= 0 && kind <= kLastKind; kind += step) {
        if (!IsTransformable(kind)) continue;
        m_siTransformKind = kind;
        return true;
    }
    return false;
}

void CNTransformCharInfoDlg::SetupKind() {
    cltKindInfo* kind = ShownKind();
    if (!kind) return;
    cltCharAnimationManager& anis = kind->clCharAniManager;
    if (anis.GetAniIndex(m_siAniType) >= 0) {
        m_stAniState.siDelay = anis.GetFrameDelay(m_siAniType);
        m_stAniState.siSecond = anis.GetStepLimit(m_siAniType);
    }
    const SI32 first = anis.GetFirstAniIndex();
    cltCommonLogic* c = ClientLogic();
    const UI32 now = c ? c->uiFrame : 0;
    const SI32 w = first >= 0 ? anis.GetImageXsize(first, now) : 0, h = first >= 0 ? anis.GetImageYsize(first, now) : 0;
    m_siDrawWidth = w * kind->GetHitBoxWidth() / 100;
    m_siDrawHeight = h * kind->GetHitBoxHeight() / 100;
    m_siDrawOffX = (w - m_siDrawWidth) / 2;
    m_siDrawOffY = h - kind->GetHitBoxBottom() - m_siDrawHeight;
    SetText(ID_NAME, kind->szName);
    ShowStats();
}

void CNTransformCharInfoDlg::ShowStats() {
    const cltKindInfo* kind = ShownKind();
    cltCharClient* me = Me();
    if (!kind) return;
    const float rate = me ? me->clTransform.Rate(static_cast<SI16>(m_siTransformKind)) : 0.0f;
    const SI32 r = static_cast<SI32>(rate), h = r / 2;
    cltKindAbility a = kind->clBA;
    SI32 weaponType = 0;
    if (const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr) {
        const SI32 slot = me->siEquipSlot[0];
        cltCommonLogic* c = ClientLogic();
        if (slot >= 0 && slot < MAX_ITEM_PER_PERSON)
            weaponType = person->clCharItem.clItem[slot].GetType(c ? MainManager<cltItemManager>(c) : nullptr);
    }
    const bool full = IsFullKind(m_siTransformKind);
    const SI32 armour = full ? 80 : 0;
    SetText(ID_DEX, StatLine(a.siDex, a.siDex * h / 100));
    SetText(ID_STRENGTH, StatLine(a.siStr, a.siStr * h / 100));
    SetText(ID_LIFE, StatLine(a.siVit, a.siVit * h / 100));
    SetText(ID_MAGIC, StatLine(a.siMag, a.siMag * h / 100 + (weaponType == kStaffType ? r / 5 : 0)));
    SetText(ID_ARMOUR, StatLine(armour, armour * h / 100));
    const bool complete = r >= 100;
    if (complete) {
        const SI32 w = full ? 15 : 10;
        a.siHnd += w;
        a.siLuk += w;
        const std::string bonus = std::to_string(w);
        SetText(ID_LUCK, bonus);
        SetText(ID_DEXTERITY, bonus);
    }
    for (SI16 id : {ID_LUCK, ID_DEXTERITY, ID_CAPTION_LUCK, ID_CAPTION_DEXTERITY}) ShowControl(id, complete);
}

void CNTransformCharInfoDlg::Action() {
    const char* format = GetTxtFromMgr(7795);
    std::string remain = format ? format : "";
    const size_t at = remain.find("#value#");
    if (at != std::string::npos) remain.replace(at, 7, std::to_string(TimeLeft() / 60));
    SetText(ID_REMAIN, remain);
    const cltCharClient* me = Me();
    char rate[32];
    std::snprintf(rate, sizeof rate, "%.2f %%",
                  me ? static_cast<double>(me->clTransform.Rate(static_cast<SI16>(m_siTransformKind))) : 0.0);
    SetText(ID_RATE, rate);
    ShowStats();
}

void CNTransformCharInfoDlg::DrawFront(SI16 x, SI16 y) {
    cltKindInfo* kind = ShownKind();
    CControllerObj* portrait = GetControl(ID_PORTRAIT);
    cltCommonLogic* c = ClientLogic();
    if (!kind || !portrait || !c) return;
    cltCharAnimationManager& anis = kind->clCharAniManager;
    const SI32 n = anis.GetFrameNum(m_siAniType);
    const SI32 threshold = c->siFrameDelay == 25 ? m_stAniState.siDelay * 2 : m_stAniState.siDelay;
    if (++m_stAniState.siCounter >= threshold) {
        m_stAniState.siCounter = 0;
        m_stAniState.siFrame = n > 0 ? (m_stAniState.siFrame + 1) % n : 0;
    }
    cltCharDrawImage image;
    if (anis.GetAniIndex(m_siAniType) < 0 ||
        !anis.DecideDrawImg(m_siAniType, m_siAniDir, m_stAniState.siFrame, &m_stAniState.siFrame, c->uiFrame, &image,
                            false))
        return;
    m_siAniImgFrame = image.siFrame;
    if (image.pclImage)
        g_Graphics.PutSpr(image.pclImage,
                          m_siX + x + portrait->m_siX + portrait->m_siWidth / 2 - m_siDrawWidth / 2 - m_siDrawOffX,
                          m_siY + y + portrait->m_siY + portrait->m_siHeight / 2 - m_siDrawHeight / 2 - m_siDrawOffY,
                          m_siAniImgFrame, image.bMirror);
    if (IsSealed() && m_clSealSpr.IsLoaded())
        g_Graphics.PutSprAlpha(&m_clSealSpr, m_siX + x + 15, m_siY + y + 25, kSealLevel, m_siAniImgFrame, false);
}

void CNTransformCharInfoDlg::Notice(SI32 text) { MallNotify(5614, text); }

void CNTransformCharInfoDlg::OnEvent(SI32, SI32 id) {
    cltCharClient* me = Me();
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    const char* title = GetTxtFromMgr(5614);
    switch (id) {
        case 0:
        case ID_CLOSE:
            DeleteDialog();
            return;
        case ID_REGISTER: {
            const SI32 item = cltCharCommon::TransformItemOfKind(m_siTransformKind);
            if (item > 0 && person && person->clCharItem.GetItemPos(item) >= 0)
                Ask(title, GetTxtFromMgr(7773), 1, MSG_REGISTER);
            else
                Notice(7772);
            return;
        }
        case ID_TRANSFORM:
            if (!me || me->GetLife() <= 0) return;
            if (me->uiDisguise == 1) return Notice(7793);
            if (!me->clTransform.Has(static_cast<SI16>(m_siTransformKind))) return;
            if (TimeLeft() <= 0) return Notice(7780);
            if (me->HasKindWeapon(m_siTransformKind)) Ask(title, GetTxtFromMgr(7774), 1, MSG_TRANSFORM);
            else Notice(7779);
            return;
        case ID_CANCEL:
            if (me && me->uiDisguise == 1)
                if (ClientLogic())
                    DialogHost().SendRequest<GAMEMSG_REQUEST_TRANSFORM_END>(static_cast<SI32>(me->uiDisguiseKind));
            return;
        case ID_DAY1:
        case ID_DAY7:
        case ID_DAY30: {
            const SI32 n = id - ID_DAY1;
            if (person && person->clCharItem.GetItemPos(kTickets[n]) >= 0)
                Ask(title, GetTxtFromMgr(7777), 1, static_cast<SI16>(MSG_TICKET + n));
            else
                Notice(7776);
            return;
        }
        case ID_STORY:
            if (ClientLogic()) DialogHost().CreateInterface(DLG_TRANSFORMCHARSTORY, false);
            return;
        case ID_LEFT:
            if (StepKind(m_siTransformKind - 1, -1)) SetupKind();
            return;
        case ID_RIGHT:
            if (m_siTransformKind < kLastKind && StepKind(m_siTransformKind + 1, 1)) SetupKind();
            return;
        default:
            return;
    }
}

void CNTransformCharInfoDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    cltCommonLogic* c = ClientLogic();
    cltCharClient* me = Me();
    if (!ok || !c) return;
    if (msgNumber == MSG_TRANSFORM) {
        if (!me || me->GetLife() <= 0) return;
        if (TimeLeft() <= 0) return Notice(7780);
        if (!me->HasKindWeapon(m_siTransformKind)) return Notice(7779);
        DialogHost().SendRequest<GAMEMSG_REQUEST_TRANSFORM>(m_siTransformKind);
    } else if (msgNumber == MSG_REGISTER) {
        const SI32 item = cltCharCommon::TransformItemOfKind(m_siTransformKind);
        if (item != 0) DialogHost().SendRequest<GAMEMSG_REQUEST_TRANSFORM_USEITEM>(item);
    } else if (msgNumber >= MSG_TICKET && msgNumber < MSG_TICKET + 3) {
        DialogHost().SendRequest<GAMEMSG_REQUEST_TRANSFORM_USEITEM>(kTickets[msgNumber - MSG_TICKET]);
    }
}

// ---- the story list and its reading window ----

const sMallLayout& CNTransformCharStoryDlg::Layout() {
    static const sMallLayout layout{"NInterface/Data/CharTransformDlg/TransformCharStoryDlg.ddf",
                                    "dialog_CharTransformStory",
                                    {{"listbox", "listbox_transform_char_story", ID_LIST},
                                     {"button", "button_read", ID_READ},
                                     {"button", "button_close", ID_CLOSE}}};
    return layout;
}

void CNTransformCharStoryDlg::Create() {
    if (m_bCreated) return;
    if (!Build(kIndex, Layout())) return;
    auto* list = Get<CListBox>(ID_LIST);
    if (!list) return;
    list->SetColumn(0, 200, "\xC1\xA6\xB8\xF1");
    list->SetColumn(1, 92, "\xC7\xCA\xBF\xE4\x20\xBD\xCC\xC5\xA9\xB7\xCE\xC0\xB2");
    for (SI32 i = 1; i <= kChapters; ++i) {
        sListBoxItem row;
        row.SetText(0, GetTxtFromMgr(i));
        row.SetText(1, std::to_string(i).c_str());
        list->AddItem(&row);
    }
    list->Refresh();
}

void CNTransformCharStoryDlg::OnEvent(SI32 event, SI32 id) {
    if (id == 0 || id == ID_CLOSE) {
        DeleteDialog();
    } else if (id == ID_LIST && event == EVENT_LISTBOX_SELECTION) {
        SI16 row = -1, column = -1;
        if (auto* list = Get<CListBox>(ID_LIST)) list->GetSelectedIndex(&row, &column);
        m_siStoryRow = row;
    } else if (id == ID_READ) {
        auto* list = Get<CListBox>(ID_LIST);
        const sListBoxItem* row = list && m_siStoryRow >= 0 ? list->GetItem(static_cast<SI16>(m_siStoryRow), 1) : nullptr;
        const SI32 need = row ? std::atoi(row->szText[1]) : 0;
        if (need >= kFirstReadable)
            if (ClientLogic()) DialogHost().CreateInterface(DLG_TRANSFORMCHARSTORYREAD, false);
    }
}

const sMallLayout& CNTransformCharStoryReadDlg::Layout() {
    static const sMallLayout layout{"NInterface/Data/CharTransformDlg/TransformCharStoryReadDlg.ddf",
                                    "dialog_CharTransformStoryRead",
                                    {{"button", "button_close", ID_CLOSE}}};
    return layout;
}

void CNTransformCharStoryReadDlg::Create() {
    if (m_bCreated) return;
    Build(kIndex, Layout());
}

void CNTransformCharStoryReadDlg::OnEvent(SI32, SI32 id) {
    if (id == 0 || id == ID_CLOSE) DeleteDialog();
}
