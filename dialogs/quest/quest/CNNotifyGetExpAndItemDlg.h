#pragma once
// The reward notice (153): what a finished daily quest or a village event paid, with the reward
// item's picture.
#include <memory>

#include "common/records/DialogIndexQuest.h"
#include "interface/CDialogController.h"

class cltItem;
class CEditBox;
class CListView;

class CNNotifyGetExpAndItemDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_NOTIFYGETEXPANDITEM;
    enum : SI16 { ID_PICTURE = 4233, ID_EXPLAIN = 4234 };
    static constexpr size_t kTextSize = 512;

    CNNotifyGetExpAndItemDlg();
    ~CNNotifyGetExpAndItemDlg() override;
    // A second call deletes the dialog.
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);

    // The first daily quest: without money the item, its count and the experience (nothing shown
    // for an item without a name), with money the money and the experience; a bonus above 0 is
    // appended.
    void ShowDailyQuestReward(const cltItem& item, SI32 exp, SI32 bonus, SI64 money);
    // The second and third daily quests: the item, its count and the experience, and the bonus.
    void ShowDailyQuest2Reward(const cltItem& item, SI32 exp, SI32 bonus);
    void ShowDailyQuest3Reward(const cltItem& item, SI32 exp, SI32 bonus);
    // A village event's prize under title 5614; nothing for a unique or a count of 0 or less.
    void ShowVillageReward(SI32 itemUnique, SI32 count, SI32 villagePoints);

    bool IsShownNotice() const { return m_bShown; }
    CEditBox* GetExplain() const { return m_pExplain.get(); }
    CListView* GetPicture() const { return m_pPicture.get(); }

private:
    // The picture of the item with its count; an item that has none empties the view.
    void SetPicture(const cltItem& item);
    bool ShowItemText(SI32 textNumber, const cltItem& item, SI32 exp, SI32 bonus);
    using CDialogBase::ShowText;
    void ShowText(const char* text, SI32 bonus);

    bool m_bBuilt = false;
    bool m_bShown = false;
    std::unique_ptr<CListView> m_pPicture;
    std::unique_ptr<CEditBox> m_pExplain;
};
