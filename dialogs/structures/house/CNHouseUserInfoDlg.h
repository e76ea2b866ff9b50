#pragma once
// CNHouseUserInfoBaseDlg (185): the window of a rented house, opened from the house list's enter
// button: its storage, its stable and the tenant's contract with the renewal. Storage moves and the
// renewal are queued, and the client's action pump sends the oldest one each game step. Main
// thread only.
#include <cstddef>
#include <memory>

#include "NLib/NDataTypes.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "common/records/DialogIndexStructures.h"
#include "client/requests/RecordQueues.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"
#include "dialogs/base/structure/CItemListSelection.h"
#include "interface/CControllerMap.h"
#include "interface/CDialogController.h"

class CInterfaceFactory;
struct cltHouseRecord;
struct cltRentContract;

// A queued house request as the pump sends it: kinds 26000 (into storage, the inventory slot) and
// 26001 (out of storage, the storage slot) carry the item with the count to move; 26002 (renewal)
// the village's rent terms.
struct sHouseRequest {
    SI16 siKind;
    UI8 uiPad[2];
    SI32 siSlot;
    SI32 siZero;
    SI32 siVillage;
    SI32 siHouse;
    UI8 uiItem[84];
    UI8 uiContract[16];
};
VARDUN_WIRE_RECORD(sHouseRequest, 120);
static_assert(offsetof(sHouseRequest, siVillage) == 12 && offsetof(sHouseRequest, uiItem) == 20 &&
              offsetof(sHouseRequest, uiContract) == 104);

using cltHouseRequestQueue = cltActionQueue<sHouseRequest>;

// What the pages share: their controls by id and the house they show.
class CNHouseUserPageDlg : public CDialogBase {
public:
    ~CNHouseUserPageDlg() override;
    template <class T = CControllerObj>
    T* Get(SI16 id) const { return m_controls.Get<T>(id); }
    void SetPlace(SI32 village, SI32 house) {
        m_siVillage = village;
        m_siHouse = house;
    }
    // The house shown, null outside the manager's houses.
    cltHouseRecord* House() const;
    // The page's control events.
    virtual void OnEvent(SI32 /*event*/, SI32 /*controlId*/) {}

protected:
    // Built hidden under the window from the layout's entry.
    void BuildPage(CInterfaceFactory& factory, CDialogController* parent, const char* file, SI16 index,
                   const char* name);
    template <class T>
    T* Make(CInterfaceFactory& factory, SI16 id, const char* name);
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    CControllerMap m_controls;
    SI32 m_siVillage = 0;
    SI32 m_siHouse = -1;
};

class CNHouseUserItemDlg : public CNHouseUserPageDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/NHouseUserInfoDlg/DLG_HouseUserItem.ddf";
    static constexpr const char* kDialogName = "dialog_HouseUserItem";
    static constexpr SI16 kId = 186;
    enum : SI16 { ID_COUNT = 2268, ID_LABEL = 2269, ID_TAKEOUT = 2270, ID_PUTIN = 2271, ID_INVENTORY = 2272,
                  ID_STORAGE = 2273, ID_STORED = 2274 };
    static constexpr SI32 kMaxCount = 10000;

    void Build(CDialogController* parent, cltHouseRequestQueue* queue);
    void FillInventory();
    void FillStorage();
    void Action() override;
    void OnEvent(SI32 event, SI32 controlId) override;

private:
    void Select(CItemListSelection& list);
    // Queues the move of the selection with the typed count; false when refused.
    void Move(CItemListSelection& list, SI16 kind, SI32 noSelectionText);

    cltHouseRequestQueue* m_pQueue = nullptr;
    CItemListSelection m_clInventory;
    CItemListSelection m_clStorage;
};

// The stable's five places: the tenant opens a place, puts the current horse in or takes it out.
class CNHouseUserHorseDlg : public CNHouseUserPageDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/NHouseUserInfoDlg/DLG_HouseUserHorse.ddf";
    static constexpr const char* kDialogName = "dialog_HouseUserHorse";
    static constexpr SI16 kId = 187;
    enum : SI16 { ID_PICTURE = 2275, ID_PLACES = 2276, ID_OPEN = 2278, ID_PUTIN = 2279, ID_TAKEOUT = 2280 };
    static constexpr SI16 MSG_OPEN_PLACE = 4;
    static constexpr SI64 kPricePerIndex = 1000;

    void Build(CDialogController* parent);
    // The places as rows, for the tenant only.
    void Fill();
    void Action() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    // The confirmed opening of the place.
    void OpenPlace(SI16 place);

    SI32 m_siSelection = -1;
    // The picture's frame: 0 closed, 1 open and empty, 2 to 4 by the horse's kind.
    SI32 m_siPictureFrame = 0;

private:
    bool IsTenant() const;
    // Only the button given enabled (0: none).
    void EnableOnly(SI16 id);
    void Select(SI32 place);
    void AskOpen();
    void PutIn();
    void TakeOut();
    static SI32 FrameOf(const struct cltHouseStorage& storage, SI32 place);

    UI8 m_uiFlags[5] = {};
    UI8 m_uiHorses[5][100] = {};
};

// Built with the window; nothing shows it.
class CNHouseUserSecondhandDlg : public CNHouseUserPageDlg {
public:
    static constexpr const char* kLayoutFile =
        "NInterface/Data/NStructureDlg/NHouseUserInfoDlg/DLG_HouseUserSecondhand.ddf";
    static constexpr const char* kDialogName = "dialog_HouseUserSecondhand";
    static constexpr SI16 kId = 188;
    void Build(CDialogController* parent);
};

class CNHouseUserManagementDlg : public CNHouseUserPageDlg {
public:
    static constexpr const char* kLayoutFile =
        "NInterface/Data/NStructureDlg/NHouseUserInfoDlg/DLG_HouseUserManagement.ddf";
    static constexpr const char* kDialogName = "dialog_HouseUserManagement";
    static constexpr SI16 kId = 189;
    enum : SI16 { ID_LABEL = 2286, ID_OWN = 2287, ID_TERMS = 2288, ID_RENEW = 2289 };
    static constexpr SI16 MSG_RENEW = 7;

    void Build(CDialogController* parent);
    // The own contract and the village's terms.
    void Action() override;
    void OnEvent(SI32 event, SI32 controlId) override;
};

class CNHouseUserInfoBaseDlg : public CDialogBase, public cltHouseFace {
public:
    static constexpr SI16 kIndex = DLG_HOUSEUSERINFOBASE;
    static constexpr const char* kLayoutFile =
        "NInterface/Data/NStructureDlg/NHouseUserInfoDlg/DLG_HouseUserInfoBase.ddf";
    static constexpr const char* kDialogName = "dialog_HouseUserInfoBase";
    enum : SI16 { ID_ITEMPAGE = 2263, ID_HORSEPAGE = 2264, ID_MANAGEPAGE = 2266 };
    enum : SI32 { PAGE_ITEM = 0, PAGE_HORSE = 1, PAGE_MANAGE = 3 };
    static constexpr UI32 kActionInterval = 1000;
    static constexpr SI32 kTitleText = 2148;

    ~CNHouseUserInfoBaseDlg() override;
    // A second call deletes the window.
    void Create() override;
    void Action() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;

    void SetHouse(SI32 village, SI32 house);
    void ShowItemPage();
    void ShowPage(SI32 page);
    bool PopRequest(void* record) override { return record && m_clQueue.Pop(static_cast<sHouseRequest*>(record)); }
    // The server's house user record (1529).
    void SetInfo(const UI8* record, UI32 size);
    // The renewal under the village's terms joins the queue.
    void QueueRenewal();

    SI32 GetCurrentPage() const { return m_siCurrentPage; }
    const cltHouseRequestQueue& GetQueue() const { return m_clQueue; }
    CNHouseUserItemDlg* GetItemPage() const { return m_pItem.get(); }
    CNHouseUserHorseDlg* GetHorsePage() const { return m_pHorse.get(); }
    CNHouseUserManagementDlg* GetManagementPage() const { return m_pManage.get(); }
    CNHouseUserSecondhandDlg* GetSecondhandPage() const { return m_pSecondhand.get(); }
    template <class T = CControllerObj>
    T* Get(SI16 id) const { return m_controls.Get<T>(id); }
    void OnEvent(SI32 event, SI32 controlId);

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void Highlight(SI32 page);

    SI32 m_siCurrentPage = PAGE_ITEM;
    SI32 m_siVillage = 0;
    SI32 m_siHouse = -1;
    cltHouseRequestQueue m_clQueue;
    CControllerMap m_controls;
    std::unique_ptr<CNHouseUserItemDlg> m_pItem;
    std::unique_ptr<CNHouseUserHorseDlg> m_pHorse;
    std::unique_ptr<CNHouseUserSecondhandDlg> m_pSecondhand;
    std::unique_ptr<CNHouseUserManagementDlg> m_pManage;
};
