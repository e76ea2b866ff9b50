#pragma once
// What every page of the information book shares: it lives as a child of its book (slot 227 or the
// second book, 231), is built from its layout (the find form under the find switch) with controls it
// owns, searches its entries by name with an auto-complete list, opens links in the second book,
// reports quest conditions and asks before a warp. A page class derives from it, names its layout,
// builds its own controls in CreateControls and names its candidates and its combo box's selection.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "interface/CDialogController.h"
#include "interface/CInterfaceFactory.h"

class CButton;
class CCheckBox;
class CComboBox;
class CEditBox;
class CImageStatic;
class CListBox;
class CRadioButton;
class CStaticText;
class CNInfoParentDlg;

// What another page hands a page to open an entry: a name and a mode of the receiving page.
struct sInfoPageLink {
    const char* pszName = nullptr;
    SI16 siMode = 0;
};

// The warp confirmation's return data: the destination and the flag of the request.
struct sInfoWarpData {
    SI32 siDestination;
    UI8 uiFlag;  // 1: into the destination map itself; 0: to its entrance
};

class CNInfoPageDlg : public CDialogBase {
public:
    static constexpr SI32 kAutoTextSize = 64;
    static constexpr SI32 kWarpTicket = 24000;

    // The ids of the four name-search controls in the page's layout.
    struct sNameSearchIds {
        SI16 siAutoList;  // "listbox_automake"
        SI16 siEdit;      // "editbox_name"
        SI16 siAccept;    // "button_accept"
        SI16 siBack;      // "statictext_Back"
    };

    CNInfoPageDlg();
    ~CNInfoPageDlg() override;

    // The dialog factory's Create stays the base's (empty); the book builds a page with this: once,
    // from the page's layout and then its CreateControls; a page without a layout is a plain page.
    using CDialogBase::Create;
    virtual void Create(CDialogController* parent);
    // Show and hide when the page's tab is chosen or left.
    virtual void OpenPage();
    virtual void ClosePage();
    // The book's entry: selects the name in the page's list with notification.
    virtual void SelectByName(const char* name);
    // The accept step of the name search: nothing for an empty text; else the page opens (OpenPage),
    // the name is selected (SelectByName) and the edit box cleared.
    virtual void SearchByName(const char* text);
    // A link from another page; nothing here.
    virtual void SetData(const sInfoPageLink* link);
    // The person's items changed: a page that shows what the person holds builds it again.
    virtual void MarkRefresh() {}

    // The auto-complete step, run from Action while the page is visible.
    void UpdateAutoMakeList();
    // One candidate row: the text in column 1.
    void AddAutoMakeItem(const char* text);
    // A warp confirmation's answer, forwarded by the book: a positive answer with the page's message
    // number and return data sends the warp request.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;

    // The book holding the page (its parent), null outside one.
    CNInfoParentDlg* GetBook() const;
    // The page lives in the second book, whose links do nothing.
    bool IsInSecondBook() const;
    bool HasNameSearch() const { return m_bNameSearch; }
    CEditBox* GetNameEdit() const { return m_pNameEdit.get(); }
    CListBox* GetAutoList() const { return m_pAutoList.get(); }
    CButton* GetAcceptButton() const { return m_pAccept.get(); }
    const char* GetLastAutoText() const { return m_szLastAutoText; }
    // The page's message number of its warp confirmation (0: it has none).
    SI16 GetWarpMsgNumber() const { return m_siWarpMsgNumber; }

protected:
    // A page's layout files (with and without the find switch), its dialog entry and its warp box.
    struct sPageLayout {
        SI16 siIndex = 0;
        const char* pszLayout = nullptr;
        const char* pszLayoutWithoutFind = nullptr;
        const char* pszEntry = nullptr;
        SI16 siWarpMsgNumber = 0;  // the page's warp confirmation (0: none)
    };
    explicit CNInfoPageDlg(const sPageLayout& layout);

    // The page's own controls, once, from the factory that holds its layout.
    virtual void CreateControls(CInterfaceFactory& factory) { (void)factory; }
    // Where a page's control is made when its layout lacks it.
    struct sPlace {
        SI16 x, y, width, height;
    };
    // The page's usual controls, owned as AddControl's: a static text, a button, a combo box (its
    // list 200 pixels), a multi-line read-only edit box, a list box (rows of 14 pixels, with or
    // without the header) and an image.
    CStaticText* AddStatic(CInterfaceFactory& factory, SI16 id, const char* name, sPlace place);
    CButton* AddButton(CInterfaceFactory& factory, SI16 id, const char* name, sPlace place);
    CComboBox* AddCombo(CInterfaceFactory& factory, SI16 id, const char* name, sPlace place);
    CEditBox* AddEdit(CInterfaceFactory& factory, SI16 id, const char* name, sPlace place);
    CListBox* AddList(CInterfaceFactory& factory, SI16 id, const char* name, sPlace place, bool header = true);
    CImageStatic* AddImage(CInterfaceFactory& factory, SI16 id, const char* name, sPlace place);
    // A control the page owns until it goes: from the layout's entry of the name, else made by make.
    template <class T, class Make>
    T* AddControl(CInterfaceFactory& factory, SI16 id, const char* name, Make make) {
        auto control = std::make_unique<T>(this);
        if (!factory.CreateController(control.get(), id, name, 0)) make(*control);
        T* made = control.get();
        m_clControls.push_back(std::move(control));
        return made;
    }

    // The candidates of the auto-complete list, in their order.
    virtual std::vector<std::string> AutoCandidates() const { return {}; }
    // The events of the page's controls.
    virtual void OnEvent(SI32 event, SI32 controlId) {
        (void)event;
        (void)controlId;
    }
    // Whether the books search by name (their find layouts).
    static bool FindSwitchOn();
    // Builds the page as the book's child from its layout (the find form under the find switch),
    // or empty at the page place when the layout is missing; the factory keeps the layout for the
    // page's controls.
    void CreateFromLayout(CInterfaceFactory& factory, SI16 index, const char* layout, const char* layoutWithoutFind,
                          const char* entry, CDialogController* parent);

    // The name-search controls from the page's layout (only with the find switch on; with it off
    // they stay unbuilt and never show) and the auto-complete list's two columns, hidden.
    void CreateNameSearch(CInterfaceFactory& factory, const sNameSearchIds& ids);
    // The name-search events; true when the control was one of them.
    bool OnNameSearchEvent(SI32 event, SI32 controlId);
    // Opens the page's tab in the second book and answers its page there; null from inside the
    // second book. The caller fills the page, then shows the book with ShowSecondBook.
    CNInfoPageDlg* SecondBookPage(SI16 tab) const;
    // Shows the second book at the tab, beside the first.
    void ShowSecondBook(SI16 tab) const;
    // Sends the quest-condition report of the player's going quest with the condition; with
    // checkParam, only when the quest's first parameter equals param.
    static void ReportQuestCondition(SI32 condition, bool checkParam, SI32 param);
    // The warp confirmation once the page checked its destination: nothing when the player cannot
    // act; not free and no ticket: the notice (title and text numbers); else the yes/no box.
    void ConfirmWarp(SI32 destination, UI8 flag, SI32 noTicketTitle, SI32 noTicketText, const char* title,
                     const char* question);
    // The texts of a page's warp by number: the free ones when the player warps there for free.
    struct sWarpTexts {
        SI32 siTitle;  // also the no-ticket notice's title
        SI32 siNoTicket;
        SI32 siFreeTitle;
        SI32 siPaidTitle;
        SI32 siFreeQuestion;
        SI32 siPaidQuestion;  // both questions name the place
    };
    // ConfirmWarp with the question about the place.
    void AskWarp(SI32 destination, UI8 flag, const char* place, const sWarpTexts& texts);

    SI16 m_siWarpMsgNumber = 0;

private:
    static void PageCallback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    sPageLayout m_clLayout;
    std::vector<std::unique_ptr<CControllerObj>> m_clControls;
    bool m_bNameSearch = false;
    char m_szLastAutoText[kAutoTextSize] = {};
    std::unique_ptr<CListBox> m_pAutoList;
    std::unique_ptr<CEditBox> m_pNameEdit;
    std::unique_ptr<CButton> m_pAccept;
    std::unique_ptr<CStaticText> m_pBack;
    SI16 m_siAutoListId = -1;
    SI16 m_siEditId = -1;
    SI16 m_siAcceptId = -1;
};
