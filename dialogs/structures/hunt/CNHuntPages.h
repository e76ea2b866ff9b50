#pragma once
// The hunting ground window's own pages: entering (user tab 0), the chief's monsters and storage
// (chief tab 0) and the move to another hunting map (chief tab 4). Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "dialogs/base/structure/CItemListSelection.h"
#include "dialogs/base/structure/CNStrTabDlg.h"

class CSprFile;
class CSurface16;
class cltHuntManager;

// The client's hunting ground manager; null when the client has none.
cltHuntManager* HuntManager();

class CNHuntUserDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_HuntUser.ddf";
    static constexpr const char* kDialogName = "dialog_huntuser";
    enum : SI32 { MAP_EXPLAIN = 0, MAP_MONSTERS = 1, MAP_ENTER = 2 };

    void InitDlg() override;
    // Every fifth tick of the window: the entry text and the monster entries.
    void Action() override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
    void Refresh();
};

class CNHuntChiefDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_HuntChief.ddf";
    static constexpr const char* kDialogName = "dialog_huntchief";
    enum : SI32 {
        MAP_DELETE = 0,
        MAP_ADD = 1,
        MAP_INPUT = 2,
        MAP_OUTPUT = 3,
        MAP_LEVEL = 4,
        MAP_NUMBER = 5,
        MAP_AMOUNT = 6,
        MAP_MONSTERS = 7,
        MAP_KIND = 8,
        MAP_INVENTORY = 9,
        MAP_STORAGE = 10,
    };
    static constexpr SI32 kMaxNumber = 30;
    static constexpr SI32 kMaxTotal = 60;

    void InitDlg() override;
    void Action() override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;

    void RefreshStorage();
    void RefreshMonsterList();
    SI32 GetSelectedStorageSlot() const { return m_siSelectedStorage; }
    SI32 GetMonsterRows() const { return m_siMonsterRows; }
    const std::string& GetChosenMonster() const { return m_clChosenMonster; }

private:
    void Add();
    void Delete();
    void Input();
    void Output();
    void Notice(SI32 text, SI32 value);

    CItemListSelection m_clInventory;
    CItemListSelection m_clStorage;
    SI32 m_siSelectedStorage = -1;
    SI32 m_siMonsterRows = 0;
    std::string m_clChosenMonster;
};

class CNHuntChangeMapDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_Hunt_ChangeMap.ddf";
    static constexpr const char* kDialogName = "dialog_huntchangemap";
    enum : SI32 {
        MAP_IMAGE = 0,
        MAP_PREV = 1,
        MAP_SETUP = 2,
        MAP_NEXT = 3,
        MAP_COST = 4,
        MAP_TYPE = 5,
        MAP_LEVEL = 6,
    };
    static constexpr SI16 MSG_SETUP = 10;
    static constexpr SI32 kMaxCandidates = 99;
    static constexpr SI32 kPreviewWidth = 280;
    static constexpr SI32 kPreviewHeight = 140;
    static constexpr SI32 kOutlineColor = 40;

    CNHuntChangeMapDlg();
    ~CNHuntChangeMapDlg() override;

    void InitDlg() override;
    void Action() override {}
    // The preview at the map image's place, outlined.
    void DrawAfter(CSurface16* surface, SI16 x, SI16 y) override;
    // Box 10 with the map number: the move.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;

    // The candidate at the current position drawn into the preview with its figures.
    void ShowMap();
    const std::vector<SI32>& GetCandidates() const { return m_clCandidates; }
    SI32 GetPosition() const { return m_siPosition; }
    const CSurface16* GetPreview() const { return m_pPreview.get(); }

private:
    std::vector<SI32> m_clCandidates;
    SI32 m_siPosition = 0;
    std::unique_ptr<CSurface16> m_pDrawn;
    std::unique_ptr<CSurface16> m_pPreview;
};
