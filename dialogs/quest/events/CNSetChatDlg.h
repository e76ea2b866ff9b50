#pragma once
// The chat filter (334): five boxes choose which kinds of chat lines the main chat window shows.
// Each change goes at once into the player's chat option record and to the server.
#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexQuest.h"
#include "dialogs/quest/dungeon/DungeonParts.h"
#include "interface/CDialogController.h"

class CCheckBox;

class CNSetChatDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_SETCHAT;
    enum : SI16 { ID_LABEL_FIRST = 382, ID_BOX_FIRST = 387 };
    static constexpr SI32 kFlags = 5;
    static constexpr SI16 kAboveChat = 110;

    CNSetChatDlg();
    ~CNSetChatDlg() override;
    // Beside the chat window; every kind shown ticks its box, which sends the record.
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    // A ticked box shows its kind (flag 0), an unticked one hides it (flag 1).
    void SetChatFlag(SI16 controlId);

    CCheckBox* Box(SI32 flag) const;

private:
    dungeondialogs::cltControlSet m_clControls;
};
