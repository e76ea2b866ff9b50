/*
 * Builds the button strip with its texts and exit button, and turns clicks on it into actions in
 * other windows. Create picks one of two layouts by screen mode and starts a timer whose Action
 * rewrites the money text. Clicks reach the static Callback, which finds the object again and
 * passes them to OnControl. Other windows are reached through the DialogHost and MenusHost
 * interfaces, so the bar holds no pointers to them.
 */
#include "dialogs/menus/bars/CNButtonBarDlg.h"

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/MenusHost.h"
#include "client/dialogtable/CommandFaces.h"
#include "client/input/WorldInputFaces.h"
#include "common/characters/cltCharClient.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "dialogs/menus/bars/MenuWindowSupport.h"
#include "dialogs/menus/notices/CNNoticeBoxDlg.h"
#include "interface/CButton.h"
#include "interface/CStaticText.h"
#include "common/records/DialogIndexQuest.h"

using namespace menuwindows;

namespace {

constexpr char kWideFrame[] = "NInterface/Interface/Interface_752x34_00_000.SPR";
constexpr char kFrame[] = "NInterface/Interface/Interface_592x34_00_000.SPR";
constexpr char kButtonSprite[] = "NInterface/Button/Button_34x33_00_000.SPR";
constexpr char kExitSprite[] = "NInterface/Button/BUTTON_20X20_00_000.SPR";
constexpr char kText49Sprite[] = "NInterface/Common/Common_4X17_00_103.SPR";
constexpr SI16 kStripX = 80, kStripY = 40;
constexpr SI16 kStripHeight = 34;
// Slot i starts at 252 + i * 34, so the seven buttons begin at 252, 286 and so on up to 456, and
// the last one ends at 490.
constexpr SI16 kFirstButtonX = 252;
constexpr SI16 kButtonSize = 34, kButtonHeight = 33;
// In slot order, parallel to the ids from ID_STATUS on: slot 2, id 42, shows text 5071. A change
// of the button order must move these too.
constexpr SI32 kToolTips[CNButtonBarDlg::kStripButtons] = {5069, 5070, 5071, 5109, 5072, 5073, 5253};
constexpr SI16 kExitFrame = 112;
constexpr SI16 kExitSize = 20;
constexpr SI32 kMoneyUnitText = 4837;
constexpr UI32 kMoneyFormat = 37;  // one line, centred
constexpr SI32 kReviveKind = 1;

}  // namespace

CNButtonBarDlg::CNButtonBarDlg() = default;

// The controls were built with a pointer to this dialog, so they are released here, while the
// dialog is still whole.
CNButtonBarDlg::~CNButtonBarDlg() {
    for (auto& button : m_pStrip) button.reset();
    m_pExit.reset();
    m_pText47.reset();
    m_pMoney.reset();
    m_pText49.reset();
}

// A static function has no object, so the dialog passed in is cast back; a null pointer or another
// class is ignored.
void CNButtonBarDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNButtonBarDlg*>(dialog)) self->OnControl(event, controlId);
}

void CNButtonBarDlg::Create() {
    // A second call would replace the controls, so a built bar is left as it is.
    if (m_bCreated) return;
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    const bool wide = DialogHost().GetScreenMode() == 2;
    CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", wide ? kWideFrame : kFrame, 0, true, 3, kStripX,
                 kStripY, wide ? 752 : 592, kStripHeight, false, false, false, 1);
    for (SI32 i = 0; i < kStripButtons; ++i) {
        m_pStrip[i] = std::make_unique<CButton>(this);
        // The sprite frames go up by four per button: slot 3 gets id 43, x 354 and frame 12.
        const SI16 x = static_cast<SI16>(kFirstButtonX + i * kButtonSize);
        m_pStrip[i]->Create(static_cast<SI16>(ID_STATUS + i), "", kButtonSprite, static_cast<SI16>(i * 4), false, 0, x,
                            0, kButtonSize, kButtonHeight, kButtonSize, kButtonHeight);
        m_pStrip[i]->SetToolTip(GetTxtFromMgr(kToolTips[i]));
    }
    m_pExit = std::make_unique<CButton>(this);
    // Placed from the screen width and not from the strip: a screen 1024 wide gives x 700. The
    // button starts hidden.
    m_pExit->Create(ID_EXIT, "", kExitSprite, kExitFrame, false, 0, static_cast<SI16>(client->GetScreenXSize() - 324), 4,
                    kExitSize, kExitSize, kExitSize, kExitSize);
    m_pExit->Show(false);
    m_pText47 = std::make_unique<CStaticText>(this);
    m_pText47->Create(ID_TEXT47, "", "", 0, true, 0, 15, 3, 123, 15, 123, 15);
    m_pMoney = std::make_unique<CStaticText>(this);
    m_pMoney->Create(ID_MONEY, "", "", 0, true, 0, 130, 3, 132, 15, 132, 15);
    m_pText49 = std::make_unique<CStaticText>(this);
    // Only the wide strip shows this text from the start, at x 520, to the right of the buttons.
    // In the narrow layout it has a sprite behind it and lies at 446, over the last buttons, and
    // it is hidden.
    if (wide) {
        m_pText49->Create(ID_TEXT49, "", "", 0, true, 3, 520, 0, 102, 15, 102, 15);
    } else {
        m_pText49->Create(ID_TEXT49, "", kText49Sprite, 3, true, 3, 446, 7, 102, 15, 102, 15);
        m_pText49->Show(false);
    }
    SetTopMost(true);
    // Create leaves the money text empty; it is filled by the timed call to Action.
    m_bActionTimer = true;
    m_uiActionInterval = kActionMs;
}

// Ids map to slots by subtracting ID_STATUS: 43 gives slot 3, while 47 gives slot 7, which is out
// of range and returns null. The bar keeps ownership, and before Create the result is null for
// every id.
CButton* CNButtonBarDlg::GetButton(SI16 id) const {
    if (id == ID_EXIT) return m_pExit.get();
    const SI32 slot = id - ID_STATUS;
    return slot >= 0 && slot < kStripButtons ? m_pStrip[slot].get() : nullptr;
}

CStaticText* CNButtonBarDlg::GetText(SI16 id) const {
    switch (id) {
        case ID_TEXT47: return m_pText47.get();
        case ID_MONEY: return m_pMoney.get();
        case ID_TEXT49: return m_pText49.get();
        default: return nullptr;
    }
}

void CNButtonBarDlg::Action() { UpdateMoney(); }

void CNButtonBarDlg::UpdateMoney() {
    const cltPersonInfo* person = OwnPerson(ClientLogic());
    // Without a person or before Create the text is left as it was, not cleared.
    if (!person || !m_pMoney) return;
    char money[256];
    FormatNumberWithCommas(person->clIP.siMoney, money, sizeof money, GetTxtFromMgr(kMoneyUnitText));
    m_pMoney->SetText(money, kMoneyFormat);
}

void CNButtonBarDlg::OnControl(SI32 event, SI32 controlId) {
    cltCommonLogic* client = ClientLogic();
    // Only event 0 is acted on, and only while there is a client.
    if (event != 0 || !client) return;
    switch (controlId) {
        case ID_STATUS: MenusHost().ToggleCharStatusDialog(); break;
        case ID_SKILL:
            if (MenusHost().GetGameState() == GAMESTATE_IN_GAME && MainManager<cltSkillManager>(client))
                DialogHost().CreateInterface(DLG_SKILL, false);
            break;
        case ID_MAGICINFO: {
            // The window is made on first use and looked up again afterwards, so the first click
            // both creates and toggles it.
            if (!DialogHost().GetDialog(DLG_MAGICINFO)) DialogHost().CreateInterface(DLG_MAGICINFO, true);
            if (auto* magic = DialogHost().GetDialogFace<cltMagicInfoFace>(DLG_MAGICINFO)) magic->Toggle();
            break;
        }
        case ID_EXIT: {
            const cltCharClient* me = OwnChar(client);
            // A living player always gets the exit window. With no life left, or no character at
            // all, the notice box opens instead if a revival has been asked; otherwise the exit
            // window opens here too.
            if ((me && me->GetLife() > 0) || !MenusHost().IsReviveAsked()) {
                DialogHost().CreateInterface(DLG_EXIT, false);
            } else if (auto* box = DialogHost().OpenDialogFace<cltNoticeBoxFace>(CNNoticeBoxDlg::kIndex)) {
                box->Open(kReviveKind);
            }
            break;
        }
        default: break;  // 41, 44 to 50 do nothing
    }
}
