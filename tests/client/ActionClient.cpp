// The handle's members that need the whole client object.
#include "tests/client/ActionClient.h"

#include "client/DialogClient.h"
#include "client/cltClient.h"
#include "tests/client/RecordingActionClient.h"

namespace testsupport {

// Binds the handle's members to those of the object, so tests can use them by name through the
// handle. The handle refers into the object and must not outlive it. m_client, m_logic and m_core
// are all initialised from that same object; the methods below go through m_client. A new member
// has to be added to this list as well as to the class.
ActionClient::ActionClient(RecordingActionClient& object)
    : sent(object.sent),
      sounds(object.sounds),
      bInGamePass(object.bInGamePass),
      bSendOnLinks(object.bSendOnLinks),
      serverTime(object.serverTime),
      webItemMallInUse(object.webItemMallInUse),
      calls(object.calls),
      balloons(object.balloons),
      whisperWindowOpen(object.whisperWindowOpen),
      uiServiceArea(object.uiServiceArea),
      siProgramMode(object.siProgramMode),
      siDevRegion(object.siDevRegion),
      siRunMode(object.siRunMode),
      siServerNumber(object.siServerNumber),
      CurrentClock(object.CurrentClock),
      uiFrame(object.uiFrame),
      siFrameDelay(object.siFrameDelay),
      uiGameDate(object.uiGameDate),
      siRealYear(object.siRealYear),
      siRealMonth(object.siRealMonth),
      siRealDay(object.siRealDay),
      uiWorldSetting(object.uiWorldSetting),
      pclCharTable(object.pclCharTable),
      pclItemLookup(object.pclItemLookup),
      bWatchMode(object.bWatchMode),
      siMyCharUnique(object.siMyCharUnique),
      siScreenMode(object.siScreenMode),
      bPersonDataReady(object.bPersonDataReady),
      bSettingsReceived(object.bSettingsReceived),
      uiWorldByte(object.uiWorldByte),
      clUserState(object.clUserState),
      pclGlobalImage(object.pclGlobalImage),
      pclPrivateChatManager(object.pclPrivateChatManager),
      szAccount(object.szAccount),
      szChargePassword(object.szChargePassword),
      szSelectedWorldName(object.szSelectedWorldName),
      szInterfaceFace(object.szInterfaceFace),
      szForeignMerchantTypeCodes(object.szForeignMerchantTypeCodes),
      pHandler(object.pHandler),
      pclVillageMark(object.pclVillageMark),
      pclTradeServerOrderArray(object.pclTradeServerOrderArray),
      pclWorldMoneyOffers(object.pclWorldMoneyOffers),
      clFrame(object.clFrame),
      clInterfaceFont(object.clInterfaceFont),
      clServerTime(object.clServerTime),
      bServerTimeSet(object.bServerTimeSet),
      bReviveAsked(object.bReviveAsked),
      siQuillmartJPMode(object.siQuillmartJPMode),
      siSelectedCharSlot(object.siSelectedCharSlot),
      uiTiredState(object.uiTiredState),
      siMouseX(object.siMouseX),
      siMouseY(object.siMouseY),
      uiLastServerAnswer(object.uiLastServerAnswer),
      bMyCharDataComplete(object.bMyCharDataComplete),
      bVillageWait(object.bVillageWait),
      bEventMonster(object.bEventMonster),
      siMapDataAreaCode(object.siMapDataAreaCode),
      siMouseMode(object.siMouseMode),
      strPortalLoginAddress(object.strPortalLoginAddress),
      pclLevelUpText(object.pclLevelUpText),
      pclNameHash(object.pclNameHash),
      pclPersonHash(object.pclPersonHash),
      clPannelManager(object.clPannelManager),
      m_client(object),
      m_logic(object),
      m_core(object) {}

// From here to GetPendingCharCount the methods only forward to the client: they check nothing,
// keep no state of their own and return the client's result as it is. Any limit on an index, a
// null text or the game state is therefore up to the client's method.
const char* ActionClient::GetKindTextByArea(SI32 kind) const { return m_client.GetKindTextByArea(kind); }
// Takes the item by reference but passes on its address, so callers of the handle need not form a
// pointer. days is handed through for the client to write to.
bool ActionClient::GetItemRemainDays(const cltItem& item, SI32& days) { return m_client.GetItemRemainDays(&item, days); }
// The pointer is passed on without any ownership: the handle neither keeps nor deletes the dialog.
CDialogBase* ActionClient::GetDialog(SI32 index) const { return m_client.GetDialog(index); }
void ActionClient::CreateInterface(SI16 index, bool keep) { m_client.CreateInterface(index, keep); }
void ActionClient::DestroyInterface(CDialogController* dialog) { m_client.DestroyInterface(dialog); }
bool ActionClient::IsDialogShown(SI32 index) const { return m_client.IsDialogShown(index); }
bool ActionClient::TakeDialogDirty(SI32 index) { return m_client.TakeDialogDirty(index); }
SI32 ActionClient::GetGameState() const { return m_client.GetGameState(); }
void ActionClient::SetGameState(SI32 state) { m_client.SetGameState(state); }
void ActionClient::SetServerTime(const platform::SYSTEMTIME& time) { m_client.SetServerTime(time); }
void ActionClient::GetServerTime(platform::SYSTEMTIME* now) const { m_client.GetServerTime(now); }
// The time comes from the caller, not from a clock read here, so a test can step through the wait
// with values of its choice.
void ActionClient::StepLeaveReturn(UI32 now) { m_client.StepLeaveReturn(now); }
void ActionClient::RunHandlerTask() { m_client.RunHandlerTask(); }
// Both random numbers are arguments too, which lets a test repeat the same drawing.
void ActionClient::DrawPanel(SI32 random1, SI32 random2) { m_client.DrawPanel(random1, random2); }
SI32 ActionClient::SendChat(SI32 mode, const char* text, SI32 extra) { return m_client.SendChat(mode, text, extra); }
void ActionClient::ShowItemUseFailure(SI32 reason) { m_client.ShowItemUseFailure(reason); }
const char* ActionClient::GetMapDisplayName(SI32 mapIndex) const { return m_client.GetMapDisplayName(mapIndex); }
SI16 ActionClient::GetSummonSelection(SI32 id) const { return m_client.GetSummonSelection(id); }
void ActionClient::SetSummonSelection(SI32 id, SI16 value) { m_client.SetSummonSelection(id, value); }
bool ActionClient::IsLeaveReturnPending() const { return m_client.IsLeaveReturnPending(); }
void ActionClient::RadioStopped() { m_client.RadioStopped(); }
void ActionClient::SetItemMallFlag(bool flag) { m_client.SetItemMallFlag(flag); }
void ActionClient::SetResolutionFromScreenMode(SI32 screenMode, bool fullScreen) {
    m_client.SetResolutionFromScreenMode(screenMode, fullScreen);
}
bool ActionClient::IsPartyMember(SI32 charUnique) const { return m_client.IsPartyMember(charUnique); }
cltFriendList* ActionClient::GetFriendRecord() { return m_client.GetFriendRecord(); }
void ActionClient::OpenDeathNotice() { m_client.OpenDeathNotice(); }
void ActionClient::ReceiveWhisper(bool reply, SI32 charUnique, const char* name, const char* text, SI32 level,
                                  const char* second) {
    m_client.ReceiveWhisper(reply, charUnique, name, text, level, second);
}
void ActionClient::WhisperPartnerGone(SI32 charUnique) { m_client.WhisperPartnerGone(charUnique); }
bool ActionClient::AddWhisperPartnerLine(SI32 charUnique, const char* text) {
    return m_client.AddWhisperPartnerLine(charUnique, text);
}
// A reference into the client, not a copy: changes made through it act on the client, and it must
// not be used after the client is gone.
cltGameInput& ActionClient::GetGameInput() { return m_client.GetGameInput(); }
void ActionClient::CreateScreenObjects(bool fullScreen) { m_client.CreateScreenObjects(fullScreen); }
cltScreenObjects* ActionClient::GetScreenObjects() const { return m_client.GetScreenObjects(); }
SI32 ActionClient::GetPendingCharCount() const { return m_client.GetPendingCharCount(); }

// Holds neither object nor handle. Such a pointer may be moved, reset or asked for get(), but not
// dereferenced.
ActionClientPtr::ActionClientPtr() = default;
// Takes over the object and builds the handle on it. The handle must be made from m_object,
// because the parameter is already empty after the move. A null object gives no handle, the same
// state as default construction.
ActionClientPtr::ActionClientPtr(std::unique_ptr<RecordingActionClient> object) : m_object(std::move(object)) {
    if (m_object) m_handle = std::make_unique<ActionClient>(*m_object);
}
// Moving transfers only the two owning pointers. The client itself stays at its address on the
// heap, so the handle's references remain valid, and the source ends up empty.
ActionClientPtr::ActionClientPtr(ActionClientPtr&&) noexcept = default;
// Written out because of the order: the old handle has to go before the old object it refers into.
// A defaulted assignment would move member by member, in the order of declaration, and could free
// the object while its handle still exists.
ActionClientPtr& ActionClientPtr::operator=(ActionClientPtr&& other) noexcept {
    reset();
    m_object = std::move(other.m_object);
    m_handle = std::move(other.m_handle);
    return *this;
}
// Uses reset so that the order of destruction does not depend on how the members are declared.
ActionClientPtr::~ActionClientPtr() { reset(); }

// Needs a held object, since both pointers are dereferenced. The result gets the object twice and
// the handle once, and is valid only as long as this pointer keeps them.
ClientReference ActionClientPtr::operator*() const { return ClientReference(*m_object, *m_object, *m_handle); }
// Unlike operator*, this also works when empty: it passes on plain pointers, all null in that
// case, and does not touch the handle. Ownership stays here.
ClientPointer ActionClientPtr::get() const {
    return ClientPointer(m_object.get(), m_object.get(), m_object.get());
}
// The handle goes first: it refers into the object.
void ActionClientPtr::reset() {
    // On an empty pointer both calls do nothing, so reset may be called repeatedly, as happens
    // when a moved-from pointer is destroyed.
    m_handle.reset();
    m_object.reset();
}

// Each call makes a separate client, owned by the returned pointer. The constructor adds the
// handle, so the result can be dereferenced at once.
ActionClientPtr MakeActionClient() { return ActionClientPtr(std::make_unique<RecordingActionClient>()); }

}  // namespace testsupport
