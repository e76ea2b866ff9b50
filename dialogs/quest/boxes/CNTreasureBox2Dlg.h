#pragma once
// The bonus item result (341): when opening a box also gives an extra item, this small window shows
// its picture, its name and count.
#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "common/records/DialogIndexQuest.h"
#include "dialogs/quest/dungeon/DungeonParts.h"
#include "interface/CDialogController.h"

class CNTreasureBox2Dlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_TREASUREBOX2;
    enum : SI16 { ID_PICTURE = 425, ID_STATUS = 426 };
    static constexpr UI32 kActionMs = 100;

    CNTreasureBox2Dlg();
    ~CNTreasureBox2Dlg() override;

    void Create() override;
    // Nothing in the client starts the opening these would animate.
    void Action() override {}
    void DrawFront(SI16, SI16) override {}
    void OnEvent(SI32 event, SI32 controlId);

    // The item's picture, name and count; a second item replaces the first.
    void ShowResult(SI32 unique, SI32 count);

    template <class T>
    T* Control(SI16 id) const {
        return m_clControls.Get<T>(id);
    }

private:
    bool m_bBuilt = false;
    dungeondialogs::cltControlSet m_clControls;
    CSprFile m_clWaiting;
};
