#pragma once
// What a dialog asks of the client object, and nothing more: the object itself, its send, its
// dialog table and message box. A dialog that needs more of the client includes
// client/cltClient.h. The dialog-index names are the
// families' (common/records/DialogIndex<Family>.h), the main object's managers NLib's
// MainManager<T>() (NLib/Managers.h), neither of which rebuilds with the client object's header.
#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "NLib/Managers.h"
#include "NLib/cltCommonLogic.h"
#include "NLib/NDataTypes.h"
#include "common/protocol/SentBodies.h"

class CDialogBase;
class CDialogController;
class cltClient;
struct sMsgBox;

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
// A dialog there that lacks the face asked for, reported once per index and face.
void ReportDialogFaceMismatch(SI32 index, const std::type_info& face);

// The dialog of the index through its face or as its own class: null when the slot is empty or
// holds a dialog without it (reported); the Open forms build an empty slot first.
template <class Face>
Face* GetDialogFace(SI32 index) {
    CDialogBase* dialog = GetDialog(index);
    if (!dialog) return nullptr;
    if (Face* face = dynamic_cast<Face*>(dialog)) return face;
    ReportDialogFaceMismatch(index, typeid(Face));
    return nullptr;
}
template <class Face>
Face* OpenDialogFace(SI16 index) {
    if (!GetDialog(index)) CreateInterface(index, false);
    return GetDialogFace<Face>(index);
}
template <class Dialog>
Dialog* GetDialogAs(SI32 index) {
    return GetDialogFace<Dialog>(index);
}
template <class Dialog>
Dialog* OpenDialogAs(SI16 index) {
    return OpenDialogFace<Dialog>(index);
}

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
class cltVillageMark;
struct sWorldMoneyOffer;
namespace platform {
struct SYSTEMTIME;
}

// The notice dialog shows the text under the title's text (ShowNotifyText of the client's requests).
void ShowNotifyText(SI32 titleText, const char* text);
// The login road's last state: in the game; false without a client.
bool IsClientInGame();
// The screen: full screen or windowed, its height (600 without a client), start-up's screen mode
// (0 without a client), and the pointer moved to (x, y) of the client area.
bool IsClientFullScreen();
SI32 ClientScreenYSize();
SI32 ClientScreenMode();
void SetClientMousePos(SI32 x, SI32 y);
// The server's time as the client last heard it (nothing written without a client); the start
// time of the player's person record (false while unset or without a client).
void GetClientServerTime(platform::SYSTEMTIME* now);
bool GetClientPersonStartTime(platform::SYSTEMTIME* out);
// Whether the named event runs at the client's copy of the server's clock.
bool IsClientEventRunning(const char* name);
// The maps and villages: a map's display name, a village's name (null for none), the village nearest
// a world-map position (0 for none), the area name of a map position (the bytes copied), a kind's text
// in the client's language area.
const char* GetClientMapDisplayName(SI32 mapIndex);
const char* GetClientVillageName(SI32 village);
SI32 FindClientNearVillage(SI32 x, SI32 y);
SI32 GetClientAreaName(SI32 mapIndex, SI32 x, SI32 y, char* text, SI32 size);
const char* GetClientKindTextByArea(SI32 kind);
// The dialog table's flags: the dirty flag of the index taken, and whether its dialog is shown.
bool TakeClientDialogDirty(SI32 index);
bool IsClientDialogShown(SI32 index);
// The character status window toggled; the map's background music started; the help window on
// the topic (0 without a client).
void ToggleClientCharStatusDlg();
void PlayClientBackgroundMusic(SI32 mapIndex);
SI32 ShowClientHelpWindow(const char* topic);
// The whisper requests by person, by character and by name, the chat line and the emoticon's
// throttled send: false (0) and nothing sent without a client.
bool SendClientWhisperRequest(SI32 personId, const char* text);
bool SendClientWhisperRequestToID(SI32 charUnique, const char* text);
bool SendClientWhisperRequestToName(const char* name, const char* text);
SI32 SendClientChat(SI32 mode, const char* text, SI32 extra = 0);
void SendClientThrottled7618(SI16 value);
// The client's own parts and tables; null without a client (or the part).
cltGameInput* GetClientGameInput();
CGlobalImage* GetClientGlobalImage();
cltPrivateChatManager* GetClientPrivateChats();
cltVillageMark* GetClientVillageMarks();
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
// world's name: kClient...Size bytes each, empty without a client.
inline constexpr size_t kClientAccountSize = 20;
inline constexpr size_t kClientWorldNameSize = 22;
const char* GetClientAccount();
const char* GetClientChargePassword();
const char* GetClientSelectedWorldName();
// The main window is the active one.
bool IsClientActive();
// The text colour of an amount of money.
UI32 ClientColorByMoney(SI64 amount);
