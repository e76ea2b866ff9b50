#pragma once
// What the mixture and the crystal removal pages share: an artifact item in one cell and its five
// crystal slots in five more, each with its text, the item's summary, the page's button, the cell
// chosen last, and the events of the button and the cells.
#include <span>

#include "dialogs/quest/artifact/ArtifactPage.h"

class NArtifactCrystalPageDlg : public NArtifactPageDlg {
public:
    static constexpr SI32 kEntries = 1 + MAX_CRYSTAL_NUM;
    static constexpr UI8 kNone = 255;

    // The page's own controls: its button, the item cell, the first slot cell and the first slot text
    // (each of five), the summary, the two centred texts and the gauge's outline; and the item's
    // position while none is held.
    struct sCrystalPageIds {
        SI16 siButton, siEquip, siSlot0, siSlotText0, siSummary, siCentred1, siCentred2, siGauge;
        SI16 siNoPos;
    };

    NArtifactCrystalPageDlg(CNArtifactBaseDlg* owner, const char* className, const sCrystalPageIds& ids);

    void OnEvent(SI32 event, SI32 controlId);
    // The answer's item as the page's item, what the page held before forgotten.
    void SetEquip(const cltItem& item);
    void Reset() override;
    // The items and the cells emptied.
    virtual void ClearItems();
    // The whole check before the animation; the button is taken while it runs.
    virtual bool CheckAndStart() = 0;

    const cltItem& GetEntry(SI32 i) const { return m_clItem[i]; }
    SI16 GetEquipPos() const { return m_siEquipPos; }
    UI8 GetSelected() const { return m_uiSelected; }

protected:
    // The page under the window from its layout, the two texts centred.
    void BuildCrystalPage(const char* file, const char* entry, SI16 id, DialogCallback callback,
                          std::span<const questdialogs::sControlRow> rows);
    // A drop's first steps: true to end it with the answer given in *answer (refused while the window
    // works, no item dragged, or a position already given to one of the cells: notice 8090).
    bool EndsDrop(const sDragItem* drag, std::span<const SI16> given, bool sourceIsPosition, bool* answer) const;
    // The item in its cell with its summary; false when the item is unknown.
    bool ShowEquip(const cltItem& item);
    // What a new item in the item cell forgets besides the items.
    virtual void ClearForEquip() { ClearItems(); }
    virtual bool RegisterEquip(const cltItem& item) = 0;
    // A right click or release on slot cell k (1 to 5), after it was chosen.
    virtual void OnSlotEvent(SI32 event, SI32 k) = 0;

    const sCrystalPageIds m_Ids;
    SI16 m_siEquipPos;
    cltItem m_clItem[kEntries] = {};  // 0 the item, 1 to 5 the crystal of slot 0 to 4
    UI8 m_uiSelected = kNone;
};
