#pragma once
// The artifact window's first page (306): an artifact item from the inventory, the crystals in its
// slots, crystals dropped on its empty slots, and the mixture request after the work animation.
#include "common/records/DialogIndexQuest.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "dialogs/quest/artifact/ArtifactCrystalPage.h"

class NArtifactMixtureDlg : public NArtifactCrystalPageDlg {
public:
    static constexpr SI16 kDialogId = DLG_ARTIFACTMIXTURE;
    enum : SI16 {
        ID_MIXTURE = 100,
        ID_EQUIP = 101,
        ID_SLOT0 = 102,     // to 106
        ID_CENTRED1 = 113,
        ID_CENTRED2 = 114,
        ID_GAUGE = 118,
        ID_SLOTTEXT0 = 125,  // to 129
        ID_SUMMARY = 130,
    };
    explicit NArtifactMixtureDlg(CNArtifactBaseDlg* owner);
    ~NArtifactMixtureDlg() override;
    using CDialogBase::Create;
    void Create(CDialogController* parent);
    bool OnDrop(sDragItem* item) override;
    void Action() override;
    void DrawFront(SI16 x, SI16 y) override;
    // Every position cleared as well.
    void ClearItems() override;
    bool CheckAndStart() override;
    void SendMixture();

    SI16 GetCrystalPos(SI32 slot) const { return m_siCrystalPos[slot]; }
    bool IsOccupied(SI32 slot) const { return m_bOccupied[slot] != 0; }

private:
    bool RegisterEquip(const cltItem& item) override;
    // A right click on a slot the item does not fill takes its crystal out.
    void OnSlotEvent(SI32 event, SI32 k) override;
    void ShowSlots();
    bool RegisterCrystal(const cltItem& item, SI32 count);
    void UnregisterCrystal(SI32 k);
    sArtifactMixture BuildRecord() const;
    // Refusal notices of a mixture check; true when it passed.
    static bool Passed(SI32 result);

    SI16 m_siCrystalPos[MAX_CRYSTAL_NUM];
    UI32 m_bOccupied[MAX_CRYSTAL_NUM] = {};
    CSprFile* m_pCover = nullptr;
};
