#pragma once
// The item-mall storage: what the player bought waits on the server until taken into the inventory.
// CNItemMallDlg (122) is the screen button that blinks while items wait; CNItemMallManager1Dlg (123)
// the storage window, eight stored items a page beside the inventory; CNItemMallGiveStatusDlg (222)
// spreads ten bonus status points before a hat or a dress is taken.
#include "common/records/DialogIndexMall.h"
#include "client/dialogtable/MallFaces.h"
#include "common/protocol/Msg6800ItemMall.h"
#include "common/records/cltItem.h"
#include "common/records/PersonParts.h"
#include "common/records/cltPItemInfo.h"
#include "dialogs/mall/itemmall/MallDialog.h"

class CNItemMallDlg : public CMallDialog, public cltItemMallFace {
public:
    static constexpr SI16 kIndex = DLG_ITEMMALL;
    enum : SI16 { ID_BUTTON = 3038 };
    static const sMallLayout& Layout();

    void Create() override;
    void Action() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void SetFlag(bool flag) override { m_bBlink = flag; }
    bool IsBlinking() const { return m_bBlink; }

private:
    bool m_bBlink = false;
    SI32 m_siFrame = 0;
};

class CNItemMallManager1Dlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_ITEMMALLMANAGER1;
    enum : SI16 {
        ID_CAPTION1 = 1282,
        ID_CAPTION2 = 1283,
        ID_CAPTION5 = 1286,
        ID_CAPTION6 = 1287,
        ID_HIDDENTEXT = 1288,
        ID_PICTURE = 1289,
        ID_PAGE = 1290,
        ID_REFRESH = 1291,
        ID_TAKE = 1292,
        ID_HIDDENBUTTON = 1293,
        ID_PREV = 1294,
        ID_NEXT = 1295,
        ID_STORAGE = 1296,
        ID_INVENTORY = 1297,
        ID_COUNT = 1298,
    };
    static constexpr SI32 kPageItems = MAX_ITEMMALL_BOX;
    static constexpr SI32 kFirstSlot = 15;
    static constexpr UI32 kAskInterval = 1000;
    static constexpr SI16 kTakeQuestion = 0;
    static const sMallLayout& Layout();

    void Create() override;
    void Action() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;

    // Answer 6803 too: the storage page from the person record.
    void ShowStorage();
    void ShowInventory();
    // A response's text (the handlers of the storage's results).
    void SetText(const char* text) { CMallDialog::SetText(ID_HIDDENTEXT, text); }
    void SelectStorage(SI32 slot);
    void TurnPage(SI32 step);
    void Take();
    // Sends 6804 for a storage slot with the six status values.
    static void SendTake(SI32 entry, SI32 slot, SI32 count, const SI16 (&status)[6]);

    SI32 GetPage() const { return m_siPage; }
    SI32 GetPageCount() const { return m_siPageCount; }
    SI16 GetSelected() const { return m_siSelected; }

private:
    SI32 m_siPage = 1;
    SI32 m_siPageCount = 1;
    SI16 m_siSelected = -1;
    bool m_bAsked = false;
    UI32 m_siLastAsk = 0;
    cltItem m_clInventory[MAX_ITEM_PER_PERSON] = {};
    cltItem m_clStorage[kPageItems] = {};
};

class CNItemMallGiveStatusDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_ITEMMALLGIVESTATUS;
    // The statuses in the order of their controls.
    static constexpr SI32 STR = 0, VIT = 1, DEX = 2, HND = 3, MAG = 4, LUK = 5, STATUSES = 6;
    enum : SI16 {
        ID_IMAGE = 1299,
        ID_EXPLAIN = 1300,
        ID_STATUSEXPLAIN = 1301,
        ID_CAPTION1 = 1302,  // to 1307
        ID_OK = 1308,
        ID_CANCEL = 1309,
        ID_OUTLINE = 1310,
        ID_PLUS1 = 1311,   // to 1316
        ID_MINUS1 = 1317,  // to 1322
        ID_BONUSCAPTION = 1323,
        ID_VALUE1 = 1324,  // to 1329
        ID_BONUS = 1330,
    };
    static constexpr SI32 kBonus = 10;
    static constexpr SI32 kStep = 5;
    static constexpr SI16 kSpendAll = 0, kConfirm = 1;
    static const sMallLayout& Layout();

    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    bool Open(SI32 entry, SI32 count, SI32 slot);
    void Plus(SI32 status);
    void Minus(SI32 status);
    void Confirm();

    SI32 GetValue(SI32 status) const { return m_siValue[status]; }
    SI32 GetBonus() const { return m_siBonus; }

private:
    void ShowValues();

    SI32 m_siEntry = 0;
    SI32 m_siCount = 0;
    SI32 m_siSlot = 0;
    SI32 m_siValue[STATUSES] = {};
    SI32 m_siBonus = kBonus;
};
