/*
 * Turns the player's three summon records into a drawing plan and paints it over the panel's
 * controls. AppendDrawKey and DrawOver both work from Plan, so the key that decides whether kept
 * pixels can be pasted follows what would be painted. Plan is const; the state changes that
 * drawing brings, the summon image's frame and the end of the cool time, are made in DrawFront.
 * SetCoolTime starts the sweep that PlanCoolTime then measures against the client's clock, and a
 * 200 ms timer refreshes the flag behind HasSummon.
 */
#include "dialogs/menus/panels/CNPannelSummonDlg.h"

#include <cstdlib>
#include <cstring>

#include "NLib/Managers.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharParam.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/menus/panels/PanelSupport.h"
#include "graphics/CGraphics.h"
#include "graphics/PixelSnapshot.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"

namespace {
constexpr SI32 kSummonSkill = 22;
constexpr SI32 kSummonVariantSwitch = 122;

// A summon's stamina lives in its ability record's luck value.
SI32 Stamina(const sSummon& s) { return s.clIP.clBA.siLuk; }

double Ratio(SI64 value, SI64 maximum) {
    // A maximum of 0 gives an empty bar instead of a division by zero. 30 of 120 gives 0.25, and
    // 150 of 120 is held at 1.
    if (maximum <= 0) return 0;
    if (value > maximum) return 1;
    return static_cast<double>(value) / static_cast<double>(maximum);
}
}  // namespace

CNPannelSummonDlg::CNPannelSummonDlg() {
    g_Graphics.LoadSpr("Interface/Pannel/IMAGE_2x4_00_000.SPR", &m_clBar);
    g_Graphics.LoadSpr("Interface/Pannel/IMAGE_33x30_00_000.SPR", &m_clPortrait);
    g_Graphics.LoadSpr("Interface/Pannel/IMAGE_32x30_00_000.SPR", &m_clOverlay);
    g_Graphics.LoadSpr("Interface/MagicMgrDlg/MagicCoolTimeSummon.SPR", &m_clCoolTime);
}

CNPannelSummonDlg::~CNPannelSummonDlg() {
    m_pStatus.reset();
    m_pSummon.reset();
    for (CSprFile* spr : {&m_clBar, &m_clPortrait, &m_clOverlay, &m_clCoolTime})
        if (spr->IsLoaded()) g_Graphics.FreeSpr(spr);
}

void CNPannelSummonDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    panels::CreatePanel(this, factory, "NInterface/Data/NPannelDlg/DLG_Pannel_Summon.ddf", "dialog_summon", kIndex, 82,
                        144, 132, 76);
    m_pSummon = std::make_unique<CImageStatic>(this);
    m_pStatus = std::make_unique<CImageStatic>(this);
    panels::CreateControl(factory, m_pSummon.get(), ID_SUMMON, "imagestatic_summon", 2, 2, 128, 36);
    panels::CreateControl(factory, m_pStatus.get(), ID_STATUS, "imagestatic_status", 2, 40, 128, 34);
    m_uiActionInterval = 200;
    m_bActionTimer = true;
}

void CNPannelSummonDlg::SetCoolTime(SI32 ms) {
    cltCommonLogic* client = ClientLogic();
    m_siCoolTimeLength = ms;
    // PlanCoolTime reads the same clock, so the difference is the time passed. A call during a
    // running sweep starts it again from the first frame.
    m_siCoolTimeStart = client ? static_cast<SI32>(client->CurrentClock) : 0;
}

const cltKindInfo* CNPannelSummonDlg::DrawnKindInfo(const sSummon& summon) {
    const SI32 kind = summon.siKind;
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    // A null result makes Plan leave the slot at its defaults, so neither portrait nor bars are
    // drawn for it.
    if (kind < 1 || kind > 399 || !kinds) return nullptr;
    // with the summons' own table, a summon is drawn from its kind's summon form
    cltCommonLogic* client = ClientLogic();
    if (client && client->IsCountrySwitch(kSummonVariantSwitch)) return kinds->GetSummonKindInfo(kind);
    return kinds->GetKindInfo(kind);
}

void CNPannelSummonDlg::CheckSummons() {
    const cltPersonInfo* person = panels::OwnPerson();
    if (!person) return;
    // Without a person the old flag stays; without the kind table it becomes false, since the loop
    // does not run.
    bool any = false;
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    for (SI32 i = 0; i < 3 && kinds; ++i) {
        const sSummon* s = person->clSummonInfo.GetSummon(i);
        if (s && s->siKind >= 1 && s->siKind <= 399 && kinds->GetKindInfo(s->siKind)) any = true;
    }
    m_bAnySummon = any;
}

SI32 CNPannelSummonDlg::OutSlot() const {
    const cltPersonInfo* person = panels::OwnPerson();
    SI32 out = -1;
    for (SI32 i = 0; i < 3 && person && m_clBar.IsLoaded(); ++i) {
        const sSummon* s = person->clSummonInfo.GetSummon(i);
        // The loop does not stop at the first match: with slots 0 and 2 both out, the result is 2.
        if (s && s->uiValueA == 1 && DrawnKindInfo(*s)) out = i;
    }
    return out;
}

// Fills the plan for one frame. Slots that are skipped are not reset, so the caller must pass a
// freshly made sDraws, whose defaults mean that nothing is drawn.
bool CNPannelSummonDlg::Plan(sDraws* draws) const {
    cltCommonLogic* client = ClientLogic();
    cltCharClient* me = panels::OwnChar();
    cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    if (!client || !person || !kinds) return false;
    cltCharManager* cm = MainManager<cltCharManager>(client);
    const SI32 skill = cm ? cm->GetPlayerSkillLevel(kSummonSkill) : 0;
    platform::SYSTEMTIME now{};
    DialogHost().GetServerTime(&now);
    const SI64 nowMinutes = cltCommonLogic::SystemTimeToMinutes(now);

    for (SI32 i = 0; i < 3; ++i) {
        const sSummon* s = person->clSummonInfo.GetSummon(i);
        const cltKindInfo* info = s ? DrawnKindInfo(*s) : nullptr;
        if (!info) continue;
        sSlotDraws& d = draws->slots[i];
        // 1. the summon's own parameters, computed apart
        cltPIPInfo ip;
        // Only the maximums and the experience bounds are taken from this calculation; the current
        // life, mana and experience are read from the summon's record itself.
        ip.clCommon = s->clIP;
        cltCharParam param;
        param.Init(MainManager<cltItemManager>(client), &ip, nullptr, info);
        param.Calc(nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, s->siValueD, s->siValueE,
                   client->siProgramMode, true, false);
        // 2. the rest since the stamina ran out, in game minutes
        SI64 rest = std::llabs(static_cast<SI64>(s->siValueF) - nowMinutes);
        if (rest > kRestMinutes) rest = kRestMinutes;
        const SI32 stamina = Stamina(*s);
        // 3. the portrait: the kind record's panel picture p, two frames each
        const SI32 p = info->GetSummonPortraitFrame();
        if (p >= 0 && m_clPortrait.IsLoaded()) {
            // For picture p = 3, a summon that is out or has no stamina gets frame 6, and one in
            // state 2 or 3 with stamina left gets frame 7. Other states with stamina keep frame 0.
            SI32 frame = 0;
            if (s->uiValueA == 1 || stamina <= 0)
                frame = 2 * p;
            else if (s->uiValueA == 2 || s->uiValueA == 3)
                frame = 2 * p + 1;
            // The overlay is chosen inside this test, so a frame beyond the image's last one
            // leaves both at -1. State 3 takes overlay 0 even when the stamina is gone; otherwise
            // empty stamina takes overlay 1.
            if (frame < m_clPortrait.GetFrameNum()) {
                d.portrait = frame;
                if (m_clOverlay.IsLoaded()) d.overlay = s->uiValueA == 3 ? 0 : stamina <= 0 ? 1 : -1;
            }
        }
        // 4. the bars of the summon that is out
        if (s->uiValueA != 1 || !m_clBar.IsLoaded()) continue;
        d.bars = true;
        d.life = panels::BarLength(Ratio(s->clIP.siLife, param.GetMaxLife()), kBarLength);
        d.mana = panels::BarLength(Ratio(s->clIP.siMana, param.GetMaxMana()), kBarLength);
        const SI64 lo = param.GetPrevLevelExp(), hi = param.GetLevelExp();
        // Equal bounds leave no span to divide by, and the bar is then full. With bounds 1000 and
        // 3000, an experience of 1500 gives 500 / 2000 = 0.25.
        double exp = 1;
        if (lo != hi) {
            exp = static_cast<double>(s->clIP.siExp - lo) / static_cast<double>(hi - lo);
            exp = exp < 0 ? 0 : exp > 1 ? 1 : exp;
        }
        d.exp = panels::BarLength(exp, kBarLength);
        d.resting = stamina <= 0;
        // The one bar has two scales: time rested while the stamina is gone, otherwise stamina
        // against the maximum for the player's summon skill and this kind.
        d.stamina = d.resting ? panels::BarLength(rest * 0.05, kBarLength)
                              : panels::BarLength(Ratio(stamina, client->GetSummonStamina(skill, s->siKind)), kBarLength);
    }
    draws->coolTime = PlanCoolTime();
    return true;
}

bool CNPannelSummonDlg::AppendDrawKey(std::vector<UI8>& key) const {
    sDraws draws;
    const bool drawn = Plan(&draws);
    // Whatever DrawOver reads from the plan has to be added here; a value left out could change
    // while the old pixels are still pasted. The drawn flag tells a failed plan from one whose
    // slots are all empty.
    AppendKeyBytes(key, drawn, m_clBar.GetLoadId(), m_clPortrait.GetLoadId(), m_clOverlay.GetLoadId(),
                   m_clCoolTime.GetLoadId(), draws.coolTime.slot, draws.coolTime.frame);
    for (const sSlotDraws& d : draws.slots)
        AppendKeyBytes(key, d.portrait, d.overlay, d.bars, d.resting, d.life, d.mana, d.exp, d.stamina);
    return true;
}

void CNPannelSummonDlg::DrawOver(SI16 x, SI16 y) {
    sDraws draws;
    if (!Plan(&draws)) return;
    const SI32 X = m_siX + x, Y = m_siY + y;
    for (SI32 i = 0; i < 3; ++i) {
        const sSlotDraws& d = draws.slots[i];
        // Slots are 42 pixels apart, so slot 2 starts at X + 91. The overlay goes on after the
        // portrait to lie above it.
        if (d.portrait >= 0) g_Graphics.PutSpr(&m_clPortrait, X + 7 + 42 * i, Y + 7, d.portrait, false);
        if (d.overlay >= 0) g_Graphics.PutSpr(&m_clOverlay, X + 7 + 42 * i, Y + 7, d.overlay, false);
        if (!d.bars) continue;
        const SI32 left = X + 5;
        panels::DrawPlainBar(m_clBar, left, Y + 48, d.life, 0, false);
        panels::DrawPlainBar(m_clBar, left, Y + 53, d.mana, 1, false);
        panels::DrawPlainBar(m_clBar, left, Y + 58, d.exp, 2, false);
        panels::DrawPlainBar(m_clBar, left, Y + 68, d.stamina, 3, d.resting);
    }
    if (draws.coolTime.frame >= 0)
        g_Graphics.PutSprScreen(&m_clCoolTime, X + 42 * draws.coolTime.slot + 7, Y + 7, draws.coolTime.frame, false);
}

void CNPannelSummonDlg::DrawFront(SI16, SI16) {
    if (!ClientObject() || !panels::OwnPerson() || !MainManager<cltKindInfoSet>()) return;
    // With no summon out the image keeps the frame it had.
    if (const SI32 out = OutSlot(); out >= 0 && m_pSummon) m_pSummon->m_siImageFrame = static_cast<SI16>(out);
    // PlanCoolTime only reports that the time has passed. Clearing the length here makes its later
    // calls return early until SetCoolTime sets a new one.
    if (PlanCoolTime().over) m_siCoolTimeLength = 0;
}

SI32 CNPannelSummonDlg::CoolTimeFrame(SI32 frames, SI64 elapsed, SI32 length) {
    if (length <= 0 || elapsed > length) return -1;
    // With 8 frames, 1500 of 4000 ms gives 8 * 1500 / 4000 = 3. The product is 64 bits wide
    // because elapsed is, so long times do not overflow it.
    const SI64 frame = frames * elapsed / length;
    return frame < frames ? static_cast<SI32>(frame) : -1;  // the last moment has no frame of its own
}

CNPannelSummonDlg::sCoolTimeDraw CNPannelSummonDlg::PlanCoolTime() const {
    cltCommonLogic* client = ClientLogic();
    cltCharClient* me = panels::OwnChar();
    if (!client || !me || m_siCoolTimeLength <= 0 || !m_clCoolTime.IsLoaded()) return {};
    cltCharManager* cm = MainManager<cltCharManager>(client);
    const SI32 summonId = me->GetSummonCharId();
    cltCharClient* summon = cm && summonId > 0 ? cm->GetCharClient(summonId) : nullptr;
    if (!summon) return {};
    const SI32 slot = summon->GetSummonIndex();
    // Leaving here reports no frame but also not the end, so the length is kept. If the summon's
    // magic is current again before the time is up, the sweep goes on at the frame for the time
    // passed.
    if (slot < 0 || slot > 2 || summon->GetCurrentMagic() <= 0) return {};
    const SI64 elapsed = std::llabs(static_cast<SI64>(client->CurrentClock) - m_siCoolTimeStart);
    const SI32 frame = CoolTimeFrame(m_clCoolTime.GetFrameNum(), elapsed, m_siCoolTimeLength);
    return {slot, frame, frame < 0};
}
