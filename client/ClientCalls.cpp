// What the window procedure, the frame and the input ask of the client's own parts: the graphics
// device, the entry dialogs, the player's horse, the maps and villages, and the parts not built yet,
// which answer neutrally and report themselves.
#include "NLib/Managers.h"
#include "NLib/NotBuilt.h"
#include "client/cltClient.h"
#include "client/dialogtable/CommandFaces.h"
#include "client/dialogtable/NoticeFaces.h"
#include "client/dialogtable/PanelFaces.h"
#include "client/input/WorldInputFaces.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltMapTypeManager.h"
#include "common/map/cltVillageManager.h"
#include "common/records/cltKindInfoSet.h"
#include "graphics/CGraphics.h"
#include "platform/SystemTime.h"

namespace {
constexpr SI32 kEntryDialogs[] = {47, 49, 42};  // the login, the character select, the world list
}  // namespace

void cltClient::RestoreSurfaces(bool setDisplayModeAgain) {
    if (setDisplayModeAgain) g_Graphics.SetDisplayModeAgain();
    g_Graphics.RestoreSurfaces();
}

void cltClient::RestoreDisplayMode() { g_Graphics.RestoreDisplayMode(); }

void cltClient::OpenDeathNotice() {
    if (auto* box = OpenDialogFace<cltNoticeBoxFace>(DLG_NOTICEBOX)) box->Open(1);
}

void cltClient::GetServerTime(platform::SYSTEMTIME* now) const {
    if (!now) return;
    if (bServerTimeSet) *now = clServerTime;
    else platform::GetLocalTime(now);
}

void cltClient::SetServerTime(const platform::SYSTEMTIME& time) {
    clServerTime = time;
    bServerTimeSet = true;
}

void cltClient::StartLeaveReturn(UI32 now) {
    bLeaveReturnPending = true;
    uiLeaveReturnStart = now;
}

void cltClient::StepLeaveReturn(UI32 now) {
    if (!bLeaveReturnPending || now - uiLeaveReturnStart < kLeaveReturnMs) return;
    bLeaveReturnPending = false;
    SetGameState(GAMESTATE_LOGIN_START);
}

void cltClient::SendProgressReport(const char*) { NotBuilt("cltClient::SendProgressReport"); }
void cltClient::AddLetter(const char*) { NotBuilt("cltLetterFace::AddLetter"); }
void cltClient::SetMailMark() { NotBuilt("cltClient::SetMailMark"); }
void cltClient::AddChatLine(const char* name, const char* text, bool special, SI32 kind) {
    if (auto* chat = GetDialogFace<cltChatFace>(195)) chat->AddChatLine(name, text, special, kind);
}
void cltClient::AddChatNotice(const char* name, const char* text) {
    if (auto* chat = GetDialogFace<cltChatFace>(195)) chat->AddNotice(name, text);
}
void cltClient::AddResidentsChatLine(const char*, const char*) { NotBuilt("cltResidentsFace::AddChatLine"); }
bool cltClient::IsPartyMember(SI32) const {
    NotBuilt("cltPartyFace::IsMember");
    return false;
}
void cltClient::AddPartyChatLine(const char*, const char*) { NotBuilt("cltPartyFace::AddChatLine"); }
void cltClient::ReceiveWhisper(bool, SI32, const char*, const char*, SI32, const char*) {
    NotBuilt("cltPrivateChatManager::Receive");
}
void cltClient::WhisperPartnerGone(SI32) { NotBuilt("cltPrivateChatManager::PartnerGone"); }
void cltClient::ShowBoxPrize(bool, SI32, SI32) { NotBuilt("cltTreasureBoxFace::ShowPrize"); }
void cltClient::ShowSecondBoxPrize(SI32, SI32) { NotBuilt("cltTreasureBox2Face::ShowPrize"); }
void cltClient::OpenNoticeBox(SI32 kind) {
    if (auto* box = OpenDialogFace<cltNoticeBoxFace>(DLG_NOTICEBOX)) box->Open(kind);
}
void cltClient::SetDeathInfo(SI32, SI32, SI32, UI16, const char*) { NotBuilt("cltDeathFace::SetDeathInfo"); }
void cltClient::StartMagicCoolTime(SI32) { NotBuilt("cltMagicCoolTimeFace::Start"); }
void cltClient::StartSummonCoolTime(SI32 ms) {
    if (auto* panel = GetDialogFace<cltSummonPanelFace>(CPannelManager::kSummonIndex)) panel->SetCoolTime(ms);
}
void cltClient::SetIndunScoreMap(SI32) { NotBuilt("cltIndunScoreFace::SetMapIndex"); }
void cltClient::SetSiegeWinText(const char*) { NotBuilt("cltSiegeWinFace::SetText"); }
void cltClient::ShowNewNotify(const char*, const char*) { NotBuilt("cltNewNotifyFace::Show"); }
void cltClient::RefreshQuestNotice() { NotBuilt("cltQuestNoticeFace::Refresh"); }
void cltClient::SetCharListInfo(SI32, const char*) { NotBuilt("cltCharListFace::SetCharInfo"); }
void cltClient::ApplySoundOptions() { NotBuilt("cltSoundOnOffFace::ApplyOptions"); }
bool cltClient::GetSkillLevelUpText(SI32, SI32, char*, SI32) {
    NotBuilt("cltSkillManager::GetSkillLevelUpText");
    return false;
}
void cltClient::ResetPartyDialog() { NotBuilt("cltPartyFace::Reset"); }
void cltClient::SetPresent(const sMsgPresent&) { NotBuilt("cltGetPresentFace::SetPresent"); }
void cltClient::SetPresentThanks(SI16, const char*, const char*) { NotBuilt("cltThanksPresentFace::SetThanks"); }
void cltClient::OpenRecommendDialog() { NotBuilt("cltRecommendPersonFace::Open"); }
void cltClient::CloseRecommendDialog() { NotBuilt("cltRecommendPersonFace::Close"); }
void cltClient::SetMapObjectState(cltMapClient*, SI16, SI16, SI16, UI16) { NotBuilt("cltMapClient::SetObjectState"); }
void cltClient::SetRouletteResult(const UI8*, UI16, UI16) { NotBuilt("cltRouletteFace::SetResult"); }
void cltClient::SetEventNotice(const char*, const char*) { NotBuilt("cltEventNoticeFace::SetNotice"); }
bool cltClient::AddWhisperPartnerLine(SI32, const char*) {
    NotBuilt("cltPrivateChatManager::AddLineToPartner");
    return false;
}
void cltClient::AddAchievementLine(const char* name, SI32 level, SI32 skillLevel, SI32 skillUnique, UI16 group) {
    if (auto* chat = GetDialogFace<cltChatFace>(195)) chat->AddLevelNotice(name, level, skillLevel, skillUnique, group);
}
void cltClient::SetNoticeBoxValueAndName(SI32 value, const char* name) {
    if (auto* box = OpenDialogFace<cltNoticeBoxFace>(DLG_NOTICEBOX)) box->SetRequester(value, name);
}
void cltClient::SetHeadChatEventLine(const char*) { NotBuilt("cltHeadChat::SetEventLine"); }
void cltClient::RefreshSpaceBox(bool, bool, bool) { NotBuilt("cltSpaceBoxFace::Refresh"); }
void cltClient::WeaponSkillResult(const SI32 (&)[6]) { NotBuilt("cltWeaponSkillFace::OnResult"); }
void cltClient::SetNPCItemPrices(SI32, SI32, SI32) { NotBuilt("cltItemManager::SetNPCItemPrices"); }
void cltClient::SetPersonPartner(SI32, SI32, const char*) { NotBuilt("cltPersonInfo::SetPartner"); }
void cltClient::ShowPersonalInfo(const sPersonalInfoView&) { NotBuilt("cltPersonalInfoFace::SetInfo"); }
void cltClient::SetCharBalloon(cltCharClient* who, const char* text, bool fixed, SI32 kind) {
    if (who && text) who->clHeadChat.SetText(GetChatSurface(), text, fixed, kind, 0, nullptr);
}
void cltClient::AddGotItemLine(const char* name, SI16 count, SI64 value) {
    if (auto* chat = GetDialogFace<cltChatFace>(195)) chat->AddMakeItemNotice(name, count, value);
}
void cltClient::ShowGotItem(const cltItem& item, const char* name, SI64 value) {
    constexpr SI16 kGotItemNotice = 223;
    if (!GetDialog(kGotItemNotice)) CreateInterface(kGotItemNotice, false);
    if (auto* notice = GetDialogFace<cltShowGetItemFace>(kGotItemNotice)) notice->Show(&item, name, value);
}
void cltClient::UpdateSummonInfo(cltCharClient*) { NotBuilt("cltCharCommon::UpdateSummonInfo"); }
bool cltClient::GetLetterText(const UI8*, UI32, char*, SI32) {
    NotBuilt("cltLetterUnit::GetText");
    return false;
}
void cltClient::RefreshQuests() { NotBuilt("cltQuestManager::Refresh"); }
void cltClient::NewMarketItemBought(SI32) { NotBuilt("cltNewMarketBuyFace::OnBought"); }
void cltClient::RefreshItemInfoPage() { NotBuilt("cltInfoParentFace::RefreshPage"); }
void cltClient::RefreshMapDialogs() { NotBuilt("cltClient::RefreshMapDialogs"); }
void cltClient::ShowRareItem(const cltItem&, const char*, const char*, const char*) { NotBuilt("cltRareItemFace::ShowItem"); }
void cltClient::ShowRareItemByUnique(const char*, const char*, SI32, SI32, const char*) {
    NotBuilt("cltRareItemFace::ShowItemByUnique");
}
void cltClient::ShowRareNotice(const cltItem*, const char*, const char*, const char*, SI32, SI32, SI32) {
    NotBuilt("cltRareItemFace::ShowNotice");
}
bool cltClient::ShowDismantleResult(SI32, const char*, const UI8*) {
    NotBuilt("cltDismantleFace::SetResult");
    return false;
}
void cltClient::RefreshHorsePage() { NotBuilt("cltCharStatusFace::RefreshHorsePage"); }
void cltClient::SetMasterList(SI16, const UI8*, SI32) { NotBuilt("cltMasterFace::SetList"); }
void cltClient::ShowRepairResult(const char*) { NotBuilt("cltNPCRepairFace::SetResultText"); }
void cltClient::ShowNPCPlaces(SI32, bool, const UI8*, SI32) { NotBuilt("cltResidentsInfoFace::SetPlaces"); }
void cltClient::SetForeignMerchantList(const SI16*, const UI16*, SI32) { NotBuilt("cltForeignMerchantNormalFace::SetList"); }
void cltClient::OpenStockDistribution(SI32, SI32, SI32, SI32, SI32) { NotBuilt("cltStockDistributionFace::Open"); }
SI32 cltClient::GetLevelCommandText(SI32 kind, SI32 level) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(this);
    return kinds ? kinds->GetSummonCommandText(kind, level) : 0;
}

bool cltClient::PanelNeedsRedraw() { return clPannelManager.TakeFirstRun(); }

void cltClient::DrawPanel(SI32 random1, SI32 random2) {
    clPannelManager.Update(g_GraphicsDevice.GetBackBuffer(), GetMapOriginX(), GetMapOriginY(), random1, random2);
}

bool cltClient::IsWebItemMallInUse() const {
    NotBuilt("cltWebItemMallFace::IsInUse");
    return false;
}

void cltClient::SetItemMallFlag(bool flag) {
    (void)flag;
    NotBuilt("cltItemMallFace::SetFlag");
}

bool cltClient::IsEntryDialogShown() const {
    for (SI32 index : kEntryDialogs)
        if (IsDialogShown(index)) return true;
    return false;
}

SI32 cltClient::GetHorseCharId() const {
    const cltCharManager* chars = MainManager<cltCharManager>(this);
    const cltCharClient* me = chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
    return me ? me->siLedHorse : 0;
}

// ---- maps and villages ----

bool cltClient::IsVillageMap() const {
    const cltMapManager* maps = MainManager<cltMapManager>(this);
    return maps && maps->GetVillageUnique(maps->GetCurrentMapIndex()) > 0;
}

const char* cltClient::GetMapDisplayName(SI32 mapIndex) const {
    const cltMapManager* maps = MainManager<cltMapManager>(this);
    const char* name = maps ? maps->GetMapName(mapIndex) : nullptr;
    return name && *name ? name : nullptr;
}

const char* cltClient::GetMapMusicFile(SI32 mapIndex) const {
    const cltMapManager* maps = MainManager<cltMapManager>(this);
    const sMapInfo* info = maps ? maps->GetMapInfo(mapIndex) : nullptr;
    return info ? info->szMusicFile : nullptr;
}

const char* cltClient::GetMapFileName(SI32 mapIndex) const {
    const cltMapManager* maps = MainManager<cltMapManager>(this);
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

bool cltClient::GetVillagePosition(SI32 village, SI32& x, SI32& y) const {
    const cltVillageManager* villages = MainManager<cltVillageManager>(this);
    const cltVillageInfo* v = villages ? villages->GetVillage(village) : nullptr;
    if (!v) return false;
    x = v->siPosX;
    y = v->siPosY;
    return true;
}
void cltClient::SetGeneralMeetingLetter(const SI32*, SI32) { NotBuilt("cltGeneralMeetingLetterFace::SetVillages"); }
bool cltClient::CloseGeneralMeetingLetter() {
    NotBuilt("cltGeneralMeetingLetterFace::Close");
    return false;
}
void cltClient::AddGeneralMeetingChat(const char*, const char*) { NotBuilt("cltGeneralMeetingFace::AddChatLine"); }
void cltClient::OpenGeneralMeeting() { NotBuilt("cltGeneralMeetingFace::Open"); }
void cltClient::SetDonationList(const sDonationEntry*, SI32) { NotBuilt("cltCityHallFace::SetDonations"); }
void cltClient::SetVillageWarResult(SI32, SI32) { NotBuilt("cltVillageWarInfoFace::SetResult"); }
void cltClient::SetVillagePageText(const char*) { NotBuilt("cltVillageInfoPageFace::SetDetailText"); }
void cltClient::CloseAutoHunting() { NotBuilt("cltAutoHuntingFace::Close"); }
void cltClient::ShowMyGuild(const UI8*) { NotBuilt("cltMyGuildFace::SetGuildInfo"); }
void cltClient::SetGuildDungeonApplicants(const char (*)[14], const SI32*, SI32) {
    NotBuilt("cltGuildDungeonApplyFace::SetList");
}
void cltClient::SetMinistryAnswer(UI16, const UI8*, UI32) { NotBuilt("cltMinistryFace::SetInfo"); }
void cltClient::StartFeastEffect(SI32) { NotBuilt("CFeastEffectManager::Start"); }
