#pragma once
// The main object, as the base library and the shared game code see it. Exactly one exists in a
// process; it is reached through pclClient, null before it exists. The client, the map editor and the
// game server derive their main objects from it, and the create step builds the game managers.
#include <functional>
#include <memory>
#include <vector>

#include "NLib/NDataTypes.h"

class cltLog;
class cltNameValueTable;
class cltItemManager;
class cltSkillManager;
class cltKindInfoSet;
class cltHorseManager;
class cltSystemNPCManager;
class cltForeignMerchantManager;
class cltTraderManager;
class cltRecommandProductInfo;
class cltBuyCashItemInfo;
class cltGuildDungeonItemInfo;
class cltEventStructureInfo;
class cltCharManager;
class cltDiseaseTable;
class cltItemLookup;
class NLuaScript;

// What the main object asks of its name table; the table's own library implements it, so the base
// needs no link to it.
class cltNameValueLookup {
public:
    virtual ~cltNameValueLookup() = default;
    // The address of the value registered under the name, null when none.
    virtual const SI32* FindValueAddress(const char* name) const = 0;
};

enum : SI32 {
    PROGRAMMODE_SERVER = 1,
    PROGRAMMODE_CLIENT = 2,
    PROGRAMMODE_MAPEDIT = 3,
};

// One bit per edition.
enum : UI32 {
    ConstServiceArea_Korea = 1,
    ConstServiceArea_China = 2,
    ConstServiceArea_Japan = 4,
    ConstServiceArea_English = 8,
    ConstServiceArea_Taiwan = 16,
    ConstServiceArea_USA = 32,
    ConstServiceArea_QZTChina = 64,
    ConstServiceArea_Europe = 128,
};

// Developer region word of Config/master.dat.
enum : SI32 {
    DEVREGION_NONE = 0,
    DEVREGION_KOREA = 1,
    DEVREGION_JAPAN = 2,
    DEVREGION_GLOBAL = 3,
    DEVREGION_TAIWAN = 4,
    DEVREGION_USA = 5,
};

// The language letter of an edition that picks its data files (K, C for China and QZT-China, J, E,
// T, U, G); 0 for no single edition.
char GetServiceAreaLetter(UI32 serviceArea);

constexpr SI32 MAX_COUNTRY_SWITCH = 160;

// The country switches the code reads, by number (Data\CountrySwitch.txt); each has its one name here.
enum : SI32 {
    Switch_DateOverItemNoDestroy = 6,
    Switch_ManufactureRevitalize = 7,  // also the luck and spread of random item making
    Switch_DoNotFailedMakeItem = 9,    // low rates of weapons and armour are taken as they are
    Switch_NotScailed = 10,
    Switch_WENNYDISASSEMBLELEVEL = 12,
    Switch_WENNYBOXCHECKLEVEL = 13,
    Switch_StatusBug = 29,
    Switch_WENNYBOXDisable = 39,
    Switch_WENNYDISASSEMBLEAvata = 40,
    Switch_ItemmallNotDisassemble = 52,
    Switch_Artifact = 93,
    Switch_UseDayPlusRevitalize = 102,
    Switch_HealthAddChange = 105,
    Switch_Summon_Separate = 122,
    Switch_Set_Item_Add = 153,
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

    // Takes ownership of a manager built by a create step; managers are freed in reverse order.
    template <class T>
    T* Own(T* manager) {
        if (manager) m_owned.push_back({manager, [](void* p) { delete static_cast<T*>(p); }});
        return manager;
    }
    void FreeManagers();

    // The object's own Lua state (standard libraries open), made and closed with the object.
    NLuaScript* GetLuaScript() const { return m_luaScript.get(); }

    SI32 siProgramMode = 0;
    UI32 uiServiceArea = 0;
    SI32 siRunMode = 4;
    SI32 siDevRegion = DEVREGION_NONE;

    UI32 CurrentClock = 0;  // milliseconds of the current loop pass
    UI32 uiFrame = 0;
    UI32 uiGameDate = 0;    // the game calendar word (cltDate)
    SI16 siRealYear = 0;
    SI16 siRealMonth = 0;
    SI16 siRealDay = 0;
    UI8 uiRateSetting = 0;  // byte setting read by the kind set's rate value

    cltLog* pclLog = nullptr;
    cltNameValueTable* pclNameValueTable = nullptr;
    cltItemManager* pclItemManager = nullptr;
    cltSkillManager* pclSkillManager = nullptr;
    cltKindInfoSet* pclKindInfoSet = nullptr;
    cltHorseManager* pclHorseManager = nullptr;
    cltSystemNPCManager* pclSystemNPCManager = nullptr;
    cltForeignMerchantManager* pclForeignMerchantManager = nullptr;
    cltTraderManager* pclTraderManager = nullptr;
    cltRecommandProductInfo* pclRecommandProductInfo = nullptr;
    cltBuyCashItemInfo* pclBuyCashItemInfo = nullptr;
    cltGuildDungeonItemInfo* pclGuildDungeonItemInfo = nullptr;
    cltEventStructureInfo* pclEventStructureInfo = nullptr;
    cltCharManager* pclCM = nullptr;
    cltDiseaseTable* pclDiseaseTable = nullptr;
    // The item manager as the records see it (set with the item manager).
    const cltItemLookup* pclItemLookup = nullptr;
    // The name table as the main object's lookups see it (set with the name table).
    const cltNameValueLookup* pclNameValueLookup = nullptr;

private:
    struct Owned {
        void* object;
        void (*destroy)(void*);
    };
    std::vector<Owned> m_owned;
    std::unique_ptr<NLuaScript> m_luaScript;
    UI32 m_countrySwitch[MAX_COUNTRY_SWITCH / 32 + 1] = {};
};

extern cltCommonLogic* pclClient;
