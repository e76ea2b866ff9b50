#pragma once
// The item bonus change (333): an NPC turns the open bonus of a rare hat or dress into an ability
// bonus. The item is dragged in, its bonus shown; the ability button asks and sends the change.
#include <array>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexQuest.h"
#include "dialogs/quest/dungeon/DungeonParts.h"
#include "interface/CDialogController.h"

class CNChangeDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_CHANGE;
    enum : SI16 {
        ID_EXPLAIN = 365,
        ID_ITEM = 368,
        ID_STATUS = 369,
        ID_STR = 371,
        ID_DEX = 372,
        ID_AGI = 373,
        ID_INT = 374,
        ID_VIT = 375,
        ID_LUCK = 376,
        ID_CLOSE = 377,
    };
    static constexpr SI32 kBonusBytes = 6;  // item bytes 29 to 34
    static constexpr SI32 kOpenBonusByte = 33;
    static constexpr UI32 kActionMs = 100;

    CNChangeDlg();
    ~CNChangeDlg() override;

    // A second call deletes the dialog.
    void Create() override;
    void Action() override {}
    bool OnDrop(sDragItem* item) override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId);

    // The message number of an ability button (371..376), 0 for any other control.
    static SI16 MessageOf(SI32 controlId);
    // The ability code the server reads for a message number 1..6.
    static UI8 CodeOf(SI16 msgNumber);

    UI16 GetShownValue() const { return m_uiShown; }
    SI32 GetSlot() const { return m_siSlot; }
    template <class T>
    T* Control(SI16 id) const {
        return m_clControls.Get<T>(id);
    }

private:
    void AskChange(SI16 msgNumber);

    bool m_bBuilt = false;
    dungeondialogs::cltControlSet m_clControls;
    SI32 m_siSlot = 0;
    SI32 m_siUnique = 0;
    UI16 m_uiShown = 0;
    std::array<UI16, kBonusBytes> m_uiBonus{};  // by item byte 29 + i
};
