/*
 * Runs the status window from creation to deletion and passes its timer, clicks and message-box
 * answers on to four pages. Create builds everything hidden on the first call and toggles
 * visibility afterwards. SelectTab records the current page and shows only that one; Action and
 * Show then reach it through ActCurrentPage, which skips pages that are not built or not shown.
 * Character data is looked up afresh from m_siCharUnique through the character manager whenever it
 * is needed, so no character pointer is kept between calls. Warp decides between refusing, sending
 * a request at once and asking for the fee.
 */
#include "dialogs/entry/charstatus/CNCharStatusDlg.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "NLib/Services.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/EntryHost.h"
#include "client/input/WorldInputFaces.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/QuestQueries.h"
#include "common/protocol/Msg0100NoticeAnswers.h"
#include "common/protocol/Msg0100LowLevelWarp.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/entry/charstatus/CNCharStatusAssetDlg.h"
#include "dialogs/entry/charstatus/CNCharStatusHorseDlg.h"
#include "dialogs/entry/charstatus/CNCharStatusPersonDlg.h"
#include "dialogs/entry/charstatus/CNCharStatusSummonDlg.h"
#include "dialogs/entry/charstatus/CharStatusParts.h"
#include "dialogs/entry/notices/NoticeParts.h"
#include "interface/CButton.h"
#include "interface/CInterfaceFactory.h"
#include "common/records/DialogIndexMall.h"
#include "common/records/DialogIndexMenus.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NCharStatusDlg/DLG_NCharStatus_Parent.ddf";
constexpr const char* kDialogEntry = "dialog_charstatus";
constexpr UI32 kTimerInterval = 800;
// The counter restarts at 1, not 0, so after the first round the asset page runs once in 30 ticks.
// It acts at counts 0 and 25, then again 30 ticks later, which is 24 seconds at 800 ms.
constexpr SI32 kTickWrap = 31;
constexpr SI32 kAssetTickStep = 25;
constexpr SI32 kWarpNoticeKind = 17;
constexpr SI32 kWarpQuestCondition = 94;
constexpr SI32 kFormatCentre = 37;
constexpr SI32 kFormatOneLine = 53;
constexpr SI32 kFormatWrap = 21;
// country switches
constexpr SI32 kSwitchReform = 103;
constexpr SI32 kSwitchSummonReform = 112;
constexpr SI32 kSwitchElixir = 154;

constexpr UI32 kSelectedColor = InterfaceRGB(50, 60, 85);
constexpr UI32 kUnselectedColor = InterfaceRGB(140, 150, 180);

// This array, kButtonNames and m_pButtons share one order: entry i of each describes the same
// button. A change to one must be made in all three.
constexpr SI16 kButtonIds[6] = {CNCharStatusDlg::ID_PERSON, CNCharStatusDlg::ID_HORSE, CNCharStatusDlg::ID_SUMMON,
                                CNCharStatusDlg::ID_STOCK,  CNCharStatusDlg::ID_OK,    CNCharStatusDlg::ID_WARP};
constexpr const char* kButtonNames[6] = {"button_person", "button_horse", "button_summon",
                                         "button_stock",  "button_ok",    "button_Warp"};

// Changes the fields first and then refreshes the button. A missing button is ignored.
void SetTabButtonStyle(CButton* button, UI32 color, SI16 weight) {
    if (!button) return;
    button->m_uiTextColor = color;
    button->m_siFontWeight = weight;
    button->Refresh();
}

// Called when the window hides and when it is destroyed, so the elixir window does not stay open
// without it. Nothing happens without a client or with switch 154 off.
void DestroyElixirStatus() {
    cltCommonLogic* client = ClientLogic();
    if (!client || !client->IsCountrySwitch(kSwitchElixir)) return;
    if (CDialogBase* elixir = DialogHost().GetDialog(DLG_ELIXIRSTATUS)) DialogHost().DestroyInterface(elixir);
}

}  // namespace

CNCharStatusDlg::CNCharStatusDlg() = default;

CNCharStatusDlg::~CNCharStatusDlg() {
    // The pages and buttons were created with this window as their parent, so they are released
    // here while it still exists. The buttons go in reverse order of creation.
    m_pPerson.reset();
    m_pHorse.reset();
    m_pSummon.reset();
    m_pAsset.reset();
    for (SI32 i = 5; i >= 0; --i) m_pButtons[i].reset();
    m_bActionTimer = false;
    DestroyElixirStatus();
}

void CNCharStatusDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control) {
    // The callback receives the general controller type, so an object of another class is ignored
    // here.
    if (auto* self = dynamic_cast<CNCharStatusDlg*>(dialog)) self->OnEvent(event, controlId, control);
}

CButton* CNCharStatusDlg::GetButton(SI16 id) const {
    for (SI32 i = 0; i < 6; ++i)
        if (kButtonIds[i] == id) return m_pButtons[i].get();
    return nullptr;
}

void CNCharStatusDlg::Create() {
    // m_bBuilt is set only at the end of a successful BuildWindow, while m_bCreated can be set
    // without it. Testing m_bBuilt first keeps the toggle to complete windows.
    if (m_bBuilt) {
        if (IsShown()) Hide();
        else Show();
        return;
    }
    if (m_bCreated) return;  // deleted at its first Create, waiting for the deletion queue
    BuildWindow();
}

void CNCharStatusDlg::BuildWindow() {
    cltCommonLogic* client = ClientLogic();
    m_siCharUnique = client ? EntryHost().GetMyCharUnique() : 0;
    m_pCharManager = client ? MainManager<cltCharManager>(client) : nullptr;

    CInterfaceFactory factory;
    entrynotices::CreateNoticeDialog(this, factory, kLayout, kDialogEntry, kIndex, &Callback, 420, 460);
    // The same factory that made the window also makes the buttons, so it has to stay alive
    // through this loop. GetButton returns null until its entry has been filled, and the SetText
    // calls below rely on all six being there.
    for (SI32 i = 0; i < 6; ++i) {
        m_pButtons[i] = std::make_unique<CButton>(this);
        factory.CreateController(m_pButtons[i].get(), kButtonIds[i], kButtonNames[i], 0);
    }
    GetButton(ID_HORSE)->SetText(GetTxtFromMgr(372), kFormatCentre);
    GetButton(ID_SUMMON)->SetText(GetTxtFromMgr(449), kFormatCentre);
    GetButton(ID_STOCK)->SetText(GetTxtFromMgr(600), kFormatCentre);
    GetButton(ID_OK)->SetText(GetTxtFromMgr(Switch(kSwitchReform) ? 8297 : 3889), kFormatCentre);
    SetTitle(GetTxtFromMgr(3722), kDialogTitleColor, kDialogTitleFontHeight, 0, 0);

    // Number 0 means the player's character is not in the table. The pages are then not created
    // and m_bBuilt stays false, so a later Create cannot show a half-built window.
    const SI32 id = m_pCharManager ? m_pCharManager->CharIdFromUnique(m_siCharUnique) : 0;
    if (id == 0) {
        DeleteDialog();
        return;
    }
    SetNameButton();

    m_siCurrentPage = PAGE_PERSON;
    if (!m_pPerson) m_pPerson = std::make_unique<CNCharStatusPersonDlg>();
    if (!m_pHorse) m_pHorse = std::make_unique<CNCharStatusHorseDlg>();
    if (!m_pSummon) m_pSummon = std::make_unique<CNCharStatusSummonDlg>();
    if (!m_pAsset) m_pAsset = std::make_unique<CNCharStatusAssetDlg>();
    if (!m_pPerson->m_bCreated) {
        m_pPerson->CreatePage(this);
        // The person and summon pages are told whose data to show; the horse and asset pages get
        // no number here.
        m_pPerson->siCharUnique = m_siCharUnique;
    }
    if (!m_pHorse->m_bCreated) m_pHorse->CreatePage(this);
    if (!m_pSummon->m_bCreated) {
        m_pSummon->CreatePage(this);
        m_pSummon->siCharUnique = m_siCharUnique;
    }
    if (!m_pAsset->m_bCreated) m_pAsset->CreatePage(this);

    // Marks the person page as shown although the window itself is hidden below. The first Show
    // can then act on it without a tab click.
    m_pPerson->ShowPage();
    SetTabButtonStyle(GetButton(ID_PERSON), kSelectedColor, 700);
    for (SI16 tab : {ID_HORSE, ID_SUMMON, ID_STOCK}) SetTabButtonStyle(GetButton(tab), kUnselectedColor, 400);

    m_bBuilt = true;
    m_bActionTimer = true;
    m_uiActionInterval = kTimerInterval;
    m_siTickCounter = 0;
    // Comes last so that the first Create leaves the window hidden; the next Create shows it.
    Hide();
}

void CNCharStatusDlg::SetNameButton() {
    CButton* button = GetButton(ID_PERSON);
    const cltCharCommon* me = m_pCharManager ? m_pCharManager->GetChar(m_pCharManager->CharIdFromUnique(m_siCharUnique))
                                             : nullptr;
    if (!button || !me) return;
    char name[21] = {};
    // At most 20 bytes are copied into the zeroed 21-byte array, so the last byte stays 0 and a
    // longer name is cut but still terminated.
    std::strncpy(name, me->GetName() ? me->GetName() : "", 20);
    const size_t length = std::strlen(name);
    const cltCommonLogic* client = ClientLogic();
    const auto area = [client](UI32 mask) { return client && client->IsWhereServiceArea(mask); };
    SI32 format = kFormatOneLine;
    // Lengths are bytes, not characters. Up to 10 bytes use height 13 in the listed areas and 12
    // elsewhere.
    if (length <= 10) {
        button->m_siFontHeight = area(ConstServiceArea_English | ConstServiceArea_USA | ConstServiceArea_QZTChina |
                                      ConstServiceArea_Europe)
                                     ? 13
                                     : 12;
    } else {
        // Longer names shrink to height 10 in these areas and stay at 12 elsewhere. From 13 bytes
        // on the text also wraps, so 12 bytes remain on one line and 13 do not.
        button->m_siFontHeight = area(ConstServiceArea_Korea | ConstServiceArea_China | ConstServiceArea_Japan |
                                      ConstServiceArea_Taiwan)
                                     ? 10
                                     : 12;
        if (length >= 13) format = kFormatWrap;
    }
    button->m_siFontWidth = 0;
    button->SetText(name, format);
}

void CNCharStatusDlg::Show() {
    if (!m_bBuilt) return;
    m_bVisible = 1;
    // Refreshes the current page before the window appears. Passing true includes the asset page,
    // which would otherwise wait for its tick.
    ActCurrentPage(true);
    CDialogController::Show(true);
}

void CNCharStatusDlg::Hide() {
    m_bVisible = 0;
    CDialogController::Show(false);
    DestroyElixirStatus();
}

void CNCharStatusDlg::TakeInOut(SI32 slot) {
    if (m_pSummon) m_pSummon->TakeInOut(slot);
}

void CNCharStatusDlg::RefreshHorsePage() {
    if (!m_pHorse || !m_pHorse->m_bCreated) return;
    // The page is marked for refilling before it is redrawn.
    m_pHorse->SetRefill();
    m_pHorse->Refresh();
}

void CNCharStatusDlg::RefreshSummonPage() {
    if (m_pSummon && m_pSummon->m_bCreated) m_pSummon->SetRebuild();
}

void CNCharStatusDlg::Action() {
    // Count 30 is the last one used: the next call finds 31 and continues with 1.
    if (m_siTickCounter >= kTickWrap) m_siTickCounter = 1;
    ActCurrentPage(m_siTickCounter % kAssetTickStep == 0);
    ++m_siTickCounter;
}

namespace {

template <class Page>
void ActIfShown(Page* page) {
    // The current page number alone is not enough, because the page must also exist, be created
    // and carry its shown flag.
    if (page && page->m_bCreated && page->IsShownPage()) page->Action();
}

}  // namespace

void CNCharStatusDlg::ActCurrentPage(bool assetToo) {
    switch (m_siCurrentPage) {
        case PAGE_PERSON: ActIfShown(m_pPerson.get()); break;
        case PAGE_HORSE: ActIfShown(m_pHorse.get()); break;
        case PAGE_SUMMON: ActIfShown(m_pSummon.get()); break;
        case PAGE_ASSET:
            if (assetToo) ActIfShown(m_pAsset.get());
            break;
        default: break;
    }
}

void CNCharStatusDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // The number ranges tell which page asked. Numbers outside them, such as 8, 9, 14 to 19 and
    // 30, are dropped without an answer to any page.
    if (msgNumber >= 0 && msgNumber <= 7) {
        if (m_pPerson) m_pPerson->RetMsgBox(ok, msgNumber, data, dataLength);
    } else if (msgNumber >= 10 && msgNumber <= 13) {
        if (m_pHorse) m_pHorse->RetMsgBox(ok, msgNumber, data, dataLength);
    } else if ((msgNumber >= 20 && msgNumber <= 29) || msgNumber == 31) {
        if (m_pSummon) m_pSummon->RetMsgBox(ok, msgNumber, data, dataLength);
    }
}

void CNCharStatusDlg::SelectTab(SI32 page) {
    // With the counter at 0 the next Action has 0 % 25 == 0, so a newly opened asset page is
    // filled on the next tick instead of up to 24 seconds later.
    m_siTickCounter = 0;
    m_siCurrentPage = page;
    const auto place = [page](auto& pagePtr, SI32 own) {
        if (!pagePtr) return;
        if (own == page) pagePtr->ShowPage();
        else pagePtr->HidePage();
    };
    place(m_pPerson, PAGE_PERSON);
    place(m_pHorse, PAGE_HORSE);
    place(m_pSummon, PAGE_SUMMON);
    place(m_pAsset, PAGE_ASSET);
    // The order must match the PAGE values 0 to 3, because the loop compares the array position
    // with the page number.
    constexpr SI16 kTabs[4] = {ID_PERSON, ID_HORSE, ID_SUMMON, ID_STOCK};
    for (SI32 i = 0; i < 4; ++i)
        SetTabButtonStyle(GetButton(kTabs[i]), i == page ? kSelectedColor : kUnselectedColor, i == page ? 700 : 400);
    UpdateOkButtonText();
}

void CNCharStatusDlg::UpdateOkButtonText() {
    // With switch 112 off the button keeps the text BuildWindow gave it. With it on, the summon
    // page shows text 8298 and the others 8297.
    if (!Switch(kSwitchSummonReform)) return;
    if (CButton* ok = GetButton(ID_OK))
        ok->SetText(GetTxtFromMgr(m_siCurrentPage == PAGE_SUMMON ? 8298 : 8297), kFormatCentre);
}

void CNCharStatusDlg::OnEvent(SI32 event, SI32 controlId, CControllerObj*) {
    // Control 0 deletes the window whatever the event is; the buttons below react to event 0 only.
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    if (event != 0) return;
    cltCommonLogic* client = ClientLogic();
    switch (controlId) {
        case ID_PERSON: SelectTab(PAGE_PERSON); break;
        case ID_HORSE: SelectTab(PAGE_HORSE); break;
        case ID_SUMMON: SelectTab(PAGE_SUMMON); break;
        case ID_STOCK: SelectTab(PAGE_ASSET); break;
        case ID_OK: {
            // Without switch 103 this button simply closes the window. With it, the button opens a
            // second window chosen by the current page, unless that one already exists.
            if (!Switch(kSwitchReform)) {
                DeleteDialog();
                break;
            }
            const SI16 window = m_siCurrentPage == PAGE_SUMMON ? DLG_SUMMONRESET : DLG_CHANGEGREETING;
            if (client && !DialogHost().GetDialog(window)) DialogHost().CreateInterface(window, false);
            break;
        }
        case ID_WARP: Warp(); break;
        default: break;
    }
}

SI32 CNCharStatusDlg::WarpCost(SI32 level, SI32 rate) { return cltCharCommon::GetPaidWarpCost(level, rate); }

// Without a person the level counts as 0, and without a client the price rate does.
SI32 CNCharStatusDlg::GetWarpCost() const {
    const cltCommonLogic* client = ClientLogic();
    const cltCharCommon* me = m_pCharManager ? m_pCharManager->GetChar(m_pCharManager->CharIdFromUnique(m_siCharUnique))
                                             : nullptr;
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    const SI32 level = person ? person->clIP.GetLevel() : 0;
    return WarpCost(level, client ? EntryHost().GetServerNPCPriceRate(0) : 0);
}

void CNCharStatusDlg::ShowWarpRefusal() { charstatus::Notice(1413, 5603); }

void CNCharStatusDlg::SendWarp(UI16 type) {
    // The body is zeroed first, so fields not set here go out as 0. Both request types carry the
    // same body and differ only in the message number.
    sMsgPaidWarp body{};
    body.siMapIndex = kWarpMap;
    DialogHost().SendBody(type, body);
}

void CNCharStatusDlg::Warp() {
    const SI32 id = m_pCharManager ? m_pCharManager->CharIdFromUnique(m_siCharUnique) : 0;
    cltCharClient* me = id ? m_pCharManager->GetCharClient(id) : nullptr;
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!person) return;
    const bool onWarpMap = me->GetMapIndex() == kWarpMap;
    // While the quest condition is going, the kind picks the request: 5 to 8 send the paid type, 1
    // to 3 the free type. Kind 4 and the rest send nothing but still report the condition. This
    // branch always returns, so it does not reach the fee box.
    if (MainService<cltQuestQueries>().IsQuestGoing(id, kWarpQuestCondition, nullptr)) {
        const SI32 kind = person->clBI.GetKind();
        UI16 type = 0;
        if (kind >= 5 && kind <= 8) type = GAMEMSG_REQUEST_PAID_WARP;
        else if (kind >= 1 && kind <= 3) type = GAMEMSG_REQUEST_FREEWARP;
        if (type != 0) {
            // A refusal here returns before the quest condition is reported.
            if (onWarpMap) {
                ShowWarpRefusal();
                return;
            }
            SendWarp(type);
        }
        me->ReportQuestCondition(kWarpQuestCondition);
        return;
    }
    if (onWarpMap) {
        ShowWarpRefusal();
        return;
    }
    if (!me->CanAct()) return;
    // A free warp uses the paid request type too, but goes out at once without asking for a fee.
    if (me->CanWarpFree(kWarpMap)) {
        SendWarp(GAMEMSG_REQUEST_PAID_WARP);
        return;
    }
    cltCommonLogic* client = ClientLogic();
    if (auto* box = client ? DialogHost().OpenDialogFace<cltNoticeBoxFace>(DLG_NOTICEBOX) : nullptr) {
        // The map and fee are set before Open, so the box has them when it opens. Nothing is sent
        // from here.
        box->SetWarpFee(kWarpMap, GetWarpCost());
        box->Open(kWarpNoticeKind);
    }
}
