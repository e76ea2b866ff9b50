#pragma once
// The artifact window's restore page (309): an item handed in after a confirmation and the work
// animation, and the items it yields, listed until the player receives them. It shares the
// dismantling NPC's messages, told apart by their target.
#include "common/records/DialogIndexQuest.h"
#include "dialogs/quest/artifact/ArtifactPage.h"

class NArtifactRestoreDlg : public NArtifactPageDlg {
public:
    static constexpr SI16 kDialogId = DLG_ARTIFACTRESTORE;
    enum : SI16 {
        ID_RESTORE = 177,
        ID_RECEIVE = 178,
        ID_EQUIP = 179,
        ID_LIST0 = 180,  // to 184
        ID_GAUGE = 189,
        ID_CAPTION = 190,
    };
    static constexpr SI32 kListed = 5;

    explicit NArtifactRestoreDlg(CNArtifactBaseDlg* owner);
    ~NArtifactRestoreDlg() override;
    // Builds the page and asks for the items still waiting.
    using CDialogBase::Create;
    void Create(CDialogController* parent);
    void OnEvent(SI32 event, SI32 controlId);
    bool OnDrop(sDragItem* item) override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void Action() override;
    void DrawFront(SI16 x, SI16 y) override;
    // The waiting items, listed in place of the registered item.
    void SetRestoredItems(const cltItem* items);
    // A restore's yield: listed, with the effect over it while the page is shown.
    void ShowRestored(const cltItem* items);
    void UnregisterItem();
    void Reset() override;
    void SendReceive();

    SI16 GetItemPos() const { return m_siItemPos; }
    const cltItem& GetItem() const { return m_clItem; }
    const cltItem& GetListed(SI32 i) const { return m_clListed[i]; }

private:
    bool HasItem() const { return m_siItemPos >= 0 && m_clItem.siUnique > 0; }
    bool AnyListed() const;
    void RegisterItem(const cltItem& item);
    void SendRestore();

    SI16 m_siItemPos = -1;
    cltItem m_clItem = {};
    cltItem m_clListed[kListed] = {};
    cltItem m_clKept[kListed] = {};  // what the effect is drawn over
};
