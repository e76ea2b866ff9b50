#pragma once
// The artifact window (305): the artifact NPC's portrait, an explanation and four tabs over the
// pages that mix crystals into an item's slots, restore an item, give it one more slot and take
// crystals out. The pages' confirmations come back here; while any page works, tabs and closing do
// nothing.
#include <map>
#include <memory>

#include "common/records/DialogIndexQuest.h"
#include "interface/CDialogController.h"

class NArtifactMixtureDlg;
class NArtifactRemoveDlg;
class NArtifactRestoreDlg;
class NArtifactSlotCreateDlg;

class CNArtifactBaseDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_ARTIFACTBASE;
    enum : SI16 { ID_PORTRAIT = 93, ID_EXPLAIN = 94, ID_TAB1 = 95, ID_TAB2 = 96, ID_TAB3 = 97, ID_TAB4 = 98 };
    enum : SI32 { PAGE_MIXTURE = 0, PAGE_SLOTCREATE = 1, PAGE_RESTORE = 2, PAGE_REMOVE = 3 };
    enum : SI16 { MSG_SLOTCREATE = 0, MSG_RESTORE = 1 };

    CNArtifactBaseDlg();
    ~CNArtifactBaseDlg() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    // The toolkit runs the pages' actions after this one, in the order they were built.
    void Action() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;

    bool IsBusy() const;
    void ResetPages();
    void ShowPage(SI32 page);
    void SetTabLook(SI32 page);
    void SetPortrait();
    void SetExplain(SI32 page);

    SI32 GetCurrentPage() const { return m_siCurrentPage; }
    CControllerObj* Control(SI16 id) const;
    NArtifactMixtureDlg* GetMixture() const { return m_pMixture.get(); }
    NArtifactSlotCreateDlg* GetSlotCreate() const { return m_pSlotCreate.get(); }
    NArtifactRestoreDlg* GetRestore() const { return m_pRestore.get(); }
    NArtifactRemoveDlg* GetRemove() const { return m_pRemove.get(); }

private:
    bool m_bBuilt = false;
    SI32 m_siCurrentPage = PAGE_MIXTURE;
    std::unique_ptr<NArtifactMixtureDlg> m_pMixture;
    std::unique_ptr<NArtifactSlotCreateDlg> m_pSlotCreate;
    std::unique_ptr<NArtifactRestoreDlg> m_pRestore;
    std::unique_ptr<NArtifactRemoveDlg> m_pRemove;
    std::map<SI16, std::unique_ptr<CControllerObj>> m_clControls;
};
