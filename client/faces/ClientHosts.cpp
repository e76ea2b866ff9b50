// The client's answers to every face the dialogs ask it through, and the null faces' answers
// without a client: one class each, so that an answer asked by several families stands once.
#include <type_traits>

#include "NLib/Services.h"
#include "client/cltClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/EntryHost.h"
#include "client/faces/GovernmentHost.h"
#include "client/faces/MallHost.h"
#include "client/faces/MenusHost.h"
#include "client/faces/QuestHost.h"
#include "client/faces/SocialHost.h"
#include "client/faces/StructuresHost.h"
#include "client/faces/TradeHost.h"
#include "client/input/GameInput.h"
#include "client/requests/DialogActionPump.h"
#include "client/requests/cltPrivateChatManager.h"
#include "graphics/CScreenShot.h"
#include "graphics/GlobalImages.h"
#include "graphics/cltVillageMark.h"

// Picks who answers when a dialog asks something of the client, and holds two sets of answers: one
// forwards to a cltClient, the other gives fixed neutral values. A call such as DialogHost() or
// TradeHost() goes through HostOf, which tries an installed face first, then the running client's
// Hosts(), then the shared null object. Both answer classes derive from cltEveryHost, so one
// object can be handed out as any of the nine faces. The client builds its answer object on first
// use and holds it; the null object is a single static without state. A method added to a face
// needs an answer in both classes, or the class without it becomes abstract and no longer
// compiles.
static_assert(kClientAccountSize == cltClient::kAccountSize && kClientWorldNameSize == cltClient::kWorldNameSize);
// The face headers repeat the client's array sizes as their own constants, so these checks stop
// the build when the two drift apart. The first extent is the number of rows, which
// GetForeignMerchantTypeCode uses as its bound; extent 1 is the length of one row.
static_assert(kClientForeignMerchantTypeRows == std::extent_v<decltype(cltClient::szForeignMerchantTypeCodes)> &&
              kClientForeignMerchantTypeSize == std::extent_v<decltype(cltClient::szForeignMerchantTypeCodes), 1>);

namespace {

// The texts without a client: as long as the longest field read with its size.
constexpr char kNoClientText[kClientWorldNameSize] = {};

// Several faces may declare the same method, as cltEntryHost and cltGovernmentHost both do with
// SendWhisperToName; a single override in a derived class then answers for all of them. Each base
// also has its own static Null(), so that name must be qualified with the face, as in
// cltMallHost::Null().
class cltEveryHost : public cltDialogHost,
                     public cltEntryHost,
                     public cltGovernmentHost,
                     public cltMallHost,
                     public cltMenusHost,
                     public cltQuestHost,
                     public cltSocialHost,
                     public cltStructuresHost,
                     public cltTradeHost {};

// It holds no data, so one object can serve all callers at once. Most answers are 0, false or
// null; the exceptions are the slot -1, the height 600 and the three texts that point at
// kNoClientText.
class cltNullHosts final : public cltEveryHost {
public:
    // ---- the common face ----
    CDialogBase* GetDialog(SI32) const override { return nullptr; }
    // Nothing is built here, so cltDialogHost::OpenDialogFace still finds an empty slot after
    // calling it and returns null. Callers of the Open forms must therefore check the result.
    void CreateInterface(SI16, bool) override {}
    // The dialog passed in is left untouched; it is neither closed nor freed.
    void DestroyInterface(CDialogController*) override {}
    void ReportDialogFaceMismatch(SI32, const std::type_info&) const override {}
    bool IsDialogShown(SI32) const override { return false; }
    bool TakeDialogDirty(SI32) override { return false; }
    // SendBody, SendRequest and SendEmptyRequest all end in this call, so without a client each of
    // them reports that nothing was queued.
    bool SendBytes(SI32, const void*, size_t) override { return false; }
    void PushMsgBox(const sMsgBox*, const UI8*, SI32) override {}
    void ShowNotifyText(SI32, const char*) override {}
    void ShowHelp(const char*) override {}
    SI32 GetScreenMode() const override { return 0; }
    // the null client core's
    SI32 GetScreenYSize() const override { return 600; }
    bool IsFullScreen() const override { return false; }
    void GetServerTime(platform::SYSTEMTIME*) const override {}

    // ---- the families' ----
    SI32 GetGameState() const override { return 0; }
    SI32 GetMyCharUnique() const override { return 0; }
    bool IsPublisherLoginOn() const override { return false; }
    // 0 would name a real slot, so no choice is -1. Passed on to GetCharSlotInfo, -1 gives null in
    // the client's version too.
    SI32 GetSelectedCharSlot() const override { return -1; }
    void SetSelectedCharSlot(SI32) override {}
    const sCharSlotInfo* GetCharSlotInfo(SI32) const override { return nullptr; }
    // A pointer to a full-size array rather than a short literal, so that a caller copying the
    // whole fixed-size field stays inside the storage.
    const char* GetAccount() const override { return kNoClientText; }
    const char* GetChargePassword() const override { return kNoClientText; }
    const char* GetSelectedWorldName() const override { return kNoClientText; }
    SI32 GetPupilLevelLimit() const override { return 0; }
    SI32 GetServerNPCPriceRate(SI32) const override { return 0; }
    void StopPendingOrder() override {}
    // Neither coordinate is written, so a caller must set both before the call if it reads them
    // afterwards.
    void GetMapViewOrigin(SI32*, SI32*) const override {}
    CScreenShot* GetScreenShot() const override { return nullptr; }
    void ShowText(const char*, const char*) override {}
    void SendProgressReport(const char*) override {}
    bool IsDeathNoticePending() const override { return false; }
    void OpenDeathNotice() override {}
    bool SendWhisperToName(const char*, const char*) override { return false; }
    bool SendWhisperToID(SI32, const char*) override { return false; }
    bool SendWhisperRequest(SI32, const char*) override { return false; }
    SI32 SendChat(SI32, const char*, SI32) override { return 0; }
    void SendThrottled7618(SI16) override {}
    SI16 GetEventVillage() const override { return 0; }
    cltVillageMark* GetVillageMark() const override { return nullptr; }
    bool IsActive() const override { return false; }
    // Null, not an empty text as for GetAccount. The same holds for the village name, the map
    // display name and the merchant type code, so callers must test these before using them as
    // strings.
    const char* GetKindTextByArea(SI32) const override { return nullptr; }
    const char* GetVillageName(SI32) const override { return nullptr; }
    // False also means that the time was not written, so the caller must not read it then.
    bool GetPersonStartTime(platform::SYSTEMTIME*) const override { return false; }
    void PlayBackgroundMusic(SI32) override {}
    // Null happens only here: the client's version returns the address of an object it holds by
    // reference.
    cltGameInput* GetGameInput() override { return nullptr; }
    CGlobalImage* GetGlobalImage() const override { return nullptr; }
    cltPrivateChatManager* GetPrivateChats() const override { return nullptr; }
    UI32 GetLastServerAnswer() const override { return 0; }
    bool IsReviveAsked() const override { return false; }
    bool IsGameLinkUp() const override { return false; }
    bool IsGameCoderReady() const override { return false; }
    bool IsWorldMode(eClientWorldMode) const override { return false; }
    SI32 GetMouseX() const override { return 0; }
    SI32 GetMouseY() const override { return 0; }
    bool IsEventMonsterOut(SI32) const override { return false; }
    UI8 GetTiredState() const override { return 0; }
    SI16 GetQuillmartJPMode() const override { return 0; }
    SI16 GetPrivateChatIconPlace() const override { return 0; }
    void ClearPendingOrder() override {}
    void ChangeInterfaceFont(const sInterfaceFont*, const char*) override {}
    void PostNotice(const char*) override {}
    void ToggleCharStatusDialog() override {}
    bool IsItemMallOpen() const override { return false; }
    bool IsEventRunning(const char*) const override { return false; }
    const char* GetMapDisplayName(SI32) const override { return nullptr; }
    cltGameTip* GetGameTip() const override { return nullptr; }
    sWorldMoneyOffer* GetWorldMoneyOffers() const override { return nullptr; }
    cltMusicFace* GetMusicPanel() const override { return nullptr; }
    void SetMusicPanel(cltMusicFace*) override {}
    void SetMousePos(SI32, SI32) override {}
    cltFriendList* GetFriendRecord() override { return nullptr; }
    NSession* GetGameSession() const override { return nullptr; }
    SI32 FindNearVillage(SI32, SI32) const override { return 0; }
    // The buffer is not even terminated here, so a caller that shows the text regardless of the
    // result has to clear it first.
    SI32 GetAreaName(SI32, SI32, SI32, char*, SI32) override { return 0; }
    const char* GetForeignMerchantTypeCode(SI32) const override { return nullptr; }
    cltTradeServerOrderArray* GetTradeServerOrders() const override { return nullptr; }
};

// The object is built at the first call and not at program start, so code that runs during static
// initialisation in another source file can already ask for it.
cltNullHosts& NullHosts() {
    static cltNullHosts null;
    return null;
}

}  // namespace

// The client's answers: its members, read or called.
class cltClientHosts final : public cltEveryHost {
public:
    // Only the reference is stored, so building this object reads nothing from the client; each
    // answer is fetched at the moment it is asked for.
    explicit cltClientHosts(cltClient& client) : m_client(client) {}

    // ---- the common face ----
    CDialogBase* GetDialog(SI32 index) const override { return m_client.GetDialog(index); }
    void CreateInterface(SI16 index, bool keep) override { m_client.CreateInterface(index, keep); }
    void DestroyInterface(CDialogController* dialog) override { m_client.DestroyInterface(dialog); }
    void ReportDialogFaceMismatch(SI32 index, const std::type_info& face) const override {
        m_client.ReportDialogFaceMismatch(index, face);
    }
    bool IsDialogShown(SI32 index) const override { return m_client.IsDialogShown(index); }
    bool TakeDialogDirty(SI32 index) override { return m_client.TakeDialogDirty(index); }
    bool SendBytes(SI32 type, const void* data, size_t size) override { return m_client.SendBytes(type, data, size); }
    void PushMsgBox(const sMsgBox* box, const UI8* data, SI32 length) override { m_client.PushMsgBox(box, data, length); }
    // The leading :: is needed: inside the class the plain name finds this method, which hides the
    // free function of the same name that takes the client.
    void ShowNotifyText(SI32 titleText, const char* text) override { ::ShowNotifyText(m_client, titleText, text); }
    void ShowHelp(const char* topic) override { m_client.ShowHelpWindow(topic); }
    SI32 GetScreenMode() const override { return m_client.siScreenMode; }
    SI32 GetScreenYSize() const override { return m_client.GetScreenYSize(); }
    bool IsFullScreen() const override { return m_client.IsFullScreen(); }
    void GetServerTime(platform::SYSTEMTIME* now) const override { m_client.GetServerTime(now); }

    // ---- the families' ----
    SI32 GetGameState() const override { return m_client.GetGameState(); }
    SI32 GetMyCharUnique() const override { return m_client.siMyCharUnique; }
    bool IsPublisherLoginOn() const override { return m_client.IsPublisherLoginOn(); }
    SI32 GetSelectedCharSlot() const override { return m_client.siSelectedCharSlot; }
    void SetSelectedCharSlot(SI32 slot) override { m_client.siSelectedCharSlot = slot; }
    const sCharSlotInfo* GetCharSlotInfo(SI32 slot) const override {
        // Valid slots run from 0 to MAX_CHAR_SLOT - 1; -1 (nothing chosen) and MAX_CHAR_SLOT
        // itself both give null. The pointer leads to the client's own record, so later changes to
        // that record show through it.
        return slot >= 0 && slot < MAX_CHAR_SLOT ? &m_client.clCharListInfo[slot] : nullptr;
    }
    const char* GetAccount() const override { return m_client.szAccount; }
    const char* GetChargePassword() const override { return m_client.szChargePassword; }
    const char* GetSelectedWorldName() const override { return m_client.szSelectedWorldName; }
    SI32 GetPupilLevelLimit() const override { return m_client.siPupilLevelLimit; }
    SI32 GetServerNPCPriceRate(SI32 index) const override {
        // Indexes 0, 1 and 2 are read from the array; 3 or -1 gives 0, the same answer as without
        // a client.
        return index >= 0 && index < 3 ? m_client.siServerNPCPriceRate[index] : 0;
    }
    void StopPendingOrder() override { m_client.StopPendingOrder(); }
    void GetMapViewOrigin(SI32* x, SI32* y) const override { m_client.GetMapViewOrigin(x, y); }
    // The object is only lent: the client's smart pointer keeps ownership, so callers must not
    // delete it, and they get null while that pointer is empty. This goes for the other answers
    // taken with get() as well.
    CScreenShot* GetScreenShot() const override { return m_client.pclScreenShot.get(); }
    void ShowText(const char* title, const char* text) override { m_client.ShowText(title, text); }
    void SendProgressReport(const char* step) override { m_client.SendProgressReport(step); }
    bool IsDeathNoticePending() const override { return m_client.IsDeathNoticePending(); }
    void OpenDeathNotice() override { m_client.OpenDeathNotice(); }
    bool SendWhisperToName(const char* name, const char* text) override {
        return m_client.SendWhisperRequestToName(name, text);
    }
    // Takes a character unique, while SendWhisperRequest takes a person id. Both are SI32, so the
    // compiler does not notice when one is passed for the other.
    bool SendWhisperToID(SI32 charUnique, const char* text) override {
        return m_client.SendWhisperRequestToID(charUnique, text);
    }
    bool SendWhisperRequest(SI32 personId, const char* text) override { return m_client.SendWhisperRequest(personId, text); }
    SI32 SendChat(SI32 mode, const char* text, SI32 extra) override { return m_client.SendChat(mode, text, extra); }
    void SendThrottled7618(SI16 value) override { m_client.SendThrottled7618(value); }
    // The event village is kept in the game input object, not in the client itself.
    SI16 GetEventVillage() const override { return m_client.GetGameInput().siEventVillage; }
    cltVillageMark* GetVillageMark() const override { return m_client.pclVillageMark.get(); }
    bool IsActive() const override { return m_client.bActive; }
    const char* GetKindTextByArea(SI32 kind) const override { return m_client.GetKindTextByArea(kind); }
    const char* GetVillageName(SI32 village) const override { return m_client.GetVillageName(village); }
    bool GetPersonStartTime(platform::SYSTEMTIME* out) const override { return m_client.GetPersonStartTime(out); }
    void PlayBackgroundMusic(SI32 mapIndex) override { m_client.PlayBackgroundMusic(mapIndex); }
    cltGameInput* GetGameInput() override { return &m_client.GetGameInput(); }
    CGlobalImage* GetGlobalImage() const override { return m_client.pclGlobalImage.get(); }
    cltPrivateChatManager* GetPrivateChats() const override { return m_client.pclPrivateChatManager.get(); }
    UI32 GetLastServerAnswer() const override { return m_client.uiLastServerAnswer; }
    bool IsReviveAsked() const override { return m_client.bReviveAsked; }
    bool IsGameLinkUp() const override { return m_client.IsGameLinkUp(); }
    // The client's value is converted to bool, so anything other than 0 counts as ready.
    bool IsGameCoderReady() const override { return m_client.uiGameCoderReady; }
    bool IsWorldMode(eClientWorldMode mode) const override {
        // There is no default case, which lets compilers that check enum switches warn when a new
        // mode is added without a case here.
        switch (mode) {
            case eClientWorldMode::kAutoUnblock: return m_client.IsAutoUnblockMode();
            case eClientWorldMode::kFishingEvent: return m_client.IsFishingEventMode();
            case eClientWorldMode::kSystemBuy: return m_client.IsSystemBuyMode();
        }
        // Reached for a value that matches none of the cases; such a mode counts as off, as it
        // does without a client.
        return false;
    }
    SI32 GetMouseX() const override { return m_client.siMouseX; }
    SI32 GetMouseY() const override { return m_client.siMouseY; }
    // The range test must stay in front: && stops at the first false, so the array is read only
    // for 0 and 1, and 2 or -1 gives false.
    bool IsEventMonsterOut(SI32 which) const override { return which >= 0 && which < 2 && m_client.bEventMonster[which]; }
    UI8 GetTiredState() const override { return m_client.uiTiredState; }
    SI16 GetQuillmartJPMode() const override { return m_client.siQuillmartJPMode; }
    SI16 GetPrivateChatIconPlace() const override {
        // The private chat manager can be absent while the client exists; the place is then 0, as
        // in the null answers.
        return m_client.pclPrivateChatManager ? m_client.pclPrivateChatManager->GetIconPlace() : 0;
    }
    // Overwrites the order with a freshly constructed one, dropping all that was pending.
    // StopPendingOrder is a separate request that the client handles itself.
    void ClearPendingOrder() override { m_client.GetGameInput().clPendingOrder = sPendingOrder(); }
    void ChangeInterfaceFont(const sInterfaceFont* font, const char* faceName) override {
        m_client.ChangeInterfaceFont(font, faceName);
    }
    void PostNotice(const char* text) override { m_client.PostNotice(text); }
    void ToggleCharStatusDialog() override { m_client.ToggleCharStatusDlg(); }
    bool IsItemMallOpen() const override { return m_client.IsItemMallOpen(); }
    bool IsEventRunning(const char* name) const override { return m_client.IsEventRunning(name); }
    const char* GetMapDisplayName(SI32 mapIndex) const override { return m_client.GetMapDisplayName(mapIndex); }
    cltGameTip* GetGameTip() const override { return m_client.pclGameTip.get(); }
    sWorldMoneyOffer* GetWorldMoneyOffers() const override { return m_client.pclWorldMoneyOffers.get(); }
    // A plain pointer, unlike the members read with get(): the client does not own the panel.
    cltMusicFace* GetMusicPanel() const override { return m_client.pclMusicPanel; }
    // Stores the pointer without taking ownership or telling the previous panel. A panel that goes
    // away has to be replaced or set to null here first, or GetMusicPanel hands out a dangling
    // pointer.
    void SetMusicPanel(cltMusicFace* panel) override { m_client.pclMusicPanel = panel; }
    void SetMousePos(SI32 x, SI32 y) override { m_client.SetMousePos(x, y); }
    cltFriendList* GetFriendRecord() override { return m_client.GetFriendRecord(); }
    NSession* GetGameSession() const override { return m_client.GetGameSession(); }
    SI32 FindNearVillage(SI32 x, SI32 y) const override { return m_client.FindNearVillage(x, y); }
    SI32 GetAreaName(SI32 mapIndex, SI32 x, SI32 y, char* text, SI32 size) override {
        return m_client.GetAreaName(mapIndex, x, y, text, size);
    }
    const char* GetForeignMerchantTypeCode(SI32 row) const override {
        // The bound is the constant checked against the array at the top of the file, so the last
        // valid row is kClientForeignMerchantTypeRows - 1; rows outside give null.
        return row >= 0 && row < kClientForeignMerchantTypeRows ? m_client.szForeignMerchantTypeCodes[row] : nullptr;
    }
    cltTradeServerOrderArray* GetTradeServerOrders() const override { return m_client.pclTradeServerOrderArray.get(); }

private:
    // Must outlive this object. That holds because the client itself keeps the object, through
    // m_pclHosts.
    cltClient& m_client;
};

namespace {

// A face installed in its slot (a test's) answers before the client's.
template <class Host>
Host& HostOf() {
    // The lookup is made per face and on each call. With only a cltMallHost installed, MallHost()
    // returns that one while TradeHost() still goes on to the client, and a face installed later
    // is used from the next call on.
    if (Host* installed = InstalledService<Host>()) return *installed;
    // Hosts() returns the whole answer object, which converts to the requested face because
    // cltEveryHost derives from it.
    if (cltClient* client = ClientObject()) return client->Hosts();
    // Thanks to this last step a caller always gets a usable reference and need not ask whether a
    // client exists. It should ask again for each use rather than keep the reference, since the
    // client's answers end with the client.
    return NullHosts();
}

}  // namespace

cltClientHosts& cltClient::Hosts() {
    // The deleter is stored along with the pointer, so the delete is compiled here, where
    // cltClientHosts is complete; code that only sees the client's header can do with a
    // declaration of the class. Later calls find the pointer set and return the same object.
    if (!m_pclHosts) m_pclHosts = {new cltClientHosts(*this), [](cltClientHosts* hosts) { delete hosts; }};
    return *m_pclHosts;
}

// Gives the neutral answers even while a client runs or a face is installed, unlike DialogHost(),
// which chooses. The nine Null() functions return different base parts of one and the same object.
cltDialogHost& cltDialogHost::Null() { return NullHosts(); }
cltEntryHost& cltEntryHost::Null() { return NullHosts(); }
cltGovernmentHost& cltGovernmentHost::Null() { return NullHosts(); }
cltMallHost& cltMallHost::Null() { return NullHosts(); }
cltMenusHost& cltMenusHost::Null() { return NullHosts(); }
cltQuestHost& cltQuestHost::Null() { return NullHosts(); }
cltSocialHost& cltSocialHost::Null() { return NullHosts(); }
cltStructuresHost& cltStructuresHost::Null() { return NullHosts(); }
cltTradeHost& cltTradeHost::Null() { return NullHosts(); }

// The entry points for the dialogs, one per face. Each names its face as the template argument,
// and that alone decides which installed face is looked for and which base of the answer object is
// returned; a new family needs such a line, a Null() and a place among the bases of cltEveryHost.
cltDialogHost& DialogHost() { return HostOf<cltDialogHost>(); }
cltEntryHost& EntryHost() { return HostOf<cltEntryHost>(); }
cltGovernmentHost& GovernmentHost() { return HostOf<cltGovernmentHost>(); }
cltMallHost& MallHost() { return HostOf<cltMallHost>(); }
cltMenusHost& MenusHost() { return HostOf<cltMenusHost>(); }
cltQuestHost& QuestHost() { return HostOf<cltQuestHost>(); }
cltSocialHost& SocialHost() { return HostOf<cltSocialHost>(); }
cltStructuresHost& StructuresHost() { return HostOf<cltStructuresHost>(); }
cltTradeHost& TradeHost() { return HostOf<cltTradeHost>(); }
