#pragma once
// The going-quests page of the quest information window (347): the word quest, the donation NPC's
// quest, the three daily quests and the current quest of every other type, rebuilt each second from
// the person record. A row's explanation, the way back to its NPC and the give-up with its
// confirmation.
#include <array>
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexQuest.h"
#include "common/records/FixedText.h"
#include "dialogs/quest/dungeon/DungeonParts.h"
#include "interface/CDialogController.h"

class CEditBox;
class CListBox;
class cltPersonInfo;

// A summary of one of the person's three daily quests, as the page lists it.
struct sGoingDailyQuest {
    SI16 siKind = 0;  // 44, 45 or 46
    SI32 siTarget = 0;  // the monster kind (44, 45) or the item unique (46); listed only above 0
    SI16 siFirstCount = 0;
    SI16 siSecondCount = 0;
    SI32 siThirdValue = 0;
    UI8 uiHidden = 0;
    SI32 siMoney = 0;
    SI32 siValue24 = 0;
    SI32 siValue28 = 0;
    SI32 siItemUnique = 0;
    SI16 siItemCount = 0;

    static constexpr SI16 kFirst = 44, kSecond = 45, kThird = 46;

    void SetFromDailyQuest(SI16 kind, const cltPersonInfo& person);
    // The row's text and its NPC's portrait (global image and frame); false when a text, a name or the
    // NPC kind is missing.
    bool GetText(char* out, size_t size, SI32* image, SI32* frame) const;
    // Text 3090 with the money, then 3092 with the item's name and count, for the parts it has.
    void GetRewardText(char* out, size_t size) const;
    // The give-up request of its kind and the give-up sound; nothing without a target.
    void GiveUp() const;
};

class CNQuestInfoGoingQuestDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_QUESTINFOGOINGQUEST;
    static constexpr UI32 kActionMs = 1000;
    static constexpr SI32 kMaxRows = 47;
    enum : SI16 {
        ID_OUTLINE = 466,
        ID_LIST = 467,
        ID_CONTINUE = 468,
        ID_CANCEL = 469,
        ID_EXPLAIN_CAPTION = 470,
        ID_EXPLAIN = 471,
    };
    enum : SI16 { MSGBOX_GIVEUP = 0 };

    CNQuestInfoGoingQuestDlg();
    ~CNQuestInfoGoingQuestDlg() override;

    // The page inside its window, from its layout (or in code without one).
    void Build(CDialogController* parent);
    void Action() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId);

    void Refresh();
    void ShowExplain(SI32 row);
    void Continue(SI32 row);
    void AskGiveUp(SI32 row);
    void GiveUpQuest(SI32 questType);
    // "%s\r\n%s\r\n%s": the word pieces, the word-quest count and its reward.
    void GetWordQuestText(char* out, size_t size) const;

    SI32 GetRowType(SI32 row) const { return row >= 0 && row < kMaxRows ? m_siRowType[row] : -1; }
    template <class T>
    T* Control(SI16 id) const {
        return m_clControls.Get<T>(id);
    }

private:
    void AddRow(const char* text, SI32 image, SI32 frame, SI32 type, bool red);
    void AddDailyQuestRow(const sGoingDailyQuest& daily);
    void AddQuestRow(SI32 questType, SI32 unique, SI16 state);
    SI32 SelectedRow() const;

    dungeondialogs::cltControlSet m_clControls;
    std::array<SI32, kMaxRows> m_siRowType{};
    SI32 m_siRows = 0;
};
