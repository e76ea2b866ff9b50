#pragma once
// The making window's item-making page (child 204): the materials and tools the player put in from
// the inventory, the list of what they make, the count and the make button. The items stay in the
// inventory: the inventory copies them into the making selection and hands them to this page; the
// making itself goes out through the main inventory window's queue.
#include <memory>

#include "NLib/NDataTypes.h"
#include "client/dialogtable/MakingFaces.h"
#include "common/items/cltItemInfo.h"
#include "common/records/cltItem.h"
#include "interface/CDialogController.h"

class CButton;
class CComboBox;
class CEditBox;
class CListView;

class CNNewItemDlg : public CDialogBase {
public:
    static constexpr SI16 kDialogId = 204;
    static constexpr SI32 kMaterialCount = sMakingSelection::kMaterialCount;
    static constexpr SI32 kToolCount = sMakingSelection::kToolCount;
    static constexpr SI32 kRecipeMaterials = 10;
    enum : SI16 { ID_PROCESS = 70, ID_MATERIALS = 71, ID_TOOLS = 72, ID_KIND = 73, ID_COUNT = 74 };

    CNNewItemDlg();
    ~CNNewItemDlg() override;

    // Builds the page once under the parent; tells the server all 29 entries are empty.
    void CreatePage(CDialogController* parent);
    void SetMaterials(const cltItem (&materials)[kMaterialCount]);
    void SetTools(const cltItem (&tools)[kToolCount]);
    void RemoveMaterial(SI32 event);
    void RemoveTool(SI32 event);
    void RefreshMakeList();
    void OnSelectItem();
    void FillFromRecipe();
    void ClearLists();
    void Process();
    bool OnDrop(sDragItem* item) override;
    void Action() override {}
    void OnEvent(SI32 event, SI32 controlId);

    CListView* GetMaterialList() const { return m_pMaterials.get(); }
    CListView* GetToolList() const { return m_pTools.get(); }
    CComboBox* GetKindBox() const { return m_pKind.get(); }
    CEditBox* GetCountBox() const { return m_pCount.get(); }
    SI32 GetMakeableCount() const { return m_siMakeableCount; }
    const cltItemMaterial* GetMakeable() const { return m_pMakeable.get(); }
    SI16 GetSelected() const { return m_siSelected; }
    const cltItem& GetMaterial(SI32 i) const { return m_clMaterial[i]; }
    const cltItem& GetTool(SI32 i) const { return m_clTool[i]; }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    // The quest of clear condition 86 asks for four materials on the page.
    void CheckMaterialQuest();
    // Clears material (or tool) entry n: the selection's copy, the cell's mark, the page's copy and
    // the list cell.
    void ClearEntry(bool tool, SI32 n);

    bool m_bBuilt = false;
    std::unique_ptr<CButton> m_pProcess;
    std::unique_ptr<CListView> m_pMaterials;
    std::unique_ptr<CListView> m_pTools;
    std::unique_ptr<CComboBox> m_pKind;
    std::unique_ptr<CEditBox> m_pCount;
    cltItem m_clTool[kToolCount] = {};
    cltItem m_clMaterial[kMaterialCount] = {};
    std::unique_ptr<cltItemMaterial[]> m_pMakeable;
    SI32 m_siMakeableCount = 0;
    SI16 m_siSelected = -1;
};
