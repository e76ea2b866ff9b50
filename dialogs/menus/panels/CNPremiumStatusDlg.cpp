/*
 * Shows a column of status icons, one for each frame of a sprite, for the world settings, premium
 * services, events and teams that apply at the moment. Create makes all icons hidden and gives the
 * first twelve their fixed tooltips. Every three seconds Action renews the tooltips that depend on
 * events, asks Applies about each icon and stacks those that apply from the top without gaps. The
 * tooltip builders return whether there is something to tell, and accept a null text from a caller
 * that only wants that answer.
 */
#include "dialogs/menus/panels/CNPremiumStatusDlg.h"

#include <cstdio>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/MenusHost.h"
#include "client/TradeDialogRoutines.h"
#include "common/characters/cltCharClient.h"
#include "common/logic/StandInManagers.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltBlackWarManager.h"
#include "common/systems/cltServerEventManager.h"
#include "dialogs/menus/panels/PanelSupport.h"
#include "graphics/CGraphics.h"
#include "interface/CImageStatic.h"
#include "platform/CodePage.h"

namespace {
constexpr UI8 kToolTipStyle = 1;
constexpr size_t kToolTipSize = 128;  // 127 bytes and the end
// The fixed tooltips of icons 0 to 11.
constexpr SI32 kToolTips[12] = {7093, 7094, 7095, 7096, 7097, 7098, 7099, 7100, 7101, 7102, 10049, 10050};
constexpr SI32 kServerEventIcon = 12, kLeagueTimeIcon = 14, kLeagueBonusIcon = 15;
// The server event's steps 1 to 5: the tooltip's text and its bonus.
constexpr struct {
    SI32 siText, siBonus;
} kServerEventSteps[5] = {{8568, 150}, {8567, 150}, {8568, 200}, {8567, 200}, {8569, 2}};

cltEventTimeManager* Events() {
    cltCommonLogic* client = ClientLogic();
    return client ? MainManager<cltEventTimeManager>(client) : nullptr;
}

bool EventRuns(const char* name) {
    cltEventTimeManager* events = Events();
    if (!events) return false;
    // the client asks at its copy of the server's clock
    platform::SYSTEMTIME now{};
    DialogHost().GetServerTime(&now);
    return events->IsEventTime(name, &now);
}

// The text with each token replaced by its value.
std::string Filled(SI32 textNumber, std::initializer_list<std::pair<const char*, std::string>> tokens) {
    char text[kTokenTextSize];
    // The tokens are replaced in place, so the work is done on a local copy and the text manager's
    // own string stays as it is.
    platform::CopyText(text, sizeof text, GetTxtFromMgr(textNumber));
    for (const auto& [token, value] : tokens) ReplaceAllTokens(text, token, value.c_str());
    return text;
}

std::string HourMinute(const platform::SYSTEMTIME& t) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", t.wHour, t.wMinute);
    return text;
}

const cltPremiumPair* Service(SI32 entry) {
    const cltPersonInfo* person = panels::OwnPerson();
    // The result points into the person's record; it is null without a person or for an entry
    // outside the table.
    return person && entry >= 0 && entry < MAX_PREMIUM_PAIR ? &person->clBI.clPremium[entry] : nullptr;
}
bool ServiceOn(SI32 entry) {
    const cltPremiumPair* service = Service(entry);
    return service && service->uiUse != 0;
}
}  // namespace

bool CNPremiumStatusDlg::ServerEventToolTip(std::string* text) {
    cltCommonLogic* client = ClientLogic();
    const cltServerEventManager* event = client ? MainManager<cltServerEventManager>(client) : nullptr;
    if (!event) return false;
    const SI32 step = event->GetBufType();
    // A running event step comes before the server's rank. Step 3 reads entry 2, so it shows text
    // 8568 with a bonus of 200; the time token is replaced by nothing.
    if (step >= 1 && step <= 5 && EventRuns("server_event")) {
        const auto& rule = kServerEventSteps[step - 1];
        if (text) *text = Filled(rule.siText, {{"#time#", ""}, {"#bonus#", std::to_string(rule.siBonus)}});
        return true;
    }
    SI32 rankText = 0;
    // The ranks count only when no event step runs, and first rank is asked before second. A
    // server with neither has no tooltip, which also keeps icon 12 hidden.
    if (event->IsFirstRankServer(client->siServerNumber)) rankText = 8724;
    else if (event->IsSecondRankServer(client->siServerNumber)) rankText = 8723;
    if (!rankText) return false;
    if (text) *text = Filled(rankText, {});
    return true;
}

bool CNPremiumStatusDlg::LeagueTimeToolTip(std::string* text) {
    cltEventTimeManager* events = Events();
    const sEventTimeInfo* reserve = events ? events->GetEvent("PVP_LeagueReserve") : nullptr;
    const sEventTimeInfo* match = events ? events->GetEvent("PVP_LeagueMatch") : nullptr;
    // Both records are needed because the text spans them: a reserve starting at 20:00 and a match
    // ending at 22:30 show as those two times. Whether either is running is not asked here but in
    // Applies.
    if (!reserve || !match) return false;
    if (text) *text = Filled(9599, {{"#starttime#", HourMinute(reserve->stStart)}, {"#endtime#", HourMinute(match->stEnd)}});
    return true;
}

bool CNPremiumStatusDlg::LeagueBonusToolTip(std::string* text) {
    cltEventTimeManager* events = Events();
    if (!events) return false;
    static const char* const kFirst[3] = {"PVP_League_1Grade_Bonus", "PVP_League_2Grade_Bonus", "PVP_League_3Grade_Bonus"};
    static const char* const kSecond[3] = {"PVP_League_1Grade_Bonus_2", "PVP_League_2Grade_Bonus_2",
                                           "PVP_League_3Grade_Bonus_2"};
    // The first grade's event alone picks the set for all three grades. The second set is also the
    // choice when neither runs, but then Applies keeps the icon hidden.
    const char* const* set = EventRuns(kFirst[0]) ? kFirst : kSecond;
    std::string bonus[3];
    for (SI32 g = 0; g < 3; ++g) {
        const sEventTimeInfo* record = events->GetEvent(set[g]);
        // One missing record fails the whole tooltip before the text is touched, so three bonuses
        // are shown or none.
        if (!record) return false;
        bonus[g] = std::to_string(record->siBonus);
    }
    if (text) *text = Filled(9600, {{"#grade1#", bonus[0]}, {"#grade2#", bonus[1]}, {"#grade3#", bonus[2]}});
    return true;
}

const char* CNPremiumStatusDlg::GetToolTip(SI32 i) const {
    return i >= 0 && i < static_cast<SI32>(m_clTips.size()) ? m_clTips[static_cast<size_t>(i)].c_str() : "";
}

void CNPremiumStatusDlg::SetTip(SI32 i, const std::string& text) {
    CImageStatic* icon = GetIcon(i);
    // This check covers the write to m_clTips as well, since Create gives both vectors the same
    // size.
    if (!icon) return;
    char cut[kToolTipSize];
    platform::CopyText(cut, sizeof cut, text.c_str());
    icon->SetToolTip(cut, kToolTipStyle);
    // The shortened text is stored, not the full one, so GetToolTip returns what the icon was
    // given.
    m_clTips[static_cast<size_t>(i)] = cut;
}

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
    // Loaded here to measure: its size and frame number set the panel's size and the number of
    // icons. The icons name the sprite file for themselves.
    g_Graphics.LoadSpr("Gimg/PREMIUM_STATUS.SPR", &m_clSpr);
    m_siIconWidth = static_cast<SI16>(m_clSpr.GetXSize());
    m_siIconHeight = static_cast<SI16>(m_clSpr.GetYSize());
    m_siIconCount = static_cast<SI16>(m_clSpr.GetFrameNum());
    const bool wide = client && DialogHost().IsFullScreen();
    CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, nullptr, "", "", 0, false, 9, static_cast<SI16>(wide ? 774 : 722), 40,
                 m_siIconWidth, static_cast<SI16>(m_siIconCount * m_siIconHeight), false, true, false, 0);
    m_bKeepPixels = true;  // drawn every frame, mostly unchanged
    const SI32 icons = m_siIconCount < kMaxIcons ? m_siIconCount : kMaxIcons;
    for (SI32 i = 0; i < icons; ++i) {
        auto icon = std::make_unique<CImageStatic>(this);
        // All icons share one control id, so they are told apart by their index in m_clIcons,
        // which is also their frame in the sprite.
        icon->Create(kIconId, "GIMG/PREMIUM_STATUS.SPR", static_cast<SI16>(i), false, 0, 0,
                     static_cast<SI16>(i * m_siIconHeight), m_siIconWidth, m_siIconHeight, m_siIconWidth, m_siIconHeight);
        icon->Show(false);
        m_clIcons.push_back(std::move(icon));
    }
    // Must come before the SetTip calls below, which write into this vector by index.
    m_clTips.assign(m_clIcons.size(), std::string());
    for (SI32 i = 0; i < icons && i < 12; ++i) SetTip(i, GetTxtFromMgr(kToolTips[i]));
    SetTopMost(true);
    m_uiActionInterval = 3000;
    m_bActionTimer = true;
}

// The number is the icon's frame, so the cases must keep the order of the sprite's frames. A
// number without a case never shows.
bool CNPremiumStatusDlg::Applies(SI32 i) const {
    cltCommonLogic* client = ClientLogic();
    if (!client) return false;
    cltCharClient* me = panels::OwnChar();
    const cltPersonInfo* person = panels::OwnPerson();
    switch (i) {
        case 0: return client->uiWorldSetting[1] != 0;
        case 1: return client->uiWorldSetting[0] != 0;
        case 2: {
            const cltBlackWarManager* war = MainManager<cltBlackWarManager>(client);
            return war && war->bArmyRunning;
        }
        // One icon stands for two services, and either of them is enough to show it.
        case 3: return ServiceOn(0) || ServiceOn(1);
        case 4: return ServiceOn(2);
        case 5: return client->uiWorldSetting[2] != 0;
        case 6: return ServiceOn(4);
        case 7: return MenusHost().IsEventMonsterOut(0);
        case 8: {
            const SI16 village = MenusHost().GetEventVillage();
            // A village of 0 or less does not count as an event, so it cannot match a person whose
            // home village is 0.
            return village > 0 && person && village == person->clBI.siHomeVillage;
        }
        case 9: return person && person->clBI.clPremium0.uiUse != 0;
        case 10: return MenusHost().GetTiredState() == 1;
        case 11: return MenusHost().GetTiredState() == 2;
        // The null text asks only whether there is a tooltip; the text itself is set in Action.
        case 12: return client->IsCountrySwitch(Switch_Server_Event) && ServerEventToolTip(nullptr);
        case 13: return EventRuns("VardunDay_Week");
        // The icon stays through both phases, matching the tooltip's span from the start of the
        // reserve to the end of the match.
        case 14: return EventRuns("PVP_LeagueReserve") || EventRuns("PVP_LeagueMatch");
        case 15: return EventRuns("PVP_League_1Grade_Bonus") || EventRuns("PVP_League_1Grade_Bonus_2");
        case 16: return me && me->siTeam == 1;
        case 17: return me && me->siTeam == 2;
        default: return false;
    }
}

void CNPremiumStatusDlg::Action() {
    // the tooltips built from the server event and the league's events; a missing record keeps the
    // last one
    std::string tip;
    // The tooltips are renewed before the icons are placed, and also for icons that stay hidden,
    // so one that appears in this pass already has its current text.
    if (GetIcon(kServerEventIcon) && ServerEventToolTip(&tip)) SetTip(kServerEventIcon, tip);
    if (GetIcon(kLeagueTimeIcon) && LeagueTimeToolTip(&tip)) SetTip(kLeagueTimeIcon, tip);
    if (GetIcon(kLeagueBonusIcon) && LeagueBonusToolTip(&tip)) SetTip(kLeagueBonusIcon, tip);
    SI32 y = 0;
    for (SI32 i = 0; i < static_cast<SI32>(m_clIcons.size()); ++i) {
        CImageStatic* icon = m_clIcons[static_cast<size_t>(i)].get();
        if (i < kRuledIcons && Applies(i)) {
            // Only shown icons move y on. With icons 32 pixels high and numbers 1, 4 and 9
            // applying, they stand at 0, 32 and 64, and the panel becomes 96 high.
            icon->SetPos(0, static_cast<SI16>(y));
            icon->Show(true);
            m_bLayoutDone = true;
            y += m_siIconHeight;
        } else {
            icon->Show(false);
        }
    }
    // Replaces the height for all frames set in Create; with no icon shown it is 0.
    m_siHeight = static_cast<SI16>(y);
}
