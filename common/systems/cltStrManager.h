#pragma once
// The base of every structure manager: one unit per village (server), the open structure's
// information and window (client), the pending server return value and its text and sound.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/systems/cltStrInfo.h"
#include "common/systems/cltStrUnit.h"

class cltCharManager;
class cltStrWindow;

constexpr SI32 MAX_STR_VILLAGE = 100;  // village uniques 1..99

// One row of the return-value table.
struct sStrReturnValue {
    SI32 siValue;
    bool bSuccess;
    SI32 siText;  // a structure text
};
// The 397 rows, in table order; null past the end.
const sStrReturnValue* GetStrReturnValueTable(SI32& count);
const sStrReturnValue* FindStrReturnValue(SI32 value);

class cltStrManager {
public:
    cltStrManager(SI32 kindConstant, cltCharManager* chars, SI32 rankType, const char* portrait);
    virtual ~cltStrManager();
    cltStrManager(const cltStrManager&) = delete;
    cltStrManager& operator=(const cltStrManager&) = delete;

    // Shows the pending return value's text and plays its sound, once.
    virtual void ServerRtnValOperate();
    virtual void ReservedHook() {}
    virtual void SetMainExplain(void* window) { (void)window; }
    // The opening steps of a linked structure window.
    virtual void OnOpenDlg(SI32 arg);

    // The structure information of a village 1..99's unit; null otherwise.
    cltStrInfo* GetStrUnit(SI32 village);
    cltStrUnit* GetUnit(SI32 village);
    // The kind's unit for a village; 0 when the slot holds one already (or the village is bad).
    virtual SI32 MakeUnit(SI32 village);
    void SetOpenStrInfo(const cltStrInfo* info) { clOpenStrInfo.Copy(info); }
    void SetUnitStrInfo(SI32 village, const cltStrInfo* info);
    void SetUnitMoney(SI32 village, const cltMoney* money);
    void SetUnitMoney2(SI32 village, const cltMoney* money);
    void SetUnitKeyedA(SI32 village, UI16 key, const cltMoney* money);
    void AddUnitKeyedB(SI32 village, UI16 key, const cltMoney* money);
    void SetExplainText(const char* text);
    // "%s - [%s]" of the kind's rank name and the village's name; empty when the rank name is missing.
    void MakeTitle(SI32 village);
    SI32 AnyUnitAnswers(SI32 a, SI32 b);

    void SetWindow(cltStrWindow* window) { pclWindow = window; }
    void SetPendingReturnValue(SI32 value) { siPendingRtnVal = value; }
    SI32 GetPendingReturnValue() const { return siPendingRtnVal; }
    const char* GetTitle() const { return szTitle; }
    const char* GetExplainText() const { return szExplainText; }
    SI32 GetRankType() const { return siRankType; }
    const char* GetPortrait() const { return szPortrait; }
    cltCharManager* GetCharManager() const { return pclCM; }

    SI32 siKindConstant;
    SI32 siRankType;
    std::unique_ptr<cltStrUnit> pclUnit[MAX_STR_VILLAGE];
    cltStrInfo clOpenStrInfo;
    cltCharManager* pclCM;
    SI32 siOpenVillage = 0;
    char szTitle[128] = {};
    SI32 siPendingRtnVal = 0;
    char szPortrait[260] = {};
    UI8 uiFlag[2] = {};
    char szExplainText[1024] = {};
    UI32 uiExplainTime = 0;
    UI32 uiCreateTime = 0;
    cltStrWindow* pclWindow = nullptr;

protected:
    // The kind's unit; the base makes a plain one.
    virtual std::unique_ptr<cltStrUnit> NewUnit(SI32 village) { return std::make_unique<cltStrUnit>(village); }
};
