#pragma once
// The recording client of the action tests behind a narrow handle, so that a test reads its sends
// and sounds, its game logic and its dialog table without the client object's header. The handle
// fronts the one client object (tests/client/RecordingActionClient.h); a test that needs more of it
// includes client/cltClient.h and reads client->Whole().
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "NLib/NDataTypes.h"
#include "NLib/cltCommonLogic.h"
#include "client/DialogClient.h"
#include "common/services/ClientCore.h"
#include "platform/SystemTime.h"

class CDialogBase;
class CGlobalImage;
class CPannelManager;
class cltClient;
class cltFriendList;
class cltGameInput;
class cltLevelUpText;
class cltNameHashTable;
class cltPersonHashTable;
class cltPrivateChatManager;
class cltTradeServerOrderArray;
class cltVillageMark;
struct cltFrameState;
struct cltScreenObjects;
struct sClientHandlerRow;
struct sInterfaceFont;
struct sWorldMoneyOffer;

namespace testsupport {

class RecordingActionClient;

// What the tests ask of the recording client: its recorded state, and members of the client object
// under their own names (the game logic's and the client core's call the object's own overrides).
class ActionClient {
public:
    explicit ActionClient(RecordingActionClient& object);
    ActionClient(const ActionClient&) = delete;
    ActionClient& operator=(const ActionClient&) = delete;

    // The whole client object, for a test that includes client/cltClient.h.
    cltClient& Whole() const { return m_client; }
    cltCommonLogic& Logic() const { return m_logic; }

    // ---- recorded ----
    std::vector<std::vector<UI8>>& sent;  // whole records, header first
    std::vector<SI32>& sounds;
    bool& bInGamePass;   // the main loop's in-game pass runs
    bool& bSendOnLinks;  // the sends go out on the client's links as well
    std::optional<platform::SYSTEMTIME>& serverTime;
    std::optional<bool>& webItemMallInUse;
    std::vector<std::string>& calls;  // a derived client's seams
    std::vector<std::string>& balloons;
    bool& whisperWindowOpen;

    // ---- the game logic ----
    UI32& uiServiceArea;
    SI32& siProgramMode;
    SI32& siDevRegion;
    SI32& siRunMode;
    SI16& siServerNumber;
    UI32& CurrentClock;
    UI32& uiFrame;
    SI32& siFrameDelay;
    UI32& uiGameDate;
    SI16& siRealYear;
    SI16& siRealMonth;
    SI16& siRealDay;
    UI8 (&uiWorldSetting)[cltCommonLogic::kWorldSettingCount];
    cltCharTable*& pclCharTable;
    const cltItemLookup*& pclItemLookup;

    template <class T, class U>
    U* Install(T* cltManagerSet::*member, U* manager) {
        return m_logic.Install(member, manager);
    }
    void CreateLogWriter() { m_logic.CreateLogWriter(); }
    void LoadTexts() { m_logic.LoadTexts(); }
    void InitNetwork() { m_logic.InitNetwork(); }
    void SetupMyChars() { m_logic.SetupMyChars(); }
    bool IsCountrySwitch(SI32 n) const { return m_logic.IsCountrySwitch(n); }
    void SetCountrySwitch(SI32 n, bool on) { m_logic.SetCountrySwitch(n, on); }
    SI32 InBufferMessageOperation(const UI8* msg, SI32 source) { return m_logic.InBufferMessageOperation(msg, source); }
    bool OnCommand(UI16 commandId) { return m_logic.OnCommand(commandId); }
    void PushMouseEvent(const sMouseEvent& event) { m_logic.PushMouseEvent(event); }
    CSprFile* GetGlobalSpr(SI32 index) { return m_logic.GetGlobalSpr(index); }
    cltToolWindow* GetToolWindow(SI32 n) const { return m_logic.GetToolWindow(n); }
    SI32 GetUniqueFromHash(const char* name) const { return m_logic.GetUniqueFromHash(name); }
    SI32 GetSummonStamina(SI32 level, SI32 kind) const { return m_logic.GetSummonStamina(level, kind); }
    bool IsMyCharDataComplete() const { return m_logic.IsMyCharDataComplete(); }
    bool IsWatchMode() const { return m_logic.IsWatchMode(); }
    SI32 GetScreenXSize() const { return m_logic.GetScreenXSize(); }
    const char* GetKindTextByArea(SI32 kind) const;

    // ---- the client core ----
    SI32 GetScreenYSize() const { return m_core.GetScreenYSize(); }
    bool HasDialog(SI32 index) const { return m_core.HasDialog(index); }
    void CloseDialog(SI32 index) { m_core.CloseDialog(index); }
    void MarkDialogDirty(SI32 index) { m_core.MarkDialogDirty(index); }
    bool DeleteDialog(CDialogController* dialog) { return m_core.DeleteDialog(dialog); }
    SI32 GetInspectedCharUnique() const { return m_core.GetInspectedCharUnique(); }
    void DropItemOutside(const cltItem& item, SI32 slot) { m_core.DropItemOutside(item, slot); }
    bool PartyDialogHasMember(SI32 charUnique) { return m_core.PartyDialogHasMember(charUnique); }
    bool PartyDialogIsMember(SI32 charUnique) { return m_core.PartyDialogIsMember(charUnique); }
    void NoteSeenNpc(SI32 kind, SI32 mapIndex, SI32 x, SI32 y) { m_core.NoteSeenNpc(kind, mapIndex, x, y); }
    void ShowMiniMapImage(const char* path, cltMapClient* map, SI32 mapIndex) { m_core.ShowMiniMapImage(path, map, mapIndex); }
    void SetMiniMapMode(SI32 mode) { m_core.SetMiniMapMode(mode); }
    SI32 GetAreaName(SI32 mapIndex, SI32 x, SI32 y, char* text, SI32 size) { return m_core.GetAreaName(mapIndex, x, y, text, size); }
    // the client's item calendar
    bool GetItemRemainDays(const cltItem& item, SI32& days);

    // ---- the dialog table ----
    CDialogBase* GetDialog(SI32 index) const;
    void CreateInterface(SI16 index, bool keep);
    void DestroyInterface(CDialogController* dialog);
    bool IsDialogShown(SI32 index) const;
    bool TakeDialogDirty(SI32 index);
    // The dialog of the index through its face or as its own class: null when the slot is empty or
    // holds a dialog without it (reported); the Open forms build an empty slot first.
    template <class Face>
    Face* GetDialogFace(SI32 index) const {
        return DialogFaceOf<Face>(&m_client, index);
    }
    template <class Face>
    Face* OpenDialogFace(SI16 index) {
        return OpenDialogFaceOf<Face>(&m_client, index);
    }
    template <class Dialog>
    Dialog* GetDialogAs(SI32 index) const {
        return GetDialogFace<Dialog>(index);
    }
    template <class Dialog>
    Dialog* OpenDialogAs(SI16 index) {
        return OpenDialogFace<Dialog>(index);
    }

    // ---- the client's own ----
    bool& bWatchMode;
    SI32& siMyCharUnique;
    SI32& siScreenMode;
    bool& bPersonDataReady;
    bool& bSettingsReceived;
    UI8& uiWorldByte;
    std::atomic<UI32>& clUserState;
    std::unique_ptr<CGlobalImage>& pclGlobalImage;
    std::unique_ptr<cltPrivateChatManager>& pclPrivateChatManager;
    // The sizes are the client's: the references bind only to arrays of these sizes.
    static constexpr size_t kAccountSize = 20;
    static constexpr size_t kPasswordSize = 20;
    static constexpr size_t kWorldNameSize = 22;
    char (&szAccount)[kAccountSize];
    char (&szChargePassword)[kPasswordSize];
    char (&szSelectedWorldName)[kWorldNameSize];
    char (&szInterfaceFace)[32];
    char (&szForeignMerchantTypeCodes)[42][64];
    const sClientHandlerRow** pHandler;  // by message type
    std::unique_ptr<cltVillageMark>& pclVillageMark;
    std::unique_ptr<cltTradeServerOrderArray>& pclTradeServerOrderArray;
    std::unique_ptr<sWorldMoneyOffer[]>& pclWorldMoneyOffers;
    cltFrameState& clFrame;
    sInterfaceFont& clInterfaceFont;
    platform::SYSTEMTIME& clServerTime;
    bool& bServerTimeSet;
    bool& bReviveAsked;
    SI16& siQuillmartJPMode;
    SI32& siSelectedCharSlot;
    UI8& uiTiredState;
    SI32& siMouseX;
    SI32& siMouseY;
    UI32& uiLastServerAnswer;
    bool& bMyCharDataComplete;
    bool& bVillageWait;
    bool (&bEventMonster)[2];
    SI16& siMapDataAreaCode;
    SI32& siMouseMode;
    std::string& strPortalLoginAddress;
    std::unique_ptr<cltLevelUpText>& pclLevelUpText;
    std::unique_ptr<cltNameHashTable>& pclNameHash;
    std::unique_ptr<cltPersonHashTable>& pclPersonHash;
    CPannelManager& clPannelManager;
    SI32 GetGameState() const;
    void SetGameState(SI32 state);
    void SetServerTime(const platform::SYSTEMTIME& time);
    void GetServerTime(platform::SYSTEMTIME* now) const;
    void StepLeaveReturn(UI32 now);
    void RunHandlerTask();
    void DrawPanel(SI32 random1, SI32 random2);
    SI32 SendChat(SI32 mode, const char* text, SI32 extra = 0);
    void ShowItemUseFailure(SI32 reason);
    void RadioStopped();
    const char* GetMapDisplayName(SI32 mapIndex) const;
    SI16 GetSummonSelection(SI32 id) const;
    void SetSummonSelection(SI32 id, SI16 value);
    bool IsLeaveReturnPending() const;
    void SetItemMallFlag(bool flag);
    void SetResolutionFromScreenMode(SI32 screenMode, bool fullScreen);
    bool IsPartyMember(SI32 charUnique) const;
    cltFriendList* GetFriendRecord();
    void OpenDeathNotice();
    void ReceiveWhisper(bool reply, SI32 charUnique, const char* name, const char* text, SI32 level, const char* second);
    void WhisperPartnerGone(SI32 charUnique);
    bool AddWhisperPartnerLine(SI32 charUnique, const char* text);
    cltGameInput& GetGameInput();
    void CreateScreenObjects(bool fullScreen);
    cltScreenObjects* GetScreenObjects() const;
    SI32 GetPendingCharCount() const;

private:
    cltClient& m_client;
    cltCommonLogic& m_logic;
    cltClientCore& m_core;
};

// The client object as the functions under test take it.
class ClientPointer {
public:
    ClientPointer(cltClient* client, cltCommonLogic* logic, cltClientCore* core)
        : m_client(client), m_logic(logic), m_core(core) {}
    operator cltClient*() const { return m_client; }
    operator cltCommonLogic*() const { return m_logic; }
    operator cltClientCore*() const { return m_core; }
    explicit operator bool() const { return m_client != nullptr; }

private:
    cltClient* m_client;
    cltCommonLogic* m_logic;
    cltClientCore* m_core;
};
class ClientReference {
public:
    ClientReference(cltClient& client, cltCommonLogic& logic, ActionClient& handle)
        : m_client(client), m_logic(logic), m_handle(handle) {}
    operator cltClient&() const { return m_client; }
    operator cltCommonLogic&() const { return m_logic; }
    operator ActionClient&() const { return m_handle; }

private:
    cltClient& m_client;
    cltCommonLogic& m_logic;
    ActionClient& m_handle;
};

// The fixtures' owner of the recording client, read like the unique_ptr it took the place of:
// client->... is the handle, client.get() and *client the object as a function takes it.
class ActionClientPtr {
public:
    ActionClientPtr();
    // Owns the object (a recording client, or a test's own derived from it).
    explicit ActionClientPtr(std::unique_ptr<RecordingActionClient> object);
    ActionClientPtr(ActionClientPtr&&) noexcept;
    ActionClientPtr& operator=(ActionClientPtr&&) noexcept;
    ~ActionClientPtr();

    ActionClient* operator->() const { return m_handle.get(); }
    ClientReference operator*() const;
    ClientPointer get() const;
    void reset();
    explicit operator bool() const { return m_object != nullptr; }

private:
    std::unique_ptr<RecordingActionClient> m_object;
    std::unique_ptr<ActionClient> m_handle;
};

// A new recording client, owned.
ActionClientPtr MakeActionClient();

// The dialog of the index as the double or class a test expects; null when it is another.
template <class T>
T* DialogAs(const ClientPointer& client, SI32 index) {
    const cltClient* whole = client;
    return dynamic_cast<T*>(::GetDialog(whole, index));
}

}  // namespace testsupport
