#pragma once
// What the four pages of the artifact window share: the crystal rules they apply to an item, the
// controls kept by id, and the work animation each page plays before its request goes out (a gauge
// drawn piece by piece, then the effect frames over the page's cells).
#include <map>
#include <memory>
#include <string>

#include "NLib/NDataTypes.h"
#include "common/records/cltItem.h"
#include "dialogs/quest/QuestDialogParts.h"
#include "interface/CDialogController.h"

class CListView;
class CSprFile;
class cltItemManager;
class CNArtifactBaseDlg;

namespace artifact {

constexpr SI32 kNoticeTitle = 836;
constexpr SI32 kLastUnique = 29999;
constexpr SI32 kGaugeSteps = 151;   // gauge pieces before the effect
constexpr SI32 kEffectFrames = 12;  // effect frames before the page's step
constexpr UI32 kEffectFrameMs = 50;

cltItemManager* Items();
// Weapons, armour and unique 1 can hold crystals; an unknown unique or one outside the table cannot.
bool IsArtifactItem(SI32 unique);
// A known item the crystal pages may take: its information's upgrade block below 1.
bool IsUsableMaterial(SI32 unique);
// By required level: 0 below 1, 2 to 29 two, three to 59, four to 89, then five.
SI32 MaxCrystalSlots(SI32 requiredLevel);
SI32 SlotCount(const cltItem& item);
// The ability text and the durabilities in units of 300.
std::string SlotText(const cltCrystalSlot& slot);
// A crystal item standing for what sits in the slot: its maximum durability as the item's.
cltItem CrystalFromSlot(const cltCrystalSlot& slot);
SI32 CrystalDurability(const cltItem& crystal);
// Text 8378 with the item's name, slot count, maximum slots and slots holding a crystal.
std::string ItemSummary(const cltItem& item);
// The notify window with the pages' title; silent without one.
void Notice(SI32 text);
// The slot (1 to 5) of one of five slot cells from the first, 0 for another control.
SI32 SlotOfCell(SI32 controlId, SI32 firstCell);
// Empties the view and shows the item with the count given; false when the item is unknown.
bool ShowItem(CListView* view, const cltItem& item, SI32 count);

}  // namespace artifact

class NArtifactPageDlg : public CDialogBase {
public:
    NArtifactPageDlg(CNArtifactBaseDlg* owner, const char* className);
    ~NArtifactPageDlg() override;

    virtual void Reset() = 0;
    // The gauge or the effect runs.
    bool IsWorking() const { return m_bGauge || m_bEffect; }
    // The effect from its first frame.
    void PlayEffect();
    CControllerObj* Control(SI16 id) const;
    template <class T>
    T* Get(SI16 id) const { return dynamic_cast<T*>(Control(id)); }

    SI16 m_siGaugeCount = 0;
    SI16 m_siEffectFrame = 0;
    UI8 m_bGauge = 0;
    UI8 m_bEffect = 0;

protected:
    void BuildPage(const char* file, const char* entry, SI16 id, DialogCallback callback,
                   const questdialogs::sControlRow* rows, size_t count);
    // No input while any page of the window works.
    bool Blocked() const;
    void ResetWork();
    // Gauge past its steps: the effect starts with its sound. Effect past its frames: stops and
    // answers true (the page's own step follows).
    bool StepWork();
    // The gauge at the outline and one more piece.
    void DrawGauge(SI16 x, SI16 y, SI16 outlineId);
    // The effect frame over the control; AdvanceEffect moves the frame on every 50 ms.
    void DrawEffect(SI16 x, SI16 y, SI16 controlId);
    void AdvanceEffect();
    void SetButton(SI16 id, bool enable);
    void EmptyView(SI16 id);
    // The views and the edit boxes of the two id ranges emptied.
    void EmptyCells(SI16 firstView, SI16 lastView, SI16 firstEdit, SI16 lastEdit);
    void SetEdit(SI16 id, const char* text);

    CNArtifactBaseDlg* m_pOwner;
    CSprFile* m_pGaugeBack = nullptr;
    CSprFile* m_pGaugePiece = nullptr;
    CSprFile* m_pEffect = nullptr;

private:
    UI32 m_uiEffectTime = 0;
    bool m_bEffectTimed = false;
    std::map<SI16, std::unique_ptr<CControllerObj>> m_clControls;
};

// The static callback of a page class.
template <class Page>
void ArtifactPageEvent(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* page = dynamic_cast<Page*>(dialog)) page->OnEvent(event, controlId);
}
