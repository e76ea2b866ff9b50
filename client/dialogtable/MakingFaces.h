#pragma once
// What the inventory (menus family) takes of the making window (trade family, row 203) as it adds to
// the character's making selection: the window copies the items and rebuilds its pages. Reached
// through the dialog table, implemented by CNNewMakeItemDlg.
#include "NLib/NDataTypes.h"
#include "common/records/cltItem.h"

// The character's making selection as the inventory fills it and the making window reads and
// clears it: the client's item copies with their inventory slots, and the slot numbers the
// character record keeps (the same the server keeps, told by request 332 and inside 333). Slot 0
// is an empty entry; inventory slots are the person's item slots 15 to 78.
struct sMakingSelection {
    static constexpr SI32 kMaterialCount = 25;
    static constexpr SI32 kToolCount = 4;
    static constexpr SI32 kElementCount = 4;

    // the client's copies
    cltItem clMaterial[kMaterialCount] = {};
    SI32 siMaterialPos[kMaterialCount] = {};
    cltItem clTool[kToolCount] = {};
    SI32 siToolPos[kToolCount] = {};
    cltItem clEnchantItem = {};
    cltItem clEnchantMaterial = {};
    cltItem clElement[kElementCount] = {};
    // the character's slot numbers
    SI32 siCharMaterial[kMaterialCount] = {};
    SI32 siCharTool[kToolCount] = {};
    SI16 siEnchantItemSlot = 0;
    SI16 siEnchantMaterialSlot = 0;
    SI16 siElementSlot[kElementCount] = {};
    SI16 siEnchantType = 0;  // 1 fire, 3 water, 5 wind, 7 ground (one more for an even element), 0 none
};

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
    // The message handlers: an enchant ended, was cancelled or its materials were used up.
    virtual void ResetEnchantPage() = 0;
};
