/*
 * Declares two windows that keep what they receive in memory and show one entry at a time by a
 * 1-based page number. Received entries come in through the Add methods, which store them and
 * refresh the display, while button events reach OnControl through a static callback. The present
 * window passes the shown sender and names on to the note window's OpenWrite. The note window has
 * a reading and a writing mode, and a flag decides what its one main button does.
 */
#pragma once
// The present windows: CNGetPresentDlg (220) pages through the presents received since it was built
// and answers one; CNThanksPresentDlg (221 to read the notes received, 224 to write one; both with
// dialog id 221) writes or shows thank-you notes.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexMenus.h"
#include "interface/CDialogController.h"

// Forward declarations are enough for the unique_ptr members because both destructors are defined
// in the .cpp, where these types are complete. An inline destructor here would not compile.
class CButton;
class CEditBox;
class CImageStatic;
class CStaticText;

class CNGetPresentDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_GETPRESENT;
    // Control 0 is handled separately as the close control, so it must not be used for an entry
    // here.
    enum : SI16 {
        ID_MALL = 320,
        ID_CLOSE = 321,
        ID_ANSWER = 322,
        ID_PREV = 323,
        ID_NEXT = 324,
        ID_MESSAGE = 325,
        ID_LINE = 326,
        ID_PAGE = 327,
        ID_PICTURE = 328,
    };
    // One received present, its texts already cut by AddPresent: names to 19 bytes, item to 49,
    // message to 199.
    struct sPresent {
        SI32 siKind = 0;
        std::string strSender;
        std::string strMessage;
        std::string strItem;
        // Shown only together with an item name.
        SI32 siValue = 0;
        SI32 siFrame = 0;
        std::string strSecondName;
    };

    CNGetPresentDlg();
    ~CNGetPresentDlg() override;

    void Create() override;
    void OnControl(SI32 event, SI32 controlId);
    // A received present, shown as the current page.
    void AddPresent(SI32 kind, const char* sender, const char* message, const char* item, SI32 value, SI32 frame,
                    const char* secondName);
    void ShowPage();

    SI32 GetPage() const { return m_siPage; }
    SI32 GetCount() const { return static_cast<SI32>(m_presents.size()); }
    CStaticText* GetLine() const { return m_pLine.get(); }
    CStaticText* GetPageText() const { return m_pPage.get(); }
    CStaticText* GetMessage() const { return m_pMessage.get(); }
    CImageStatic* GetPicture() const { return m_pPicture.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    // In order of arrival; entries are never removed, so the count only grows while the dialog
    // lives.
    std::vector<sPresent> m_presents;
    // Counts from 1, so the present shown is m_presents[m_siPage - 1].
    SI32 m_siPage = 1;
    // The kind and both names of the present on show, refreshed by ShowPage and used for the
    // answer.
    SI16 m_siKind = 0;
    std::string m_strSecondName;
    std::string m_strSender;
    std::unique_ptr<CStaticText> m_pMessage;
    std::unique_ptr<CStaticText> m_pLine;
    std::unique_ptr<CStaticText> m_pPage;
    std::unique_ptr<CImageStatic> m_pPicture;
    std::unique_ptr<CButton> m_pMall;
    std::unique_ptr<CButton> m_pClose;
    std::unique_ptr<CButton> m_pAnswer;
    std::unique_ptr<CButton> m_pPrev;
    std::unique_ptr<CButton> m_pNext;
};

class CNThanksPresentDlg : public CDialogBase {
public:
    static constexpr SI16 kReadIndex = DLG_THANKSPRESENT0;
    static constexpr SI16 kWriteIndex = DLG_THANKSPRESENT1;
    enum : SI16 {
        ID_DECORATION = 334,
        ID_NOTE = 335,
        ID_SEND = 336,
        ID_PAGE = 337,
        ID_BYTES = 338,
        ID_PREV = 339,
        ID_NEXT = 340,
    };
    static constexpr SI32 kNoteSize = 200;
    // Red sits in the low byte: 225 + 50 * 256 + 50 * 65536 = 0x3232E1.
    static constexpr UI32 kLongColor = 225 | (50 << 8) | (50 << 16);  // RGB(225, 50, 50)
    struct sNote {
        SI32 siKind = 0;
        std::string strSender;
        std::string strNote;
    };

    CNThanksPresentDlg();
    ~CNThanksPresentDlg() override;

    void Create() override;
    void Action() override;
    void OnControl(SI32 event, SI32 controlId);
    void OpenWrite(SI32 kind, const char* receiver, const char* secondName);
    // A received thank-you note, shown first.
    void AddNote(SI32 kind, const char* sender, const char* note);
    void ShowNote();

    bool IsWriting() const { return m_bWrite; }
    SI32 GetPage() const { return m_siPage; }
    CEditBox* GetNote() const { return m_pNote.get(); }
    CStaticText* GetCounter() const { return m_pBytes.get(); }
    CStaticText* GetPageText() const { return m_pPage.get(); }
    CButton* GetSend() const { return m_pSend.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    // Newest first; a deque because AddNote inserts at the front.
    std::deque<sNote> m_notes;
    SI32 m_siPage = 1;
    // True while a note is being written, false once ShowNote has displayed a received one.
    bool m_bWrite = true;
    SI32 m_siKind = 0;
    // When writing, the person the note goes to; when reading, the sender of the note on show.
    std::string m_strReceiver;
    // Set by OpenWrite alone and required for sending.
    std::string m_strSecondName;
    std::unique_ptr<CImageStatic> m_pDecoration;
    std::unique_ptr<CEditBox> m_pNote;
    std::unique_ptr<CButton> m_pSend;
    std::unique_ptr<CStaticText> m_pPage;
    std::unique_ptr<CStaticText> m_pBytes;
    std::unique_ptr<CButton> m_pPrev;
    std::unique_ptr<CButton> m_pNext;
};
