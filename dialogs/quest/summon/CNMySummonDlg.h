#pragma once
// The own summons (350): the player's three active summons as slots with their faces and the seven
// storage places as a list; a summon moves from the chosen slot into storage ("input") or from the
// chosen place into a slot ("output"). Places 4 to 7 need the storage premium until its day.
#include <memory>

#include "common/records/DialogIndexQuest.h"
#include "interface/CDialogController.h"

class CButton;
class CControllerObj;
class CListBox;
class cltKindInfo;

class CNMySummonDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_MYSUMMON;
    enum : SI16 {
        ID_LIST = 481,
        ID_INPUT = 482,
        ID_OUTPUT = 483,
        ID_SLOT1 = 484,  // to 486
        ID_FACE1 = 487,  // to 489
        ID_OUTLINE1 = 490,  // to 492
    };
    static constexpr SI32 kControls = 16;
    static constexpr SI32 kFreePlaces = 3;  // places 1 to 3 need no premium
    static constexpr UI32 kActionInterval = 500;

    CNMySummonDlg();
    ~CNMySummonDlg() override;
    // A second call deletes the dialog.
    void Create() override;
    void Action() override {}
    void OnEvent(SI32 event, SI32 controlId);

    // The faces of the active summons.
    void RefreshSlots();
    // One row per storage place (a place whose kind has no record has none), each keeping its place.
    void RefreshList();

    SI16 GetSelectedRow() const { return m_siSelectedRow; }
    SI16 GetSelectedSlot() const { return m_siSelectedSlot; }
    CControllerObj* GetControl(SI16 id) const;
    CListBox* GetList() const;

private:
    // The kind's record (its summon form with separate summon records); null for a kind that is not
    // valid or has none.
    const cltKindInfo* KindRecord(SI32 kind) const;
    void SelectSlot(SI16 slot);
    void PutIn();
    void TakeOut();
    void Sent();

    bool m_bBuilt = false;
    SI16 m_siSelectedRow = -1;
    SI16 m_siSelectedSlot = -1;
    std::unique_ptr<CControllerObj> m_pControls[kControls];
};
