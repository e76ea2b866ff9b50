#include "dialogs/structures/accountbook/CNAccountBookBaseDlg.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/cltClient.h"
#include "common/systems/cltCityHallManager.h"
#include "dialogs/base/structure/StrPageParts.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"

namespace {

constexpr UI32 kDisabledPageText = InterfaceRGB(155, 155, 155);

cltCityHallManager* Hall() { return pclClient ? MainManager<cltCityHallManager>(pclClient) : nullptr; }

}  // namespace

// ---- the page ----

CNAccountBookPart1Dlg::~CNAccountBookPart1Dlg() { m_controls.Clear(); }

void CNAccountBookPart1Dlg::Build(CDialogController* parent) {
    CInterfaceFactory f;
    if (!(f.LoadFile(kLayoutFile) && f.CreateChildDialog(this, kId, kDialogName, &Callback, parent)))
        ministry::BuildPage(this, kLayoutFile, kDialogName, kId, &Callback, parent);
    m_controls.Make<CStaticText>(f, this, ID_LABEL1, "statictext_NONAME1");
    m_controls.Make<CStaticText>(f, this, ID_LABEL2, "statictext_NONAME2");
    m_controls.Make<CStaticText>(f, this, ID_LABEL3, "statictext_NONAME3");
    m_controls.Make<CEditBox>(f, this, ID_MONEY, "editbox_NONAME1");
    auto* list = m_controls.Make<CListBox>(f, this, ID_LIST, "listbox_NONAME1");
    list->m_bFlag1 = true;
    list->m_bFlag2 = true;
    list->SetColumn(0, 90, GetTxtFromMgr(1564));
    list->SetColumn(1, 116, GetTxtFromMgr(1565));
    list->SetColumn(2, 130, GetTxtFromMgr(1566));
    list->Refresh();
    if (cltCityHallManager* hall = Hall()) hall->bAccountBookShown = false;
    Show(false);
}

void CNAccountBookPart1Dlg::Action() {
    cltCityHallManager* hall = Hall();
    if (!hall) return;
    char text[256];
    strpages::MoneyText(hall->clOpenStrInfo.clMoney.itMoney, text, sizeof text);
    m_controls.SetText(ID_MONEY, text);
    auto* list = m_controls.Get<CListBox>(ID_LIST);
    const cltAccountBook* book = GetAccountBook(hall->clOpenStrInfo.CityHall());
    if (!list || !book || book->siCount < 1 || hall->bAccountBookShown) return;
    hall->bAccountBookShown = true;
    list->Clear();
    const SI32 count = book->siCount < cltAccountBook::kMaxEntries ? book->siCount : cltAccountBook::kMaxEntries;
    for (SI32 i = 0; i < count; ++i) {
        const sAccountBookEntry& entry = book->clEntry[i];
        cltDate date;
        date.MakeFromWord(static_cast<UI32>(entry.siDate));
        sListBoxItem item;
        ministry::FormatText(text, sizeof text, 1508,
                             {static_cast<SI32>(date.uiYear), static_cast<SI32>(date.uiMonth),
                              static_cast<SI32>(date.uiDay)});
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
    ministry::BuildTop(this, f, kLayoutFile, kDialogName, kIndex, &Callback);
    m_controls.Make<CButton>(f, this, ID_PAGE1, "button_NONAME1");
    m_controls.Make<CButton>(f, this, ID_PAGE2, "button_NONAME2");
    m_controls.Make<CButton>(f, this, ID_PAGE3, "button_NONAME3");
    m_controls.Make<CButton>(f, this, ID_CLOSE, "button_NONAME4");
    m_controls.Make<COutLine>(f, this, ID_OUTLINE, "outline_NONAME1");
    for (SI16 id : {ID_PAGE2, ID_PAGE3})
        if (CControllerObj* button = m_controls.Get(id)) {
            button->Enable(false);
            button->m_uiTextColor = kDisabledPageText;
            button->Refresh();
        }
    m_pPage = std::make_unique<CNAccountBookPart1Dlg>();
    m_pPage->Build(this);
    m_pPage->Show(true);
    m_uiActionInterval = kActionInterval;
    m_bActionTimer = true;
}

void CNAccountBookBaseDlg::Action() {
    if (m_pPage) m_pPage->Action();
}

void CNAccountBookBaseDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0 || (controlId == ID_CLOSE && event == EVENT_BUTTON_CLICKED)) DeleteDialog();
}
