#pragma once
// CNCharStatusDlg: the tabbed character status window (92) of the player's own character. It owns
// the person, horse, summon and asset pages as child dialogs, switches them with four tabs, hands
// each message-box answer to the page of its number range, opens the greeting changer or the summon
// reset window, and sends the character to the capital (map 158). Its timer runs every 800 ms from
// the first Create, also while the window is hidden.
#include <memory>

#include "NLib/NDataTypes.h"
#include "client/dialogtable/CommandFaces.h"
#include "common/records/DialogIndexEntry.h"
#include "interface/CDialogController.h"

class CButton;
class CControllerObj;
class CNCharStatusAssetDlg;
class CNCharStatusHorseDlg;
class CNCharStatusPersonDlg;
class CNCharStatusSummonDlg;
class cltCharManager;

class CNCharStatusDlg : public CDialogBase, public cltCharStatusFace {
public:
    static constexpr SI16 kIndex = DLG_CHARSTATUS;
    static constexpr SI32 kWarpMap = 158;
    enum : SI16 {
        ID_PERSON = 2322,
        ID_HORSE = 2323,
        ID_SUMMON = 2324,
        ID_STOCK = 2325,
        ID_OK = 2327,
        ID_WARP = 2328,
    };
    enum : SI32 { PAGE_PERSON = 0, PAGE_HORSE = 1, PAGE_SUMMON = 2, PAGE_ASSET = 3 };

    CNCharStatusDlg();
    ~CNCharStatusDlg() override;

    // Builds the window hidden the first time (or deletes it when the player's character is not in
    // the character table); later calls hide it when shown and show it when hidden.
    void Create() override;
    void Action() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;

    // cltCharStatusFace
    void Show() override;
    void Hide() override;
    bool IsShown() const override { return m_bVisible != 0; }
    void TakeInOut(SI32 slot) override;
    using CDialogController::Show;
    // The horse page marked changed and redrawn; the summon page rebuilt on its next pass (virtual:
    // the handler tests' recording window takes their place).
    virtual void RefreshHorsePage();
    virtual void RefreshSummonPage();

    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control);
    // The money the Warp button asks for at a level and a price rate (per cent).
    static SI32 WarpCost(SI32 level, SI32 rate);
    SI32 GetWarpCost() const;
    void UpdateOkButtonText();

    SI32 GetCurrentPage() const { return m_siCurrentPage; }
    SI32 GetTickCounter() const { return m_siTickCounter; }
    CButton* GetButton(SI16 id) const;
    CNCharStatusPersonDlg* GetPersonPage() const { return m_pPerson.get(); }
    CNCharStatusHorseDlg* GetHorsePage() const { return m_pHorse.get(); }
    CNCharStatusSummonDlg* GetSummonPage() const { return m_pSummon.get(); }
    CNCharStatusAssetDlg* GetAssetPage() const { return m_pAsset.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void BuildWindow();
    void SetNameButton();
    void SelectTab(SI32 page);
    void Warp();
    void SendWarp(UI16 type);
    void ShowWarpRefusal();
    // The current page's Action when it is built and shown; the asset page only with assetToo.
    void ActCurrentPage(bool assetToo);

    SI32 m_siTickCounter = 0;

    std::unique_ptr<CNCharStatusPersonDlg> m_pPerson;
    std::unique_ptr<CNCharStatusHorseDlg> m_pHorse;
    std::unique_ptr<CNCharStatusSummonDlg> m_pSummon;
    std::unique_ptr<CNCharStatusAssetDlg> m_pAsset;
    SI32 m_siCharUnique = 0;
    SI32 m_siCurrentPage = PAGE_PERSON;
    cltCharManager* m_pCharManager = nullptr;
    std::unique_ptr<CButton> m_pButtons[6];
    UI8 m_bVisible = 0;
    bool m_bBuilt = false;
};
