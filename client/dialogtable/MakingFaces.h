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

// The making selection: what the inventory windows put into the making window, item copies with the
// inventory slots they came from (0 = empty entry). One per client, kept by the main inventory window
// (cltNewInventoryFace::GetMakingSelection); the making window reads and clears it.
struct sMakingSelection {
    static constexpr SI32 kMaterials = cltMakingWindowFace::kMaterialCount;
    static constexpr SI32 kTools = cltMakingWindowFace::kToolCount;
    static constexpr SI32 kElements = cltMakingWindowFace::kElementCount;
    cltItem clMaterial[kMaterials];
    SI32 siMaterialSlot[kMaterials] = {};
    cltItem clTool[kTools];
    SI32 siToolSlot[kTools] = {};
    cltItem clEnchantItem;
    SI16 siEnchantItemSlot = 0;
    cltItem clEnchantMaterial;
    SI16 siEnchantMaterialSlot = 0;
    cltItem clElement[kElements];
    SI16 siElementSlot[kElements] = {};

    void Clear() { *this = sMakingSelection(); }
};
