#pragma once
// The making window (203): two tabs over the item-making page and the enchanting page, which it
// builds and owns. The inventory reaches the pages through the window's face as it fills the
// making selection; closing the window clears the selection and lets the inventory windows redraw.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexTrade.h"
#include "client/dialogtable/MakingFaces.h"
#include "interface/CDialogController.h"

class CButton;
class CNNewEnchantDlg;
class CNNewItemDlg;

class CNNewMakeItemDlg : public CDialogBase, public cltMakingWindowFace {
public:
    static constexpr SI16 kIndex = DLG_NEWMAKEITEM;
    enum : SI16 { ID_MAKE_TAB = 68, ID_ENCHANT_TAB = 69 };
    static constexpr SI32 kEnchantQuestKind = 90;
    static constexpr SI16 kOpenTabFrame = 4;

    CNNewMakeItemDlg();
    ~CNNewMakeItemDlg() override;

    void Create() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId);
    void ShowMakePage();
    void ShowEnchantPage() override;
    void Close();

    void SetMaterials(const cltItem (&materials)[kMaterialCount]) override;
    void SetTools(const cltItem (&tools)[kToolCount]) override;
    void SetOriginal(const cltItem& item) override;
    void SetMaterial(const cltItem& item) override;
    void SetElements(const cltItem (&elements)[kElementCount]) override;
    void LimitElementButtons(SI32 kind) override;
    void ResetEnchantPage() override;
    // The enchanting page takes the partner of an enchanting by another player.
    void SetEnchantPartner(SI32 unique);

    CNNewItemDlg* GetMakePage() const { return m_pMakePage.get(); }
    CNNewEnchantDlg* GetEnchantPage() const { return m_pEnchantPage.get(); }
    CButton* GetMakeTab() const { return m_pMakeTab.get(); }
    CButton* GetEnchantTab() const { return m_pEnchantTab.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    bool m_bBuilt = false;
    std::unique_ptr<CButton> m_pMakeTab;
    std::unique_ptr<CButton> m_pEnchantTab;
    std::unique_ptr<CNNewItemDlg> m_pMakePage;
    std::unique_ptr<CNNewEnchantDlg> m_pEnchantPage;
};
