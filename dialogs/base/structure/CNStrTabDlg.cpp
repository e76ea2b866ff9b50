/*
 * Builds a tab page from its layout and gives the derived pages access to their controls by map
 * number. CreatePage makes the controls, records their names and sets the frame and managers
 * before it calls InitDlg, where the page binds names to numbers with SetControlMap. Later events
 * arrive through one static callback and are passed to the page's NotifyEvent. The sort helpers
 * copy the entries out of a control, order indexes over the copies and add them back.
 */
#include "dialogs/base/structure/CNStrTabDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "NLib/cltCommonLogic.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/systems/cltStrManager.h"
#include "dialogs/base/structure/CNStrBaseDlg.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/ListRows.h"

namespace {

// A stable bubble sort of the indexes by their texts.
template <class TextOf>
std::vector<SI32> SortedOrder(SI32 count, TextOf textOf) {
    std::vector<SI32> order(static_cast<size_t>(count));
    for (SI32 i = 0; i < count; ++i) order[static_cast<size_t>(i)] = i;
    for (SI32 pass = 0; pass + 1 < count; ++pass)
        for (SI32 i = 0; i + 1 < count - pass; ++i) {
            // Only indexes are swapped, so the texts stay in place while they are compared. The
            // strict comparison leaves equal texts in order: "b", "a", "a" gives 1, 2, 0.
            auto& a = order[static_cast<size_t>(i)];
            auto& b = order[static_cast<size_t>(i) + 1];
            if (std::strcmp(textOf(a), textOf(b)) > 0) std::swap(a, b);
        }
    return order;
}

}  // namespace

CNStrTabDlg::CNStrTabDlg() = default;

CNStrTabDlg::~CNStrTabDlg() {
    // The page owns its controls; the pointers in m_pMapped only borrow them and are invalid from
    // here on.
    for (auto& control : m_pControls) control.reset();
}

void CNStrTabDlg::PageCallback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control) {
    // The same callback serves all pages; a dialog that is not a page is ignored.
    if (auto* self = dynamic_cast<CNStrTabDlg*>(dialog)) self->NotifyEvent(event, controlId, control);
}

void CNStrTabDlg::CreatePage(SI32 n, CNStrBaseDlg* frame, const char* layout, const char* name, SI32 chief) {
    CInterfaceFactory factory;
    if (!layout || !factory.LoadFile(layout)) return;
    // The tab number is added to a base that depends on the kind of page: tab 2 is 11102 for a
    // user page and 12102 for a chief page.
    const SI16 id = static_cast<SI16>((chief ? kChiefPageId : kUserPageId) + n);
    if (!factory.CreateChildDialog(this, id, name ? name : "", &PageCallback, frame)) return;
    m_siX = 0;
    m_siY = ToSI16(frame ? frame->GetPageArea().top : CNStrBaseDlg::kPageAreaTop);
    // entries past the 64th are not made
    m_siEntryCount = std::min<SI32>(factory.GetEntryCount(), kMaxControls);
    for (SI32 i = 0; i < m_siEntryCount; ++i) {
        CControllerObj* made = nullptr;
        factory.CreateControllerNew(this, &made, static_cast<SI16>(kFirstControlId + i), nullptr, i);
        // A null control is stored as well, so that control, name and id keep the same index:
        // entry 5 is always id 13005.
        m_pControls[i].reset(made);
        const sDdfEntry* entry = factory.GetEntry(i);
        // Names are cut to 31 characters, while SetControlMap compares the full name, so a longer
        // layout name cannot be bound.
        std::snprintf(m_szNames[i], kNameSize, "%s", entry ? entry->szName : "");
    }
    m_pFrame = frame;
    m_pclManager = frame ? frame->GetManager() : nullptr;
    m_pclCM = m_pclManager ? m_pclManager->GetCharManager() : nullptr;
    // Must come after the loop and the frame and manager assignments, since InitDlg looks up names
    // and may use both.
    InitDlg();
    Hide();
}

void CNStrTabDlg::RetMsgBox(bool, SI16, UI8*, SI16) {}

void CNStrTabDlg::SetControlMap(SI32 n, const char* name) {
    if (n < 0 || n >= kMaxControls || !name) return;
    for (SI32 i = 0; i < m_siEntryCount; ++i) {
        if (std::strcmp(m_szNames[i], name) != 0) continue;
        m_pMapped[n] = m_pControls[i].get();
        // An entry that produced no control binds a null pointer and id 0, the same as an unbound
        // slot.
        m_siMappedId[n] = m_pControls[i] ? m_pControls[i]->m_siId : 0;
        return;
    }
    char text[128];
    std::snprintf(text, sizeof text, "setcontrolmap error: %s", name);
    if (ClientObject()) {
        sMsgBox box{};
        box.Set(this, "", text, 0, 0);
        DialogHost().PushMsgBox(&box, nullptr, 0);
    }
}

CControllerObj* CNStrTabDlg::GetMapped(SI32 n) const { return n >= 0 && n < kMaxControls ? m_pMapped[n] : nullptr; }

SI32 CNStrTabDlg::GetMappedId(SI32 n) const { return n >= 0 && n < kMaxControls ? m_siMappedId[n] : 0; }

const char* CNStrTabDlg::GetControlText(SI32 n) const {
    CControllerObj* control = GetMapped(n);
    // Null for an empty slot is accepted by strpages::ReadInt64, which reads it as 0.
    return control ? control->GetText() : nullptr;
}

void CNStrTabDlg::SetControlText(SI32 n, const char* text) {
    if (CControllerObj* control = GetMapped(n)) control->SetText(text);
}

void CNStrTabDlg::SetEditText(SI32 n, const char* text, UI32 color) {
    if (auto* edit = dynamic_cast<CEditBox*>(GetMapped(n))) edit->SetText(text, color);
}

void CNStrTabDlg::SetMainExplain(const char* text) {
    // A page without a frame drops the text.
    if (m_pFrame) m_pFrame->SetExplainText(text);
}

CControllerObj* CNStrTabDlg::GetLayoutControl(SI32 i) const {
    return i >= 0 && i < m_siEntryCount ? m_pControls[i].get() : nullptr;
}

const char* CNStrTabDlg::GetLayoutName(SI32 i) const { return i >= 0 && i < m_siEntryCount ? m_szNames[i] : nullptr; }

void CNStrTabDlg::SortComboBox(CComboBox* combo) {
    if (!combo) return;
    std::vector<sComboBoxItem> items;
    // The items are copied before Clear empties the control; at most 150 are taken and put back.
    for (SI16 i = 0; i < combo->GetCount() && i < kMaxSortedComboItems; ++i)
        if (const auto* item = static_cast<const sComboBoxItem*>(combo->GetItem(i))) items.push_back(*item);
    combo->Clear();
    const std::vector<SI32> order = SortedOrder(static_cast<SI32>(items.size()), [&items](SI32 i) {
        return items[static_cast<size_t>(i)].szText;
    });
    for (SI32 i : order) combo->AddItem(&items[static_cast<size_t>(i)]);
    combo->Refresh();
}

void CNStrTabDlg::SortListBox(CListBox* list, SI32 column) {
    if (!list || column < 0 || column >= kSortColumns) return;
    std::vector<sListBoxItem> rows;
    // Whole rows are copied, so the other columns move along with the one being sorted.
    for (SI16 r = 0; r < list->GetRowCount() && r < kListBoxMaxRows; ++r)
        if (const sListBoxItem* row = list->GetItem(r, 0)) rows.push_back(*row);
    list->Clear();
    const std::vector<SI32> order = SortedOrder(static_cast<SI32>(rows.size()), [&rows, column](SI32 i) {
        return rows[static_cast<size_t>(i)].szText[column];
    });
    for (SI32 i : order) list->AddItem(&rows[static_cast<size_t>(i)]);
    list->Refresh();
}
