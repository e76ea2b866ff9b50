#pragma once
// The server event dungeon's panel (340): translucent and click-through, it shows the stage reached
// as its background frame and as a number, the time and monsters left and both scores, and closes
// itself once the player is off the event dungeon's maps.
#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexQuest.h"
#include "dialogs/quest/dungeon/DungeonParts.h"
#include "interface/CDialogController.h"

class CNServerEventIndunInfoDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_SERVEREVENTINDUNINFO;
    enum : SI16 { ID_REMAINTIME = 420, ID_REMAINMONSTER = 421, ID_SCORE = 422, ID_INDUNSCORE = 423, ID_CLEARSTEP = 424 };
    static constexpr SI32 kEventMap = 4;

    CNServerEventIndunInfoDlg();
    ~CNServerEventIndunInfoDlg() override;
    void Create() override;
    void Action() override;
    // What the server event's handlers hand the window (virtual: the handlers' tests stand a
    // recording double in for it).
    // stage 0..3 is the background frame; the lines are time, monsters, score and dungeon score.
    virtual void SetInfo(SI32 stage, SI32 clearStep, const char* const (&lines)[4]);

    const char* Text(SI16 id) const;
    SI16 GetFrame() const { return m_siFrameImage; }

private:
    dungeondialogs::cltControlSet m_clControls;
};
