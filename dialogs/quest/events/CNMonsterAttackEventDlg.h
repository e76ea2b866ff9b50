#pragma once
// The monster attack event's poster (330): the seven wanted monsters' faces in a row, a mark over
// each one killed, and the event's remaining seconds counting down.
#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "common/records/DialogIndexQuest.h"
#include "dialogs/quest/dungeon/DungeonParts.h"
#include "interface/CDialogController.h"

class CNMonsterAttackEventDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_MONSTERATTACKEVENT;
    enum : SI16 { ID_WANTED = 358, ID_REMAIN_TIME = 359 };
    static constexpr SI32 kMonsters = 7;
    static constexpr SI32 kKilledFrame = 12;
    static constexpr SI32 kTranslucency = 7;

    CNMonsterAttackEventDlg();
    ~CNMonsterAttackEventDlg() override;
    void Create() override;
    void Action() override;
    void DrawFront(SI16 x, SI16 y) override;
    void OnEvent(SI32 event, SI32 controlId);

    // Positions outside 0..6 mark nothing.
    void SetKilled(SI32 position);
    void SetRemainTime(SI32 seconds) { m_siRemainSeconds = seconds; }

    bool IsKilled(SI32 position) const { return position >= 0 && position < kMonsters && m_uiKilled[position] != 0; }
    SI32 GetRemainTime() const { return m_siRemainSeconds; }
    const char* RemainText() const;
    const CSprFile& FaceSprite() const { return m_sprFace; }

private:
    dungeondialogs::cltControlSet m_clControls;
    CSprFile m_sprFace;
    UI8 m_uiKilled[kMonsters] = {};
    UI32 m_uiLastStamp = 0;
    SI32 m_siRemainSeconds = 0;
};
