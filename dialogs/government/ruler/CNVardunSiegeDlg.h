#pragma once
// The siege dialog (249), opened from the ruler's office: the villages ranked by score, where a
// village chief declares war on the selected village, and the pending sieges with their war dates.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexGovernment.h"
#include "dialogs/government/ministry/MinistryParts.h"

class CNVardunSiegeRankDlg;
class CNVardunSiegeListDlg;

namespace siege {

constexpr SI32 kVillages = 100;
// The villages that exist ordered by key, the greatest first: each existing position is swapped
// with every later existing village whose key is greater, so equal keys keep the order the earlier
// swaps left. The count written to order.
SI32 SortVillages(const SI64 (&key)[kVillages], SI32 (&order)[kVillages]);

}  // namespace siege

class CNVardunSiegeDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_VARDUNSIEGE;
    enum : SI16 { ID_RANK = 313, ID_LIST = 314 };

    CNVardunSiegeDlg();
    ~CNVardunSiegeDlg() override;
    void Create() override;
    CNVardunSiegeRankDlg* GetRankPage() const { return m_pRank.get(); }
    CNVardunSiegeListDlg* GetListPage() const { return m_pList.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void OnEvent(SI32 controlId);

    ministry::cControls m_controls;
    std::unique_ptr<CNVardunSiegeRankDlg> m_pRank;
    std::unique_ptr<CNVardunSiegeListDlg> m_pList;
};

// The rank page: villages by score (the answer of kind 2) and the declaration of war.
class CNVardunSiegeRankDlg : public CDialogBase {
public:
    enum : SI16 { ID_LISTBOX = 315, ID_SIEGE = 316 };
    static constexpr SI16 kRankKind = 2;

    ~CNVardunSiegeRankDlg() override;
    using CDialogBase::Create;
    void Create(CDialogController* parent);
    // The 7201 body; only kind 2 fills the list, a body shorter than the table clears it only.
    void SetVillageRank(const UI8* body, UI32 size);
    void OnEvent(SI32 event, SI32 controlId);
    CControllerObj* GetControl(SI16 id) const { return m_controls.Get(id); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void DeclareWar();

    ministry::cControls m_controls;
    SI32 m_siRowVillage[siege::kVillages] = {};
};

// The list page: the declarations still to be fought, latest first.
class CNVardunSiegeListDlg : public CDialogBase {
public:
    enum : SI16 { ID_LISTBOX = 317, ID_STATIC = 318 };

    ~CNVardunSiegeListDlg() override;
    using CDialogBase::Create;
    void Create(CDialogController* parent);
    void Refresh();
    CControllerObj* GetControl(SI16 id) const { return m_controls.Get(id); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    ministry::cControls m_controls;
    SI32 m_siRowVillage[siege::kVillages] = {};
};
