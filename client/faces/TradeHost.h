#pragma once
// What the trade dialogs (the merchants, the making, the markets of the world, the private trade)
// ask of the client besides the common face. Without a client the null face answers: nothing
// known or sent.
#include "NLib/NDataTypes.h"

class CGlobalImage;
class cltGameInput;
class cltTradeServerOrderArray;
struct sWorldMoneyOffer;

class cltTradeHost {
public:
    virtual ~cltTradeHost() = default;

    // The maps and villages: a village's name (null for none), the village nearest a world-map
    // position (0 for none), the area name of a map position (the bytes copied).
    virtual const char* GetVillageName(SI32 village) const = 0;
    virtual SI32 FindNearVillage(SI32 x, SI32 y) const = 0;
    virtual SI32 GetAreaName(SI32 mapIndex, SI32 x, SI32 y, char* text, SI32 size) = 0;
    // The older foreign merchant's type codes: row n of kClientForeignMerchantTypeRows
    // (client/DialogClient.h), each kClientForeignMerchantTypeSize bytes; null outside the rows.
    virtual const char* GetForeignMerchantTypeCode(SI32 row) const = 0;
    virtual cltGameInput* GetGameInput() = 0;
    virtual CGlobalImage* GetGlobalImage() const = 0;
    virtual sWorldMoneyOffer* GetWorldMoneyOffers() const = 0;
    virtual cltTradeServerOrderArray* GetTradeServerOrders() const = 0;
    // The whispers by person and by char unique: false, nothing sent without a client.
    virtual bool SendWhisperRequest(SI32 personId, const char* text) = 0;
    virtual bool SendWhisperToID(SI32 charUnique, const char* text) = 0;

    static cltTradeHost& Null();
};

cltTradeHost& TradeHost();
