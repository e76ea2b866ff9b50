#pragma once
// The naming quests: CNNamingQuestListDlg (280) lists the next level's quest of every naming type
// the player has not finished and starts one; CNSelectNamingDlg (282) lists every title earned and
// wears one or takes the title off.
#include "common/records/DialogIndexMall.h"
#include "dialogs/mall/itemmall/MallDialog.h"

class CListBox;
class cltCharClient;

class CNNamingQuestListDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_NAMINGQUESTLIST;
    enum : SI16 {
        ID_CAPTION1 = 798,
        ID_PORTRAIT = 803,
        ID_EXPLAIN = 804,
        ID_TITLE = 805,
        ID_TARGET = 806,
        ID_COUNT = 807,
        ID_NAMING = 808,
        ID_BONUS = 809,
        ID_OUTLINE = 810,
        ID_LIST = 811,
        ID_START = 812,
    };
    // The clear-condition kind of the quest that asks the player to open this list.
    static constexpr SI32 kOpenNamingQuest = 126;
    static const sMallLayout& Layout();

    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    // The details of a row: names, target, count, explanation and bonuses; then the row is chosen.
    void ShowLevelInfo(SI16 row);
    void SetQuestExplain(const char* text);
    // Without a chosen row the notice 8431/8432 and the failure sound; else 7800.
    void RequestStartQuest();

    CListBox* GetList() const;
    SI32 GetSelectedType() const { return m_siSelectedType; }
    SI32 GetSelectedLevel() const { return m_siSelectedLevel; }

private:
    void BuildRows();

    SI32 m_siSelectedType = -1;
    SI32 m_siSelectedLevel = -1;
};

class CNSelectNamingDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_SELECTNAMING;
    enum : SI16 { ID_LIST = 814, ID_RESET = 815, ID_SELECT = 816 };
    static const sMallLayout& Layout();

    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void RequestSelectNaming(SI32 type, SI32 level);
    CListBox* GetList() const;
};

// The player's own character, whose naming levels the dialogs read; null when none.
cltCharClient* NamingPlayer();
