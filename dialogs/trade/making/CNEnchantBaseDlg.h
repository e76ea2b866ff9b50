#pragma once
// What the making window's enchanting page and the enchant-other window share: the item to enchant,
// a second one of it as the material and the element items, each in its list, the four element
// buttons (water, fire, wind, ground), the start, and the checks and the operation of the start.
// Each keeps its own ids, layout, element rules and requests.
#include <memory>

#include "NLib/NDataTypes.h"
#include "client/dialogtable/MakingFaces.h"
#include "common/records/cltItem.h"
#include "interface/CDialogController.h"

class CButton;
class CInterfaceFactory;
class CListView;
class cltItemManager;

class CNEnchantBaseDlg : public CDialogBase {
public:
    static constexpr SI32 kMaxElements = sMakingSelection::kElementCount;

    // The ids of the shared controls; the four element buttons follow water's.
    struct sIds {
        SI16 siItem;
        SI16 siMaterial;
        SI16 siElements;
        SI16 siWater;
        SI16 siStart;
    };

    // The element buttons and the start by id, else null.
    CButton* GetButton(SI16 id) const;
    CListView* GetList(SI16 id) const;
    const cltItem& GetItem() const { return m_clItem; }
    const cltItem& GetMaterialItem() const { return m_clMaterial; }
    void SetMaterial(const cltItem& item);

protected:
    static constexpr SI32 kStartTitle = 5912;

    explicit CNEnchantBaseDlg(const sIds& ids);
    ~CNEnchantBaseDlg() override;

    // True once: the first call marks the window built.
    bool BeginBuild();
    // The lists, the element buttons and the start of the layout's entry.
    void MakeControls(CInterfaceFactory& factory);
    // The item, its unique and its list.
    void TakeItem(const cltItem& item);
    void TakeElements(const cltItem* elements, SI32 count);
    SI32 ElementKind() const { return m_clItem.uiEnchantType; }
    // The element button (0 water, 1 fire, 2 wind, 3 ground) of an element kind 1 to 8, else -1.
    static SI32 ButtonOfKind(SI32 kind);
    // False, with the notice, when the item is at its top grade.
    bool BelowTopGrade(const cltItemManager& items) const;
    // The enchanting operation into the main inventory window's queue.
    void PushEnchant() const;

    bool m_bBuilt = false;
    std::unique_ptr<CListView> m_pItemList;
    std::unique_ptr<CListView> m_pMaterialList;
    std::unique_ptr<CListView> m_pElementList;
    std::unique_ptr<CButton> m_pElement[4];  // water, fire, wind, ground
    std::unique_ptr<CButton> m_pStart;
    cltItem m_clItem = {};
    cltItem m_clMaterial = {};
    cltItem m_clElement[kMaxElements] = {};
    SI16 m_siItemUnique = 0;
    SI16 m_siMaterialUnique = 0;

private:
    const sIds m_clIds;
};
