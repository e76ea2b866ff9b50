/*
 * Runs the amber box window: a grid of possible prizes and three slots, each filled by a roll.
 * SetSlots matches the slots to the cells that SetPrizeTable has filled, so the table has to come
 * first. StartLight shuffles the visiting order, DrawFront shows the light and drives LightStep,
 * and the last step sends the select request. Until SetSlots brings the slots again, neither
 * another roll nor TakePrize gets through.
 */
#include "dialogs/mall/gacha/CNAmberBoxDlg.h"

#include <cstdio>
#include <utility>

#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/items/cltItemManager.h"
#include "dialogs/mall/gacha/ChancePlay.h"
#include "graphics/CGraphics.h"
#include "interface/CListView.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace {

constexpr char kOpenFailed[] = "\xc6\xc4\xc0\xcf\xbf\xad\xb1\xe2 \xbd\xc7\xc6\xd0";
constexpr SI32 kEmptySlotText = 1619;
constexpr UI32 kNameFormat = 37;

// A failed load is only reported and the dialog goes on, so both drawing methods test IsLoaded
// before they use a sprite.
void LoadOrReport(const char* path, const char* name, CSprFile* spr) {
    if (!g_Graphics.LoadSpr(path, spr)) ReportError(kOpenFailed, "%s", name);
}

}  // namespace

const sMallLayout& CNAmberBoxDlg::Layout() {
    static const sMallLayout layout = [] {
        sMallLayout l{"NInterface/Data/NAmberBoxDlg/NAmberBoxDlg.ddf",
                      "dialog_amberbox",
                      {{"listview", "listview_itemlist", ID_ITEMLIST},
                       {"outline", "outline_NONAME1", ID_OUTLINE},
                       {"editbox", "editbox_explain", ID_EXPLAIN}}};
        static const char* const kNames[5][3] = {
            {"statictext_itemname0", "statictext_itemname1", "statictext_itemname2"},
            {"statictext_itemnum0", "statictext_itemnum1", "statictext_itemnum2"},
            {"button_itemget0", "button_itemget1", "button_itemget2"},
            {"button_itemclick0", "button_itemclick1", "button_itemclick2"},
            {"listview_item0", "listview_item1", "listview_item2"}};
        static const char* const kKinds[5] = {"statictext", "statictext", "button", "button", "listview"};
        // Each kind's ids run on from its first one: kind 2 with n = 1 gives ID_GET0 + 1 = 1005.
        // The first ids lie three apart, so a fourth slot would run into the next kind's range.
        static const SI16 kFirst[5] = {ID_NAME0, ID_NUM0, ID_GET0, ID_CLICK0, ID_SLOTVIEW0};
        for (SI32 k = 0; k < 5; ++k)
            for (SI16 n = 0; n < MAX_AMBERBOX_SLOT; ++n)
                l.controls.push_back({kKinds[k], kNames[k][n], static_cast<SI16>(kFirst[k] + n)});
        return l;
    }();
    return layout;
}

CNAmberBoxDlg::CNAmberBoxDlg() {
    LoadOrReport("NInterface/image/AmberBox_42X42_Line_out.SPR", "AmberBox_42X42_Line_out.SPR", &m_clLineSpr);
    LoadOrReport("NInterface/image/ListView_Item_Slot_44X44.SPR", "ListView_Item_Slot_44X44.SPR", &m_clCellSpr);
}

CNAmberBoxDlg::~CNAmberBoxDlg() {
    for (CSprFile* spr : {&m_clLineSpr, &m_clCellSpr})
        if (spr->IsLoaded()) g_Graphics.FreeSpr(spr);
}

void CNAmberBoxDlg::Create() {
    if (m_bCreated) return;
    if (!Build(kIndex, Layout(), true, true)) return;
    for (SI16 n = 0; n < MAX_AMBERBOX_SLOT; ++n) {
        SetFormat(static_cast<SI16>(ID_NAME0 + n), kNameFormat);
        SetText(static_cast<SI16>(ID_NAME0 + n), GetTxtFromMgr(kEmptySlotText));
        ShowControl(static_cast<SI16>(ID_NUM0 + n), false);
        EnableControl(static_cast<SI16>(ID_SLOTVIEW0 + n), false);
    }
    EnableControl(ID_ITEMLIST, false);
    SetText(ID_EXPLAIN, GetTxtFromMgr(8861));
}

void CNAmberBoxDlg::OnEvent(SI32, SI32 controlId) {
    if (controlId == 0) {
        DeleteDialog();
    } else if (controlId >= ID_GET0 && controlId < ID_GET0 + MAX_AMBERBOX_SLOT) {
        TakePrize(controlId - ID_GET0);
    } else if (controlId >= ID_CLICK0 && controlId < ID_CLICK0 + MAX_AMBERBOX_SLOT) {
        StartLight(controlId - ID_CLICK0);
    }
}

// Rejected input leaves the former table untouched. The box unique kept here goes out with both
// later requests, and TakePrize sends nothing while it is below 1.
void CNAmberBoxDlg::SetPrizeTable(const sAmberBoxPrize* prizes, SI32 count, SI16 boxUnique) {
    if (!prizes || count < 1 || count > MAX_AMBERBOX_PRIZE) return;
    m_siPrizeCount = count;
    m_siBoxUnique = boxUnique;
    CListView* grid = Get<CListView>(ID_ITEMLIST);
    if (grid) grid->Clear();
    for (SI32 i = 0; i < count; ++i)
        chance::ShowItem(grid, static_cast<SI16>(i), static_cast<SI16>(prizes[i].siItemUnique),
                         static_cast<SI16>(prizes[i].siMinCount));
    if (grid) grid->SetShowCounts(false);
}

// The first call with slots makes the dialog active; before it StartLight and TakePrize do
// nothing.
void CNAmberBoxDlg::SetSlots(const sAmberBoxSlot* slots) {
    if (!slots) return;
    m_bActive = true;
    m_siRollSlot = -1;
    const cltItemManager* items = chance::Items();
    CListView* grid = Get<CListView>(ID_ITEMLIST);
    for (SI32 n = 0; n < MAX_AMBERBOX_SLOT; ++n) {
        m_stSlot[n] = slots[n];
        const sAmberBoxSlot& s = m_stSlot[n];
        CListView* view = Get<CListView>(static_cast<SI16>(ID_SLOTVIEW0 + n));
        if (view) view->Clear();
        const bool filled = s.siCount > 0 && s.siItemUnique > 0;
        if (filled) {
            chance::ShowItem(view, 0, s.siItemUnique, s.siCount);
            SetText(static_cast<SI16>(ID_NAME0 + n), chance::ItemName(s.siItemUnique));
        } else {
            SetText(static_cast<SI16>(ID_NAME0 + n), GetTxtFromMgr(kEmptySlotText));
        }
        ShowControl(static_cast<SI16>(ID_CLICK0 + n), !filled);
        m_siSlotCell[n] = -1;
        // The cell's name is turned back into a unique to find the slot's item in the grid. The
        // loop has no early exit: if cells 4 and 9 both match, 9 gets the outline. Without a match
        // the cell stays -1 and DrawFront skips it.
        for (SI32 i = 0; grid && items && i < m_siPrizeCount; ++i) {
            const sListViewItem* cell = grid->GetItem(static_cast<SI16>(i));
            if (cell && items->FindUniqueFromName(cell->szName) == s.siItemUnique) m_siSlotCell[n] = i;
        }
    }
}

void CNAmberBoxDlg::StartLight(SI32 slot) {
    if (!m_bActive || m_siRollSlot >= 0 || slot < 0 || slot >= MAX_AMBERBOX_SLOT) return;
    m_siRollSlot = slot;
    m_uiStepTime = platform::GetMilliseconds();
    m_siStep = 0;
    if (m_siPrizeCount <= 0) return;
    // The order starts as 0, 1, 2 and so on and is changed by swaps alone, so each prize stays in
    // it exactly once. With three prizes and j = 2, 0, 2 it goes from 0,1,2 to 2,1,0, then to
    // 1,2,0, and the last round changes nothing.
    for (SI32 k = 0; k < MAX_AMBERBOX_PRIZE; ++k) m_siOrder[k] = k;
    for (SI32 k = 0; k < m_siPrizeCount; ++k) {
        const SI32 j = platform::GameRand() % m_siPrizeCount;
        if (j != k) std::swap(m_siOrder[k], m_siOrder[j]);
    }
}

void CNAmberBoxDlg::TakePrize(SI32 slot) {
    if (!m_bActive || m_siRollSlot >= 0 || slot < 0 || slot >= MAX_AMBERBOX_SLOT) return;
    // All three slots have to be filled before one can be taken, not just the slot asked for.
    for (const sAmberBoxSlot& s : m_stSlot) {
        if (s.siCount < 1 || s.siItemUnique < 1) {
            MallNotify(5614, 8860);
            return;
        }
    }
    if (!chance::HasRoom()) {
        MallNotify(5614, 6634);
        return;
    }
    if (m_siBoxUnique < 1) return;
    sMsgAmberBoxGet body{};
    body.siBoxUnique = m_siBoxUnique;
    body.clSlot = m_stSlot[slot];
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_AMBERBOX_GET>(body);
}

void CNAmberBoxDlg::LightStep(UI32 now) {
    if (m_siRollSlot < 0 || m_siStep >= m_siPrizeCount) return;
    // The unsigned difference stays right when the tick count wraps. At 51 ms a step, a table of
    // 48 prizes takes at least 48 * 51 = 2448 ms.
    if (now - m_uiStepTime < kStepMs) return;
    chance::PlayEffect("SOUND_EFFECT_STATUE_BUFF");
    m_uiStepTime = now;
    // Only the step that reaches the count gets past this line, so one roll sends one request;
    // later calls return at the top.
    if (++m_siStep < m_siPrizeCount) return;
    chance::PlayEffect("SOUND_EFFECT_GACHA_ROLLOVER_BOX");
    sMsgAmberBoxSelectItem body{};
    body.siSlot = static_cast<SI16>(m_siRollSlot);
    body.siBoxUnique = m_siBoxUnique;
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_AMBERBOX_SELECT_ITEM>(body);
}

// Cells run row by row: cell 8 is column 2 of row 1, so 88 right and 44 down from the grid's
// corner.
void CNAmberBoxDlg::CellAt(SI16 x, SI16 y, SI32 cell, SI32* cx, SI32* cy) const {
    const CControllerObj* grid = GetControl(ID_ITEMLIST);
    const SI32 gx = grid ? grid->m_siX : 0, gy = grid ? grid->m_siY : 0;
    *cx = gx + m_siX + x + cell % kGridColumns * kCellSize;
    *cy = gy + m_siY + y + cell / kGridColumns * kCellSize;
}

void CNAmberBoxDlg::DrawBack(SI16 x, SI16 y) {
    if (!m_clCellSpr.IsLoaded()) return;
    SI32 cx = 0, cy = 0;
    for (SI32 i = 0; i < GridCells(); ++i) {
        CellAt(x, y, i, &cx, &cy);
        g_Graphics.PutSpr(&m_clCellSpr, cx, cy, 0, false);
    }
}

void CNAmberBoxDlg::DrawFront(SI16 x, SI16 y) {
    SI32 cx = 0, cy = 0;
    if (m_clLineSpr.IsLoaded()) {
        for (SI32 cell : m_siSlotCell) {
            if (cell < 0 || cell >= m_siPrizeCount) continue;
            CellAt(x, y, cell, &cx, &cy);
            g_Graphics.PutSpr(&m_clLineSpr, cx, cy, 0, false);
        }
        if (m_siRollSlot >= 0 && m_siStep < m_siPrizeCount) {
            CellAt(x, y, m_siOrder[m_siStep], &cx, &cy);
            g_Graphics.PutSpr(&m_clLineSpr, cx, cy, 0, false);
        }
    }
    // The light moves only when the dialog is drawn, and by at most one prize a frame, so slow
    // frames lengthen the roll but skip no prize.
    LightStep(platform::GetMilliseconds());
}
