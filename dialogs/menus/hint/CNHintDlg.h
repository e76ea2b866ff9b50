#pragma once
// CNHintDlg (124): the in-game help: the help files of hintdlg\NHintDlg on one side, the topics of
// the chosen file in a combo box, the topic's title, a picture and its text (help texts by number).
// A second Create closes it, so its index works as a toggle.
#include <memory>

#include "NLib/NDataTypes.h"
#include "client/dialogtable/CommandFaces.h"
#include "common/records/DialogIndexMenus.h"
#include "dialogs/menus/hint/HintFiles.h"
#include "interface/CDialogController.h"

class CButton;
class CComboBox;
class CEditBox;
class CListBox;
class CStaticText;

class CNHintDlg : public CDialogBase, public cltHintFace {
public:
    static constexpr SI16 kIndex = DLG_HINT;
    enum : SI16 { ID_TITLE = 3040, ID_PICTURE = 3041, ID_TOPICS = 3042, ID_FILES = 3043, ID_TEXT = 3044, ID_CLOSE = 3045 };
    static constexpr size_t kKeySize = 256;
    static constexpr SI32 kWideTextBuffer = 1024;

    CNHintDlg();
    ~CNHintDlg() override;

    void Create() override;
    void ShowTopic(const char* topic) override { ShowHint(topic); }
    void OnControl(SI32 event, SI32 controlId);

    void ShowHint(const char* key);
    // "NULL" becomes the first file key of the sorted list and the title text 3313.
    void SelectFile(char* key, size_t capacity);
    void LoadFileList();
    void LoadHint(const char* key);
    SI32 FindTitle(const char* text) const;
    void ShowTopicText(SI32 index);

    const hintfiles::sHintFileEntry& GetFile(SI32 i) const { return m_files[i]; }
    const hintfiles::sHintTopic& GetTopic(SI32 i) const { return m_topics[i]; }
    CStaticText* GetTitleText() const { return m_pTitle.get(); }
    CComboBox* GetTopics() const { return m_pTopics.get(); }
    CListBox* GetFiles() const { return m_pFiles.get(); }
    CEditBox* GetText() const { return m_pText.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void Build();

    hintfiles::sHintFileEntry m_files[hintfiles::kMaxEntries] = {};
    hintfiles::sHintTopic m_topics[hintfiles::kMaxEntries] = {};
    std::unique_ptr<CStaticText> m_pTitle;
    std::unique_ptr<CStaticText> m_pPicture;
    std::unique_ptr<CComboBox> m_pTopics;
    std::unique_ptr<CListBox> m_pFiles;
    std::unique_ptr<CButton> m_pClose;
    std::unique_ptr<CEditBox> m_pText;
};
