#pragma once
// CNManufactureDlg (236): the window of a make shop, a personal shop in mode 3 in which the owner
// offers to make one item for a price and names the hand and skill points an order needs. The owner
// picks the item from what he can make, registers the offer, starts and stops the shop; a visitor
// orders a count of it. The record is the personal shop's; entry 0 is the offer.
#include <memory>
#include <vector>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexTrade.h"
#include "common/characters/CharRecords.h"
#include "common/records/cltItem.h"
#include "dialogs/trade/MakeOfferParts.h"
#include "dialogs/trade/CNControlTableDlg.h"

class cltCharClient;
class cltPersonInfo;
class cltItemManager;
class CControllerObj;

class CNManufactureDlg : public CNControlTableDlg {
public:
    static constexpr SI16 kIndex = DLG_MANUFACTURE;
    static constexpr const char* kLayout = "NInterface/Data/NManufacture/DLG_NManufacture.ddf";
    static constexpr const char* kDialogEntry = "dialog_NManufacture";
    static constexpr SI32 kCountLimit = 10000;
    static constexpr SI32 kMaxHandPoints = 2000;
    static constexpr SI32 kMaxSkillPoints = 100;
    static constexpr SI32 kShopTicket = 24065;

    enum : SI16 {
        ID_ITEM_NAME = 466,
        ID_LABEL_VISITOR1 = 472,
        ID_LABEL_COUNTRY = 474,
        ID_LABEL_VISITOR2 = 476,
        ID_LABEL_VISITOR3 = 480,
        ID_SHOP_TEXT = 481,
        ID_OFFERED = 482,
        ID_PRICE_SHOWN = 483,
        ID_SKILL = 484,
        ID_HAND = 485,
        ID_COUNT = 486,
        ID_PRICE = 487,
        ID_MESSAGE = 488,
        ID_SEARCH = 489,
        ID_CLEAR = 490,
        ID_REGISTER = 491,
        ID_START = 492,
        ID_STOP = 493,
        ID_CLOSE = 494,
        ID_ITEMS = 495,
        ID_OUTLINE = 496,
        ID_IMAGE = 497,
    };
    static constexpr SI16 kFirstId = ID_ITEM_NAME;
    static constexpr SI16 kLastId = ID_IMAGE;

    CNManufactureDlg();
    ~CNManufactureDlg() override;

    void Create() override;
    void DrawAfter(CSurface16* surface, SI16 x, SI16 y) override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId) override;

    // The answers' operations: the record copied in, the owner character's shop text, the shop shown.
    void SetRecord(const sPersonShopData& shop);
    void SetShopText(const char* text);
    void Open(SI32 charId, SI32 personId, SI32 mode, const char* ownerName, const char* ownerText, bool running);
    void ShowShop(bool own);
    void ShowNumbers();
    void ShowResult(bool ok, const char* text);

    bool RegisterOffer();
    bool ClearOffer();
    void AskStart();
    void StopShop();
    bool Order();

    const sPersonShopData& Record() const { return m_clShop; }
    sPersonShopData& Record() { return m_clShop; }
    bool IsOwn() const { return m_bOwn; }
    bool IsShopShown() const { return m_bShown; }
    SI32 GetOwnerCharId() const { return m_siOwnerCharId; }
    const char* GetOwnerName() const { return m_szOwnerName; }
    SI32 GetImageFile() const { return m_siImageFile; }

private:
    cltPersonInfo* Person() const;
    void SetNumber(SI16 id, SI64 value);
    void RebuildShopText();
    void FillItemList();

    bool m_bShown = false;
    bool m_bOwn = false;
    bool m_bRunning = false;
    SI32 m_siRecordChanged = 0;
    std::unique_ptr<cltItem[]> m_pclItems;
    sPersonShopData m_clShop;
    char m_szShopText[SHOP_TEXT_SIZE] = {};
    SI32 m_siOwnerCharId = 0;
    SI32 m_siOwnerPersonId = 0;
    char m_szOwnerText[MAX_PLAYER_NAME] = {};
    char m_szOwnerName[MAX_PLAYER_NAME] = {};
    // The item list's rows: the unique and how many the player can make, beside the text.
    std::vector<makeoffer::sMakeable> m_clMakeable;
};
