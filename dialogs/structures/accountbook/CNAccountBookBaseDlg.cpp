/*
 * Shows the city hall's money and its account book in a window with one child page. Create builds
 * the frame, its buttons and the page, then starts the action timer; from then on each Action of
 * the window is handed to the page, which reads the open structure's record from
 * cltCityHallManager. The page rewrites the money each time but fills the list only once, guarded
 * by the manager's bAccountBookShown. That flag lives outside the dialog, so Build has to reset it
 * for every new page.
 */
#include "dialogs/structures/accountbook/CNAccountBookBaseDlg.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "common/systems/cltCityHallManager.h"
#include "dialogs/base/structure/StrPageParts.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"

namespace {

constexpr UI32 kDisabledPageText = InterfaceRGB(155, 155, 155);

// A control of the layout entry into the dialog's map.
template <class T>
T* Make(CControllerMap& map, CInterfaceFactory& factory, CDialogController* dialog, SI16 id, const char* name) {
    // The typed pointer is returned so that the caller can go on setting up the control, as Build
    // does with the list's columns.
    auto* control = new T(dialog);
    factory.CreateController(control, id, name, 0);
    map.Insert(id, control);
    return control;
}

}  // namespace

// ---- the page ----

CNAccountBookPart1Dlg::~CNAccountBookPart1Dlg() { m_controls.Clear(); }

void CNAccountBookPart1Dlg::Build(CDialogController* parent) {
    CInterfaceFactory f;
    strpages::CreateWindowPage(this, f, kLayoutFile, kId, kDialogName, &Callback, parent);
    Make<CStaticText>(m_controls, f, this, ID_LABEL1, "statictext_NONAME1");
    Make<CStaticText>(m_controls, f, this, ID_LABEL2, "statictext_NONAME2");
    Make<CStaticText>(m_controls, f, this, ID_LABEL3, "statictext_NONAME3");
    Make<CEditBox>(m_controls, f, this, ID_MONEY, "editbox_NONAME1");
    auto* list = Make<CListBox>(m_controls, f, this, ID_LIST, "listbox_NONAME1");
    list->m_bFlag1 = true;
    list->m_bFlag2 = true;
    list->SetColumn(0, 90, GetTxtFromMgr(1564));
    list->SetColumn(1, 116, GetTxtFromMgr(1565));
    list->SetColumn(2, 130, GetTxtFromMgr(1566));
    list->Refresh();
    // The new list is empty, so the flag must be false for Action to fill it; left true by an
    // earlier window, it would keep this list blank.
    if (cltCityHallManager* hall = MainManager<cltCityHallManager>()) hall->bAccountBookShown = false;
    Show(false);
}

// The money is written before the checks on the list and the book, so it stays current while the
// records are still awaited and after they have been drawn.
void CNAccountBookPart1Dlg::Action() {
    cltCityHallManager* hall = MainManager<cltCityHallManager>();
    if (!hall) return;
    char text[256];
    strpages::MoneyText(hall->clOpenStrInfo.clMoney.itMoney, text, sizeof text);
    if (CEditBox* money = m_controls.GetEditBox(ID_MONEY)) money->SetText(text);
    auto* list = m_controls.Get<CListBox>(ID_LIST);
    const cltAccountBook* book = GetAccountBook(hall->clOpenStrInfo.CityHall());
    // A missing or empty book leaves the flag false, so the next Action tries again; the flag is
    // set only when there is at least one entry to draw.
    if (!list || !book || book->siCount < 1 || hall->bAccountBookShown) return;
    hall->bAccountBookShown = true;
    list->Clear();
    // The count is capped at the array's capacity, so a larger siCount cannot lead the loop past
    // clEntry.
    const SI32 count = book->siCount < cltAccountBook::kMaxEntries ? book->siCount : cltAccountBook::kMaxEntries;
    for (SI32 i = 0; i < count; ++i) {
        const sAccountBookEntry& entry = book->clEntry[i];
        cltDate date;
        date.MakeFromWord(static_cast<UI32>(entry.siDate));
        sListBoxItem item;
        // If the date cannot be formatted the column is left empty, instead of showing what the
        // buffer held from the entry before.
        if (!FormatDataText(text, sizeof text, GetTxtFromMgr(1508),
                            {static_cast<SI32>(date.uiYear), static_cast<SI32>(date.uiMonth),
                             static_cast<SI32>(date.uiDay)}))
            text[0] = 0;
        item.SetText(0, text);
        GetAccountBookText(entry.siKind, entry.siCounterpart, entry.siAmount, text, sizeof text);
        item.SetText(1, text);
        strpages::MoneyText(entry.siAmount, text, sizeof text);
        item.SetText(2, text);
        list->AddItem(&item);
    }
    list->Refresh();
}

// ---- the window ----

CNAccountBookBaseDlg::~CNAccountBookBaseDlg() {
    // The page was built with this window as its parent, so it goes first, while the window's own
    // controls still exist.
    m_pPage.reset();
    m_controls.Clear();
}

void CNAccountBookBaseDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNAccountBookBaseDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNAccountBookBaseDlg::Create() {
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    CInterfaceFactory f;
    strpages::CreateClosableWindow(this, f, kLayoutFile, kIndex, kDialogName, &Callback, 400, 420);
    Make<CButton>(m_controls, f, this, ID_PAGE1, "button_NONAME1");
    Make<CButton>(m_controls, f, this, ID_PAGE2, "button_NONAME2");
    Make<CButton>(m_controls, f, this, ID_PAGE3, "button_NONAME3");
    Make<CButton>(m_controls, f, this, ID_CLOSE, "button_NONAME4");
    Make<COutLine>(m_controls, f, this, ID_OUTLINE, "outline_NONAME1");
    // OnEvent has no branch for these two buttons and no page stands behind them; enabling one
    // needs both.
    for (SI16 id : {ID_PAGE2, ID_PAGE3})
        if (CControllerObj* button = m_controls.FindController(id)) {
            button->Enable(false);
            button->m_uiTextColor = kDisabledPageText;
            button->Refresh();
        }
    m_pPage = std::make_unique<CNAccountBookPart1Dlg>();
    m_pPage->Build(this);
    // Build ends by hiding the page, so it has to be shown explicitly.
    m_pPage->Show(true);
    m_uiActionInterval = kActionInterval;
    m_bActionTimer = true;
}

void CNAccountBookBaseDlg::Action() {
    if (m_pPage) m_pPage->Action();
}

void CNAccountBookBaseDlg::OnEvent(SI32 event, SI32 controlId) {
    // Control 0 closes the window on any event, while the close button does so only on a click.
    if (controlId == 0 || (controlId == ID_CLOSE && event == EVENT_BUTTON_CLICKED)) DeleteDialog();
}
