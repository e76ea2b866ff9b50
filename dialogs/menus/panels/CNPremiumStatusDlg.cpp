#include "dialogs/menus/panels/CNPremiumStatusDlg.h"

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "common/characters/cltCharClient.h"
#include "common/logic/StandInManagers.h"
#include "dialogs/menus/panels/PanelSupport.h"
#include "graphics/CGraphics.h"
#include "interface/CImageStatic.h"

namespace {
constexpr UI8 kToolTipStyle = 1;
// The fixed tooltips of icons 0 to 11.
constexpr SI32 kToolTips[12] = {7093, 7094, 7095, 7096, 7097, 7098, 7099, 7100, 7101, 7102, 10049, 10050};

bool EventRuns(const char* name) {
    cltCommonLogic* client = ClientLogic();
    cltEventTimeManager* events = client ? MainManager<cltEventTimeManager>(client) : nullptr;
    if (!events) return false;
    // the client asks at its copy of the server's clock
    platform::SYSTEMTIME now{};
    ClientServerTime(&now);
    return events->IsEventTime(name, &now);
}
}  // namespace

CNPremiumStatusDlg::CNPremiumStatusDlg() = default;

CNPremiumStatusDlg::~CNPremiumStatusDlg() {
    m_clIcons.clear();
    if (m_clSpr.IsLoaded()) g_Graphics.FreeSpr(&m_clSpr);
}

CImageStatic* CNPremiumStatusDlg::GetIcon(SI32 i) const {
    return i >= 0 && i < static_cast<SI32>(m_clIcons.size()) ? m_clIcons[static_cast<size_t>(i)].get() : nullptr;
}

void CNPremiumStatusDlg::Create() {
    if (m_bCreated) return;
    cltCommonLogic* client = ClientLogic();
    g_Graphics.LoadSpr("Gimg/PREMIUM_STATUS.SPR", &m_clSpr);
    m_siIconWidth = static_cast<SI16>(m_clSpr.GetXSize());
    m_siIconHeight = static_cast<SI16>(m_clSpr.GetYSize());
    m_siIconCount = static_cast<SI16>(m_clSpr.GetFrameNum());
    const bool wide = client && IsClientFullScreen();
    CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, nullptr, "", "", 0, false, 9, static_cast<SI16>(wide ? 774 : 722), 40,
                 m_siIconWidth, static_cast<SI16>(m_siIconCount * m_siIconHeight), false, true, false, 0);
    m_bKeepPixels = true;  // drawn every frame, mostly unchanged
    const SI32 icons = m_siIconCount < kMaxIcons ? m_siIconCount : kMaxIcons;
    for (SI32 i = 0; i < icons; ++i) {
        auto icon = std::make_unique<CImageStatic>(this);
        icon->Create(kIconId, "GIMG/PREMIUM_STATUS.SPR", static_cast<SI16>(i), false, 0, 0,
                     static_cast<SI16>(i * m_siIconHeight), m_siIconWidth, m_siIconHeight, m_siIconWidth, m_siIconHeight);
        icon->Show(false);
        if (i < 12) icon->SetToolTip(GetTxtFromMgr(kToolTips[i]), kToolTipStyle);
        m_clIcons.push_back(std::move(icon));
    }
    SetTopMost(true);
    m_uiActionInterval = 3000;
    m_bActionTimer = true;
}

bool CNPremiumStatusDlg::Applies(SI32 i) const {
    cltCommonLogic* client = ClientLogic();
    if (!client) return false;
    cltCharClient* me = panels::OwnChar();
    switch (i) {
        case 0: return client->uiWorldSetting[1] != 0;
        case 1: return client->uiWorldSetting[0] != 0;
        case 5: return client->uiWorldSetting[2] != 0;
        case 10: return ClientTiredState() == 1;
        case 11: return ClientTiredState() == 2;
        case 13: return EventRuns("VardunDay_Week");
        case 14: return EventRuns("PVP_LeagueReserve") || EventRuns("PVP_LeagueMatch");
        case 15: return EventRuns("PVP_League_1Grade_Bonus") || EventRuns("PVP_League_1Grade_Bonus_2");
        case 16: return me && me->siTeam == 1;
        case 17: return me && me->siTeam == 2;
        // The other conditions read fields the client does not keep yet (the game-system flag of
        // 7302, the person's dated services and service byte, the event and bonus-village values,
        // the server event's step and ranking): they do not apply.
        default: return false;
    }
}

void CNPremiumStatusDlg::Action() {
    SI32 y = 0;
    for (SI32 i = 0; i < static_cast<SI32>(m_clIcons.size()); ++i) {
        CImageStatic* icon = m_clIcons[static_cast<size_t>(i)].get();
        if (i < kRuledIcons && Applies(i)) {
            icon->SetPos(0, static_cast<SI16>(y));
            icon->Show(true);
            m_bLayoutDone = true;
            y += m_siIconHeight;
        } else {
            icon->Show(false);
        }
    }
    m_siHeight = static_cast<SI16>(y);
}
