/*
 * Holds what the pages of the market window have in common: building the page inside its parent,
 * numbering labels and asking questions. Create builds the page, calls the derived class's
 * MakeControls and leaves the page hidden; events then go through Callback to the virtual OnEvent.
 */
#include "dialogs/trade/worldmarket/CNTradePageDlg.h"

#include <cstdio>

#include "NLib/NTextMgr.h"
#include "dialogs/trade/npc/NPCDialogParts.h"
#include "dialogs/trade/worldmarket/MarketParts.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"

// The two strings are kept as pointers, so they must outlive the page, as string constants do.
CNTradePageDlg::CNTradePageDlg(SI16 index, const char* layout, const char* entry)
    : m_siIndex(index), m_pszLayout(layout), m_pszEntry(entry) {}

CNTradePageDlg::~CNTradePageDlg() { m_pAmount.reset(); }

void CNTradePageDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNTradePageDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNTradePageDlg::Create(CDialogController* parent) {
    // A second call changes nothing, unlike the market window itself, which closes.
    if (m_bCreated) return;
    CInterfaceFactory factory;
    worldmarket::BuildPage(factory, this, m_siIndex, m_pszLayout, m_pszEntry, &Callback, parent, kPageX, kPageY);
    MakeControls(factory);
    m_siX = kPageX;
    m_siY = kPageY;
    Show(false);
}

// The array must have room for count labels. Names count from 1 and ids from firstId.
void CNTradePageDlg::MakeLabels(CInterfaceFactory& factory, std::unique_ptr<CStaticText>* labels, SI32 count,
                                SI16 firstId) {
    for (SI32 i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "statictext_NONAME%d", static_cast<int>(i + 1));
        worldmarket::MakeControl(factory, this, labels[i], static_cast<SI16>(firstId + i), name);
    }
}

void CNTradePageDlg::AskWindow(SI32 title, const char* text, SI16 msgNumber, const void* data, SI16 dataLength) {
    // The parent is named as the asker, so the answer goes to its RetMsgBox and from there back to
    // the page.
    npcdialogs::AskYesNo(GetParent(), GetTxtFromMgr(title), text, msgNumber, data, dataLength);
}
