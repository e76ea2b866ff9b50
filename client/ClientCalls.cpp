// What the window procedure, the frame, the input and the handlers ask of the client's own parts: the
// graphics device, the entry dialogs, the player's horse, the maps and villages, the letters,
// whispers and quest texts, the gathering and market windows, and the parts not built yet, which
// answer neutrally and report themselves.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/NotBuilt.h"
#include "client/cltClient.h"
#include "client/dialogtable/MallFaces.h"
#include "client/dialogtable/CommandFaces.h"
#include "common/protocol/SentBodies.h"
#include "interface/CDialogController.h"
#include "client/dialogtable/NoticeFaces.h"
#include "client/dialogtable/QuestFaces.h"
#include "client/dialogtable/QuestionFaces.h"
#include "client/dialogtable/StructureFaces.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "client/input/WorldInputFaces.h"
#include "client/net/FrontProtocol.h"
#include "client/requests/cltPrivateChatManager.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltMapTypeManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg6800ItemMall.h"
#include "common/records/cltItem.h"
#include "common/records/TupleRecords.h"
#include "common/services/QuestDialogView.h"
#include "common/systems/cltEventTimeManager.h"
#include "common/records/cltPersonInfo.h"
#include "graphics/CGraphics.h"
#include "interface/CDialogController.h"
#include "platform/SystemTime.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMall.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexQuest.h"
#include "common/records/DialogIndexSocial.h"
#include "common/records/DialogIndexStructures.h"

namespace {
// IsEntryDialogShown walks this list, so a further entry window counts as shown only once its
// index stands here.
constexpr SI32 kEntryDialogs[] = {DLG_LOGIN, DLG_SELECTCHAR, DLG_SELECTWORLDLIST};
}  // namespace

// The mode is set before the surfaces are restored, so that they come back under the mode they
// will be shown in. Pass false when the mode still holds and just the surfaces were lost.
void cltClient::RestoreSurfaces(bool setDisplayModeAgain) {
    if (setDisplayModeAgain) g_Graphics.SetDisplayModeAgain();
    g_Graphics.RestoreSurfaces();
}

void cltClient::RestoreDisplayMode() { g_Graphics.RestoreDisplayMode(); }

void cltClient::OpenDeathNotice() {
    if (auto* box = OpenDialogFace<cltNoticeBoxFace>(DLG_NOTICEBOX)) box->Open(1);
}

// The stored server time is handed out exactly as SetServerTime left it; no elapsed time is added
// here. Before the first SetServerTime the local clock answers instead. A null pointer is ignored.
void cltClient::GetServerTime(platform::SYSTEMTIME* now) const {
    if (!now) return;
    if (bServerTimeSet) *now = clServerTime;
    else platform::GetLocalTime(now);
}

// The event is tested against GetServerTime, so once the server has given its time, a wrong clock
// on the player's machine does not change the answer. Without an event manager no event runs.
bool cltClient::IsEventRunning(const char* name) const {
    cltEventTimeManager* events = MainManager<cltEventTimeManager>(this);
    if (!events) return false;
    platform::SYSTEMTIME now{};
    GetServerTime(&now);
    return events->IsEventTime(name, &now);
}

void cltClient::SetServerTime(const platform::SYSTEMTIME& time) {
    clServerTime = time;
    // From here on GetServerTime answers with the stored time and no longer with the local clock.
    bServerTimeSet = true;
}

void cltClient::StartLeaveReturn(UI32 now) { StartLeaveReturn(now, kLeaveReturnMs); }

// Only notes the start and the delay; StepLeaveReturn does the waiting. A second call while one is
// pending replaces both values, so the wait begins anew.
void cltClient::StartLeaveReturn(UI32 now, UI32 delayMs) {
    bLeaveReturnPending = true;
    uiLeaveReturnStart = now;
    uiLeaveReturnDelay = delayMs;
}

// A call while a reload is pending moves the start forward, so several calls in a row end in one
// request, kMallReloadMs after the last.
void cltClient::StartMallReload(UI32 now) {
    bMallReloadPending = true;
    uiMallReloadStart = now;
}

void cltClient::StepMallReload(UI32 now) {
    // The unsigned difference stays right when the clock wraps: a start of 0xFFFFFFF0 and a now of
    // 0x10 give 0x20, that is 32 ms elapsed.
    if (!bMallReloadPending || now - uiMallReloadStart < kMallReloadMs) return;
    // Cleared before sending, so each start asks for the list once and not again on every later
    // step.
    bMallReloadPending = false;
    const SI32 page = 1;
    cltMsg msg = RequestMsg<GAMEMSG_REQUEST_ITEMMALLITEMLIST>(page);
    SendMsg(msg);
}

void cltClient::StepLeaveReturn(UI32 now) {
    // The mall reload has its own timer and must be stepped before the test below, which returns
    // early whenever no leave is pending.
    StepMallReload(now);
    // With a start of 1000 and a delay of 500, a now of 1499 still waits and 1500 goes on, because
    // the difference is then no longer below the delay.
    if (!bLeaveReturnPending || now - uiLeaveReturnStart < uiLeaveReturnDelay) return;
    // Dropped before the state changes, so that the change happens once, and a new leave started
    // during SetGameState would stay pending.
    bLeaveReturnPending = false;
    SetGameState(GAMESTATE_LOGIN_START);
}

// The web report of a start-up step: its query is made as the report page takes it and, in every
// edition, sent nowhere; no progress report leaves the client.
void cltClient::SendProgressReport(const char* step) {
    // The 32 bytes beyond the account size hold the 10 fixed characters of the format, the step
    // and the terminator; snprintf cuts a longer step short.
    char query[kAccountSize + 32];
    std::snprintf(query, sizeof query, "id=%s&value=%s", szAccount, step ? step : "");
    (void)query;
}
void cltClient::SetMailMark() { NotBuilt("cltClient::SetMailMark"); }
// Membership is read from the party window itself, so the answer is false for everyone while that
// window does not exist.
bool cltClient::IsPartyMember(SI32 charUnique) const {
    auto* party = GetDialogFace<cltPartyFace>(DLG_PARTY);
    return party && party->IsMember(charUnique);
}
void cltClient::ResetSummonMarketList() {
    if (auto* market = GetDialogFace<cltSummonMarketListFace>(DLG_SUMMONMARKET)) market->Reset();
}
// A line of 118 (no second name) asks the server for the sender first; the answer 124 opens.
void cltClient::ReceiveWhisper(bool gm, SI32 id, const char* name, const char* text, SI32 level, const char* second) {
    // Of the second name only its presence is passed on, as a flag; the name itself goes no
    // further.
    if (pclPrivateChatManager) pclPrivateChatManager->OnWhisper(gm, id, name, text, level, second != nullptr);
}
void cltClient::WhisperPartnerGone(SI32 id) {
    if (pclPrivateChatManager) pclPrivateChatManager->ShowAbsent(id);
}
bool cltClient::AddWhisperPartnerLine(SI32 id, const char* text) {
    // False both when there is no chat manager and when the manager did not show the line, so a
    // caller cannot tell the two apart.
    return pclPrivateChatManager && pclPrivateChatManager->ShowDeclined(id, nullptr, text);
}
void cltClient::SetCharBalloon(cltCharClient* who, const char* text, bool fixed, SI32 kind) {
    if (who && text) who->clHeadChat.SetText(GetChatSurface(), text, fixed, kind, 0, nullptr);
}
void cltClient::RefreshMapDialogs() { NotBuilt("cltClient::RefreshMapDialogs"); }

bool cltClient::PanelNeedsRedraw() { return clPannelManager.TakeFirstRun(); }

void cltClient::DrawPanel(SI32 random1, SI32 random2) {
    clPannelManager.Update(g_GraphicsDevice.GetBackBuffer(), GetMapOriginX(), GetMapOriginY(), random1, random2);
}

bool cltClient::IsWebItemMallInUse() const {
    NotBuilt("cltClient::IsWebItemMallInUse");
    return false;
}

// False leaves the caller's time untouched. A null pointer is allowed and merely asks whether the
// time is known.
bool cltClient::GetPersonStartTime(platform::SYSTEMTIME* out) const {
    if (!bPersonStartTimeSet) {
        NotBuilt("cltPersonInfo start time field (missing)");
        return false;
    }
    if (out) *out = clPersonStartTime;
    return true;
}

void cltClient::SetItemMallFlag(bool flag) {
    if (auto* button = GetDialogFace<cltItemMallFace>(DLG_ITEMMALL)) button->SetFlag(flag);
}

bool cltClient::IsEntryDialogShown() const {
    for (SI32 index : kEntryDialogs)
        if (IsDialogShown(index)) return true;
    return false;
}

// The horse is read from the player's own character, so 0 also comes back while that character has
// not been made.
SI32 cltClient::GetHorseCharId() const {
    const cltCharManager* chars = MainManager<cltCharManager>(this);
    const cltCharClient* me = chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
    return me ? me->siLedHorse : 0;
}

// ---- maps and villages ----

bool cltClient::IsVillageMap() const {
    const cltMapManager* maps = MainManager<cltMapManager>(this);
    // Only a village number above 0 counts; a map that belongs to no village gives false, as does
    // a missing map manager.
    return maps && maps->GetVillageUnique(maps->GetCurrentMapIndex()) > 0;
}

const char* cltClient::GetMapDisplayName(SI32 mapIndex) const {
    const cltMapManager* maps = MainManager<cltMapManager>(this);
    const char* name = maps ? maps->GetMapName(mapIndex) : nullptr;
    // An empty name is turned into null, so callers have one case to test for a map without a
    // name.
    return name && *name ? name : nullptr;
}

void cltClient::ShowMapNotice(SI32 mapIndex) {
    if (auto* notice = OpenDialogFace<cltMapNoticeFace>(DLG_MAPNOTICE)) notice->SetMapName(mapIndex);
}

const char* cltClient::GetMapMusicFile(SI32 mapIndex) const {
    const cltMapManager* maps = MainManager<cltMapManager>(this);
    const sMapInfo* info = maps ? maps->GetMapInfo(mapIndex) : nullptr;
    // An empty file name is passed on as it is, unlike the display name above; null means that the
    // map information itself was not found.
    return info ? info->szMusicFile : nullptr;
}

const char* cltClient::GetMapFileName(SI32 mapIndex) const {
    const cltMapManager* maps = MainManager<cltMapManager>(this);
    // Two lookups: the map index gives its map type, and the type gives the file name. Maps of the
    // same type therefore share one file.
    return maps ? maps->GetMapTypeManager()->GetName(maps->GetMapTypeUnique(mapIndex)) : nullptr;
}

SI32 cltClient::FindNearVillage(SI32 x, SI32 y) const {
    const cltVillageManager* villages = MainManager<cltVillageManager>(this);
    return villages ? villages->FindNearVillage(x, y) : 0;
}

const char* cltClient::GetVillageName(SI32 village) const {
    const cltVillageManager* villages = MainManager<cltVillageManager>(this);
    return villages ? villages->GetName(village) : nullptr;
}

// x and y are written only when the village exists; on false they keep what the caller had in
// them.
bool cltClient::GetVillagePosition(SI32 village, SI32& x, SI32& y) const {
    const cltVillageManager* villages = MainManager<cltVillageManager>(this);
    const cltVillageInfo* v = villages ? villages->GetVillage(village) : nullptr;
    if (!v) return false;
    x = v->siPosX;
    y = v->siPosY;
    return true;
}

// The friend record lives as long as the player's character object it was made for. Without that
// character it is dropped, and with another one it is replaced by an empty record. A pointer from
// an earlier call may thus be dead after the next one, so ask again rather than keep it.
cltFriendList* cltClient::GetFriendRecord() {
    auto* chars = MainManager<cltCharManager>(this);
    cltCharClient* me = chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
    if (!me) {
        m_pclFriendRecord.reset();
        m_pFriendRecordOwner = nullptr;
        return nullptr;
    }
    // The owner is compared by address: a character made again as a new object starts with a new,
    // empty record.
    if (!m_pclFriendRecord || m_pFriendRecordOwner != me) {
        m_pclFriendRecord = std::make_unique<cltFriendList>();
        m_pFriendRecordOwner = me;
    }
    return m_pclFriendRecord.get();
}
void cltClient::ShowFriendLogin(const char* name) {
    if (cltScreenObjects* screen = GetScreenObjects()) screen->clFriendLogin.Show(name);
}

// ---- the quest guidance ----

void cltClient::GetMenuBarPos(SI32& x, SI32& y) const {
    constexpr SI32 kMenuBar = 193;
    // An existing menu bar gives its present position, which follows the window when it moves;
    // otherwise the core's own answer is used.
    if (const CDialogController* bar = GetDialog(kMenuBar)) {
        x = bar->m_siX;
        y = bar->m_siY;
        return;
    }
    cltClientCore::GetMenuBarPos(x, y);
}

// The cast gives null both for an empty slot and for a window that has no quest view, so the index
// need not be checked beforehand.
cltQuestDialogView* cltClient::GetQuestDialogView(SI32 index) { return dynamic_cast<cltQuestDialogView*>(GetDialog(index)); }

cltSelectRewardView* cltClient::GetSelectRewardView(SI32 index) {
    return dynamic_cast<cltSelectRewardView*>(GetDialog(index));
}

// ---- the menu windows' part ----

bool cltClient::IsGameLinkUp() const {
    // the pool's first session is the game link, whether or not the links' thread runs yet
    const NSession* game = GetGameSession();
    // The pool is asked directly only when it holds its full count of links, so that the game
    // link's index is known to exist.
    if (!game && m_clNetPool.GetCount() == kLinkCount) game = m_clNetPool.GetSession(kGameLinkIndex);
    if (!game) return false;
    const SI32 state = game->GetState();
    // Tests for the two down states, so a link in any other state counts as up.
    return state != SESSION_STATE_NONE && state != SESSION_STATE_CLOSING;
}

void cltClient::ToggleCharStatusDlg() {
    constexpr SI16 kCharStatus = 92;
    constexpr SI32 kCharStatusCommand = 5;
    // the factory builds the window when the slot is empty, else its Create toggles it; a window
    // just built is hidden, so the first request shows it
    const bool existed = GetDialog(kCharStatus) != nullptr;
    CreateInterface(kCharStatus, false);
    if (!existed)
        if (auto* built = GetDialogFace<cltCharStatusFace>(kCharStatus)) built->Show();
    // Marked whether the window was built or toggled; TakeDialogDirty hands the mark out later.
    MarkDialogDirty(kCharStatus);
    // The quest condition is reported at every toggle, closing included, provided the player's
    // character exists.
    if (cltCharManager* cm = MainManager<cltCharManager>(this))
        if (cltCharCommon* me = cm->GetChar(PLAYER_CHAR_ID)) me->ReportQuestCondition(kCharStatusCommand);
}

// Both sizes are those of the whole arrays, so the remains of a longer earlier entry behind the
// terminator go too. If a member became a pointer, sizeof would cover just the pointer.
void cltClient::WipeSavedLogin() {
    WipeBytes(szAccount, sizeof szAccount);
    WipeBytes(szPassword, sizeof szPassword);
}
