#pragma once
// The elixir: CNElixirStatusDlg (379) moves the elixir's points over six abilities and sends the
// distribution; CNElixirUseDlg (380) chooses the multiple an elixir item is taken at and sends the
// use; CNElixirNPCDlg (381) is the elixir NPC's exchange of equipment for elixirs.
#include "common/records/DialogIndexMall.h"
#include "client/dialogtable/MallFaces.h"
#include "common/protocol/Msg8100BoxBodies.h"
#include "common/records/ElixirInfo.h"
#include "dialogs/mall/itemmall/MallDialog.h"

struct sElixirRequest;

// An elixir record's end (a packed game date) in game-calendar minutes, and the request of a record.
SI32 ElixirEndMinutes(UI32 endDate);
sElixirRequest ElixirRequestOf(const cltElixirInfo& record);

class CNElixirStatusDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_ELIXIRSTATUS;
    // The six abilities in the order of their controls.
    enum : SI32 { ABILITY_STR, ABILITY_HND, ABILITY_DEX, ABILITY_MAG, ABILITY_WIS, ABILITY_LIFE };
    static constexpr SI32 ABILITY_COUNT = 6;
    enum : SI16 {
        ID_CAPTION = 1039,  // six captions
        ID_VALUE = 1045,    // six values, ability order
        ID_PLUS = 1051,
        ID_MINUS = 1057,
        ID_BONUS_CAPTION = 1063,
        ID_BONUS = 1064,
        ID_BONUS_IMAGE = 1065,
        ID_APPLY = 1066,
        ID_CLEAR = 1067,
        ID_END_TIME = 1068,
        ID_TIME_CAPTION = 1069,
        ID_OUTLINE = 1070,
    };
    static const sMallLayout& Layout();

    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;

    // With a record both copies become it; then the boxes show received and edited values.
    void Refresh(const cltElixirInfo* record);
    // Moves points between the edited copy's bonus and an ability, never below the received values.
    void AdjustAbility(SI32 ability, SI32 amount);

    const cltElixirInfo& GetEdited() const { return m_clEdited; }
    const cltElixirInfo& GetReceived() const { return m_clReceived; }

private:
    cltElixirInfo m_clEdited;
    cltElixirInfo m_clReceived;
};

class CNElixirUseDlg : public CMallDialog, public cltElixirUseFace {
public:
    static constexpr SI16 kIndex = DLG_ELIXIRUSE;
    enum : SI16 {
        ID_CAPTION = 1071,  // five captions
        ID_MULTIPLE = 1076,
        ID_POINT = 1077,
        ID_WATER = 1078,
        ID_CANCEL = 1079,
        ID_OK = 1080,
    };
    static constexpr SI32 kWaterUnique = 2789;
    static constexpr SI32 kMaxWaterNeed = 10000;  // a need of 9,999 or more asks this much
    static const sMallLayout& Layout();

    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void SetElixirItem(SI32 unique) override { m_siElixirUnique = unique; }
    SI32 GetElixirItem() const { return m_siElixirUnique; }

    // The points and the water of the chosen multiple at the player's level.
    void ShowCost();
    // No elixir item: closes. An elixir in force: the yes-or-no prompt asks first. Else SendUse.
    void Confirm();
    // The use form of 8175 from the largest water stack and the last elixir item of the inventory.
    void SendUse();

private:
    SI32 SelectedMultiple() const;

    SI32 m_siElixirUnique = 0;
};

class CNElixirNPCDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_ELIXIRNPC;
    enum : SI16 {
        ID_PORTRAIT = 1081,
        ID_TYPE_CAPTION = 1082,
        ID_INVENTORY_CAPTION = 1083,
        ID_CHANGE_CAPTION = 1084,
        ID_TYPE = 1085,
        ID_LIST = 1086,
        ID_INVENTORY = 1087,
        ID_PICTURE = 1088,
        ID_EXCHANGE = 1089,
        ID_CLOSE = 1090,
        ID_ITEM_NAME = 1091,
        ID_EXPLAIN = 1092,
    };
    // The clear-condition kind of a quest that asks the player to visit the NPC.
    static constexpr SI32 kVisitQuest = 82;
    static const sMallLayout& Layout();

    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;

    // The chosen combo row's type: asks for its list and shows the own items of it.
    void SelectType();
    // The own items of the chosen type, each in the cell of its inventory position.
    void RefreshInventory();
    // The NPC's items up to the first empty unique; the first row is chosen.
    void SetExchangeList(const SI32 (&uniques)[MAX_ELIXIR_NPC_ITEM], const SI32 (&numbers)[MAX_ELIXIR_NPC_ITEM]);
    // The picture of the chosen row's item.
    void ShowListItem();
    // The confirmation for the selected own item when the NPC takes it, else text 9762.
    void Exchange();

    SI32 GetItemType() const { return m_siItemType; }
    SI32 GetSelectedSlot() const { return m_siSelectedSlot; }
    bool IsSelectable() const { return m_bSelectable; }

private:
    void InitControls();

    bool m_bSelectable = true;
    SI32 m_siItemType = -1;
    SI32 m_siSelectedSlot = 0;
    SI32 m_siUnique[MAX_ELIXIR_NPC_ITEM] = {};
    SI32 m_siNumber[MAX_ELIXIR_NPC_ITEM] = {};
};
