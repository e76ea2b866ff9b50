#include "dialogs/menus/panels/CNPannelSummonDlg.h"

#include <cstdlib>
#include <cstring>

#include "NLib/Managers.h"
#include "client/cltClient.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharParam.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/menus/panels/PanelSupport.h"
#include "graphics/CGraphics.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"

namespace {
constexpr SI32 kSummonSkill = 22;
constexpr SI32 kSummonVariantSwitch = 122;
constexpr SI32 kSummonVariantOffset = 400;

const cltKindInfoSet* Kinds() {
    cltClient* client = ClientObject();
    return client ? MainManager<cltKindInfoSet>(client) : nullptr;
}

// A summon's stamina: the record's 16-bit value after its level.
SI32 Stamina(const sSummon& s) { return s.clIP.siBonus; }

double Ratio(SI64 value, SI64 maximum) {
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
    cltClient* client = ClientObject();
    m_siCoolTimeLength = ms;
    m_siCoolTimeStart = client ? static_cast<SI32>(client->CurrentClock) : 0;
}

SI32 CNPannelSummonDlg::DrawnKind(const sSummon& summon) {
    const SI32 kind = summon.siKind;
    const cltKindInfoSet* kinds = Kinds();
    if (kind < 1 || kind > 399 || !kinds) return 0;
    cltClient* client = ClientObject();
    if (client && client->IsCountrySwitch(kSummonVariantSwitch))
        return kinds->GetKindInfo(kind + kSummonVariantOffset) ? kind + kSummonVariantOffset : 0;
    return kinds->GetKindInfo(kind) ? kind : 0;
}

void CNPannelSummonDlg::CheckSummons() {
    const cltPersonInfo* person = panels::OwnPerson();
    if (!person) return;
    bool any = false;
    const cltKindInfoSet* kinds = Kinds();
    for (SI32 i = 0; i < 3 && kinds; ++i) {
        const sSummon* s = person->clSummonInfo.GetSummon(i);
        if (s && s->siKind >= 1 && s->siKind <= 399 && kinds->GetKindInfo(s->siKind)) any = true;
    }
    m_bAnySummon = any;
}

void CNPannelSummonDlg::DrawFront(SI16 x, SI16 y) {
    cltClient* client = ClientObject();
    cltCharClient* me = panels::OwnChar();
    cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    const cltKindInfoSet* kinds = Kinds();
    if (!client || !person || !kinds) return;
    const SI32 X = m_siX + x, Y = m_siY + y;
    cltCharManager* cm = MainManager<cltCharManager>(client);
    const SI32 skill = cm ? cm->GetPlayerSkillLevel(kSummonSkill) : 0;
    platform::SYSTEMTIME now{};
    client->GetServerTime(&now);
    const SI64 nowMinutes = cltCommonLogic::SystemTimeToMinutes(now);

    for (SI32 i = 0; i < 3; ++i) {
        const sSummon* s = person->clSummonInfo.GetSummon(i);
        const SI32 kind = s ? DrawnKind(*s) : 0;
        if (!kind) continue;
        const cltKindInfo* info = kinds->GetKindInfo(kind);
        // 1. the summon's own parameters, computed apart
        cltPIPInfo ip;
        ip.clCommon = s->clIP;
        cltCharParam param;
        param.Init(MainManager<cltItemManager>(client), &ip, nullptr, info);
        param.Calc(nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, s->siValueD, s->siValueE,
                   client->siProgramMode, true, false);
        // 2. the rest since the stamina ran out, in game minutes
        SI64 rest = std::llabs(static_cast<SI64>(s->siValueF) - nowMinutes);
        if (rest > kRestMinutes) rest = kRestMinutes;
        const SI32 stamina = Stamina(*s);
        // 3. the portrait: the kind's picture p, two frames each
        const SI32 p = s->siKind - 1;
        if (p >= 0 && m_clPortrait.IsLoaded()) {
            SI32 frame = 0;
            if (s->uiValueA == 1 || stamina <= 0)
                frame = 2 * p;
            else if (s->uiValueA == 2 || s->uiValueA == 3)
                frame = 2 * p + 1;
            if (frame < m_clPortrait.GetFrameNum()) {
                g_Graphics.PutSpr(&m_clPortrait, X + 7 + 42 * i, Y + 7, frame, false);
                if (m_clOverlay.IsLoaded()) {
                    if (s->uiValueA == 3)
                        g_Graphics.PutSpr(&m_clOverlay, X + 7 + 42 * i, Y + 7, 0, false);
                    else if (stamina <= 0)
                        g_Graphics.PutSpr(&m_clOverlay, X + 7 + 42 * i, Y + 7, 1, false);
                }
            }
        }
        // 4. the bars of the summon that is out
        if (s->uiValueA != 1 || !m_clBar.IsLoaded()) continue;
        const SI32 left = X + 5;
        panels::DrawPlainBar(m_clBar, left, Y + 48,
                             panels::BarLength(Ratio(s->clIP.siLife, param.GetMaxLife()), kBarLength), 0, false);
        panels::DrawPlainBar(m_clBar, left, Y + 53,
                             panels::BarLength(Ratio(s->clIP.siMana, param.GetMaxMana()), kBarLength), 1, false);
        const SI64 lo = param.GetPrevLevelExp(), hi = param.GetLevelExp();
        double exp = 1;
        if (lo != hi) {
            exp = static_cast<double>(s->clIP.siExp - lo) / static_cast<double>(hi - lo);
            exp = exp < 0 ? 0 : exp > 1 ? 1 : exp;
        }
        panels::DrawPlainBar(m_clBar, left, Y + 58, panels::BarLength(exp, kBarLength), 2, false);
        if (stamina <= 0) {
            panels::DrawPlainBar(m_clBar, left, Y + 68, panels::BarLength(rest * 0.05, kBarLength), 3, true);
        } else {
            const SI32 M = client->GetSummonStamina(skill, kind);
            panels::DrawPlainBar(m_clBar, left, Y + 68, panels::BarLength(Ratio(stamina, M), kBarLength), 3, false);
        }
        if (m_pSummon) m_pSummon->m_siImageFrame = static_cast<SI16>(i);
    }
    DrawCoolTime(x, y);
}

SI32 CNPannelSummonDlg::CoolTimeFrame(SI32 frames, SI64 elapsed, SI32 length) {
    if (length <= 0 || elapsed > length) return -1;
    const SI64 frame = frames * elapsed / length;
    return frame < frames ? static_cast<SI32>(frame) : -1;  // the last moment has no frame of its own
}

void CNPannelSummonDlg::DrawCoolTime(SI16 x, SI16 y) {
    cltClient* client = ClientObject();
    cltCharClient* me = panels::OwnChar();
    if (!client || !me || m_siCoolTimeLength <= 0 || !m_clCoolTime.IsLoaded()) return;
    cltCharManager* cm = MainManager<cltCharManager>(client);
    const SI32 summonId = me->GetSummonCharId();
    cltCharClient* summon = cm && summonId > 0 ? cm->GetCharClient(summonId) : nullptr;
    if (!summon) return;
    const SI32 slot = summon->GetSummonIndex();
    if (slot < 0 || slot > 2 || summon->GetCurrentMagic() <= 0) return;
    const SI64 elapsed = std::llabs(static_cast<SI64>(client->CurrentClock) - m_siCoolTimeStart);
    const SI32 frame = CoolTimeFrame(m_clCoolTime.GetFrameNum(), elapsed, m_siCoolTimeLength);
    if (frame < 0) {
        m_siCoolTimeLength = 0;
        return;
    }
    g_Graphics.PutSprScreen(&m_clCoolTime, m_siX + x + 42 * slot + 7, m_siY + y + 7, frame, false);
}
