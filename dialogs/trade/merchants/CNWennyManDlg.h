#pragma once
// The dismantling NPC (111): the player hands over one inventory item at a time; what comes out waits
// in the NPC's storage of 20 places and is received back one place per request and answer.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexTrade.h"
#include "common/records/cltItem.h"
#include "interface/CDialogController.h"

class CButton;
class CListView;
class CStaticText;

class CNWennyManDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_WENNYMAN;
    static constexpr SI32 kStorage = 20;
    static constexpr SI32 kRequestGap = 3000;  // ms between two dismantling requests
    enum : SI16 {
        ID_PORTRAIT = 2329,
        ID_LABEL1 = 2330,
        ID_LABEL2 = 2331,
        ID_GREETING = 2332,
        ID_DISMANTLE = 2333,
        ID_RECEIVE = 2334,
        ID_INVENTORY = 2335,
        ID_STORAGE = 2336
    };

    CNWennyManDlg();
    ~CNWennyManDlg() override;
    void Create() override;
    void Action() override;
    void OnEvent(SI32 event, SI32 controlId);
    void SetGreeting(const char* text);
    void SetStorage(const cltItem* items);

    // A dismantling answer: the result line, or none, and the 20 stored items.
    void SetResult(const char* text, const UI8* storage);
    // The server's refusals (1950 also ends the receiving).
    void SetText(const char* text, bool endReceiving);

    SI32 GetReceiveState() const { return m_siReceiveState; }
    SI32 GetStoredCount() const { return m_siStored; }
    CStaticText* GetGreeting() const { return m_pGreeting.get(); }
    CButton* GetDismantle() const { return m_pDismantle.get(); }
    CButton* GetReceive() const { return m_pReceive.get(); }
    CListView* GetInventory() const { return m_pInventory.get(); }
    CListView* GetStorageList() const { return m_pStorage.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void RefreshInventory();
    void Dismantle();
    void StepReceive();
    SI32 Now() const;

    cltItem m_clItems[80] = {};
    cltItem m_clStorage[kStorage] = {};
    SI32 m_siStored = 0;
    SI32 m_siSelectedSlot = -1;
    SI32 m_siSelectedPlace = -1;
    SI32 m_siLastRequest = 0;
    bool m_bRequested = false;
    SI32 m_siReceiveState = 0;
    bool m_bBuilt = false;

    std::unique_ptr<CStaticText> m_pPortrait, m_pLabel1, m_pLabel2, m_pGreeting;
    std::unique_ptr<CButton> m_pDismantle, m_pReceive;
    std::unique_ptr<CListView> m_pInventory, m_pStorage;
};
