#pragma once
// The main object, as the base library and the shared game code see it. Exactly one exists in a
// process; it is reached through pclClient, null before it exists. The client, the map editor and the
// game server derive their main objects from it, and the create step builds the game managers.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "NLib/NDataTypes.h"
#include "NLib/MainObjectFwd.h"
#include "NLib/MouseEvent.h"
#include "NLib/NPacket.h"
#include "NLib/NameValueLookup.h"
#include "NLib/CountrySwitches.h"
#include "NLib/cltGiftTable.h"
#include "NLib/ServiceArea.h"
#include "NLib/Services.h"
#include "platform/SystemTime.h"

struct cltManagerSet;
class CSprFile;
class cltCharTable;
class cltItemLookup;
class cltMsg;
class NLuaScript;
class cltMapCommon;
struct sAttackInfo;
struct sDamageInfo;

constexpr SI32 MAX_COUNTRY_SWITCH = 160;

// The country switches by number (Data\CountrySwitch.txt); each has its one name here.
#define VARDUN_SWITCH_ENUM(name, number) name = number,
enum : SI32 { VARDUN_COUNTRY_SWITCHES(VARDUN_SWITCH_ENUM) };
#undef VARDUN_SWITCH_ENUM
// Country switch n of the main object pclClient points at; off without a main object.
bool Switch(SI32 n);

// A debug tool window of the main object (the character info, info, profile, command-log and
// character-list windows); the main object owns the ten slots.
class cltToolWindow {
public:
    virtual ~cltToolWindow() = default;
    // Opens a closed window (shown, or hidden when show is false) or closes an open one; true when
    // it was opened.
    virtual bool Toggle(bool show) = 0;
};

// An entry of the instance-dungeon manager's table, as the game systems define it.
struct cltInstanceItem;

constexpr SI32 MAX_TOOL_WINDOW = 10;
constexpr size_t kWindowClassNameSize = 260;
constexpr SI32 kStartupFlagCount = 17;

class cltCommonLogic {
public:
    // Only the main object's own state: no registry, no files (tests and objects built in parts).
    cltCommonLogic();
    // The start of a run: the edition's version under its key, the launcher self-update, Version.dat,
    // Config/master.dat and the country switches. Ends the process with code 1 in the English
    // edition when a new launcher copy was put in place.
    cltCommonLogic(const char* className, void* window, void* instance, SI32 programMode, UI32 serviceArea,
                   SI32 runMode);
    cltCommonLogic(const cltCommonLogic&) = delete;
    cltCommonLogic& operator=(const cltCommonLogic&) = delete;

    // ---- The virtual operations, in slot order ----
    // Slot 0: builds the program's links; the create step calls it once, then slot 17.
    virtual void InitNetwork();
    // Slot 1: a sprite of the global image table; null in the base.
    virtual CSprFile* GetGlobalSpr(SI32 index);
    // Slot 2: a whole request (header included, `size` bytes) to a database-manager session; the
    // base has no database link.
    virtual bool SendDBMsg(SI32 sessionIndex, const void* packet, size_t size);
    // Slot 3: the toolbar's text of a command id; null in the base.
    virtual const char* GetToolbarText(SI32 commandId);
    // Slot 4: does nothing in every program.
    virtual void UnusedSlot4(SI32, SI32);
    // Slots 5 and 6: the map view's origin on the screen.
    virtual SI32 GetMapOriginX();
    virtual SI32 GetMapOriginY();
    // Slot 7: a command id from a menu, a button or an accelerator; true when it was handled.
    virtual bool OnCommand(UI16 commandId);
    // Slot 8: the main loop's game-state pass.
    virtual void Action();
    // Slot 9: queues a mouse or system-key event from the main window.
    virtual void PushMouseEvent(const sMouseEvent& event);
    // Slot 10: hands a message record to the game-server link; 1 when it was handed on, 0 when
    // nothing was sent (the base has no link).
    virtual SI32 SendMsg(cltMsg& msg);
    // Slot 11.
    virtual ~cltCommonLogic();
    // Slot 12: the drawing clip of the screen.
    virtual void SetScreenClip();
    // Slot 13: builds the managers. The base builds the log writer, sets the edition's code page and
    // loads the main and item texts; the programs run the shared create step (CreateCommonManagers).
    virtual bool Create();
    // The create step's parts that the base does: the log writer (the server notes the start in
    // Config\ErrorLog.log) and the edition's code page with the main and item texts.
    void CreateLogWriter();
    void LoadTexts();
    // Slot 14: the in-game input and request pass; 1 skips the frame step.
    virtual SI32 GameAction();
    // Slot 15: whether the char unique is the player's own character.
    virtual bool IsMyId(SI32 charUnique) const;
    // Slot 16: the network step of a loop pass.
    virtual void NetPass();
    // Slot 17: binds the links' users to the player's character objects.
    virtual void SetupMyChars();
    // Slot 18: dispatches one received message (source 1: the game-server link); 0 when refused.
    virtual SI32 InBufferMessageOperation(const UI8* msg, SI32 source);
    // Slots 19 to 23 toggle tool windows 1 to 5; true when the window was opened, false when it was
    // closed or the slot is empty. Window 4, the server's command log, only in the server (opened
    // hidden in the USA edition); window 5, the character list, only in the client.
    virtual bool ShowCharInfoWindow();
    virtual bool ShowInfoWindow();
    virtual bool ShowProfileWindow();
    virtual bool ShowCommandLogWindow();
    virtual bool ShowCharListWindow();
    // Slot 24: the character step's hook; its result is not used.
    virtual SI32 OnCharHook(SI32 charId, SI32 flag);
    // Slot 25: queues a sound effect at a map position.
    virtual SI32 PlaySoundEffect(SI32 effect, SI32 x, SI32 y);
    // Slot 26: the frame step.
    virtual SI16 FrameStep();
    // ---- end of the slots ----

    // ---- Game operations: neutral here, overridden once in the game-logic class ----
    // The landing of an attack (the battle rules): the attacker id, the attack, its reach in tiles,
    // the aimed record and the attacker's map; true when it was resolved against its targets. The
    // base resolves nothing and answers false.
    virtual bool HitOperation(SI32 attackerId, const sAttackInfo* attack, SI16 range, sDamageInfo* target,
                              cltMapCommon* map);
    // The damage of one struck target (the attacker id, the target id, its copy of the attack and
    // the critical flag). The base does nothing.
    virtual void CalcDamage(SI32 attackerId, SI32 targetId, const sAttackInfo* attack, bool critical);
    // The magic's queued hits applied; the base applies none.
    virtual void MagicHitOperation();
    // The server loop's one magic call a frame: the magic steps, then their hits. The base does
    // nothing.
    virtual void MagicStep();
    // The characters' script functions as globals of the object's Lua state; true when registered.
    // The base registers nothing and answers false.
    virtual bool RegisterLuaFunctions();
    // The map editor's village toggle: true when there is a village owner, removed then telling
    // whether it took the villages off (the current map told they go) or built and loaded them
    // again (the map told they are back). The base has none: false.
    virtual bool ToggleVillageManager(bool& removed);
    // LevelUpExp.dat and LevelUpFame.dat; the server's level-up reward table; every map of the
    // world in the server, map 0 in the map editor, then the post-load step. The base loads none.
    virtual void LoadLevelTables();
    virtual void LoadLevelUpReward();
    virtual void LoadWorldMaps();
    // The item manager's own modeless windows: true when one of them took the window message. The
    // base has none: false.
    virtual bool TakeToolDialogMessage(const void* message);
    // The debug tool windows into their slots; only the client has them, the base builds none.
    virtual void CreateToolWindows();
    // Whether the program shows a mouse pointer, whose cursors the create step then loads: the
    // client and the map editor do; the headless server has none to show.
    virtual bool HasMouseCursors() const { return true; }

    // The address of the registered value, null when none.
    virtual const SI32* FindHashValue(const char* name) const;
    // Whether the map manager holds a current map; the base has none: false.
    virtual bool HasCurrentMap() const;
    // Whether all of the player's own character's data has come in; only the client waits for it.
    virtual bool IsMyCharDataComplete() const { return true; }
    // A game master's watch mode, which quiets the screen messages; only the client has one.
    virtual bool IsWatchMode() const { return false; }
    // The drawing screen's width in pixels; only the client has a screen.
    virtual SI32 GetScreenXSize() const { return 800; }

    // Right after Create, before the loop: the screen clip, the level tables, the global values, the
    // server's level-up rewards, the start time, and the world's maps in the server and the editor.
    void PostCreate();
    // The in-game pass: with a current map, slot 14 and, unless it answered 1, slot 26.
    void CallGameStep();
    // A map-editor command: takes the villages off the map or puts them back; the text of what was
    // done (shown in a box except in the server), null when there is no village owner.
    const char* ToggleVillages();
    // Entry 1 to 999 of the instance-dungeon manager's table; null otherwise, and always in the base.
    virtual const cltInstanceItem* GetInstanceItem(SI32 index) const;
    // The main loop's question before a window message is dispatched: 1 when one of the program's
    // modeless windows took it. 0 without the map manager; the tool windows have no window of their
    // own, so only the item manager's windows are asked.
    SI32 PreTranslateToolDialogs(const void* message);

    // ---- Gifts and the data-file check list ----
    // Slot 0..99 of the gift table (0 days: the item's own default); nothing for another slot.
    void SetGiftSlot(SI32 slot, SI16 itemUnique, SI16 count, SI16 days);
    // The gift table cleared and filled for the service area.
    void FillGiftTable();
    // The edition's data files into the check list (nothing without the list, or in an edition
    // without one).
    void BuildDataFileCheckList();

    // ---- Editions (service area, version, registry, launcher, developer region) ----
    bool IsWhereServiceArea(UI32 mask) const { return (uiServiceArea & mask) != 0; }
    // "eng" in the English edition, "jpn" in the Japanese one; false otherwise and for a null buffer
    // or a size below 1.
    bool GetNationCode(char* buffer, SI32 size) const;
    // Moves a new launcher copy of the game folder over the launcher; true when a copy was found and
    // put in place.
    bool MoveNewLauncher();
    // Reads Config/master.dat into the developer region (0 when missing or not a known word).
    void ReadMasterRegion();

    // ---- Country switches and global values ----
    bool IsCountrySwitch(SI32 n) const;
    void SetCountrySwitch(SI32 n, bool on);
    // 1 to 160 for a switch name, 0 for any other text.
    static SI32 SwitchNameToNumber(const char* name);
    // Data\CountrySwitch.txt into the switches; false (switches unchanged) when it cannot be read.
    bool LoadSwichCountry();
    // Data/GlobalValue.dat into the global-value table; always true.
    bool LoadGlobalValues();
    // 0 when the table is missing, the name empty or unknown.
    SI64 GetGlobalValue(const char* name) const;

    // ---- Common rules ----
    SI32 GetTextColumn() const;
    // The number registered under a constant name; 0 when unknown or before the name table exists.
    SI32 GetUniqueFromHash(const char* name) const;
    // Minutes of the game calendar (12 months of 30 days, years taken modulo 100).
    static UI32 SystemTimeToMinutes(const platform::SYSTEMTIME& time);
    // The summon bonuses by the owner's summon skill level L: attack min(L / 3, 30) and defence
    // min(2 x ((L - 40) / 10), 10) from 50 up, each plus L - 90 above 90; the stamina is the kind's
    // fixed value when it has one (its summon form's with Switch_Summon_Separate), else L x 10 + 200.
    SI32 GetSummonAttackRate(SI32 level) const;
    SI32 GetSummonDefenceRate(SI32 level) const;
    SI32 GetSummonStamina(SI32 level, SI32 kind) const;
    // The recommendation points earned at a level.
    SI32 GetRecommendPoint(SI32 level) const;
    // A server name (20 bytes) from a nation code and a server number; "NONE" when unknown.
    static void GetServerName(const char* nationCode, SI32 number, char* name);

    // Installs a manager: the main object takes ownership and sets the member. A manager already in
    // that member is freed first. The destructor frees the managers in the base's fixed order;
    // managers it does not name go afterwards, in reverse order of installation.
    // The member is the manager set's (&cltManagerSet::pclItemManager, or MainManagerMember<T>()).
    // A manager that implements its class's service interface fills that slot while it is the main
    // object's (pclClient's), and empties it when it is freed.
    template <class T, class U>
    U* Install(T* cltManagerSet::*member, U* manager) {
        T*& slot = Managers().*member;
        if (slot) Free(&slot);
        slot = manager;
        if (manager) {
            Keep(manager, &slot,
                 [](void* p) {
                     U* m = static_cast<U*>(p);
                     ReleaseManagerService<T>(m);
                     delete m;
                 },
                 [](void* s) { *static_cast<T**>(s) = nullptr; });
            if (pclClient == this) InstallManagerService<T>(manager);
        }
        return manager;
    }
    // Takes ownership of an object that has no member of its own; freed with the managers.
    template <class T>
    T* Own(T* object) {
        if (object) Keep(object, nullptr, [](void* p) { delete static_cast<T*>(p); }, nullptr);
        return object;
    }
    // Tool window n (1 to 10) into its slot, owned (a window already there is freed); false, and the
    // window freed, outside 1..10.
    bool InstallToolWindow(SI32 n, cltToolWindow* window);
    cltToolWindow* GetToolWindow(SI32 n) const { return n >= 1 && n <= MAX_TOOL_WINDOW ? pclToolWindow[n - 1] : nullptr; }
    // The members whose managers are freed first, in this order, by FreeManagers (in place of the
    // base's order; none gives plain reverse order).
    template <class... T>
    void SetFreeOrder(T* cltManagerSet::*... members) {
        m_freeOrder.clear();
        AddFreeOrder(members...);
    }
    // Writes Config.Dat back, then frees every manager, the tool windows and the gift slots.
    void FreeManagers();

    // The object's own Lua state (standard libraries open), made and closed with the object.
    NLuaScript* GetLuaScript() const { return m_luaScript.get(); }

    // ---- Identity and run settings ----
    char szWindowClassName[kWindowClassNameSize] = {};
    void* pMainWindow = nullptr;
    void* pInstance = nullptr;
    SI32 siVersion = 0;   // the edition's version number
    UI32 uiServiceArea = 0;
    SI32 siRunMode = 4;
    UI8 uiStartupFlag[kStartupFlagCount] = {};  // the start-up's own flags
    SI32 siDevRegion = DEVREGION_NONE;
    SI32 siProgramMode = 0;
    char szProgramFolder[kWindowClassNameSize] = {};  // the folder of the program file

    // ---- World settings (the game server's announcement overwrites them) ----
    SI16 siServerNumber = 0;
    UI8 uiWorldFlag = 1;  // 0: dialogs show text 962 instead of acting
    SI32 siTuning[4] = {10000, 72000, 100000, 20};  // the fourth is the teacher level
    static constexpr SI32 kTeacherLevelTuning = 3;
    // 0 the village-war flag, then the event flags by number (18 doubles the classic ability damage
    // of persons).
    static constexpr SI32 kWorldSettingCount = 26;
    UI8 uiWorldSetting[kWorldSettingCount] = {};
    // Set by the game server: at 1, each closes one of the map editor's event areas (Event1..Event7)
    // to every character that is not exempt from it.
    static constexpr SI32 kWorldBlockSwitchCount = 7;
    UI8 uiWorldBlockSwitch[kWorldBlockSwitchCount] = {};
    SI16 siWorldValue[2] = {};
    SI16 siExpiredItemFlag = 0;  // set by the client's item-period check

    // ---- Time ----
    UI32 uiStartClock = 0;  // milliseconds when the loop was about to start
    UI32 CurrentClock = 0;  // milliseconds of the current loop pass
    UI32 uiFrame = 0;
    SI32 siFrameDelay = 50;  // milliseconds per logic frame
    UI32 uiGameDate = 0;    // the game calendar word (cltDate)
    SI16 siRealYear = 0;
    SI16 siRealMonth = 0;
    SI16 siRealDay = 0;
    UI8 uiRateSetting = 0;  // byte setting read by the kind set's rate value
    UI8 uiPKSwitch = 0;     // set by the game server; the character table's life step follows it
    UI8 uiWarSwitch = 0;    // set by the game server while the village war runs

    // ---- the characters' send path (the server's sessions; the characters below the server use it) ----
    // LZF from this total size up (0 = never), the lock around the one shared compression buffer,
    // and the count of messages queued on sessions.
    UI16 uiSendCompressThreshold = kClientCompressMinSize;
    std::mutex clSendLock;
    NPackBuffer clSendPackBuffer;
    std::atomic<SI32> siSentMsgCount{0};

    // The managers, one member each of the list (NLib/cltManagerSet.h); readers that need no more
    // than a manager ask MainManager<T> (NLib/Managers.h).
    cltManagerSet& Managers() { return *m_managers; }
    const cltManagerSet& Managers() const { return *m_managers; }
    cltToolWindow* pclToolWindow[MAX_TOOL_WINDOW] = {};
    cltGiftTable clGiftTable;
    // The item manager as the records see it (set with the item manager).
    const cltItemLookup* pclItemLookup = nullptr;
    // The name table as the main object's lookups see it (set with the name table).
    const cltNameValueLookup* pclNameValueLookup = nullptr;
    // The character table as the maps see it (set with the character table).
    cltCharTable* pclCharTable = nullptr;
    // The kinds' fixed summon stamina as the summon rules see it (set with the kind set).
    const cltKindStaminaLookup* pclKindStaminaLookup = nullptr;

private:
    struct Owned {
        void* object;
        void* slot;  // the member holding it, null for an object without one
        void (*destroy)(void*);
        void (*reset)(void*);
    };
    void Keep(void* object, void* slot, void (*destroy)(void*), void (*reset)(void*));
    // Frees the manager held in the member at this address, if the object owns it.
    void Free(void* slot);
    void SetBaseFreeOrder();
    // Appends members to the free order.
    template <class... T>
    void AddFreeOrder(T* cltManagerSet::*... members) {
        (m_freeOrder.push_back(&(Managers().*members)), ...);
    }
    // VERSION under the edition's key with the run mode's suffix; nothing outside the table.
    void WriteRegistryVersion();
    bool ToggleToolWindow(SI32 n, bool show = true);

    std::unique_ptr<cltManagerSet> m_managers;
    std::vector<Owned> m_owned;
    std::vector<void*> m_freeOrder;
    std::unique_ptr<NLuaScript> m_luaScript;
    // Six words; switch n is bit n mod 32 of word n div 32.
    static constexpr SI32 kSwitchWordCount = 6;
    UI32 m_countrySwitch[kSwitchWordCount] = {};
};

// The edition's version number (100 for an area outside the table).
SI32 GetServiceAreaVersion(UI32 serviceArea);
// The edition's own registry key ("Software\..."); empty for an area outside the table.
const char* GetEditionRegistryKey(UI32 serviceArea);
// The run mode's key suffix: 1 "_debug", 2 "_test", 3 "_beta", 5 "_inside", any other none.
const char* GetRunModeKeySuffix(SI32 runMode);
// The launcher's file name and that of its new copy ("VardunRun.exe", "VardunRun1.exe" and the like).
const char* GetLauncherFileName(UI32 serviceArea);
const char* GetNewLauncherFileName(UI32 serviceArea);
// Game-calendar minutes back into a date (all fields 0 for 0).
void MinutesToSystemTime(platform::SYSTEMTIME* time, UI32 minutes);
// Global image n of the main object; null before it exists or when missing.
inline CSprFile* GlobalSpr(SI32 index) { return pclClient ? pclClient->GetGlobalSpr(index) : nullptr; }
