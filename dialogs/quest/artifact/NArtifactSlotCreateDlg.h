#pragma once
// The artifact window's slot creation page (307): an artifact item and a slot-creation crystal,
// the confirmation, the work animation and the request; the answer's item shows in the result cell.
#include "common/records/DialogIndexQuest.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "dialogs/quest/artifact/ArtifactPage.h"

class NArtifactSlotCreateDlg : public NArtifactPageDlg {
public:
    static constexpr SI16 kDialogId = DLG_ARTIFACTSLOTCREATE;
    enum : SI16 { ID_CREATE = 165, ID_EQUIP = 167, ID_MATERIAL = 168, ID_RESULT = 169, ID_GAUGE = 176 };
    static constexpr UI8 kNone = 255;

    explicit NArtifactSlotCreateDlg(CNArtifactBaseDlg* owner);
    ~NArtifactSlotCreateDlg() override;
    using CDialogBase::Create;
    void Create(CDialogController* parent);
    void OnEvent(SI32 event, SI32 controlId);
    bool OnDrop(sDragItem* item) override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void Action() override;
    void DrawFront(SI16 x, SI16 y) override;
    void SetResult(const cltItem& item);
    void ClearItems();
    void Reset() override;
    void SendSlotCreate();

    const cltItem& GetEntry(SI32 i) const { return m_clItem[i]; }
    const cltItem& GetResult() const { return m_clResult; }
    SI16 GetEquipPos() const { return m_siEquipPos; }
    SI16 GetMaterialPos() const { return m_siMaterialPos; }

private:
    bool RegisterEquip(const cltItem& item);
    bool RegisterMaterial(const cltItem& item);
    bool CheckSlotLimit();
    SI32 Check() const;
    bool BothItems() const;

    SI16 m_siEquipPos = 0;
    SI16 m_siMaterialPos = 0;
    cltItem m_clItem[2] = {};
    cltItem m_clResult = {};  // what the result cell shows
    UI8 m_uiSelected = kNone;
};
