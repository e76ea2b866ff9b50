/*
 * Declares two control-table windows that each hold one item unique as their state and send it in
 * a request. In the first, Register sets m_siRegistered, CancelRegistration clears it and
 * RequestStart sends it. In the second, a radio change sets m_siSelected and Receive sends it.
 * Both hand their first and last control id to the base class, so the id enums and those bounds
 * have to change together.
 */
#pragma once
// Two beginners' NPC windows. CNManufactureNPCDlg (269): a player up to level 30 picks a weapon he
// has the materials for, asks its fee and has the NPC make it. CNBeginnerWeaponNPCDlg (270): the
// player picks one of six beginner weapons and receives it.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexTrade.h"
#include "dialogs/trade/CNControlTableDlg.h"

class CControllerObj;

class CNManufactureNPCDlg : public CNControlTableDlg {
public:
    static constexpr SI16 kIndex = DLG_MANUFACTURENPC;
    static constexpr const char* kLayout = "NInterface/Data/NManufactureNPC/DLG_NManufactureNPC.ddf";
    static constexpr const char* kDialogEntry = "dialog_manufacturenpc";
    // Inclusive, and used twice: for the player's own level and for the level an item demands.
    static constexpr SI32 kMaxLevel = 30;

    enum : SI16 {
        ID_PORTRAIT = 692,
        ID_EXPLAIN = 693,
        ID_ITEM_IMAGE = 694,
        ID_ITEM_BACK = 695,
        ID_ITEM_NAME = 696,
        ID_LABEL1 = 697,
        ID_FEE = 698,
        ID_LABEL2 = 699,
        ID_CANCEL_REGISTER = 700,
        ID_OUTLINE = 701,
        ID_LABEL3 = 702,
        ID_LABEL4 = 703,
        ID_WEAPONS = 704,
        ID_REGISTER = 708,
        ID_START = 709,
        ID_CANCEL_REQUEST = 710,
        ID_CLOSE = 711,
    };
    // The range also spans 705 to 707, which have no name here.
    static constexpr SI16 kFirstId = ID_PORTRAIT;
    static constexpr SI16 kLastId = ID_CLOSE;

    CNManufactureNPCDlg();
    ~CNManufactureNPCDlg() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;

    void FillWeaponList();
    void Register();
    void CancelRegistration();
    void RequestStart();
    // Takes the full amount and displays a tenth of it.
    void SetFee(SI64 amount);
    void SetExplain(const char* text);
    SI32 GetRegistered() const { return m_siRegistered; }

private:
    void SetItemImage(SI32 unique);

    // 0 means that nothing is registered, and RequestStart then sends nothing.
    SI32 m_siRegistered = 0;
};

class CNBeginnerWeaponNPCDlg : public CNControlTableDlg {
public:
    static constexpr SI16 kIndex = DLG_BEGINNERWEAPONNPC;
    static constexpr const char* kLayout = "NInterface/Data/NBeginnerWeaponNPC/DLG_BeginnerWeaponNPC.ddf";
    static constexpr const char* kDialogEntry = "dialog_BeginnerWeaponNPC";
    static constexpr SI32 kWeapons = 6;
    // in slot order
    static constexpr SI32 kWeaponUnique[kWeapons] = {1, 100, 300, 400, 200, 500};

    enum : SI16 {
        ID_PORTRAIT = 712,
        ID_EXPLAIN = 713,
        // Six ids from here, 714 to 719, end just before the radios at 720. A seventh weapon would
        // give its image the first radio's id, so kWeapons cannot grow without moving the ids.
        ID_FIRST_IMAGE = 714,
        ID_FIRST_RADIO = 720,
        ID_RECEIVE = 732,
    };

    CNBeginnerWeaponNPCDlg();
    ~CNBeginnerWeaponNPCDlg() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void ShowWeapons();
    void Receive();
    SI32 GetSelected() const { return m_siSelected; }

private:
    // Starts on the first slot, so Receive has a unique to send before any radio event.
    SI32 m_siSelected = kWeaponUnique[0];
};
