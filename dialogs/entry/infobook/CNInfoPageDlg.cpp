/*
 * Carries what the information book's pages have in common: building the dialog, the name search
 * with its suggestion list, links into the second book, quest reports and the paid warp. Create
 * builds the dialog from a layout or as a plain page and then calls the page's own CreateControls,
 * which may add the search through CreateNameSearch. From then on a page passes its events to
 * OnNameSearchEvent and calls UpdateAutoMakeList from its timed step. A warp runs from AskWarp
 * through ConfirmWarp to a message box, and RetMsgBox turns the accepted answer into the request.
 */
#include "dialogs/entry/infobook/CNInfoPageDlg.h"

#include <algorithm>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/QuestQueries.h"
#include "common/protocol/Msg0100NoticeAnswers.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/entry/infobook/CNInfoParentDlg.h"
#include "dialogs/entry/infobook/InfoPageParts.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CScrollBar.h"
#include "interface/CStaticText.h"
#include "interface/ListRows.h"
#include "platform/CodePage.h"

namespace {

// Suggestions are written to and read from column 1, while column 0 is only 1 wide and stays
// empty. AddAutoMakeItem, OnNameSearchEvent and UpdateAutoMakeList all have to use the same
// column.
constexpr SI16 kAutoHiddenColumnWidth = 1;
constexpr SI16 kAutoNameColumnWidth = 160;
constexpr SI16 kAutoNameColumn = 1;
// A page class not built yet is a plain page under this id (never the message box's 0).
constexpr SI16 kPlainPageId = 999;

}  // namespace

CNInfoPageDlg::CNInfoPageDlg() : CNInfoPageDlg(sPageLayout{}) {}

// The four search objects are made for every page, so their pointers are valid even on a page
// without a search. Whether they can be used is told by m_bNameSearch, which only CreateNameSearch
// sets from the layout.
CNInfoPageDlg::CNInfoPageDlg(const sPageLayout& layout)
    : m_siWarpMsgNumber(layout.siWarpMsgNumber), m_clLayout(layout) {
    m_pAutoList = std::make_unique<CListBox>(this);
    m_pNameEdit = std::make_unique<CEditBox>(this);
    m_pAccept = std::make_unique<CButton>(this);
    m_pBack = std::make_unique<CStaticText>(this);
}

CNInfoPageDlg::~CNInfoPageDlg() {
    // the controls leave the dialog's list before the dialog goes
    while (!m_clControls.empty()) m_clControls.pop_back();
    // Released in the reverse of the order in which the constructor made them.
    m_pBack.reset();
    m_pAccept.reset();
    m_pNameEdit.reset();
    m_pAutoList.reset();
}

// Separate from the constructor because CreateControls is virtual, and a call from the base
// constructor would not reach the page's override. A second call does nothing.
void CNInfoPageDlg::Create(CDialogController* parent) {
    if (m_bCreated) return;
    if (!m_clLayout.pszEntry) {
        // This plain page has no event callback, so OnEvent does not hear from it.
        CreateDialog(kPlainPageId, DIALOG_KIND_CHILD, parent, nullptr, "", "", 0, true, 9, 0, 44, 400, 400, false, true,
                     false, 0);
        return;
    }
    // The factory holds the loaded layout and must live until CreateControls has finished, since
    // the controls are looked up in it by name.
    CInterfaceFactory factory;
    CreateFromLayout(factory, m_clLayout.siIndex, m_clLayout.pszLayout, m_clLayout.pszLayoutWithoutFind,
                     m_clLayout.pszEntry, parent);
    CreateControls(factory);
}

// Each Add helper gives AddControl the name in the layout and a function that creates the control
// at the given place. The id and the place are captured by value, so the function does not depend
// on the helper's parameters.
CStaticText* CNInfoPageDlg::AddStatic(CInterfaceFactory& factory, SI16 id, const char* name, sPlace p) {
    return AddControl<CStaticText>(factory, id, name, [id, p](CStaticText& c) {
        c.Create(id, nullptr, nullptr, 0, false, 0, p.x, p.y, p.width, p.height, p.width, p.height);
    });
}

CButton* CNInfoPageDlg::AddButton(CInterfaceFactory& factory, SI16 id, const char* name, sPlace p) {
    return AddControl<CButton>(factory, id, name, [id, p](CButton& c) {
        c.Create(id, nullptr, nullptr, 0, false, 1, p.x, p.y, p.width, p.height, p.width, p.height);
    });
}

CComboBox* CNInfoPageDlg::AddCombo(CInterfaceFactory& factory, SI16 id, const char* name, sPlace p) {
    return AddControl<CComboBox>(factory, id, name, [id, p](CComboBox& c) {
        c.Create(id, nullptr, 0, false, 0, p.x, p.y, p.width, p.height, p.width, p.height, 200, 0, 0);
    });
}

CEditBox* CNInfoPageDlg::AddEdit(CInterfaceFactory& factory, SI16 id, const char* name, sPlace p) {
    return AddControl<CEditBox>(factory, id, name, [id, p](CEditBox& c) {
        c.Create(id, nullptr, nullptr, 0, false, 0, p.x, p.y, p.width, p.height, p.width, p.height, true, true);
    });
}

CListBox* CNInfoPageDlg::AddList(CInterfaceFactory& factory, SI16 id, const char* name, sPlace p, bool header) {
    return AddControl<CListBox>(factory, id, name, [id, p, header](CListBox& c) {
        c.Create(id, nullptr, 0, false, 0, p.x, p.y, p.width, p.height, p.width, p.height, false, false, header, true,
                 14, false, 0);
    });
}

CImageStatic* CNInfoPageDlg::AddImage(CInterfaceFactory& factory, SI16 id, const char* name, sPlace p) {
    return AddControl<CImageStatic>(factory, id, name, [id, p](CImageStatic& c) {
        c.Create(id, nullptr, 0, false, 0, p.x, p.y, p.width, p.height, p.width, p.height);
    });
}

// Without a client the switch counts as off. The choice of layout and the creation of the search
// both ask here, so they agree with each other.
bool CNInfoPageDlg::FindSwitchOn() { return pclClient && pclClient->IsCountrySwitch(Switch_FindInfo); }

// The dialog system calls a plain function, so the page is recovered by a checked cast; a dialog
// that is not an information page is ignored.
void CNInfoPageDlg::PageCallback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNInfoPageDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNInfoPageDlg::CreateFromLayout(CInterfaceFactory& factory, SI16 index, const char* layout,
                                     const char* layoutWithoutFind, const char* entry, CDialogController* parent) {
    const bool loaded = factory.LoadFile(FindSwitchOn() ? layout : layoutWithoutFind);
    // The plain dialog stands in both when the file fails to load and when it lacks the entry. It
    // keeps the page's index and callback, so events still arrive.
    if (!(loaded && factory.CreateChildDialog(this, index, entry, &PageCallback, parent)))
        CreateDialog(index, DIALOG_KIND_CHILD, parent, &PageCallback, "", "", 0, true, 9, 0, 44, 400, 440, false, true,
                     false, 0);
}

void CNInfoPageDlg::OpenPage() { Show(true); }

void CNInfoPageDlg::ClosePage() { Show(false); }

// Does nothing unless a page overrides it; SearchByName on such a page just opens it.
void CNInfoPageDlg::SelectByName(const char*) {}

void CNInfoPageDlg::SetData(const sInfoPageLink*) {}

void CNInfoPageDlg::SearchByName(const char* text) {
    if (!text || !text[0]) return;
    OpenPage();
    SelectByName(text);
    // Cleared last, because the text may be the one the edit box itself returned, as in
    // OnNameSearchEvent, and SelectByName still needs it.
    if (m_bNameSearch) m_pNameEdit->Clear();
}

// The ids are stored before the switch is tested, so OnNameSearchEvent recognises them even when
// no search control is created. The accept button and the background text may be missing without
// turning the search off.
void CNInfoPageDlg::CreateNameSearch(CInterfaceFactory& factory, const sNameSearchIds& ids) {
    m_siAutoListId = ids.siAutoList;
    m_siEditId = ids.siEdit;
    m_siAcceptId = ids.siAccept;
    if (!FindSwitchOn()) return;
    // each is made from the layout or not at all; the search needs the edit box and the list
    const bool list = factory.CreateController(m_pAutoList.get(), ids.siAutoList, "listbox_automake", 0);
    const bool edit = factory.CreateController(m_pNameEdit.get(), ids.siEdit, "editbox_name", 0);
    factory.CreateController(m_pAccept.get(), ids.siAccept, "button_accept", 0);
    factory.CreateController(m_pBack.get(), ids.siBack, "statictext_Back", 0);
    m_bNameSearch = list && edit;
    if (!list) return;
    m_pAutoList->SetColumn(0, kAutoHiddenColumnWidth, nullptr);
    m_pAutoList->SetColumn(kAutoNameColumn, kAutoNameColumnWidth, nullptr);
    m_pAutoList->m_bHeader = false;
    m_pAutoList->Show(false);
}

// Returns true when the event belongs to a search control, also when nothing was done with it, so
// the page must stop there. Enter and the accept button both start the search; picking a
// suggestion only copies it into the edit box.
bool CNInfoPageDlg::OnNameSearchEvent(SI32 event, SI32 controlId) {
    if (controlId < 0) return false;
    if (controlId == m_siEditId) {
        if (event == EVENT_EDITBOX_ENTER && m_bNameSearch) SearchByName(m_pNameEdit->GetText());
        return true;
    }
    if (controlId == m_siAcceptId) {
        if (event == EVENT_BUTTON_CLICKED && m_bNameSearch) SearchByName(m_pNameEdit->GetText());
        return true;
    }
    if (controlId == m_siAutoListId) {
        if (event != EVENT_LISTBOX_SELECTION || !m_bNameSearch) return true;
        SI16 row = -1, column = -1;
        m_pAutoList->GetSelectedIndex(&row, &column);
        if (row >= 0) {
            const char* text = m_pAutoList->GetText(row, kAutoNameColumn);
            m_pNameEdit->SetText(text ? text : "");
            m_pNameEdit->Refresh();
        }
        // The list is emptied only after the picked text has gone into the edit box.
        m_pAutoList->Clear();
        m_pAutoList->Show(false);
        return true;
    }
    return false;
}

void CNInfoPageDlg::AddAutoMakeItem(const char* text) {
    sListBoxItem row;
    row.SetText(kAutoNameColumn, text);
    m_pAutoList->AddItem(&row);
}

// Keeps the suggestions in step with the typed text and is meant to be called again and again. It
// hides the list without focus or text, does nothing while the text is unchanged, and otherwise
// rebuilds the list from AutoCandidates.
void CNInfoPageDlg::UpdateAutoMakeList() {
    if (!m_bNameSearch) return;
    char text[kAutoTextSize] = {};
    if (const char* typed = m_pNameEdit->GetText()) platform::CopyText(text, sizeof text, typed);
    const CControllerObj* focus = m_pFocusController;
    // The list and its scroll bar count as focus too; otherwise clicking a suggestion would hide
    // the list before the choice could be made.
    const bool focused = focus && (focus == m_pNameEdit.get() || focus == m_pAutoList.get() ||
                                   focus == m_pAutoList->GetScrollBar());
    auto hide = [this] {
        m_pAutoList->Clear();
        m_pAutoList->Refresh();
        m_pAutoList->Show(false);
    };
    if (!focused) {
        // The last text is kept here, so returning to the box with the same text does not reopen
        // the list.
        hide();
        return;
    }
    if (!text[0]) {
        hide();
        // Forgetting the last text lets the same word bring up suggestions again after the box has
        // been emptied.
        m_szLastAutoText[0] = 0;
        return;
    }
    // Saves gathering the candidates at every step, which for some pages means reading a file.
    if (std::strcmp(text, m_szLastAutoText) == 0) return;
    m_pAutoList->Clear();
    for (const std::string& name : AutoCandidates())
        if (platform::FindText(name.c_str(), text)) AddAutoMakeItem(name.c_str());
    m_pAutoList->Refresh();
    m_pAutoList->Show(true);
    // A single suggestion equal to the text has nothing to add. Typing "Wo" may list "Wolf den"
    // and "Wolf cave"; once "Wolf den" is picked, only that name matches and the list hides.
    if (m_pAutoList->GetRowCount() == 1) {
        const char* only = m_pAutoList->GetText(0, kAutoNameColumn);
        if (only && std::strcmp(only, text) == 0) hide();
    }
    platform::CopyText(m_szLastAutoText, sizeof m_szLastAutoText, text);
}

// Null when the page has no parent or its parent is not an information book.
CNInfoParentDlg* CNInfoPageDlg::GetBook() const { return dynamic_cast<CNInfoParentDlg*>(m_pParent); }

bool CNInfoPageDlg::IsInSecondBook() const {
    const CNInfoParentDlg* book = GetBook();
    return book && book->GetIndex() == CNInfoParentDlg::kSecondIndex;
}

// Gives a page of the second book, creating the book on first use. From inside the second book it
// gives null, so links do not lead on from there.
CNInfoPageDlg* CNInfoPageDlg::SecondBookPage(SI16 tab) const {
    cltCommonLogic* c = ClientLogic();
    if (!c || IsInSecondBook()) return nullptr;
    if (!DialogHost().GetDialog(CNInfoParentDlg::kSecondIndex)) DialogHost().CreateInterface(CNInfoParentDlg::kSecondIndex, false);
    auto* book = dynamic_cast<CNInfoParentDlg*>(DialogHost().GetDialog(CNInfoParentDlg::kSecondIndex));
    return book ? book->GetPage(tab) : nullptr;
}

void CNInfoPageDlg::ShowSecondBook(SI16 tab) const {
    cltCommonLogic* c = ClientLogic();
    auto* second = c ? dynamic_cast<CNInfoParentDlg*>(DialogHost().GetDialog(CNInfoParentDlg::kSecondIndex)) : nullptr;
    if (!second) return;
    second->ShowPage();
    second->SelectPage(tab);
    // Places the second book against the right edge of the main one: with the main book at x 100
    // and 400 wide, it goes to x 500 at the same height. Without a main book it stays where it is.
    if (const CDialogController* first = DialogHost().GetDialog(CNInfoParentDlg::kMainIndex)) {
        second->m_siX = static_cast<SI16>(first->m_siX + first->m_siWidth);
        second->m_siY = first->m_siY;
    }
}

// Sends progress only for a condition that belongs to a quest the player has under way. With
// checkParam the quest's first parameter must equal param as well; without it param is ignored.
// The message carries the quest's own parameters.
void CNInfoPageDlg::ReportQuestCondition(SI32 condition, bool checkParam, SI32 param) {
    cltCharClient* player = infobook::Player();
    if (!player || !player->GetPersonInfo()) return;
    cltQuestGoing going;
    if (!MainService<cltQuestQueries>().IsQuestGoing(player->GetId(), condition, &going)) return;
    if (checkParam && going.siPara1 != param) return;
    sMsgQuestProgress body{static_cast<SI16>(going.siQuestType), static_cast<SI16>(going.siQuestUnique),
                           static_cast<SI16>(condition), static_cast<SI16>(going.siPara1),
                           static_cast<SI16>(going.siPara2)};
    cltMsg msg = RequestMsg<GAMEMSG_REQUEST_QUEST_PROGRESS>(body);
    player->SendNetMsg(msg);
}

void CNInfoPageDlg::ConfirmWarp(SI32 destination, UI8 flag, SI32 noTicketTitle, SI32 noTicketText, const char* title,
                                const char* question) {
    cltCommonLogic* c = ClientLogic();
    cltCharClient* player = infobook::Player();
    if (!c || !player || !player->CanAct()) return;
    // A free destination skips the ticket test. Otherwise at least one ticket must be carried, or
    // the player gets the notice and no question.
    if (!player->CanWarpFree(destination)) {
        const cltPersonInfo* person = player->GetPersonInfo();
        if (!person || person->clCharItem.GetItemNum(kWarpTicket) <= 0) {
            DialogHost().ShowNotifyText(noTicketTitle, GetTxtFromMgr(noTicketText));
            return;
        }
    }
    sMsgBox box{};
    // The answer is addressed to the book when the page is in one, otherwise to the page itself.
    box.Set(GetBook() ? static_cast<CDialogController*>(GetBook()) : this, title, question, 1, m_siWarpMsgNumber);
    UI8 data[sizeof(sInfoWarpData)] = {};
    const sInfoWarpData warp{destination, flag};
    // Packed by hand, the map number first and the flag in the byte right after it, so no
    // structure padding is sent along. RetMsgBox reads this same layout, and the two must change
    // together.
    std::memcpy(data, &warp.siDestination, sizeof warp.siDestination);
    data[sizeof warp.siDestination] = warp.uiFlag;
    DialogHost().PushMsgBox(&box, data, static_cast<SI32>(sizeof warp.siDestination + 1));
}

void CNInfoPageDlg::AskWarp(SI32 destination, UI8 flag, const char* place, const sWarpTexts& texts) {
    cltCharClient* player = infobook::Player();
    // Only selects the wording; ConfirmWarp tests the destination again for the ticket. Without a
    // player the paid wording is chosen, but ConfirmWarp then returns without showing it.
    const bool free = player && player->CanWarpFree(destination);
    char question[512] = {};
    FormatDataText(question, sizeof question, GetTxtFromMgr(free ? texts.siFreeQuestion : texts.siPaidQuestion),
                   {place ? place : ""});
    ConfirmWarp(destination, flag, texts.siTitle, texts.siNoTicket,
                GetTxtFromMgr(free ? texts.siFreeTitle : texts.siPaidTitle), question);
}

// Message number 0 marks a page without a warp, so it accepts no answer. The length test also
// keeps a negative length from becoming a huge size in the casts below.
void CNInfoPageDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    if (!ok || m_siWarpMsgNumber == 0 || msgNumber != m_siWarpMsgNumber || !data || dataLength < 1) return;
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    sMsgPaidWarp warp{};
    // Copies no more than the map number's size, and shorter data leaves the remaining bytes 0.
    // With a 4-byte number and 5 bytes of data, bytes 0 to 3 are the map and byte 4 is the flag;
    // with 4 bytes the flag stays 0.
    std::memcpy(&warp.siMapIndex, data, std::min<size_t>(sizeof warp.siMapIndex, static_cast<size_t>(dataLength)));
    if (static_cast<size_t>(dataLength) > sizeof warp.siMapIndex) warp.uiFlag = data[sizeof warp.siMapIndex];
    cltMsg msg = RequestMsg<GAMEMSG_REQUEST_PAID_WARP>(warp);
    c->SendMsg(msg);
}
