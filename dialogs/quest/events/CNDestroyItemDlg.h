#pragma once
// The discard confirmation (342): asks before an item is thrown away; for valuable items the player
// has to type the item's name.
#include <string>

#include "NLib/NDataTypes.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "common/records/DialogIndexQuest.h"
#include "common/records/cltItem.h"
#include "dialogs/quest/dungeon/DungeonParts.h"
#include "interface/CDialogController.h"

class CNDestroyItemDlg : public CDialogBase, public cltDestroyItemFace {
public:
    static constexpr SI16 kIndex = DLG_DESTROYITEM;
    enum : SI16 { ID_NOTICE = 428, ID_ITEMNAME = 429, ID_OK = 430, ID_CANCEL = 431 };

    CNDestroyItemDlg();
    ~CNDestroyItemDlg() override;
    void Create() override;
    void Action() override {}
    void OnEvent(SI32 event, SI32 controlId);

    // The item with the count to discard.
    void SetItem(SI32 position, const UI8 (&item)[sItemAction::kItemSize]) override;
    // A shown name box must hold the item's name (letter case aside); a wrong name keeps the dialog.
    void Confirm();

    bool AsksName() const;
    const char* Notice() const;
    template <class T>
    T* Control(SI16 id) const {
        return m_clControls.Get<T>(id);
    }

private:
    dungeondialogs::cltControlSet m_clControls;
    SI32 m_siSlot = 0;
    cltItem m_clItem{};
    std::string m_strName;
};
