#pragma once
// Village stock offerings: a village's new stocks for sale at a fixed price in batches, to everybody
// or to the village's residents only. A pool of 128 nodes with the indexes 1..128.
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "NLib/NList.h"

class cltMsg;

constexpr SI32 MAX_STOCKOFFERING_NUMBER = 128;

class cltStockOffering : public NListNode {
public:
    explicit cltStockOffering(SI32 index) : siIndex(index) {}

    void Reset();
    bool IsRunning() const { return siState == 1; }
    SI32 GetIndex() const { return siIndex; }
    SI32 GetRemaining() const { return siTotal - siSold; }
    // The village while running, else -1.
    SI32 GetVillage() const { return IsRunning() ? siVillage : -1; }
    SI32 GetLot() const { return siBatch; }
    SI64 GetPrice() const { return siPrice; }
    UI8 GetFlag() const { return uiResidentsOnly; }
    SI32 GetTotal() const { return siTotal; }
    SI32 GetSold() const { return siSold; }
    SI32 GetAge() const { return siAge; }

private:
    friend class cltStockOfferingManager;
    SI32 siIndex;
    SI16 siState = 0;
    SI32 siVillage = 0;
    SI32 siTotal = 0;
    SI32 siBatch = 0;
    SI64 siPrice = 0;
    SI32 siSold = 0;
    SI32 siAge = 0;
    UI8 uiResidentsOnly = 0;
};

class cltStockOfferingManager : public NNodePool {
public:
    static constexpr SI32 kMaxAge = 6000;

    cltStockOfferingManager();

    // -2 when a running offering has the village and the flag; -1 when no node is free; else the
    // new offering's index (announced with 5319).
    SI32 AddOffering(SI32 village, SI32 total, SI32 batch, SI64 price, UI8 residentsOnly, SI32 residentsVillage);
    cltStockOffering* FindOffering(SI32 village, UI8 residentsOnly);
    // The first running offering of the village sells count stocks (never past its total) and
    // closes when nothing is left.
    void AddSold(SI32 village, SI32 count);
    bool IsVillageFree(SI32 village) const;
    bool HasOpenOffering() const;
    // One step older; an offering older than 6,000 steps closes.
    void Age();
    cltStockOffering* GetOffering(SI32 index) const;

    // The scheduled offerings and their notices (a step count, a value, the calendar pair and a
    // minute value).
    void ScheduleStep(SI32 step, SI32 value, SI32 high, SI32 low, SI32 minute);
    void SendMinuteNotice(SI32 high, SI32 minute);
    // Asks the database to open an offering (1328).
    void RequestOffering(SI32 village, SI32 total, SI32 batch, SI64 price, UI8 residentsOnly, UI8 open,
                         SI32 residentsVillage);

    // The village of the running open offering, which the database answer sets.
    SI32 siCurrentVillage = 0;

protected:
    // The announcement: every character for flag 0, the residents of a village above 0 otherwise.
    virtual void Announce(cltMsg& msg, UI8 residentsOnly, SI32 residentsVillage);

private:
    void Free(cltStockOffering* offering);
    void Notice(const char* text);

    cltStockOffering* m_offering[MAX_STOCKOFFERING_NUMBER + 1] = {};
};
