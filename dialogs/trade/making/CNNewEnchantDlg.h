#pragma once
// The making window's enchanting page (child 205): the item to enchant, a second one of it as the
// material, up to four element stones, the four element buttons and the start. The items stay in
// the inventory's making selection; the page shows them, checks them and sends the selection. The
// chosen element lives in the buttons' enabled states (only the chosen one enabled; all four
// enabled: none chosen) and in the selection's enchant type.
#include <memory>

#include "NLib/NDataTypes.h"
#include "client/dialogtable/MakingFaces.h"
#include "common/records/cltItem.h"
#include "dialogs/trade/making/CNEnchantBaseDlg.h"

class CButton;
class CStaticText;

class CNNewEnchantDlg : public CNEnchantBaseDlg {
public:
    static constexpr SI16 kDialogId = 205;
    static constexpr SI32 kElementCount = sMakingSelection::kElementCount;
    enum : SI16 {
        ID_ITEM = 76,
        ID_MATERIAL = 77,
        ID_ELEMENTS = 78,
        ID_WATER = 79,
        ID_FIRE = 80,
        ID_WIND = 81,
        ID_GROUND = 82,
        ID_START = 83,
        ID_HELP = 84,
        ID_EXPLAIN = 85,
        ID_UPDATE = 96,
    };
    // Stones by unique.
    enum : SI32 {
        STONE_FIRE = 5350,
        STONE_WATER = 5355,
        STONE_WIND = 5360,
        STONE_GROUND = 5365,
        STONE_ANY = 5370,
        STONE_UPDATE = 5400,
        STONE_CHANGE = 5413,
        STONE_BONUS = 13606,
        STONE_UNSEALED = 13607,
    };

    CNNewEnchantDlg();
    ~CNNewEnchantDlg() override;

    // Builds the page once under the parent, resets it and tells the server the selection is empty
    // (333) and asks whether enchanting is open (335).
    void CreatePage(CDialogController* parent);
    void SetOriginal(const cltItem& item);
    void SetElements(const cltItem (&elements)[kElementCount]) { TakeElements(elements, kElementCount); }
    void Reset();
    // The partner of an enchanting by another player (his char unique, 0 none); Reset clears it.
    void SetPartner(SI32 unique) { m_siPartner = unique; }
    SI32 GetPartner() const { return m_siPartner; }
    void SelectElement(bool water, bool fire, bool wind, bool ground);
    void LimitElementButtons(SI32 kind);
    void AskChangeElement(SI32 type);
    void SendChangeElement(SI16 unique, SI16 index);
    void Start();
    bool CheckMaterials();
    void UpdateMaterial();
    bool OnDrop(sDragItem* item) override;
    void OnEvent(SI32 event, SI32 controlId);

    // Whether a stone may go with an item of that element kind.
    static bool StoneFits(SI32 stone, SI32 elementKind);

    // The element buttons, the start, help and update.
    CButton* GetButton(SI16 id) const;
    const cltItem& GetElement(SI32 i) const { return m_clElement[i]; }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    bool HasItem() const;
    void ClearMaterial();
    void ClearElement(SI32 n);

    std::unique_ptr<CButton> m_pHelp;
    std::unique_ptr<CStaticText> m_pExplain;
    std::unique_ptr<CButton> m_pUpdate;
    SI32 m_siPartner = 0;
};
