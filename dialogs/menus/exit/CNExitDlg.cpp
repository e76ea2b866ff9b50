/*
 * Builds the in-game exit menu and turns its clicks into the matching step. Create places a
 * picture and six buttons, from the layout or at fallback places, and only then decides whether
 * the window may stay open. Callback passes events to OnControl, which opens pages or windows, or
 * leaves for the login or character screen. Most branches end in the shared DeleteDialog, while
 * the two leaving branches return early. CreateExitControl also serves the confirmation window.
 */
#include "dialogs/menus/exit/CNExitDlg.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/ServiceArea.h"
#include "client/cltClient.h"
#include "client/input/WorldInputFaces.h"
#include "common/protocol/Msg0100NoticeAnswers.h"
#include "common/protocol/SentBodies.h"
#include "common/records/PersonLists.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/menus/bars/MenuWindowSupport.h"
#include "dialogs/menus/exit/CNExitConfirmDlg.h"
#include "dialogs/menus/exit/ExitPages.h"
#include "dialogs/menus/notices/CNNoticeBoxDlg.h"
#include "interface/CButton.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "platform/UrlOpener.h"
#include "common/records/DialogIndexQuest.h"

using namespace menuwindows;

namespace {

constexpr char kLayout[] = "NInterface/Data/NExitDlg/DLG_Exit.ddf";
constexpr char kPictureFile[] = "NInterface/Image/Image_300x300_00_000.SPR";
constexpr SI16 kWidth = 320;  // the place without a layout
constexpr SI16 kHeight = 420;
constexpr SI16 kCountdownKind = 3;
constexpr SI32 kChannelOfSavedLogin = 1;
constexpr const char* kButtonNames[CNExitDlg::kButtonCount] = {"button_NONAME1", "button_NONAME2", "button_NONAME3",
                                                              "button_NONAME4", "button_NONAME5", "button_NONAME6"};

bool WideScreen(const cltClient& client) { return client.siScreenMode == 2 || client.siScreenMode == 4; }

// A web page of the settings, in the system's browser.
void OpenPage(const std::string* page) {
    // A null page means the edition has no setting; text that IsWebUrl rejects never reaches the
    // browser.
    if (page && platform::IsWebUrl(page->c_str())) platform::GetUrlOpener().Open(page->c_str());
}

}  // namespace

// Tries the layout entry first and, when that fails, creates the control by its dynamic type at
// the given place. A control that is neither button, text nor image stays uncreated, so a new kind
// of control needs its own branch here.
void CreateExitControl(CInterfaceFactory& factory, CControllerObj* control, SI16 id, const char* name, SI16 x, SI16 y,
                       SI16 width, SI16 height) {
    if (factory.CreateController(control, id, name, 0)) return;
    if (auto* button = dynamic_cast<CButton*>(control))
        button->Create(id, "", "", 0, false, 0, x, y, width, height, width, height);
    else if (auto* text = dynamic_cast<CStaticText*>(control))
        text->Create(id, "", "", 0, false, 0, x, y, width, height, width, height);
    else if (auto* image = dynamic_cast<CImageStatic*>(control))
        image->Create(id, "", 0, false, 0, x, y, width, height, width, height);
}

CNExitDlg::CNExitDlg() = default;

CNExitDlg::~CNExitDlg() {
    m_pPicture.reset();
    for (auto& button : m_pButtons) button.reset();
}

void CNExitDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNExitDlg*>(dialog)) self->OnControl(event, controlId);
}

CButton* CNExitDlg::GetButton(SI16 id) const {
    // The button ids run without gaps, so 109 gives slot 0 and 114 gives slot 5. The picture's id
    // 108 gives -1 and therefore null. The enum order must match kButtonNames for the same reason.
    const SI32 slot = id - ID_ITEMMALL;
    return slot >= 0 && slot < kButtonCount ? m_pButtons[slot].get() : nullptr;
}

void CNExitDlg::Create() {
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    cltClient* client = ClientObject();
    if (!client) return;
    const bool wide = WideScreen(*client);
    const SI16 x = wide ? 340 : 260, y = wide ? 230 : 180;
    CInterfaceFactory factory;
    const bool layout = factory.LoadFile(kLayout) && factory.CreateDialog(this, kIndex, "dialog_Exit", &Callback, true);
    if (!layout)
        CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, true, 9, x, y, kWidth, kHeight, true, true,
                     true, 0);
    SetRect(x, y, m_siWidth, m_siHeight);
    m_pPicture = std::make_unique<CImageStatic>(this);
    CreateExitControl(factory, m_pPicture.get(), ID_PICTURE, "statictext_NONAME1", 10, 24, 300, 300);
    for (SI32 i = 0; i < kButtonCount; ++i) {
        m_pButtons[i] = std::make_unique<CButton>(this);
        // The fallback grid has three columns and two rows: i = 4 lands in column 1, row 1, at x
        // 110 and y 370.
        CreateExitControl(factory, m_pButtons[i].get(), static_cast<SI16>(ID_ITEMMALL + i), kButtonNames[i],
                          static_cast<SI16>(10 + i % 3 * 100), static_cast<SI16>(330 + i / 3 * 40), 96, 34);
    }
    // File and frame are set after creation, so they apply to a layout control and a fallback one
    // alike.
    SetControlFileName(m_pPicture.get(), kPictureFile);
    m_pPicture->m_siImageFrame = 0;
    m_pPicture->Refresh();
    // The button is created like the others and only hidden, so its slot stays filled and
    // GetButton still finds it.
    m_pButtons[ID_HOMEPAGE - ID_ITEMMALL]->Show(false);
    m_bActionTimer = true;

    // outside the game the confirmation takes its place
    if (client->GetGameState() < GAMESTATE_IN_GAME) {
        client->CreateInterface(CNExitConfirmDlg::kIndex, false);
        DeleteDialog();
        return;
    }
    // A notice box of another kind does not block the menu; only the running countdown does.
    auto* box = dynamic_cast<CNNoticeBoxDlg*>(client->GetDialog(CNNoticeBoxDlg::kIndex));
    if (box && box->GetKind() == kCountdownKind) DeleteDialog();
}

void CNExitDlg::OnControl(SI32 event, SI32 controlId) {
    cltClient* client = ClientObject();
    if (!client) return;
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    if (controlId == ID_PICTURE) {
        // The picture reports its click as event 10, so it has to be handled before the test for
        // event 0 below, which would drop it.
        if (event != kPictureClick) return;
        const UI32 area = client->uiServiceArea;
        // In Japan the click leaves the window open. Elsewhere the window closes even if the area
        // has no promotion page.
        if (area == ConstServiceArea_Japan) return;
        OpenPage(exitpages::PromotionPage(area, client->szAccount));
        DeleteDialog();
        return;
    }
    if (event != 0) return;
    switch (controlId) {
        case ID_ITEMMALL:
            // China gets the help window here; the other areas run the mall step with the
            // item-list address, which is empty when no host is set.
            if (client->uiServiceArea == ConstServiceArea_China) client->ShowHelpWindow("NULL");
            else RunItemMallStep(exitpages::ItemListAddress());
            break;
        case ID_LOGIN:
            BackToLogin();
            return;  // the server's answer closes every dialog
        case ID_CHARSELECT:
            BackToCharSelect();
            return;  // closing all dialogs takes this one too
        case ID_CANCEL: break;
        case ID_EXIT: client->CreateInterface(CNExitConfirmDlg::kIndex, false); break;
        case ID_HOMEPAGE: OpenPage(exitpages::HomePage(client->uiServiceArea, client->szAccount)); break;
        // An unknown id leaves the window open, while the cases that break go on to the shared
        // close.
        default: return;
    }
    DeleteDialog();
}

// Needs a client, which OnControl has checked before calling. The leave request goes out first,
// then the account's channel decides whether the saved login is wiped.
void CNExitDlg::BackToLogin() {
    cltClient* client = ClientObject();
    cltMsg msg = EmptyRequestMsg<GAMEMSG_REQUEST_GAMESERVER_LEAVE>();
    client->SendMsg(msg);
    const cltPersonInfo* person = OwnPerson(client);
    // The zero-filled extra byte ends the id even when it uses all MAX_ACCOUNT_ID bytes.
    char account[MAX_ACCOUNT_ID + 1] = {};
    if (person) std::memcpy(account, person->clBI.szAccountID, MAX_ACCOUNT_ID);
    // the saved login of that channel is not used again: wiped where it lies
    if (GetAccountChannel(account) == kChannelOfSavedLogin) client->WipeSavedLogin();
}

// Resets the two login marks and sets the character-list state before it closes windows. It also
// relies on the client check in OnControl.
void CNExitDlg::BackToCharSelect() {
    cltClient* client = ClientObject();
    client->uiLoginSubmitted = 0;
    client->uiLoginSent = 0;
    client->SetGameState(GAMESTATE_CHAR_LIST);
    if (CDialogBase* npcQuest = client->GetDialog(DLG_NEWQUEST)) npcQuest->DeleteDialog();
    if (client->IsDialogShown(DLG_QUEST))
        if (auto* quest = client->GetDialogFace<cltQuestFace>(DLG_QUEST)) quest->Close();
    // CloseAll comes last because it takes this dialog too; afterwards neither this method nor
    // OnControl touches a member.
    if (CInterfaceMgr* mgr = MainManager<CInterfaceMgr>(client)) mgr->CloseAll();
}
