// The dialogs' calls of client/DialogClient.h, each through the client object when there is one.
#include "client/DialogClient.h"

#include <type_traits>

#include "client/cltClient.h"
#include "client/input/GameInput.h"
#include "client/requests/cltPrivateChatManager.h"
#include "client/requests/DialogActionPump.h"

cltCommonLogic* ClientLogic() { return ClientObject(); }

CDialogBase* GetDialog(SI32 index) { return GetDialog(ClientObject(), index); }

void CreateInterface(SI16 index, bool keep) { CreateInterface(ClientObject(), index, keep); }

void DestroyInterface(CDialogController* dialog) {
    if (cltClient* client = ClientObject()) client->DestroyInterface(dialog);
}

void PushMsgBox(const sMsgBox* box, const UI8* data, SI32 length) {
    if (cltClient* client = ClientObject()) client->PushMsgBox(box, data, length);
}

CDialogBase* GetDialog(const cltClient* client, SI32 index) { return client ? client->GetDialog(index) : nullptr; }

void CreateInterface(cltClient* client, SI16 index, bool keep) {
    if (client) client->CreateInterface(index, keep);
}

void ReportDialogFaceMismatch(const cltClient* client, SI32 index, const std::type_info& face) {
    if (client) client->ReportDialogFaceMismatch(index, face);
}

cltClientCore* ClientCore() { return ClientObject(); }

SI32 ClientGameState() {
    const cltClient* client = ClientObject();
    return client ? client->GetGameState() : 0;
}

SI32 ClientScreenMode() {
    const cltClient* client = ClientObject();
    return client ? client->siScreenMode : 0;
}

SI32 ClientScreenYSize() {
    const cltClient* client = ClientObject();
    return client ? client->GetScreenYSize() : 600;
}

bool IsClientFullScreen() {
    const cltClient* client = ClientObject();
    return client && client->IsFullScreen();
}

void ClientServerTime(platform::SYSTEMTIME* now) {
    if (const cltClient* client = ClientObject()) client->GetServerTime(now);
}

UI32 ClientLastServerAnswer() {
    const cltClient* client = ClientObject();
    return client ? client->uiLastServerAnswer : 0;
}

SI32 ClientMyCharUnique() {
    const cltClient* client = ClientObject();
    return client ? client->siMyCharUnique : 0;
}

void ShowClientHelp(const char* topic) {
    if (cltClient* client = ClientObject()) client->ShowHelpWindow(topic);
}

void ShowClientText(const char* title, const char* text) {
    if (cltClient* client = ClientObject()) client->ShowText(title, text);
}

void ShowNotifyText(SI32 titleText, const char* text) {
    if (cltClient* client = ClientObject()) ShowNotifyText(*client, titleText, text);
}

void PostClientNotice(const char* text) {
    if (cltClient* client = ClientObject()) client->PostNotice(text);
}

bool TakeClientDialogDirty(SI32 index) {
    cltClient* client = ClientObject();
    return client && client->TakeDialogDirty(index);
}

bool IsClientDialogShown(SI32 index) {
    const cltClient* client = ClientObject();
    return client && client->IsDialogShown(index);
}

SI32 SelectedCharSlot() {
    const cltClient* client = ClientObject();
    return client ? client->siSelectedCharSlot : -1;
}

void SetSelectedCharSlot(SI32 slot) {
    if (cltClient* client = ClientObject()) client->siSelectedCharSlot = slot;
}

const sCharSlotInfo* CharSlotInfo(SI32 slot) {
    const cltClient* client = ClientObject();
    return client && slot >= 0 && slot < MAX_CHAR_SLOT ? &client->clCharListInfo[slot] : nullptr;
}

bool SendWhisperToID(SI32 charUnique, const char* text) {
    cltClient* client = ClientObject();
    return client && client->SendWhisperRequestToID(charUnique, text);
}

bool SendWhisperToName(const char* name, const char* text) {
    cltClient* client = ClientObject();
    return client && client->SendWhisperRequestToName(name, text);
}

UI32 ClientColorByMoney(SI64 amount) { return cltClient::GetColorByMoney(amount); }

bool FameLevelName(SI32 level, char* name, size_t size) { return cltClient::GetFameLevelName(level, name, size); }

void ToggleCharStatusDialog() {
    if (cltClient* client = ClientObject()) client->ToggleCharStatusDlg();
}

bool ClientReviveAsked() {
    const cltClient* client = ClientObject();
    return client && client->bReviveAsked;
}

bool IsClientPublisherLoginOn() {
    const cltClient* client = ClientObject();
    return client && client->IsPublisherLoginOn();
}

SI32 ClientServerNPCPriceRate(SI32 index) {
    const cltClient* client = ClientObject();
    return client && index >= 0 && index < 3 ? client->siServerNPCPriceRate[index] : 0;
}

void SetClientWeaponSwapMark(SI32 mark) {
    if (cltClient* client = ClientObject()) client->siWeaponSwapMark = mark;
}

void ClientMapViewOrigin(SI32* x, SI32* y) {
    if (const cltClient* client = ClientObject()) client->GetMapViewOrigin(x, y);
}

cltVillageMark* ClientVillageMark() {
    const cltClient* client = ClientObject();
    return client ? client->pclVillageMark.get() : nullptr;
}

SI16 ClientEventVillage() {
    cltClient* client = ClientObject();
    return client ? client->GetGameInput().siEventVillage : 0;
}

bool ClientEventMonsterOut(SI32 which) {
    const cltClient* client = ClientObject();
    return client && which >= 0 && which < 2 && client->bEventMonster[which];
}

void ClearClientPendingOrder() {
    if (cltClient* client = ClientObject()) client->GetGameInput().clPendingOrder = sPendingOrder();
}

UI8 ClientTiredState() {
    const cltClient* client = ClientObject();
    return client ? client->uiTiredState : 0;
}

SI16 ClientQuillmartJPMode() {
    const cltClient* client = ClientObject();
    return client ? client->siQuillmartJPMode : 0;
}

const char* ClientKindTextByArea(SI32 kind) {
    const cltClient* client = ClientObject();
    return client ? client->GetKindTextByArea(kind) : nullptr;
}

SI32 ClientMouseX() {
    const cltClient* client = ClientObject();
    return client ? client->siMouseX : 0;
}

SI32 ClientMouseY() {
    const cltClient* client = ClientObject();
    return client ? client->siMouseY : 0;
}

NSession* ClientGameSession() {
    const cltClient* client = ClientObject();
    return client ? client->GetGameSession() : nullptr;
}

bool IsClientGameLinkUp() {
    const cltClient* client = ClientObject();
    return client && client->IsGameLinkUp();
}

bool IsClientGameCoderReady() {
    const cltClient* client = ClientObject();
    return client && client->uiGameCoderReady;
}

void ChangeClientInterfaceFont(const sInterfaceFont* font, const char* faceName) {
    if (cltClient* client = ClientObject()) client->ChangeInterfaceFont(font, faceName);
}

SI16 ClientPrivateChatIconPlace() {
    const cltClient* client = ClientObject();
    return client && client->pclPrivateChatManager ? client->pclPrivateChatManager->GetIconPlace() : 0;
}

bool IsClientWorldMode(eClientWorldMode mode) {
    const cltClient* client = ClientObject();
    if (!client) return false;
    switch (mode) {
        case eClientWorldMode::kAutoUnblock: return client->IsAutoUnblockMode();
        case eClientWorldMode::kFishingEvent: return client->IsFishingEventMode();
        case eClientWorldMode::kSystemBuy: return client->IsSystemBuyMode();
    }
    return false;
}

void SendClientProgressReport(const char* step) {
    if (cltClient* client = ClientObject()) client->SendProgressReport(step);
}

SI32 ReadClientLanguage() { return cltClient::ReadLanguage(); }

CScreenShot* ClientScreenShot() {
    const cltClient* client = ClientObject();
    return client ? client->pclScreenShot.get() : nullptr;
}

bool IsClientDeathNoticePending() {
    const cltClient* client = ClientObject();
    return client && client->IsDeathNoticePending();
}

void OpenClientDeathNotice() {
    if (cltClient* client = ClientObject()) client->OpenDeathNotice();
}

// ---- What the quest, trade, social and mall dialogs ask of the client besides ----
static_assert(kClientAccountSize == cltClient::kAccountSize && kClientWorldNameSize == cltClient::kWorldNameSize);
static_assert(kClientForeignMerchantTypeRows == std::extent_v<decltype(cltClient::szForeignMerchantTypeCodes)> &&
              kClientForeignMerchantTypeSize == std::extent_v<decltype(cltClient::szForeignMerchantTypeCodes), 1>);
// The texts without a client: as long as the longest field read with its size.
static constexpr char kNoClientText[kClientWorldNameSize] = {};

void SetClientMousePos(SI32 x, SI32 y) {
    if (cltClient* client = ClientObject()) client->SetMousePos(x, y);
}

bool GetClientPersonStartTime(platform::SYSTEMTIME* out) {
    const cltClient* client = ClientObject();
    return client && client->GetPersonStartTime(out);
}

bool IsClientEventRunning(const char* name) {
    const cltClient* client = ClientObject();
    return client && client->IsEventRunning(name);
}

const char* GetClientMapDisplayName(SI32 mapIndex) {
    const cltClient* client = ClientObject();
    return client ? client->GetMapDisplayName(mapIndex) : nullptr;
}

const char* GetClientVillageName(SI32 village) {
    const cltClient* client = ClientObject();
    return client ? client->GetVillageName(village) : nullptr;
}

SI32 FindClientNearVillage(SI32 x, SI32 y) {
    const cltClient* client = ClientObject();
    return client ? client->FindNearVillage(x, y) : 0;
}

SI32 GetClientAreaName(SI32 mapIndex, SI32 x, SI32 y, char* text, SI32 size) {
    cltClient* client = ClientObject();
    return client ? client->GetAreaName(mapIndex, x, y, text, size) : 0;
}

void PlayClientBackgroundMusic(SI32 mapIndex) {
    if (cltClient* client = ClientObject()) client->PlayBackgroundMusic(mapIndex);
}

bool SendClientWhisperRequest(SI32 personId, const char* text) {
    cltClient* client = ClientObject();
    return client && client->SendWhisperRequest(personId, text);
}

SI32 SendClientChat(SI32 mode, const char* text, SI32 extra) {
    cltClient* client = ClientObject();
    return client ? client->SendChat(mode, text, extra) : 0;
}

void SendClientThrottled7618(SI16 value) {
    if (cltClient* client = ClientObject()) client->SendThrottled7618(value);
}

cltGameInput* GetClientGameInput() {
    cltClient* client = ClientObject();
    return client ? &client->GetGameInput() : nullptr;
}

CGlobalImage* GetClientGlobalImage() {
    const cltClient* client = ClientObject();
    return client ? client->pclGlobalImage.get() : nullptr;
}

cltPrivateChatManager* GetClientPrivateChats() {
    const cltClient* client = ClientObject();
    return client ? client->pclPrivateChatManager.get() : nullptr;
}

cltGameTip* GetClientGameTip() {
    const cltClient* client = ClientObject();
    return client ? client->pclGameTip.get() : nullptr;
}

cltFriendList* GetClientFriendRecord() {
    cltClient* client = ClientObject();
    return client ? client->GetFriendRecord() : nullptr;
}

sWorldMoneyOffer* GetClientWorldMoneyOffers() {
    const cltClient* client = ClientObject();
    return client ? client->pclWorldMoneyOffers.get() : nullptr;
}

cltTradeServerOrderArray* GetClientTradeServerOrders() {
    const cltClient* client = ClientObject();
    return client ? client->pclTradeServerOrderArray.get() : nullptr;
}

cltMusicFace* GetClientMusicPanel() {
    const cltClient* client = ClientObject();
    return client ? client->pclMusicPanel : nullptr;
}

void SetClientMusicPanel(cltMusicFace* panel) {
    if (cltClient* client = ClientObject()) client->pclMusicPanel = panel;
}

bool IsClientItemMallOpen() {
    const cltClient* client = ClientObject();
    return client && client->IsItemMallOpen();
}

SI32 GetClientPupilLevelLimit() {
    const cltClient* client = ClientObject();
    return client ? client->siPupilLevelLimit : 0;
}

const char* GetClientForeignMerchantTypeCode(SI32 row) {
    const cltClient* client = ClientObject();
    return client && row >= 0 && row < kClientForeignMerchantTypeRows ? client->szForeignMerchantTypeCodes[row] : nullptr;
}

const char* GetClientAccount() {
    const cltClient* client = ClientObject();
    return client ? client->szAccount : kNoClientText;
}

const char* GetClientChargePassword() {
    const cltClient* client = ClientObject();
    return client ? client->szChargePassword : kNoClientText;
}

const char* GetClientSelectedWorldName() {
    const cltClient* client = ClientObject();
    return client ? client->szSelectedWorldName : kNoClientText;
}

bool IsClientActive() {
    const cltClient* client = ClientObject();
    return client && client->bActive;
}

