#pragma once
// What a dialog asks of the client object, and nothing more: the object itself, its send, its
// dialog table and message box, and the client's own members dialogs read or set, as free calls
// through ClientObject(). Dialogs include this in place of client/cltClient.h. The dialog-index
// names are the families' (common/records/DialogIndex<Family>.h), the main object's managers NLib's
// MainManager<T>() (NLib/Managers.h), neither of which rebuilds with the client object's header.
#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "NLib/Managers.h"
#include "NLib/cltCommonLogic.h"
#include "NLib/NDataTypes.h"
#include "common/protocol/SentBodies.h"
#include "common/services/ClientCore.h"
#include "client/faces/MenusHost.h"

class CDialogBase;
class CDialogController;
class cltClient;
class cltClientCore;
class CScreenShot;
class cltVillageMark;
class NSession;
struct sInterfaceFont;
struct sCharSlotInfo;
struct sMsgBox;
namespace platform {
struct SYSTEMTIME;
}

// Game states of the client (the login road, then the game) ----
enum : SI32 {
    GAMESTATE_LOGIN_START = 1,
    GAMESTATE_LOGIN = 2,
    GAMESTATE_WORLD_LIST_OPEN = 3,
    GAMESTATE_WORLD_LIST = 4,
    GAMESTATE_GAME_CONNECT = 5,
    GAMESTATE_GAME_LOGON = 6,
    GAMESTATE_CHAR_LIST = 7,
    GAMESTATE_CHAR_SELECT = 8,
    GAMESTATE_IN_GAME = 9,
    GAMESTATE_EXIT = 10,
};

// The main object as the client's: set when the client is made, cleared when it goes; null while
// there is none or the main object is another program's.
cltClient* ClientObject();
// The same object as the game logic it derives from (its texts, sounds, switches and clock), so a
// dialog reads them without the client's header; null when ClientObject() is.
cltCommonLogic* ClientLogic();

// The client's dialog table (cltClient's members of the same names); without a client there is no
// dialog, nothing is built and no box shown.
CDialogBase* GetDialog(SI32 index);
void CreateInterface(SI16 index, bool keep);
void DestroyInterface(CDialogController* dialog);
void PushMsgBox(const sMsgBox* box, const UI8* data, SI32 length);
// The same of a given client (null: none).
CDialogBase* GetDialog(const cltClient* client, SI32 index);
void CreateInterface(cltClient* client, SI16 index, bool keep);
// A dialog there that lacks the face asked for, reported once per index and face by the client.
void ReportDialogFaceMismatch(const cltClient* client, SI32 index, const std::type_info& face);

// The dialog of the client's index through its face or as its own class: null without a client,
// when the slot is empty or when it holds a dialog without the face (reported); the Open form builds
// an empty slot first. cltClient's members, the free forms below (on ClientObject()) and the tests'
// client handle all come here.
template <class Face>
Face* DialogFaceOf(const cltClient* client, SI32 index) {
    CDialogBase* dialog = GetDialog(client, index);
    if (!dialog) return nullptr;
    if (Face* face = dynamic_cast<Face*>(dialog)) return face;
    ReportDialogFaceMismatch(client, index, typeid(Face));
    return nullptr;
}
template <class Face>
Face* OpenDialogFaceOf(cltClient* client, SI16 index) {
    if (!GetDialog(client, index)) CreateInterface(client, index, false);
    return DialogFaceOf<Face>(client, index);
}

template <class Face>
Face* GetDialogFace(SI32 index) {
    return DialogFaceOf<Face>(ClientObject(), index);
}
template <class Face>
Face* OpenDialogFace(SI16 index) {
    return OpenDialogFaceOf<Face>(ClientObject(), index);
}
template <class Dialog>
Dialog* GetDialogAs(SI32 index) {
    return GetDialogFace<Dialog>(index);
}
template <class Dialog>
Dialog* OpenDialogAs(SI16 index) {
    return OpenDialogFace<Dialog>(index);
}

// The same object as the client core the shared layers and the toolkit ask (keys, cursor, screen
// size and mode, texts, item days, area names, quitting); null when ClientObject() is.
cltClientCore* ClientCore();

// What else the dialogs ask of the client, each through ClientObject(); without a client each does
// nothing and answers the neutral value named.
// The game state (GAMESTATE_ above); 0.
SI32 ClientGameState();
// Start-up's screen mode (cltClient::siScreenMode); 0.
SI32 ClientScreenMode();
// The drawing screen's height; 600, the null client core's.
SI32 ClientScreenYSize();
bool IsClientFullScreen();
// The server's time as the client keeps it; *now is left as it is.
void ClientServerTime(platform::SYSTEMTIME* now);
// The frame time of the game server's last message; 0.
UI32 ClientLastServerAnswer();
// The server asked whether to revive (cltClient::bReviveAsked); false.
bool ClientReviveAsked();
// The player's own character unique (from message type 1); 0.
SI32 ClientMyCharUnique();
// The help window of a topic (cltClient::ShowHelpWindow).
void ShowClientHelp(const char* topic);
// The entry dialogs' notify box (the client core's ShowText).
void ShowClientText(const char* title, const char* text);
// The notice dialog (16), built when missing, shows the text under the title's text.
void ShowNotifyText(SI32 titleText, const char* text);
// A notice: the personal line or a head-chat line (cltClient::PostNotice).
void PostClientNotice(const char* text);
// The dialog's refresh flag, taken (cltClient::TakeDialogDirty); false.
bool TakeClientDialogDirty(SI32 index);
// The character status window (cltClient::ToggleCharStatusDlg).
void ToggleCharStatusDialog();
// Built and shown (cltClient::IsDialogShown); false.
bool IsClientDialogShown(SI32 index);
// The login road: a publisher login mode is on (cltClient::IsPublisherLoginOn).
bool IsClientPublisherLoginOn();
// The character-select road: the chosen slot (-1), and a slot's record (null, also outside the
// slots).
SI32 SelectedCharSlot();
void SetSelectedCharSlot(SI32 slot);
const sCharSlotInfo* CharSlotInfo(SI32 slot);
// Smaller things of the client, each its member of the same name.
SI32 ClientServerNPCPriceRate(SI32 index);  // siServerNPCPriceRate[0..2]; 0
void SetClientWeaponSwapMark(SI32 mark);    // siWeaponSwapMark
void ClientMapViewOrigin(SI32* x, SI32* y);  // GetMapViewOrigin; both left as they are
cltVillageMark* ClientVillageMark();         // pclVillageMark; null
SI16 ClientEventVillage();                   // the game input's siEventVillage; 0
bool ClientEventMonsterOut(SI32 which);      // bEventMonster[0..1]; false
void ClearClientPendingOrder();              // the game input's clPendingOrder emptied
UI8 ClientTiredState();                      // uiTiredState; 0
SI16 ClientQuillmartJPMode();                // siQuillmartJPMode; 0
const char* ClientKindTextByArea(SI32 kind);  // GetKindTextByArea; null
SI32 ClientMouseX();                         // siMouseX, siMouseY; 0
SI32 ClientMouseY();
NSession* ClientGameSession();               // GetGameSession; null
bool IsClientGameLinkUp();                   // IsGameLinkUp; false
bool IsClientGameCoderReady();               // uiGameCoderReady set; false
void ChangeClientInterfaceFont(const sInterfaceFont* font, const char* faceName);  // ChangeInterfaceFont
SI16 ClientPrivateChatIconPlace();           // the whisper store's icon place; 0 without it
// The world's modes the game server set (IsAutoUnblockMode, IsFishingEventMode, IsSystemBuyMode);
// false.
bool IsClientWorldMode(eClientWorldMode mode);
void SendClientProgressReport(const char* step);  // SendProgressReport
CScreenShot* ClientScreenShot();             // pclScreenShot; null
bool IsClientDeathNoticePending();           // IsDeathNoticePending; false
void OpenClientDeathNotice();                // OpenDeathNotice
// Whispers through the client's whisper requests; false, nothing sent.
bool SendWhisperToID(SI32 charUnique, const char* text);
bool SendWhisperToName(const char* name, const char* text);

// The back buffer's margin around the visible area (cltClient::kViewMarginX, kViewMarginY).
inline constexpr SI32 kClientViewMarginX = 80;
inline constexpr SI32 kClientViewMarginY = 40;
// The text colour of an amount of money and the fame level names (cltClient's static
// GetColorByMoney and GetFameLevelName), which need no client object.
UI32 ClientColorByMoney(SI64 amount);
// Config/language.dat as the client reads it (cltClient::ReadLanguage), which needs no client object.
SI32 ReadClientLanguage();
bool FameLevelName(SI32 level, char* name, size_t size);

// One message of the type with the size bytes at data as its body (a record sent cut short, or none
// with size 0) through the client's send: true when it was queued; false, and nothing sent,
// without a client.
bool SendBytes(SI32 type, const void* data, size_t size);

// One message of the type whose body is the record's bytes.
template <class Body>
bool SendBody(SI32 type, const Body& body) {
    static_assert(std::is_trivially_copyable_v<Body> && !std::is_pointer_v<Body>, "a message body is copied as bytes");
    return SendBytes(type, &body, sizeof body);
}
// A request whose type is known when compiled: the pair (type, size) is kept for the table that
// holds the client's requests against the server's request rows.
template <UI16 Type, class Body>
bool SendRequest(const Body& body) {
    (void)sSentBodySite<Type, sizeof(Body), eSentKind::kRequest>::kKept;
    return SendBody(Type, body);
}
// The same without a body; the pair (type, 0) is kept.
template <UI16 Type>
bool SendEmptyRequest() {
    (void)sSentBodySite<Type, 0, eSentKind::kRequest>::kKept;
    return SendBytes(Type, nullptr, 0);
}

// ---- What the quest, trade, social and mall dialogs ask of the client besides: each through
// ClientObject(), nothing done (or the neutral answer given) without a client ----
class CGlobalImage;
class cltFriendList;
class cltGameInput;
class cltGameTip;
class cltMusicFace;
class cltPrivateChatManager;
class cltTradeServerOrderArray;
struct sWorldMoneyOffer;

// The pointer moved to (x, y) of the client area.
void SetClientMousePos(SI32 x, SI32 y);
// The start time of the player's person record (false while unset or without a client).
bool GetClientPersonStartTime(platform::SYSTEMTIME* out);
// Whether the named event runs at the client's copy of the server's clock.
bool IsClientEventRunning(const char* name);
// The maps and villages: a map's display name, a village's name (null for none), the village nearest
// a world-map position (0 for none), the area name of a map position (the bytes copied).
const char* GetClientMapDisplayName(SI32 mapIndex);
const char* GetClientVillageName(SI32 village);
SI32 FindClientNearVillage(SI32 x, SI32 y);
SI32 GetClientAreaName(SI32 mapIndex, SI32 x, SI32 y, char* text, SI32 size);
// The map's background music started.
void PlayClientBackgroundMusic(SI32 mapIndex);
// The whisper request by person, the chat line and the emoticon's throttled send: false (0) and
// nothing sent without a client.
bool SendClientWhisperRequest(SI32 personId, const char* text);
SI32 SendClientChat(SI32 mode, const char* text, SI32 extra = 0);
void SendClientThrottled7618(SI16 value);
// The client's own parts and tables; null without a client (or the part).
cltGameInput* GetClientGameInput();
CGlobalImage* GetClientGlobalImage();
cltPrivateChatManager* GetClientPrivateChats();
cltGameTip* GetClientGameTip();
cltFriendList* GetClientFriendRecord();
sWorldMoneyOffer* GetClientWorldMoneyOffers();
cltTradeServerOrderArray* GetClientTradeServerOrders();
// The music panel the client tells of map music; a panel leaving clears it only while it is the one.
cltMusicFace* GetClientMusicPanel();
void SetClientMusicPanel(cltMusicFace* panel);
// The world settings and values the game server sent: the item mall open, the teacher level (0
// without a client), the older foreign merchant's type codes (row n of 42, 64 bytes each; null
// without a client or outside the rows).
bool IsClientItemMallOpen();
SI32 GetClientPupilLevelLimit();
inline constexpr SI32 kClientForeignMerchantTypeRows = 42;
inline constexpr size_t kClientForeignMerchantTypeSize = 64;
const char* GetClientForeignMerchantTypeCode(SI32 row);
// The account as typed and spelt by the front server, the item-mall charge password, the chosen
// world's name: kClient...Size bytes each, all zero without a client.
inline constexpr size_t kClientAccountSize = 20;
inline constexpr size_t kClientWorldNameSize = 22;
const char* GetClientAccount();
const char* GetClientChargePassword();
const char* GetClientSelectedWorldName();
// The main window is the active one.
bool IsClientActive();
