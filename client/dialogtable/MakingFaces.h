#pragma once
// What the inventory (menus family) takes of the making window (trade family, row 203) as it adds to
// the character's making selection: the window copies the items and rebuilds its pages. Reached
// through the dialog table, implemented by CNNewMakeItemDlg.
#include "NLib/NDataTypes.h"
#include "common/records/cltItem.h"

class cltMakingWindowFace {
public:
    static constexpr SI32 kMaterialCount = 25;
    static constexpr SI32 kToolCount = 4;
    static constexpr SI32 kElementCount = 4;

    virtual ~cltMakingWindowFace() = default;
    // The item-making page's lists.
    virtual void SetMaterials(const cltItem (&materials)[kMaterialCount]) = 0;
    virtual void SetTools(const cltItem (&tools)[kToolCount]) = 0;
    // The enchanting page: the item to enchant, its material, the element stones.
    virtual void SetOriginal(const cltItem& item) = 0;
    virtual void SetMaterial(const cltItem& item) = 0;
    virtual void SetElements(const cltItem (&elements)[kElementCount]) = 0;
    // Element kinds 1-8 leave only the other elements' buttons enabled.
    virtual void LimitElementButtons(SI32 kind) = 0;
    virtual void ShowEnchantPage() = 0;
};
