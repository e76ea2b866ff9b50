#pragma once
// The key bindings of Alt+1 to Alt+5 (355): 25 bindable dialogs as check boxes, at most five bound,
// kept in Config/Mykey.dat; and the mini bar (356) of five buttons that run the same bindings.
#include <array>
#include <cstddef>
#include <string>

#include "NLib/NDataTypes.h"
#include "client/dialogtable/CommandFaces.h"
#include "common/records/DialogIndexQuest.h"
#include "dialogs/quest/dungeon/DungeonParts.h"
#include "interface/CDialogController.h"

constexpr SI32 kMyKeySlots = 5;
using cltMyKeySlots = std::array<SI32, kMyKeySlots>;

namespace mykey {

inline constexpr char kFolder[] = "Config";
inline constexpr char kFile[] = "Config/Mykey.dat";
inline constexpr size_t kFileSize = 20;
inline constexpr UI16 kFirstCommand = 40052;

// The file's five little-endian SI32 slots; false, and the slots unchanged, unless it is exactly
// 20 bytes.
bool ParseSlots(const UI8* data, size_t size, cltMyKeySlots& slots);
void WriteSlots(const cltMyKeySlots& slots, UI8 (&out)[kFileSize]);

// The home pages the binding of entry 16 opens: settings of the edition, empty for none.
struct sHomePages {
    std::string strKorea, strChina, strTaiwan, strUSA, strQZTChina;
    std::string strEnglish;  // English and Europe
    // the Japanese edition's channels, by the account id's part after its at sign
    std::string strJapanRB, strJapanLD, strJapanFV, strJapanTK;
};
sHomePages& HomePages();
// The address for the service area and account id; null for none.
const std::string* HomePageFor(UI32 serviceArea, const char* accountId, size_t accountSize);

}  // namespace mykey

struct sMyKeyEntry {
    SI32 siIndex;  // the factory index
    SI32 siText;   // the dialog's name
};

class CNMyKeyDlg : public CDialogBase, public cltMyKeyFace {
public:
    static constexpr SI16 kIndex = DLG_MYKEY;
    static constexpr SI32 kEntries = 25;
    enum : SI16 {
        ID_EXPLAIN = 951,
        ID_OUTLINE = 952,
        ID_FIRST_BOX = 953,
        ID_LAST_BOX = 977,
        ID_FIRST_LABEL = 978,
        ID_FIRST_EDIT = 983,
    };

    CNMyKeyDlg();
    ~CNMyKeyDlg() override;

    // Built hidden; nothing more once built.
    void Create() override;
    void RetMsgBox(bool, SI16, UI8*, SI16) override {}
    void OnEvent(SI32 event, SI32 controlId);
    void RunKeyBinding(UI16 commandId) override { RunAction(commandId); }

    // Command 40052..40056 runs slot 0..4.
    void RunAction(UI16 commandId);
    // The name's text number of the entry holding the index; -1 for none.
    static SI32 GetTextNumber(SI32 index);
    void SaveMyKey() const;
    void LoadMyKey();
    void UpdateSlots(SI16 boxId);
    void CheckBoundBoxes();
    bool IsTooManyChecked(SI16 boxId) const;
    static bool IsFactoryAction(SI32 index);
    void OpenHomePage() const;

    const cltMyKeySlots& GetSlots() const { return m_siSlots; }
    // The binding table as the edition has it.
    static std::array<sMyKeyEntry, kEntries> Table();
    template <class T>
    T* Control(SI16 id) const {
        return m_clControls.Get<T>(id);
    }

private:
    void OnBoxChanged(SI16 boxId);
    void Close();

    std::array<sMyKeyEntry, kEntries> m_clTable{};
    cltMyKeySlots m_siSlots{};
    dungeondialogs::cltControlSet m_clControls;
};

class CNMyKeyMiniDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_MYKEYMINI;
    static constexpr UI32 kActionMs = 1000;
    enum : SI16 { ID_BIG_WINDOW = 989, ID_FIRST_ALT = 990 };

    CNMyKeyMiniDlg();
    ~CNMyKeyMiniDlg() override;

    void Create() override;
    void Action() override;
    void RetMsgBox(bool, SI16, UI8*, SI16) override {}
    void OnEvent(SI32 event, SI32 controlId);

    // The key dialog's binding, the key dialog built first when needed.
    void RunAction(UI16 commandId);
    // The file's slots: an empty slot's button disabled, a bound one's tooltip its dialog's name.
    void LoadMyKey();

    const cltMyKeySlots& GetSlots() const { return m_siSlots; }
    template <class T>
    T* Control(SI16 id) const {
        return m_clControls.Get<T>(id);
    }

private:
    cltMyKeySlots m_siSlots{};
    dungeondialogs::cltControlSet m_clControls;
};
