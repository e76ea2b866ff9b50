#pragma once
// CNMofuMofuListDlg (276) lists the 24 slots of the MofuMofu event with the village that applied
// for each and applies for a free one; CNHelpButtonDlg (281) is the low levels' help icon at the
// right edge.
#include "client/dialogtable/CommandFaces.h"
#include "common/records/DialogIndexMall.h"
#include "client/input/WorldInputFaces.h"
#include "common/protocol/Msg8100EventRequests.h"
#include "dialogs/mall/itemmall/MallDialog.h"

class CListBox;

class CNMofuMofuListDlg : public CMallDialog, public cltMofuMofuListFace {
public:
    static constexpr SI16 kIndex = DLG_MOFUMOFULIST;
    enum : SI16 { ID_LIST = 789, ID_CONFIRM = 790, ID_CLOSE = 791 };
    static constexpr SI32 kSlots = 24;
    static constexpr SI16 kApplyBox = 100;
    static const sMallLayout& Layout();

    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    CControllerObj* GetFirstButton() const override { return GetControl(ID_CONFIRM); }

    // The first min(count, 24) records (none for a count below 1), the rest empty; then Refresh.
    void SetList(SI32 count, const sMofuMofuSlot* records);
    // One row per slot, its data word the slot's index.
    void Refresh();
    CListBox* GetList() const;
    const sMsgMofuMofuApply& GetChosen() const { return m_clChosen; }

private:
    void Apply();

    sMofuMofuSlot m_clSlots[kSlots] = {};
    sMsgMofuMofuApply m_clChosen = {};
};

class CNHelpButtonDlg : public CMallDialog, public cltMinimisedPlaceFace {
public:
    static constexpr SI16 kIndex = DLG_HELPBUTTON;
    enum : SI16 { ID_HELP = 813 };
    static constexpr SI32 kMaxLevel = 50;  // from this level on there is no help icon
    static constexpr UI32 kActionMs = 200;
    static const sMallLayout& Layout();

    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void Action() override;
    SI16 GetMinimisedPlace() const override { return m_siPlace; }

private:
    SI16 m_siPlace = 0;
};
