/*
 * Holds the shared half of the status pages: it owns the two gauge sprites from construction to
 * destruction, builds a page in one of two layouts, and offers drawing and text helpers to the
 * derived pages. BuildPage must run first, because it stores the character's unique, the character
 * manager and the layout flag. Own and the derived pages' code read these later. The text helpers
 * skip ids that the built layout lacks, so a page can pass ids of both layouts.
 */
#include "dialogs/entry/charstatus/CNCharStatusPageDlg.h"

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "client/DialogClient.h"
#include "client/faces/EntryHost.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharParam.h"
#include "graphics/CGraphics.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CStaticText.h"

namespace {

constexpr const char* kGaugeBackFile = "gimg/StatusGaugeBack2.SPR";
constexpr const char* kGaugeBarsFile = "Interface/Pannel/IMAGE_2x10_00_000.SPR";

}  // namespace

CNCharStatusPageDlg::CNCharStatusPageDlg() {
    g_Graphics.LoadSpr(kGaugeBackFile, &m_clGaugeBack);
    g_Graphics.LoadSpr(kGaugeBarsFile, &m_clGaugeBars);
}

CNCharStatusPageDlg::~CNCharStatusPageDlg() {
    if (m_clGaugeBack.IsLoaded()) g_Graphics.FreeSpr(&m_clGaugeBack);
    if (m_clGaugeBars.IsLoaded()) g_Graphics.FreeSpr(&m_clGaugeBars);
}

// Looks the character up anew on each call, so callers must test for null: there is none before
// BuildPage has set the manager, or while the unique gives id 0.
cltCharClient* CNCharStatusPageDlg::Own() const {
    if (!m_pCharManager) return nullptr;
    const SI32 id = m_pCharManager->CharIdFromUnique(siCharUnique);
    return id ? m_pCharManager->GetCharClient(id) : nullptr;
}

void CNCharStatusPageDlg::BuildPage(CDialogController* parent, CInterfaceFactory& factory, const sPageLayout& layout) {
    cltCommonLogic* client = ClientLogic();
    siCharUnique = client ? EntryHost().GetMyCharUnique() : 0;
    m_pCharManager = client ? MainManager<cltCharManager>(client) : nullptr;
    m_bNewLayout = Switch(layout.siNewLayoutSwitch);
    BuildChild(parent, factory, m_bNewLayout ? layout.pszNewLayout : layout.pszOldLayout, layout.pszEntry,
               layout.siChildId, layout.controls, m_bNewLayout ? charstatus::kOld : charstatus::kNew);
}

void CNCharStatusPageDlg::SetCaptions(std::span<const sCaption> captions) {
    for (const sCaption& c : captions)
        if (CEditBox* box = Get<CEditBox>(c.id)) {
            box->SetText(GetTxtFromMgr(c.text));
            box->SetToolTip(GetTxtFromMgr(c.tip));
        }
}

void CNCharStatusPageDlg::StyleGaugeTexts(std::span<const SI16> ids) {
    for (SI16 id : ids)
        if (CStaticText* text = Get<CStaticText>(id)) {
            text->m_siFontHeight = 11;
            text->m_siFontWidth = 0;
            text->m_uiTextColor = InterfaceRGB(255, 255, 255);
            text->Refresh();
        }
}

void CNCharStatusPageDlg::AlignLeft(std::span<const SI16> ids) {
    for (SI16 id : ids)
        if (CStaticText* text = Get<CStaticText>(id)) {
            text->m_uiTextFormat = kFormatLeft;
            text->Refresh();
        }
}

// Lengths of 1 or 2 get the end frame alone. Length 10 puts the start at x, middles at x+2, x+4
// and x+6, and the end at x+8. An odd length is rounded up: 11 covers 12 pixels.
void CNCharStatusPageDlg::DrawBar(SI32 x, SI32 y, SI32 length, SI32 firstFrame, bool screen) {
    const auto put = [this, screen](SI32 px, SI32 py, SI32 frame) {
        if (screen) g_Graphics.PutSprScreen(&m_clGaugeBars, px, py, frame, false);
        else g_Graphics.PutSpr(&m_clGaugeBars, px, py, frame, false);
    };
    if (length <= 0) return;
    if (length <= 2) {
        put(x, y, firstFrame + 2);
        return;
    }
    put(x, y, firstFrame);
    SI32 at = x + 2;
    for (; at < x + length - 2; at += 2) put(at, y, firstFrame + 1);
    put(at, y, firstFrame + 2);
}

void CNCharStatusPageDlg::SetStatic(CStaticText* text, const char* value, SI32 format) {
    if (text) text->SetText(value, format);
}

// Only the effective form doubles the weapon range, and only for attack type 59: a weapon of 30 to
// 40 is listed as 60 to 80 under text 650. Otherwise the plain range goes out under text 651.
void CNCharStatusPageDlg::AddWeaponLines(charstatus::sBreakdown& out, const cltCharParam& p, bool effective) {
    out.Add(649, {cltDataTextArg(SI32(p.siLevelDamage))});
    if (effective) {
        const SI32 times = p.GetAttackType() == 59 ? 2 : 1;
        out.Add(650, {cltDataTextArg(p.siWeaponMinDamage * times), cltDataTextArg(p.siWeaponMaxDamage * times)});
    } else {
        out.Add(651, {cltDataTextArg(p.siWeaponMinDamage), cltDataTextArg(p.siWeaponMaxDamage)});
    }
    if (p.siKindValueA != 0) out.Add(652, {cltDataTextArg(p.siKindValueA)});
}

// Of the plain values only the disguise armour is dropped when it is 0; level, kind and equipment
// lines are added even then.
void CNCharStatusPageDlg::AddArmourLines(charstatus::sBreakdown& out, const cltCharParam& p) {
    out.Add(649, {cltDataTextArg(p.siLevelDefence)});
    out.Add(657, {cltDataTextArg(p.siKindArmour)});
    if (p.siDisguiseArmour != 0) out.Add(652, {cltDataTextArg(p.siDisguiseArmour)});
    out.Add(809, {cltDataTextArg(p.siEquipArmour)});
    out.AddPercent(656, p.siTimedDefenceBonus);
}
