/*
 * Declares a window that owns two page dialogs and stands between them and the outside. Points and
 * list entries enter through the window, which keeps the points and passes the entries to the list
 * page. It also forwards message box answers and the drawing pass to the merchant page, which
 * holds a plain pointer back to it. Each page is built by its own Create, taking the window as
 * parent.
 */
#pragma once
// The recommendation merchant's window (237): the player's points over two pages on one frame, the
// list of recommenders the server sends ten to a page, and the goods sold for points.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexTrade.h"
#include "interface/CDialogController.h"

class CButton;
struct sMsgRPListEntry;
class CEditBox;
class CImageStatic;
class CListBox;
class CStaticText;
class CNRPBaseDlg;

// Shows one page of entries at a time and asks the server again on each page change; no earlier
// pages are kept.
class CNRPListDlg : public CDialogBase {
public:
    static constexpr SI16 kDialogId = DLG_RPLIST;
    static constexpr SI16 kRows = 10;
    // Highest page the next button reaches. It is a fixed bound, not the number of pages the
    // server has.
    static constexpr SI16 kLastPage = 100;
    enum : SI16 { ID_LIST = 433, ID_PREVIOUS = 425, ID_NEXT = 426, ID_PAGE = 429 };

    CNRPListDlg();
    // Defined in the .cpp, where the control classes are complete: unique_ptr cannot delete the
    // types that are only forward-declared here.
    ~CNRPListDlg() override;
    using CDialogBase::Create;
    // This overload would hide the base's Create, hence the using declaration.
    void Create(CNRPBaseDlg* window);
    void SetList(const sMsgRPListEntry* entries, SI32 count);
    void OnEvent(SI32 event, SI32 controlId);

    SI16 GetPage() const { return m_siPage; }
    SI32 GetSelectedRow() const { return m_siSelectedRow; }
    CListBox* GetList() const { return m_pList.get(); }
    CStaticText* GetPageText() const { return m_pPage.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void AskPage();

    bool m_bCreated = false;
    // The page last asked for, from 1 to kLastPage; its answer may still be on the way.
    SI16 m_siPage = 1;
    // Row in the list, -1 for none; reset whenever SetList refills the rows.
    SI32 m_siSelectedRow = -1;
    std::unique_ptr<CListBox> m_pList;
    std::unique_ptr<CButton> m_pPrevious, m_pNext;
    std::unique_ptr<CStaticText> m_pPage;
};

class CNRPMerchantDlg : public CDialogBase {
public:
    static constexpr SI16 kDialogId = DLG_RPMERCHANT;
    // Upper limit of the item count put into a purchase; it fits the SI16 count field, whose
    // maximum is 32,767.
    static constexpr SI32 kMaxCount = 10000;
    enum : SI16 { ID_LABEL2 = 420, ID_LABEL3 = 421, ID_FRAME = 422, ID_BUY = 423, ID_LIST = 424 };

    CNRPMerchantDlg();
    ~CNRPMerchantDlg() override;
    using CDialogBase::Create;
    void Create(CNRPBaseDlg* window);
    void OnEvent(SI32 event, SI32 controlId);
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void DrawAfter(CSurface16* surface, SI16 x, SI16 y) override;

    SI32 GetSelected() const { return m_siSelected; }
    SI32 GetImageFile() const { return m_siImageFile; }
    SI32 GetImageFrame() const { return m_siImageFrame; }
    CListBox* GetList() const { return m_pList.get(); }
    CButton* GetBuy() const { return m_pBuy.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void FillGoods();
    void Select();
    void AskBuy();

    // Not owned; null until Create.
    CNRPBaseDlg* m_pWindow = nullptr;
    bool m_bCreated = false;
    // Index into the goods table, not the row number; -1 when nothing is chosen.
    SI32 m_siSelected = -1;
    // File and frame of the chosen item's picture; DrawAfter draws nothing while either is
    // negative.
    SI32 m_siImageFile = -1;
    SI32 m_siImageFrame = -1;
    std::unique_ptr<CStaticText> m_pLabel2, m_pLabel3;
    std::unique_ptr<CImageStatic> m_pFrame;
    std::unique_ptr<CButton> m_pBuy;
    std::unique_ptr<CListBox> m_pList;
};

class CNRPBaseDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_RPBASE;
    // Quest condition number that ReportVisit looks for among the player's running quests.
    static constexpr SI32 kVisitCondition = 82;
    enum : SI16 { ID_PORTRAIT = 436, ID_LABEL = 437, ID_EXPLAIN = 438, ID_POINTS = 439, ID_LIST = 440, ID_MERCHANT = 441 };

    CNRPBaseDlg();
    ~CNRPBaseDlg() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void DrawAfter(CSurface16* surface, SI16 x, SI16 y) override;

    void SetPoints(SI32 points);
    // The entries already read: names terminated, values at least 1.
    void SetList(const sMsgRPListEntry* entries, SI32 count);

    SI32 GetPoints() const { return m_siPoints; }
    CNRPListDlg* GetListPage() const { return m_pListPage.get(); }
    CNRPMerchantDlg* GetMerchantPage() const { return m_pMerchantPage.get(); }
    CEditBox* GetPointsBox() const { return m_pPoints.get(); }
    CEditBox* GetExplanation() const { return m_pExplain.get(); }
    CStaticText* GetPortrait() const { return m_pPortrait.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void ReportVisit();

    bool m_bBuilt = false;
    // 0 until SetPoints is called, which keeps goods with a positive price from being bought
    // before then.
    SI32 m_siPoints = 0;
    std::unique_ptr<CStaticText> m_pPortrait, m_pLabel;
    std::unique_ptr<CEditBox> m_pExplain, m_pPoints;
    std::unique_ptr<CButton> m_pShowList, m_pShowMerchant;
    // Owned here and reset explicitly in the destructor, while the window is still there.
    std::unique_ptr<CNRPListDlg> m_pListPage;
    std::unique_ptr<CNRPMerchantDlg> m_pMerchantPage;
};
