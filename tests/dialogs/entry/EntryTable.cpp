// The entry family's table: the sound and option dialog, the world list, the login dialog, the
// character select, the make and the delete dialog, each from a small layout.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/entry/EntryLayouts.h"
#include "tests/dialogs/entry/NoticeLayouts.h"

namespace {

using dialogtest::sFamilyDialog;

// The pointers lead into the strings of the argument, not into copies. The vector passed in must
// therefore outlive the result and stay unchanged; the lists of EntryLayouts.h do so as
// function-local statics, while a temporary would leave dangling pointers.
std::vector<const char*> Names(const std::vector<std::string>& names) {
    std::vector<const char*> out;
    for (const std::string& n : names) out.push_back(n.c_str());
    return out;
}

// Borrows the name texts just as Names does, so the same lifetime rule holds for the list passed
// in.
std::vector<const char*> NamesOf(const std::vector<entrytest::sControlName>& controls) {
    std::vector<const char*> out;
    for (const auto& c : controls) out.push_back(c.name.c_str());
    return out;
}

// Keeps the order of the list, so that entry n here belongs to entry n of NamesOf for the same
// controls.
std::vector<SI16> IdsOf(const std::vector<entrytest::sControlName>& controls) {
    std::vector<SI16> out;
    for (const auto& c : controls) out.push_back(c.id);
    return out;
}

// Collects the rows of the family. Names and ids travel as two parallel vectors, so each loop
// pushes both from the same control. It relies on no global that needs construction, because the
// lists of EntryLayouts.h are built on first use.
std::vector<sFamilyDialog> EntryRows() {
    std::vector<const char*> soundNames;
    std::vector<SI16> soundIds;
    for (const auto& c : entrytest::SoundOnOffControls()) {
        soundNames.push_back(c.name.c_str());
        soundIds.push_back(c.id);
    }
    std::vector<const char*> selectNames;
    std::vector<SI16> selectIds;
    for (const auto& c : entrytest::SelectCharControls()) {
        selectNames.push_back(c.name.c_str());
        selectIds.push_back(c.id);
    }
    std::vector<const char*> deleteNames;
    std::vector<SI16> deleteIds;
    for (const auto& c : entrytest::DeleteCharControls()) {
        deleteNames.push_back(c.name.c_str());
        deleteIds.push_back(c.id);
    }
    std::vector<const char*> makeNames;
    std::vector<SI16> makeIds;
    for (const auto& c : entrytest::MakeCharControls()) {
        makeNames.push_back(c.name.c_str());
        makeIds.push_back(c.id);
    }
    // A full row holds the dialog index, class name, layout writer, layout path, control names, a
    // flag and the ids in the order of the names. The last four rows have no writer, path or names
    // and leave the remaining fields at their defaults.
    return {
        {51, "CNMakeCharDlg", &entrytest::WriteMakeCharLayout, entrytest::kMakeCharLayout, makeNames, true, makeIds},
        {55, "CNDeleteCharDlg", &entrytest::WriteDeleteCharLayout, entrytest::kDeleteCharLayout, deleteNames, true,
         deleteIds},
        {32, "CNSoundOnOffDlg", &entrytest::WriteSoundOnOffLayout, entrytest::kSoundOnOffLayout, soundNames, true,
         soundIds},
        {42, "CNSelectWorldListDlg", &entrytest::WriteWorldListLayout, entrytest::kWorldListLayout,
         Names(entrytest::WorldListControls()), true, entrytest::WorldListControlIds()},
        {49, "CNSelectCharDlg", &entrytest::WriteSelectCharLayout, entrytest::kSelectCharLayout, selectNames, true,
         selectIds},
        {47, "CNLoginDlg", &entrytest::WriteLoginLayout, entrytest::kLoginLayout, Names(entrytest::LoginControls()),
         true, entrytest::LoginControlIds()},
        {46, "CNRareItemDlg", &entrytest::WriteRareItemLayout, entrytest::kRareItemLayout,
         NamesOf(entrytest::RareItemControls()), true, IdsOf(entrytest::RareItemControls())},
        {50, "CNSelectTicketDlg", &entrytest::WriteSelectTicketLayout, entrytest::kSelectTicketLayout,
         NamesOf(entrytest::SelectTicketControls()), true, IdsOf(entrytest::SelectTicketControls())},
        {56, "CNSiegeWinDlg", &entrytest::WriteSiegeWinLayout, entrytest::kSiegeWinLayout,
         NamesOf(entrytest::SiegeWinControls()), true, IdsOf(entrytest::SiegeWinControls())},
        {13, "CNStatusBarDlg", nullptr, nullptr, {}},
        {323, "CNStatusMenuDlg", nullptr, nullptr, {}},
        {324, "CNStatusButtonMenuDlg", nullptr, nullptr, {}},
        {325, "CNStatusButtonMenu2Dlg", nullptr, nullptr, {}},
    };
}
// Constructed during static initialization, which enters the family without a call from elsewhere.
// It is given the function and not its rows.
const dialogtest::FamilyTableRegistrar kEntry("entry", false, &EntryRows);

}  // namespace
