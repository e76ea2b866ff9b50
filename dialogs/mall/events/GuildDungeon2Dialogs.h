#pragma once
// The newer play-match window's two dialogs: the guild dungeon list's second form (387), with the
// selected dungeon's reward item and tiers, and the hunting-map war request window (388), whose two
// action buttons do nothing yet.
#include "common/records/DialogIndexMall.h"
#include "dialogs/mall/itemmall/MallDialog.h"

class CListBox;
class CComboBox;

class CNGuildDungeon2Dlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_GUILDDUNGEON2;
    enum : SI16 { ID_DUNGEONS = 671, ID_APPLY = 672, ID_CAPTION = 673, ID_ITEMIMAGE = 674, ID_ITEMNAME = 675, ID_TIERS = 676 };
    static const sMallLayout& Layout();

    // Asks for the list (2944) once built.
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void DrawFront(SI16 x, SI16 y) override;
    // The body of answer 2945: the rows replaced.
    void SetDungeonList(const UI8* body, UI32 size);
    // The selected dungeon's reward tiers and item; none without a selection or a table entry.
    void SelectDungeon();
    SI32 GetRewardItem() const { return m_siRewardItemUnique; }
    CListBox* GetDungeons() const;
    CListBox* GetTiers() const;

private:
    SI32 m_siRewardItemUnique = 0;
};

class CNGuildHutmapRequestDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_GUILDHUTMAPREQUEST;
    enum : SI16 {
        ID_NPC = 669,
        ID_FEE = 670,
        ID_MAPS = 671,
        ID_BUTTON1 = 672,
        ID_BUTTON2 = 673,
        ID_CLOSE = 674,
        ID_CAPTION = 675,
        ID_GUILDS = 676,
    };
    static constexpr SI32 kFee = 5000;
    static const sMallLayout& Layout();

    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    // Every guild-dungeon map of 0 to 399 in index order, the map index as the item's data.
    void FillMapList();
    CComboBox* GetMaps() const;
};
