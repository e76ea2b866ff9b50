#pragma once
// The artifact window's crystal removal page (308): an artifact item, the crystals of its slots, a
// removal material dropped on each slot whose crystal shall come out, and the removal request after
// the work animation; the answer's item shows with the crystals it kept.
#include "common/records/DialogIndexQuest.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "dialogs/quest/artifact/ArtifactCrystalPage.h"

class NArtifactRemoveDlg : public NArtifactCrystalPageDlg {
public:
    static constexpr SI16 kDialogId = DLG_ARTIFACTREMOVE;
    enum : SI16 {
        ID_REMOVE = 131,
        ID_EQUIP = 132,
        ID_SLOT0 = 133,  // to 137
        ID_CENTRED1 = 144,
        ID_CENTRED2 = 145,
        ID_SLOTTEXT0 = 146,  // to 150
        ID_SUMMARY = 151,
        ID_GAUGE = 155,
    };
    explicit NArtifactRemoveDlg(CNArtifactBaseDlg* owner);
    ~NArtifactRemoveDlg() override;
    using CDialogBase::Create;
    void Create(CDialogController* parent);
    bool OnDrop(sDragItem* item) override;
    void Action() override;
    void DrawFront(SI16 x, SI16 y) override;
    // The materials and the chosen slots cleared as well; the positions stay.
    void ClearItems() override;
    bool CheckAndStart() override;
    void SendRemove();

    const cltItem& GetMaterial(SI32 k) const { return m_clMaterial[k]; }
    bool IsChosen(SI32 k) const { return m_uiChosen[k] != 0; }
    SI16 GetMaterialPos(SI32 k) const { return m_siMaterialPos[k - 1]; }

private:
    // A new item forgets the material positions; the item's own stays (the answer's item shows
    // again at its place).
    void ClearForEquip() override;
    bool RegisterEquip(const cltItem& item) override;
    // A right button's release on a slot gives up its choice.
    void OnSlotEvent(SI32 event, SI32 k) override;
    void ShowSlots();
    bool RegisterMaterial(const cltItem& item);
    void Unchoose(SI32 k);
    void ForgetMaterials();
    SI32 Check() const;
    // The refusal notice of a removal check; true when it passed.
    static bool Passed(SI32 result);

    SI16 m_siMaterialPos[MAX_CRYSTAL_NUM] = {};
    cltItem m_clMaterial[kEntries] = {};  // 1 to 5: the material of slot 0 to 4
    UI8 m_uiChosen[kEntries] = {};        // 1 to 5: slot 0 to 4 chosen
    CSprFile* m_pChosenMark = nullptr;
    CSprFile* m_pBlinkMark = nullptr;
};
