#pragma once
// Small event windows: CNKindbloomDlg (283) takes the Kindbloom donation quest, CNAuctionEventDlg
// (290) shows an auction event's result, CNQuestSelectItemDlg (286) lets the player pick one reward
// item of a quest and CNNewNotifyDlg (287) shows a level's notice for ten seconds.
#include "common/records/DialogIndexMall.h"
#include "common/services/QuestDialogView.h"
#include "dialogs/mall/itemmall/MallDialog.h"

class CListBox;

class CNKindbloomDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_KINDBLOOM;
    enum : SI16 { ID_ACCEPT = 817 };
    static constexpr SI32 kQuestType = 21;  // the Kindbloom quest type the ask names
    static const sMallLayout& Layout();

    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
};

class CNAuctionEventDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_AUCTIONEVENT;
    enum : SI16 { ID_IMAGE = 838, ID_CONGRA = 840 };
    static const sMallLayout& Layout();

    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    // Kinds 0 to 5 pick the image's frame and the text; any other keeps both. The image shows.
    void SetResult(SI32 kind);
};

class CNQuestSelectItemDlg : public CMallDialog, public cltSelectRewardView {
public:
    static constexpr SI16 kIndex = DLG_QUESTSELECTITEM;
    enum : SI16 { ID_LIST = 841, ID_RECEIVE = 842 };
    static constexpr SI16 kShownRows = 4;
    static constexpr SI16 kReceiveStep = 40;  // the quest step that takes the chosen reward
    static const sMallLayout& Layout();

    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    // One row per reward item with a unique or a count; the list as high as four rows at most, the
    // window fitted below it. The quest already shown keeps its list and selection.
    void SetReward(const cltQuestReward& reward, SI32 questType, SI32 questUnique) override;
    CListBox* GetList() const;
    SI16 GetQuestType() const { return m_siQuestType; }
    SI16 GetQuestUnique() const { return m_siQuestUnique; }

private:
    SI16 m_siQuestType = 0;
    SI16 m_siQuestUnique = 0;
};

class CNNewNotifyDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_NEWNOTIFY;
    enum : SI16 { ID_PORTRAIT = 843, ID_NOTIFY = 844 };
    static constexpr UI32 kShowMs = 10000;
    static constexpr UI32 kActionMs = 100;
    static const sMallLayout& Layout();

    // Built hidden, and only under the level-notice switch.
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    // Shows the title and the filled text at (350, 40) for ten seconds from now.
    void ShowText(const char* title, const char* format, std::initializer_list<cltDataTextArg> args) override;
    void Action() override;

private:
    void Hide();

    UI32 m_uiShowTick = 0;
};
