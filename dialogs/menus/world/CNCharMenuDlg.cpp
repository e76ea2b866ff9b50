/*
 * Builds one button for each command, stacks the usable ones in a column over the target, and
 * turns a click into a request. Create has to run before Open, which records the target's id and
 * unique; IsTargetValid later compares both with the character manager. If the name is not known
 * yet, Open asks the server and the timer's Action keeps trying ShowName until the banner holds
 * text. The result of Command decides whether the popup closes, and losing the focus closes it as
 * well.
 */
#include "dialogs/menus/world/CNCharMenuDlg.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/MenusHost.h"
#include "client/dialogtable/PartyFaces.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg5400PrivateTrade.h"
#include "common/protocol/Msg5800Party.h"
#include "common/protocol/Msg6200Friends.h"
#include "common/protocol/Msg7000PersonalShop.h"
#include "common/protocol/Msg8100ServerEvent.h"
#include "dialogs/menus/notices/NoticeSupport.h"
#include "interface/CButton.h"
#include "interface/CImageStatic.h"
#include "interface/CStaticText.h"
#include "common/records/DialogIndexSocial.h"

namespace {

constexpr const char* kBannerSprite = "NINTERFACE/IMAGE/IMAGE_8X16_00_000.SPR";
constexpr const char* kFrameSprite = "NINTERFACE/IMAGE/IMAGE_8X8_00_000.SPR";
constexpr const char* kButtonSprite = "NINTERFACE/BUTTON/BUTTON_62X16_00_000.SPR";
constexpr SI32 kSwitchPvpRequest = 151;
constexpr SI32 kNoPvpMap = 158;
constexpr SI32 kMinTradeLevel = 3;
constexpr SI16 kButtonX = 5;
constexpr SI16 kButtonTop = 19;
constexpr SI16 kButtonWidth = 62;
constexpr SI16 kButtonHeight = 16;
constexpr SI16 kNameHeight = 16;
constexpr SI32 kNameFormat = 37;
constexpr UI32 kActionInterval = 100;

struct sButtonRow {
    SI16 siId;
    SI32 siText;
};
// The table order is the order on screen from top to bottom. Create puts the rows into m_Slots
// without a bound check, so the table must not grow beyond kSlots.
constexpr sButtonRow kButtons[] = {
    {CNCharMenuDlg::ID_WHISPER, 8710}, {CNCharMenuDlg::ID_TRADE, 8713},       {CNCharMenuDlg::ID_FRIEND, 8714},
    {CNCharMenuDlg::ID_PARTY, 8715},   {CNCharMenuDlg::ID_REQUEST272, 8706}, {CNCharMenuDlg::ID_SHOP, 8716},
    {CNCharMenuDlg::ID_PVP, 9569},
};

cltCharManager* Chars(cltCommonLogic* c) { return c ? MainManager<cltCharManager>(c) : nullptr; }

}  // namespace

CNCharMenuDlg::CNCharMenuDlg() = default;

CNCharMenuDlg::~CNCharMenuDlg() {
    for (sSlot& s : m_Slots) s.pButton.reset();
    m_pFrame.reset();
    m_pBanner.reset();
    m_pName.reset();
}

void CNCharMenuDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNCharMenuDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNCharMenuDlg::Create() {
    if (m_bCreated) {
        Close();
        return;
    }
    CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, false, 0, 0, 0, kWidth, 40, true, true,
                 false, 1);
    m_pName = std::make_unique<CStaticText>(this);
    m_pName->Create(ID_NAME, "", nullptr, 0, false, 0, 0, 0, kWidth, kNameHeight, kWidth, kNameHeight);
    m_pBanner = std::make_unique<CImageStatic>(this);
    m_pBanner->Create(ID_BANNER, kBannerSprite, 0, true, 3, 0, 0, kWidth, kNameHeight, kWidth, kNameHeight);
    cltCommonLogic* c = ClientLogic();
    SI32 slot = 0;
    for (const sButtonRow& row : kButtons) {
        // The switch is read once, at creation. Without it the button does not exist, GetButton
        // finds nothing for the id, and OnEvent ignores it.
        if (row.siId == ID_PVP && !(c && c->IsCountrySwitch(kSwitchPvpRequest))) continue;
        auto button = std::make_unique<CButton>(this);
        // Every button starts at the same place; Open spreads them once it knows which are
        // visible.
        button->Create(row.siId, GetTxtFromMgr(row.siText), kButtonSprite, 0, false, 0, kButtonX, kButtonTop,
                       kButtonWidth, kButtonHeight, kButtonWidth, kButtonHeight);
        m_Slots[slot++].pButton = std::move(button);
    }
    m_pFrame = std::make_unique<CImageStatic>(this);
    m_pFrame->Create(ID_FRAME, kFrameSprite, 0, true, 9, 0, 15, kWidth, 24, kWidth, 24);
}

// Also serves OnEvent as the test that an id belongs to a command button; the name, banner and
// frame give null here.
CButton* CNCharMenuDlg::GetButton(SI16 id) const {
    for (const sSlot& s : m_Slots)
        if (s.pButton && s.pButton->m_siId == id) return s.pButton.get();
    return nullptr;
}

bool CNCharMenuDlg::IsButtonVisible(SI16 id) const {
    for (const sSlot& s : m_Slots)
        if (s.pButton && s.pButton->m_siId == id) return s.bVisible;
    return false;
}

void CNCharMenuDlg::Open(SI32 id, SI32 charUnique, SI32, SI32, bool shopOpen) {
    m_siTargetId = id;
    m_siTargetUnique = charUnique;
    m_siShopFlag = shopOpen ? 1 : 0;
    cltCommonLogic* c = ClientLogic();
    cltCharManager* cm = Chars(c);
    const cltCharCommon* target = cm && cm->IsValidCharId(id) ? cm->GetChar(id) : nullptr;

    SI32 sx = 0, sy = 0;
    auto* maps = c ? MainManager<cltMapManager>(c) : nullptr;
    if (auto* map = maps ? dynamic_cast<cltMapClient*>(maps->GetCurrentMap()) : nullptr; map && target)
        map->TileToScreen(target->GetX(), target->GetY(), sx, sy);

    // The old name has to go before ShowName is tried: Action takes an empty banner as the sign
    // that the name is still wanted, and a name left from another target would stop it.
    if (m_pName) m_pName->SetText("", kNameFormat);
    if (!ShowName() && c) {
        sCharNameRequest body{charUnique};
        DialogHost().SendRequest<GAMEMSG_REQUEST_CHARLIST_INFO>(body);
    }

    // Counts visible buttons only, so a hidden shop button leaves no gap. The third visible button
    // stands at 19 + 2 * 16 = 51.
    SI32 count = 0;
    for (sSlot& s : m_Slots) {
        if (!s.pButton) continue;
        // The shop button is the only one that depends on the target; the others are visible
        // whenever they were created.
        s.bVisible = s.pButton->m_siId != ID_SHOP || m_siShopFlag != 0;
        s.pButton->Show(s.bVisible);
        if (!s.bVisible) continue;
        s.pButton->SetPos(kButtonX, static_cast<SI16>(kButtonTop + count * kButtonHeight));
        ++count;
    }
    // The frame and the popup follow the number of visible buttons: six give a frame height of 6 *
    // 16 + 8 = 104 and a popup height of 112.
    if (m_pFrame)
        m_pFrame->SetRect(m_pFrame->m_siX, m_pFrame->m_siY, m_pFrame->m_siWidth, static_cast<SI16>(count * 16 + 8),
                          m_pFrame->m_siWidth, static_cast<SI16>(count * 16 + 8));
    SetRect(static_cast<SI16>(sx), static_cast<SI16>(sy - 150), m_siWidth, static_cast<SI16>(count * 16 + 16));
    // Starts the timer that calls Action, which the name needs when it arrives after opening.
    m_bActionTimer = true;
    m_uiActionInterval = kActionInterval;
    Show(true);
}

// On failure the banner text stays as it was, so an empty banner stays empty and Action tries
// again.
bool CNCharMenuDlg::ShowName() {
    cltCharManager* cm = Chars(ClientLogic());
    const cltCharCommon* target = cm && cm->IsValidCharId(m_siTargetId) ? cm->GetChar(m_siTargetId) : nullptr;
    const char* name = target ? target->GetName() : nullptr;
    if (!name || !*name || !m_pName) return false;
    m_pName->m_uiTextColor = InterfaceRGB(255, 255, 255);
    sTextExtent extent;
    // The extent of the rendered text is what FitName needs, so the text is set first and the
    // banner is widened afterwards.
    m_pName->SetText(name, kNameFormat, &extent);
    FitName(extent.siWidth, extent.siHeight);
    return true;
}

void CNCharMenuDlg::FitName(SI32 textWidth, SI32) {
    if (!m_pName || !m_pBanner || !m_pFrame) return;
    // A text 61 wide gives 56 + 24 = 80; with a frame of 72 the banner then starts (80 - 72) / 2 =
    // 4 pixels left of it. A text 50 wide gives 48 + 24 = 72, just the minimum.
    SI32 w = (textWidth & ~7) + 24;
    if (w < kWidth) w = kWidth;
    // The name and the banner are resized together, so the name's width stands for both.
    if (m_pName->m_siWidth == w) return;
    const SI16 x = static_cast<SI16>(m_pFrame->m_siX - (w - m_pFrame->m_siWidth) / 2);
    for (CControllerObj* control : {static_cast<CControllerObj*>(m_pName.get()), static_cast<CControllerObj*>(m_pBanner.get())})
        control->SetRect(x, control->m_siY, static_cast<SI16>(w), control->m_siHeight, static_cast<SI16>(w),
                         control->m_siHeight);
    // the name is laid out again in its new width
    m_pName->Refresh();
}

void CNCharMenuDlg::Action() {
    if (m_pName && !m_pName->GetStoredText()[0]) ShowName();
}

void CNCharMenuDlg::ReleaseFocus() {
    CDialogBase::ReleaseFocus();
    Close();
}

void CNCharMenuDlg::SetFocus(bool focus) {
    CDialogBase::SetFocus(focus);
    if (focus) return;
    cltCommonLogic* c = ClientLogic();
    // Hovering in the character list opens this popup while the list may still be shown, so
    // leaving the popup takes the list with it.
    if (CDialogBase* list = c ? DialogHost().GetDialog(DLG_CHARLIST) : nullptr; list && list->IsShown()) list->Show(false);
    Close();
}

void CNCharMenuDlg::Close() {
    // ReleaseFocus, SetFocus and a finished command can all lead here. The flag is set before
    // DeleteDialog, so a focus change during the deletion returns at once instead of deleting
    // twice. Nothing here resets it: one object closes once.
    if (m_bClosing) return;
    m_bClosing = true;
    DeleteDialog();
}

bool CNCharMenuDlg::IsTargetValid() const {
    cltCharManager* cm = Chars(ClientLogic());
    // The order matters, since GetChar is used unchecked once the id is known to be in use.
    // Without the comparison of uniques a command could reach another character that has taken
    // over the id.
    return cm && cm->IsValidCharId(m_siTargetId) && cm->GetChar(m_siTargetId)->GetCharUnique() == m_siTargetUnique;
}

void CNCharMenuDlg::OnEvent(SI32 event, SI32 controlId) {
    if (event != EVENT_BUTTON_CLICKED || !GetButton(static_cast<SI16>(controlId))) return;
    if (Command(static_cast<SI16>(controlId))) Close();
}

// Works out the target once, then each case chooses how strict to be: used means the id is
// occupied, valid means it is still the same character. In most cases a target that is no longer
// valid sends nothing and the popup simply closes.
bool CNCharMenuDlg::Command(SI16 id) {
    cltCommonLogic* c = ClientLogic();
    cltCharManager* cm = Chars(c);
    // Nothing can be sent without the managers, so the popup closes.
    if (!c || !cm) return true;
    const bool used = cm->IsValidCharId(m_siTargetId);
    const cltCharCommon* target = used ? cm->GetChar(m_siTargetId) : nullptr;
    const cltCharCommon* me = cm->IsValidCharId(PLAYER_CHAR_ID) ? cm->GetChar(PLAYER_CHAR_ID) : nullptr;
    const bool valid = IsTargetValid();
    switch (id) {
        case ID_WHISPER:
            if (valid) MenusHost().SendWhisperToID(m_siTargetUnique, nullptr);  // no first line
            return true;
        case ID_TRADE: {
            if (!used || m_siTargetUnique < 1) return false;
            // Either side below level 3 refuses the trade. The target is not null here because
            // used was tested above; a missing own character skips only its own half of the test.
            if (target->GetLevel() < kMinTradeLevel || (me && me->GetLevel() < kMinTradeLevel)) {
                notices::ShowNotify(c, 2037, 2361);
                return false;
            }
            if (valid) {
                sPrivateTradeAskMsg body{};
                body.siCharUnique = m_siTargetUnique;
                body.siValue = PRIVATETRADE_ASK_TRADE;
                DialogHost().SendRequest<GAMEMSG_REQUEST_PRIVATETRADE_ASK>(body);
            }
            return true;
        }
        case ID_FRIEND: {
            // This command works by name, so it can still run after the target has left: the
            // banner's text then replaces the character's name.
            const char* name = target ? target->GetName() : m_pName->GetStoredText();
            const char* own = me ? me->GetName() : "";
            // Adding oneself is refused. Null names count as empty, so two missing names are equal
            // and are refused too.
            if (std::strcmp(name ? name : "", own ? own : "") == 0) {
                notices::ShowNotify(c, 2458, 2459);
                return false;
            }
            sFriendAdd body;
            body.Set(0, name);
            DialogHost().SendRequest<GAMEMSG_REQUEST_FRIENDADD>(body);
            return true;
        }
        case ID_PARTY: {
            const auto* party = DialogHost().GetDialog(DLG_PARTY) ? DialogHost().GetDialogFace<cltPartyMembersFace>(DLG_PARTY) : nullptr;
            if (!party) return true;
            // Outside a party a plain invitation goes out, a leader's invitation carries the party
            // id, and an ordinary member only gets a notice. All three close the popup.
            if (!party->IsInParty()) {
                if (valid) DialogHost().SendRequest<GAMEMSG_REQUEST_PARTY_INVITE>(sPartyInviteRequest{m_siTargetUnique});
            } else if (party->IsPartyLeader()) {
                if (valid)
                    DialogHost().SendRequest<GAMEMSG_REQUEST_PARTY_JOININVITE>(sPartyJoinInviteRequest{m_siTargetUnique, party->GetPartyId()});
            } else {
                notices::ShowNotify(c, 316, 5887);
            }
            return true;
        }
        case ID_REQUEST272:
            DialogHost().SendRequest<GAMEMSG_REQUEST_PERSONALINFO_BYCHARID>(sCharUnique16Request{static_cast<SI16>(m_siTargetUnique)});
            return true;
        case ID_SHOP: {
            sShopVisitRequest body{};
            body.siCharUnique = static_cast<SI16>(m_siTargetUnique);
            body.siMode = 0;
            DialogHost().SendBody(kMsgCommand107, body);
            return true;
        }
        case ID_PVP: {
            if (!used) return false;
            auto* maps = MainManager<cltMapManager>(c);
            // Both map tests look at the target's map, not the player's, and a refusal leaves the
            // popup open.
            if (target->GetMapIndex() == kNoPvpMap) {
                notices::ShowNotify(c, 428, 9574);
                return false;
            }
            if (maps && maps->IsPKField(target->GetMapIndex())) {
                notices::ShowNotify(c, 428, 9578);
                return false;
            }
            sMsgPVPStep body{};
            body.siStep = 0;
            body.siValue = m_siTargetUnique;
            DialogHost().SendRequest<GAMEMSG_REQUEST_PVP_STEP>(body);
            return true;
        }
        default:
            return true;
    }
}
