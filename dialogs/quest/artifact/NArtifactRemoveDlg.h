#pragma once
// The artifact window's crystal removal page (308): an artifact item, the crystals of its slots, a
// removal material dropped on each slot whose crystal shall come out, and the removal request after
// the work animation; the answer's item shows with the crystals it kept.
#include "common/records/DialogIndexQuest.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "dialogs/quest/artifact/ArtifactPage.h"

class NArtifactRemoveDlg : public NArtifactPageDlg {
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
    static constexpr SI32 kEntries = 1 + MAX_CRYSTAL_NUM;
    static constexpr UI8 kNone = 255;

    explicit NArtifactRemoveDlg(CNArtifactBaseDlg* owner);
    ~NArtifactRemoveDlg() override;
    void Create(CDialogController* parent);
    void OnEvent(SI32 event, SI32 controlId);
    bool OnDrop(sDragItem* item) override;
    void Action() override;
    void DrawFront(SI16 x, SI16 y) override;
    // The answer's item as the equipment again; the material positions are forgotten, the
    // equipment's stays.
    void SetEquip(const cltItem& item);
    void Reset() override;
    void ClearItems();
    bool CheckAndStart();
    void SendRemove();

    const cltItem& GetEntry(SI32 i) const { return m_clItem[i]; }
    const cltItem& GetMaterial(SI32 k) const { return m_clMaterial[k]; }
    bool IsChosen(SI32 k) const { return m_uiChosen[k] != 0; }
    SI16 GetEquipPos() const { return m_siEquipPos; }
    SI16 GetMaterialPos(SI32 k) const { return m_siMaterialPos[k - 1]; }
    UI8 GetSelected() const { return m_uiSelected; }

private:
    bool RegisterEquip(const cltItem& item);
    void ShowSlots();
    bool RegisterMaterial(const cltItem& item);
    void Unchoose(SI32 k);
    void ForgetMaterials();
    SI32 Check() const;
    // The refusal notice of a removal check; true when it passed.
    static bool Passed(SI32 result);

    SI16 m_siEquipPos = 0;
    SI16 m_siMaterialPos[MAX_CRYSTAL_NUM] = {};
    cltItem m_clMaterial[kEntries] = {};  // 1 to 5: the material of slot 0 to 4
    cltItem m_clItem[kEntries] = {};      // 0 the equipment, 1 to 5 the crystal of slot 0 to 4
    UI8 m_uiChosen[kEntries] = {};        // 1 to 5: slot 0 to 4 chosen
    UI8 m_uiSelected = kNone;
    CSprFile* m_pChosenMark = nullptr;
    CSprFile* m_pBlinkMark = nullptr;
};
