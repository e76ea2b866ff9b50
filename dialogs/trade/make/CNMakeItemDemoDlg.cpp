/*
 * Makes one chosen item over and over on the client and shows how often each rare kind came out.
 * Execute zeroes the counts, reads the unique from the edit box and sets the running flag; Cancel
 * clears only that flag, so the last counts stay on screen. The timer that Create starts calls
 * Action, and each pass makes one trial and rewrites the four count lines.
 */
#include "dialogs/trade/make/CNMakeItemDemoDlg.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "NLib/Managers.h"
#include "client/DialogClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltItem.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"

namespace {

// One trial per pass, so at most about 20 a second.
constexpr UI32 kTrialIntervalMs = 50;

}  // namespace

CNMakeItemDemoDlg::CNMakeItemDemoDlg() : CNControlTableDlg(ID_UNIQUE_LABEL, ID_RARE3) {}

CNMakeItemDemoDlg::~CNMakeItemDemoDlg() { m_bActionTimer = false; }

void CNMakeItemDemoDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    BuildFrame(factory, kLayout, kDialogEntry, kLayoutDialogId, 200, 200);
    auto make = [&](CControllerObj* control, SI16 id, const char* name) {
        CNControlTableDlg::Make(factory, control, id, name);
    };
    make(new CStaticText(this), ID_UNIQUE_LABEL, "statictext_ItemUnique");
    make(new CEditBox(this), ID_UNIQUE, "editbox_ItemUnique");
    make(new CButton(this), ID_EXECUTE, "button_Execute");
    make(new CButton(this), ID_CANCEL, "button_Cancel");
    make(new CStaticText(this), ID_TOTAL, "statictext_total");
    make(new CStaticText(this), ID_RARE1, "statictext_Rare1");
    make(new CStaticText(this), ID_RARE2, "statictext_Rare2");
    make(new CStaticText(this), ID_RARE3, "statictext_Rare3");
    GetControl(ID_UNIQUE_LABEL)->SetText("ItemUnique");
    GetControl(ID_EXECUTE)->SetText("Execute");
    GetControl(ID_CANCEL)->SetText("Cancel");
    m_uiActionInterval = kTrialIntervalMs;
    m_bActionTimer = true;
    m_bCreated = true;
}

void CNMakeItemDemoDlg::OnEvent(SI32 event, SI32 controlId) {
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId == 0) {
        DeleteDialog();
    } else if (controlId == ID_EXECUTE) {
        for (SI32& c : m_siCount) c = 0;
        // Set even when the box holds no usable number; Trial then does nothing because m_siUnique
        // is 0.
        m_bRunning = true;
        // a decimal number or nothing: a word or an empty box tries nothing
        const char* text = GetControl(ID_UNIQUE) ? GetControl(ID_UNIQUE)->GetText() : nullptr;
        char* end = nullptr;
        // strtol sets errno on overflow but does not clear it on success, so an old error would
        // reject a good number.
        errno = 0;
        const long value = text ? std::strtol(text, &end, 10) : 0;
        // "12" gives 12. "12a" stops at the letter and gives 0, and an empty box leaves end at the
        // start and gives 0. "3000000000" fails on errno where long has 32 bits and on the
        // INT32_MAX test where it has 64.
        m_siUnique = text && end != text && *end == 0 && errno == 0 && value > 0 && value <= INT32_MAX
                         ? static_cast<SI32>(value)
                         : 0;
        ShowCounts();
    } else if (controlId == ID_CANCEL) {
        m_bRunning = false;
    }
}

void CNMakeItemDemoDlg::Action() { Trial(); }

bool CNMakeItemDemoDlg::Make(SI32 unique, SI16* rareKind) {
    cltCommonLogic* c = ClientLogic();
    cltItemManager* items = c ? MainManager<cltItemManager>(c) : nullptr;
    SI32 bonus = 0;
    const SI32 rate = items ? items->GetMakeRate(unique, c->pclCharTable, PLAYER_CHAR_ID, &bonus) : 0;
    // A maker set through SetMaker gets the same rate and bonus, or zeros when there is no item
    // manager, and is asked before the manager is required.
    if (m_fnMaker) return m_fnMaker(unique, rate, bonus, rareKind);
    if (!items) return false;
    // Scratch item for the maker to fill; it is dropped on return, and only the result and the
    // rare kind are used.
    cltItem made;
    made.Init();
    return items->MakeRandItem(unique, &made, rate, bonus, rareKind);
}

void CNMakeItemDemoDlg::Trial() {
    if (!m_bRunning || m_siUnique < 1) return;
    // Counts failed makings too, so the three rare counts need not add up to the total.
    ++m_siCount[0];
    SI16 rareKind = 0;
    // The range test also guards the array index: kind 2 raises m_siCount[2], and kind 0 raises
    // only the total.
    if (Make(m_siUnique, &rareKind) && rareKind >= 1 && rareKind <= 3) ++m_siCount[rareKind];
    ShowCounts();
}

void CNMakeItemDemoDlg::ShowCounts() {
    static constexpr const char* kLabels[4] = {"Total", "Rare1", "Rare2", "Rare3"};
    for (SI32 i = 0; i < 4; ++i) {
        char text[64];
        std::snprintf(text, sizeof text, "%s : %d", kLabels[i], static_cast<int>(m_siCount[i]));
        // The four label ids must stay consecutive and in the order of m_siCount: i = 2 gives 743
        // + 2 = 745, the second rare kind's label.
        if (auto* c = dynamic_cast<CStaticText*>(GetControl(static_cast<SI16>(ID_TOTAL + i))))
            c->SetText(text, TEXTFORMAT_KEEP);
    }
}
