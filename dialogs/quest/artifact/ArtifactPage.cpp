/*
 * Supplies the item rules, control lookup and work animation that the artifact pages build on. The
 * free functions turn an item or one of its crystal slots into counts, texts and a stand-alone
 * crystal item. The page class builds its controls from a row table, keeps them by id and looks
 * them up again for every change. The animation is shared state moved from two sides: drawing
 * raises the gauge count and the effect frame, while StepWork compares them with their limits and
 * switches from gauge to effect to finished. A page therefore has to both draw and call StepWork,
 * or its work never ends.
 */
#include "dialogs/quest/artifact/ArtifactPage.h"

#include <cstdio>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "dialogs/quest/QuestDialogParts.h"
#include "dialogs/quest/artifact/CNArtifactBaseDlg.h"
#include "graphics/CGraphics.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListView.h"
#include "platform/Clock.h"
#include "NLib/NLog.h"

namespace artifact {

namespace {
constexpr SI32 kDurabilityUnit = 300;
constexpr SI32 kGaugeBackImage = 253, kGaugePieceImage = 254, kEffectImage = 255;
constexpr SI32 kGaugeBackLevel = 8;
constexpr SI32 kGaugeRightEnd = 306;
}  // namespace

cltItemManager* Items() { return MainManager<cltItemManager>(); }

bool IsArtifactItem(SI32 unique) {
    const cltItemManager* items = Items();
    if (!items || unique <= 0 || unique > kLastUnique) return false;
    // Unique 1 passes without an item information record, but it still has to be able to hold
    // crystals.
    return items->CanHaveCrystal(unique) && (unique == 1 || items->HasItemInfo(unique));
}

bool IsUsableMaterial(SI32 unique) {
    const cltItemManager* items = Items();
    const cltItemInfo* info = items ? items->GetItemInfo(unique) : nullptr;
    return info && info->siValue4 < 1;
}

SI32 MaxCrystalSlots(SI32 level) {
    if (level <= 0) return 0;
    if (level < 30) return 2;
    if (level < 60) return 3;
    if (level < 90) return 4;
    return 5;
}

// The cap keeps loops over clCrystal inside the array even if an item carries a larger slot
// number.
SI32 SlotCount(const cltItem& item) { return item.uiCrystalSlotNum > MAX_CRYSTAL_NUM ? MAX_CRYSTAL_NUM : item.uiCrystalSlotNum; }

std::string SlotText(const cltCrystalSlot& slot) {
    char ability[64] = {};
    cltItemManager::GetCrystalAbilityText(slot.uiAbilityCode, slot.uiAbilityValue, std::span<char>(ability, 50));
    char out[128];
    // Integer division drops the remainder: durability 4500 of 9000 reads "15 / 30", and 299 reads
    // 0.
    std::snprintf(out, sizeof out, "%s\r\n %d / %d", ability, slot.siDurability / kDurabilityUnit,
                  slot.siValue3 / kDurabilityUnit);
    return out;
}

// Packs the slot into one value: maximum durability in the low 16 bits, ability code from bit 16,
// ability value from bit 24. With 3000, code 2 and value 5 the result is 0x05020BB8. Code that
// unpacks uiTypeValue must keep to the same layout. An empty slot gives an item number of 0.
cltItem CrystalFromSlot(const cltCrystalSlot& slot) {
    cltItem crystal{};
    crystal.siUnique = slot.siCrystalUnique;
    crystal.siItemNum = slot.siCrystalUnique > 0 ? 1 : 0;
    crystal.uiTypeValue = static_cast<UI16>(slot.siValue3) | static_cast<UI32>(slot.uiAbilityCode) << 16 |
                          static_cast<UI32>(slot.uiAbilityValue) << 24;
    return crystal;
}

SI32 CrystalDurability(const cltItem& crystal) { return static_cast<SI16>(crystal.uiTypeValue & 0xFFFFu); }

std::string ItemSummary(const cltItem& item) {
    const cltItemManager* items = Items();
    const char* name = items ? items->GetName(item.siUnique) : nullptr;
    SI32 filled = 0;
    for (SI32 i = 0; i < SlotCount(item); ++i)
        if (item.clCrystal[i].siCrystalUnique > 0) ++filled;
    char out[256] = {};
    FormatDataText(out, sizeof out, GetTxtFromMgr(8378),
                   {name ? name : "", SI32(item.uiCrystalSlotNum), MaxCrystalSlots(item.GetRequiredLevel(items)), filled});
    return out;
}

void Notice(SI32 text) {
    if (ClientLogic()) DialogHost().ShowNotifyText(kNoticeTitle, GetTxtFromMgr(text));
}

// The result is 1-based so that 0 can mean no slot: with first cell 102, control 104 gives 3 and
// 107 gives 0.
SI32 SlotOfCell(SI32 controlId, SI32 firstCell) {
    return controlId >= firstCell && controlId < firstCell + MAX_CRYSTAL_NUM ? controlId - firstCell + 1 : 0;
}

bool ShowItem(CListView* view, const cltItem& item, SI32 count) { return questdialogs::ShowItemCell(view, item, count); }

}  // namespace artifact

NArtifactPageDlg::NArtifactPageDlg(CNArtifactBaseDlg* owner, const char* className) : m_pOwner(owner) {
    cltCommonLogic* c = ClientLogic();
    if (c) {
        m_pGaugeBack = c->GetGlobalSpr(artifact::kGaugeBackImage);
        m_pGaugePiece = c->GetGlobalSpr(artifact::kGaugePieceImage);
        m_pEffect = c->GetGlobalSpr(artifact::kEffectImage);
    }
    // A missing image is only reported; the page still works, because the drawing methods test
    // each sprite pointer.
    if (!m_pGaugeBack || !m_pGaugePiece || !m_pEffect) ReportError("이미지 얻기 실패", "%s", className);
}

NArtifactPageDlg::~NArtifactPageDlg() { m_clControls.clear(); }

void NArtifactPageDlg::BuildPage(const char* file, const char* entry, SI16 id, DialogCallback callback,
                                 const questdialogs::sControlRow* rows, size_t count) {
    CInterfaceFactory factory;
    // If the layout cannot be loaded or lacks the entry, a plain child dialog with fixed measures
    // takes its place, so the controls below always have a parent call behind them.
    if (!(factory.LoadFile(file) && factory.CreateChildDialog(this, id, entry, callback, m_pOwner)))
        CreateDialog(id, DIALOG_KIND_CHILD, m_pOwner, callback, "", "", 0, true, 9, 8, 120, 300, 240, false, true,
                     false, 0);
    for (size_t i = 0; i < count; ++i)
        m_clControls[rows[i].id] = questdialogs::MakeControl(this, factory, rows[i], static_cast<SI16>(4 + 8 * i));
}

CControllerObj* NArtifactPageDlg::Control(SI16 id) const {
    const auto it = m_clControls.find(id);
    return it == m_clControls.end() ? nullptr : it->second.get();
}

bool NArtifactPageDlg::Blocked() const { return IsWorking() || (m_pOwner && m_pOwner->IsBusy()); }

void NArtifactPageDlg::ResetWork() {
    m_siGaugeCount = m_siEffectFrame = 0;
    m_bGauge = m_bEffect = 0;
    m_bEffectTimed = false;
}

void NArtifactPageDlg::PlayEffect() {
    m_bEffect = 1;
    m_siEffectFrame = 0;
    m_bEffectTimed = false;
}

// Gauge and effect are switched within one call, so IsWorking never drops to false between them.
// Both flags are clear before true is returned, so a finished run is reported once.
bool NArtifactPageDlg::StepWork() {
    if (m_bGauge && m_siGaugeCount > artifact::kGaugeSteps) {
        m_bGauge = 0;
        m_siGaugeCount = 0;
        PlayEffect();
        if (cltCommonLogic* c = ClientLogic()) c->PlaySoundEffect(c->GetUniqueFromHash("SOUND_EFFECT_ATIFACT"), 0, 0);
        return false;
    }
    if (m_bEffect && m_siEffectFrame >= artifact::kEffectFrames) {
        m_bEffect = 0;
        m_siEffectFrame = 0;
        return true;
    }
    return false;
}

void NArtifactPageDlg::DrawGauge(SI16 x, SI16 y, SI16 outlineId) {
    const CControllerObj* outline = Control(outlineId);
    // Without the outline control the gauge is drawn at the page's own origin.
    const SI32 gx = x + (outline ? outline->m_siX : 0), gy = y + (outline ? outline->m_siY : 0);
    if (m_pGaugeBack) g_Graphics.PutSprAlpha(m_pGaugeBack, gx, gy, artifact::kGaugeBackLevel, 0, false);
    if (m_pGaugePiece) {
        g_Graphics.PutSpr(m_pGaugePiece, gx, gy, 0, false);
        g_Graphics.PutSpr(m_pGaugePiece, gx + artifact::kGaugeRightEnd, gy, 2, false);
        // Pieces stand two pixels apart: the 151st, i = 150, lands at gx + 302, just short of the
        // right end at gx + 306.
        for (SI32 i = 0; i < m_siGaugeCount; ++i) g_Graphics.PutSpr(m_pGaugePiece, gx + 2 + 2 * i, gy, 1, false);
    }
    // The count grows per draw, not per time unit, so the gauge's speed follows the drawing rate.
    ++m_siGaugeCount;
}

// Leaves the frame alone, so a page can draw the same frame over several cells and then call
// AdvanceEffect once.
void NArtifactPageDlg::DrawEffect(SI16 x, SI16 y, SI16 controlId) {
    const CControllerObj* cell = Control(controlId);
    if (m_pEffect && cell) g_Graphics.PutSprScreen(m_pEffect, x + cell->m_siX, y + cell->m_siY, m_siEffectFrame, false);
}

void NArtifactPageDlg::AdvanceEffect() {
    const UI32 now = platform::GetMilliseconds();
    // The first call only starts the clock, which gives frame 0 its full time.
    if (!m_bEffectTimed) {
        m_bEffectTimed = true;
        m_uiEffectTime = now;
        return;
    }
    // The unsigned difference stays right when the millisecond counter wraps. A late call moves on
    // one frame, not several, so twelve frames take at least 600 ms.
    if (now - m_uiEffectTime >= artifact::kEffectFrameMs) {
        ++m_siEffectFrame;
        m_uiEffectTime = now;
    }
}

void NArtifactPageDlg::SetButton(SI16 id, bool enable) {
    if (CControllerObj* b = Control(id)) b->Enable(enable);
}

void NArtifactPageDlg::EmptyView(SI16 id) {
    if (auto* v = Get<CListView>(id)) v->Clear();
}

// Both ranges include their last id; ids without a fitting control are passed over.
void NArtifactPageDlg::EmptyCells(SI16 firstView, SI16 lastView, SI16 firstEdit, SI16 lastEdit) {
    for (SI16 id = firstView; id <= lastView; ++id) EmptyView(id);
    for (SI16 id = firstEdit; id <= lastEdit; ++id) SetEdit(id, "");
}

void NArtifactPageDlg::SetEdit(SI16 id, const char* text) {
    if (auto* e = Get<CEditBox>(id)) e->SetText(text);
}
