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
#include "NLib/ManagerList.h"
#include "NLib/ServiceArea.h"

#define VARDUN_DECLARE_MANAGER_CLASS(type, member) class type;
VARDUN_MANAGERS(VARDUN_DECLARE_MANAGER_CLASS)
#undef VARDUN_DECLARE_MANAGER_CLASS
class cltCharTable;
class cltItemLookup;
class cltMsg;
class NLuaScript;

constexpr SI32 MAX_COUNTRY_SWITCH = 160;

// The country switches the code reads, by number (Data\CountrySwitch.txt); each has its one name here.
enum : SI32 {
    Switch_ChatBalloonLine = 2,  // balloon texts without blanks get blanks where a line would end
    Switch_DateOverItemNoDestroy = 6,
    Switch_ManufactureRevitalize = 7,  // also the luck and spread of random item making
    Switch_DoNotFailedMakeItem = 9,    // low rates of weapons and armour are taken as they are
    Switch_NotScailed = 10,
    Switch_WENNYDISASSEMBLELEVEL = 12,
    Switch_WENNYBOXCHECKLEVEL = 13,
    Switch_StatusBug = 29,
    Switch_Health = 50,
    Switch_WENNYBOXDisable = 39,
    Switch_WENNYDISASSEMBLEAvata = 40,
    Switch_FieldObjectPreLoad = 51,  // a map's field-object pictures load with the map
    Switch_ItemmallNotDisassemble = 52,
    Switch_NewHitEffect = 54,  // the damage-digit images and the newer damage numbers
    Switch_Can5Horse = 61,
    Switch_BasicStructureSet = 78,  // the bank is part of every village and cannot be built
    Switch_BlackWarReform = 82,
    Switch_ChangeFullScreen = 83,  // full screen without exclusive mode; the Windows keys minimise
    Switch_Artifact = 93,
    Switch_ClickAndDrop = 97,  // items are dragged between dialogs instead of picked up
    Switch_PirateShip = 100,  // the pirate-ship gate is put on the world every half hour
    Switch_UseDayPlusRevitalize = 102,
    Switch_HealthAddChange = 105,
    Switch_Summon_Separate = 122,
    Switch_Server_Event = 124,
    Switch_Summon_Market = 128,
    Switch_FourLeaf = 138,
    Switch_SummonHouse = 139,
    Switch_HalloweenEvent = 142,
    Switch_Set_Item_Add = 153,
    Switch_Elixir = 154,
    Switch_NewMarket = 156,
    Switch_ManufactureInfluenceLuck = 157,
};

class cltCommonLogic {
public:
    cltCommonLogic();
    virtual ~cltCommonLogic();
    cltCommonLogic(const cltCommonLogic&) = delete;
    cltCommonLogic& operator=(const cltCommonLogic&) = delete;

    // Builds the managers; the base builds the log writer, sets the edition's code page and loads the
    // main and item texts.
    virtual bool Create();

    bool IsWhereServiceArea(UI32 mask) const { return (uiServiceArea & mask) != 0; }
    bool IsCountrySwitch(SI32 n) const;
    void SetCountrySwitch(SI32 n, bool on);
    SI32 GetTextColumn() const;
    // The number registered under a constant name; 0 when unknown or before the name table exists.
    SI32 GetUniqueFromHash(const char* name) const;
    // The address of the registered value, null when none.
    virtual const SI32* FindHashValue(const char* name) const;
    virtual void PlaySoundEffect(SI32 effect, SI32 x, SI32 y);

    // The summon bonuses by the owner's summon skill level L: attack min(L / 3, 30) and defence
    // min(2 x ((L - 40) / 10), 10) from 50 up, each plus L - 90 above 90; the stamina is the kind's
    // fixed value when it has one (its summon form's with Switch_Summon_Separate), else L x 10 + 200.
    SI32 GetSummonAttackRate(SI32 level) const;
    SI32 GetSummonDefenceRate(SI32 level) const;
    SI32 GetSummonStamina(SI32 level, SI32 kind) const;

    // Installs a manager: the main object takes ownership and sets the member. A manager already in
    // that member is freed first. Managers are freed in reverse order of installation, except those
    // named by SetFreeOrder, which go first and in the order given.
    template <class T, class U>
    U* Install(T* cltCommonLogic::*member, U* manager) {
        T*& slot = this->*member;
        if (slot) Free(&slot);
        slot = manager;
        if (manager) Keep(manager, &slot, [](void* p) { delete static_cast<U*>(p); },
                          [](void* s) { *static_cast<T**>(s) = nullptr; });
        return manager;
    }
    // Takes ownership of an object that has no member of its own; freed with the managers.
    template <class T>
    T* Own(T* object) {
        if (object) Keep(object, nullptr, [](void* p) { delete static_cast<T*>(p); }, nullptr);
        return object;
    }
    // The members whose managers are freed first, in this order, by FreeManagers.
    template <class... T>
    void SetFreeOrder(T* cltCommonLogic::*... members) {
        m_freeOrder.clear();
        (m_freeOrder.push_back(&(this->*members)), ...);
    }
    void FreeManagers();

    // Right after Create, before the loop: the start time.
    void PostCreate();

    // Slot 7: a command id from a menu, a button or an accelerator; true when it was handled.
    virtual bool OnCommand(UI16 commandId);
    // Slot 8: the main loop's game-state pass.
    virtual void Action();
    // Slot 9: queues a mouse or system-key event from the main window.
    virtual void PushMouseEvent(const sMouseEvent& event);
    // Slot 10: hands a message record to the game-server link; 1 when it was handed on, 0 when
    // nothing was sent (the base has no link).
    virtual SI32 SendMsg(cltMsg& msg);

    // ---- The network slots. The base has no links: each does nothing or answers "no". ----
    // Slot 0: builds the program's links; the create step calls it once, then slot 17.
    virtual void InitNetwork();
    // Slot 15: whether the char unique is the player's own character.
    virtual bool IsMyId(SI32 charUnique) const;
    // Whether all of the player's own character's data has come in; only the client waits for it.
    virtual bool IsMyCharDataComplete() const { return true; }
    // Slot 16: the network step of a loop pass.
    virtual void NetPass();
    // Slot 17: binds the links' users to the player's character objects.
    virtual void SetupMyChars();
    // Slot 18: dispatches one received message (source 1: the game-server link); 0 when refused.
    virtual SI32 InBufferMessageOperation(const UI8* msg, SI32 source);

    // The object's own Lua state (standard libraries open), made and closed with the object.
    NLuaScript* GetLuaScript() const { return m_luaScript.get(); }

    SI32 siProgramMode = 0;
    UI32 uiServiceArea = 0;
    SI32 siRunMode = 4;
    SI32 siDevRegion = DEVREGION_NONE;

    UI32 uiStartClock = 0;  // milliseconds when the loop was about to start
    UI32 CurrentClock = 0;  // milliseconds of the current loop pass
    UI32 uiFrame = 0;
    UI32 uiGameDate = 0;    // the game calendar word (cltDate)
    SI16 siRealYear = 0;
    SI16 siRealMonth = 0;
    SI16 siRealDay = 0;
    UI8 uiRateSetting = 0;  // byte setting read by the kind set's rate value
    UI8 uiPKSwitch = 0;     // set by the game server; the character table's life step follows it
    // Set by the game server: at 1, each closes one of the map editor's event areas (Event1..Event7)
    // to every character that is not exempt from it.
    static constexpr SI32 kWorldBlockSwitchCount = 7;
    UI8 uiWorldBlockSwitch[kWorldBlockSwitchCount] = {};
    // The world settings the game server sends: 0 the village-war flag, then the event flags by
    // number (18 doubles the classic ability damage of persons).
    static constexpr SI32 kWorldSettingCount = 26;
    UI8 uiWorldSetting[kWorldSettingCount] = {};

    // ---- server only, on the base until the server's main object exists ----
    // The character table's life step while the PK switch is 1 (a GM command changes it).
    SI32 siServerLifeStep = 30;
    // The characters' send path: LZF from this total size up (0 = never), the lock around the one
    // shared compression buffer, and the count of messages queued on sessions.
    UI16 uiSendCompressThreshold = kClientCompressMinSize;
    std::mutex clSendLock;
    NPackBuffer clSendPackBuffer;
    std::atomic<SI32> siSentMsgCount{0};
    // The persons of one village standing on its map (cltCharManager::ListResidentsOnVillageMap).
    static constexpr SI32 kMaxResidents = 3000;
    SI32 siResidentCount = 0;
    SI16 siResidentId[kMaxResidents] = {};

#define VARDUN_MANAGER_MEMBER(type, member) type* member = nullptr;
    VARDUN_MANAGERS(VARDUN_MANAGER_MEMBER)
#undef VARDUN_MANAGER_MEMBER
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

    std::vector<Owned> m_owned;
    std::vector<void*> m_freeOrder;
    std::unique_ptr<NLuaScript> m_luaScript;
    UI32 m_countrySwitch[MAX_COUNTRY_SWITCH / 32 + 1] = {};
};

