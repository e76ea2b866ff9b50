#pragma once
// Private trades between two persons: items, money, village stocks, a house and a horse, or a repair
// for a fee. The server keeps each running trade in one of 200 nodes (indexes 1..200); every reset
// raises a node's serial, so a request naming an old serial finds nothing.
#include "NLib/NList.h"
#include "common/records/HorseRecord.h"
#include "common/records/cltItem.h"

constexpr SI32 MAX_PRIVATETRADE_NUMBER = 200;
constexpr SI32 MAX_PRIVATETRADE_ITEM = 5;
constexpr SI32 PRIVATETRADE_MAX_SERIAL = 30000;
// The frames after an acceptance within which a second one ends the trade instead.
constexpr UI32 PRIVATETRADE_ACCEPT_FRAMES = 60;

struct cltPrivateTradeSide {
    SI32 siPersonID;
    cltItem clItem[MAX_PRIVATETRADE_ITEM];
    SI16 siItemPos[MAX_PRIVATETRADE_ITEM];
    SI64 siMoney;
    SI32 siStockVillage;
    SI32 siStockAmount;
    SI32 siHouseVillage;
    SI32 siHouseUnit;
    UI8 uiHouseContract[16];
    SI16 siHorseIndex;
    UI8 uiHorse[sizeof(cltHorse)];
    UI8 bAccepted;

    void Reset();
};

class cltPrivateTradeInfo {
public:
    cltPrivateTradeInfo() { Reset(); }
    void Reset();
    cltPrivateTradeSide& GetFirstSide() { return clSide[0]; }
    cltPrivateTradeSide& GetSecondSide() { return clSide[1]; }
    void SetPersons(SI32 first, SI32 second);
    void GetPersons(SI32* first, SI32* second) const;
    SI32 GetSecondPerson() const { return clSide[1].siPersonID; }
    // Either id is one of the two sides.
    bool HasPerson(SI32 a, SI32 b) const;
    cltPrivateTradeSide& GetSideOf(SI32 personId);
    // Stored only within 1..GV_PrivateTradeMoneyLimit.
    void SetFirstMoney(SI64 money) { SetMoneyOf(clSide[0], money); }
    void SetSecondMoney(SI64 money) { SetMoneyOf(clSide[1], money); }
    void AddFirstItem(const cltItem& item) { AddItemTo(clSide[0], item); }
    void AddSecondItem(const cltItem& item) { AddItemTo(clSide[1], item); }
    static bool IsMoneyInRange(SI64 money);

private:
    static void SetMoneyOf(cltPrivateTradeSide& side, SI64 money);
    static void AddItemTo(cltPrivateTradeSide& side, const cltItem& item);
    cltPrivateTradeSide clSide[2];
};

class cltPrivateTradeNode : public NListNode {
public:
    explicit cltPrivateTradeNode(SI16 index) : siIndex(index) { Reset(); }
    void Reset();
    SI16 GetIndex() const { return siIndex; }
    SI32 GetSerial() const { return siSerial; }
    SI16 GetMode() const { return siMode; }
    SI16 GetChangeCount() const { return siChangeCount; }
    cltPrivateTradeInfo& Info() { return clInfo; }
    bool IsRunning() const { return bRunning; }
    // The money each side gave in the exchange handed to the database, kept until its answer comes,
    // whatever the offers do meanwhile; false when no exchange was handed over.
    void KeepSentMoney(SI64 first, SI64 second) { siSentMoney[0] = first, siSentMoney[1] = second, bMoneySent = true; }
    bool GetSentMoney(SI64* first, SI64* second) const {
        if (!bMoneySent) return false;
        *first = siSentMoney[0], *second = siSentMoney[1];
        return true;
    }

private:
    friend class cltPrivateTradeManager;
    SI16 siIndex;
    SI32 siSerial = 0;
    SI16 siMode = 0;
    SI16 siChangeCount = 0;
    UI32 uiAcceptFrame = 0;
    bool bEverAccepted = false;
    bool bRunning = false;
    bool bMoneySent = false;
    SI64 siSentMoney[2] = {};
    cltPrivateTradeInfo clInfo;
};

class cltPrivateTradeManager : public NNodePool {
public:
    cltPrivateTradeManager();

    bool StartTrade(SI32 a, SI32 b, SI16 mode, SI16* index, SI16* serial);
    cltPrivateTradeNode* FindTrade(SI32 index, SI16 serial);
    cltPrivateTradeNode* FindTradeOfPerson(SI32 personId);
    SI16 AddItem(SI32 a, SI32 b, SI32 index, SI16 serial, const cltItem& item, SI16 pos);
    bool SetMoney(SI32 a, SI32 b, SI32 index, SI16 serial, SI64 money);
    bool SetStock(SI32 a, SI32 b, SI32 index, SI16 serial, SI32 village, SI32 amount);
    bool SetHouse(SI32 a, SI32 b, SI32 index, SI16 serial, SI32 village, SI32 unit);
    bool SetHorse(SI32 a, SI32 b, SI32 index, SI16 serial, SI16 horseIndex, const cltHorse* horse);
    bool RemoveEntry(SI32 a, SI32 b, SI32 kind, SI32 slot, SI32 index, SI16 serial);
    bool RemoveItem(SI32 a, SI32 b, SI32 index, SI16 serial, SI32 slot);
    bool GetItem(SI32 a, SI32 b, SI32 slot, SI32 index, SI16 serial, cltItem* out);
    SI16 GetItemPosition(SI32 a, SI32 b, SI32 index, SI16 serial, SI32 slot);
    bool GetSideItems(SI32 a, SI32 b, SI32 index, SI16 serial, cltItem* itemsA, cltItem* itemsB, SI16* posA,
                      SI16* posB);
    SI64 GetMoney(SI32 a, SI32 b, SI32 index, SI16 serial);
    bool GetStock(SI32 a, SI32 b, SI32 index, SI16 serial, SI32* villageA, SI32* amountA, SI32* villageB,
                  SI32* amountB);
    bool GetHouse(SI32 a, SI32 b, SI32 index, SI16 serial, SI32* villageA, SI32* unitA, SI32* villageB,
                  SI32* unitB);
    bool GetHorseIndex(SI32 a, SI32 b, SI32 index, SI16 serial, SI16* horseA, SI16* horseB);
    bool Accept(SI32 a, SI32 b, SI32 index, SI16 serial);
    bool CancelAccept(SI32 a, SI32 b, SI32 index, SI16 serial);
    bool IsAccepted(SI32 a, SI32 b, SI32 index, SI16 serial);
    bool IsBothAccepted(SI32 a, SI32 b, SI32 index, SI16 serial);
    bool IsInSession(SI32 a, SI32 b, SI32 index, SI16 serial);
    bool IsSameChangeCount(SI32 a, SI32 b, SI32 index, SI16 serial, SI16 counter);
    bool IncreaseChangeCount(SI32 a, SI32 b, SI32 index, SI16 serial);
    bool IsAcceptTimeOver(SI32 a, SI32 b, SI32 index, SI16 serial);
    bool HasEnoughMoney(SI32 a, SI32 b, SI32 index, SI16 serial, SI64 moneyA, SI64 moneyB);
    // Each side's offered horse is still the owner's current one, byte for byte (none offered passes).
    // Each person holds at least the shares its side offers of its side's village; a side that
    // offers none passes.
    bool HasEnoughStock(SI32 a, SI32 b, SI32 index, SI16 serial, SI32 charIdA, SI32 charIdB);
    bool IsHorseUnchanged(SI32 a, SI32 b, SI32 index, SI16 serial, SI32 charIdA, SI32 charIdB);
    // Withdraws both acceptances: 5423 to a's character, 5425 to b's.
    void CancelAcceptances(SI32 a, SI32 b, SI32 charIdA, SI32 charIdB, SI32 index, SI16 serial, SI32 reason);
    bool CancelTrade(SI32 a, SI32 b, SI32 index, SI16 serial);
    bool CancelTradeOfPerson(SI32 personId, SI32 index, SI16 serial);
    SI32 EndTrade(SI32 personId);

private:
    // The running trade of the index and serial whose sides are a and b (either order).
    cltPrivateTradeNode* Session(SI32 a, SI32 b, SI32 index, SI16 serial);
    void Release(cltPrivateTradeNode* node);

    cltPrivateTradeNode* m_node[MAX_PRIVATETRADE_NUMBER + 1] = {};
};
