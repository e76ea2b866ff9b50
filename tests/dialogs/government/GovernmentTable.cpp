// The government family's dialogs for the every-dialog test, each from a small layout with the
// controls it builds.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/government/CityHallLayouts.h"
#include "tests/dialogs/government/GovernmentLayouts.h"
#include "tests/dialogs/government/OfficeLayouts.h"
#include "tests/dialogs/government/RulerLayouts.h"

namespace {

using dialogtest::sFamilyDialog;

// Takes the file, names and ids from the same layout that the write function puts on disk, so the
// expected controls cannot drift from the file. write is only stored here, not called.
sFamilyDialog Row(SI16 index, const char* className, void (*write)(), const governmenttest::sLayout& layout) {
    sFamilyDialog row{index, className, write, layout.file, {}};
    for (const governmenttest::sControl& c : layout.controls) {
        // Both lists grow together, so a name and its id share one index.
        row.controls.push_back(c.name);
        row.controlIds.push_back(c.id);
    }
    return row;
}

// The works ministry with its mode buttons (country switch 110).
sFamilyDialog GongzoRow() {
    sFamilyDialog row = Row(76, "CNGongzoDlg", &governmenttest::WriteGongzoLayout, governmenttest::GongzoLayout());
    // Row leaves this field at its default; it is set here because the layout holds controls that
    // need the switch.
    row.countrySwitch = 110;
    return row;
}

std::vector<sFamilyDialog> GovernmentRows() {
    // The first number is the dialog's index and the second entry its class name. Rows of the city
    // hall group share one write function that writes their layouts together. Two rows are spelled
    // out instead of going through Row: the city hall itself pairs six control names with ids
    // 10001 to 10006 in the same order, and the appointment dialog keeps its layout's file but
    // expects no controls. A new dialog needs a row here to be covered by the shared test.
    return {
        Row(64, "CNHozoBaseDlg", &governmenttest::WriteHozoBaseLayout, governmenttest::HozoBaseLayout()),
        Row(78, "CNYezoBaseDlg", &governmenttest::WriteYezoBaseLayout, governmenttest::YezoBaseLayout()),
        Row(73, "CNByungzoDlg", &governmenttest::WriteByungzoLayout, governmenttest::ByungzoLayout()),
        Row(74, "CNIzoBaseDlg", &governmenttest::WriteIzoLayouts, governmenttest::IzoBaseLayout()),
        GongzoRow(),
        {163,
         "CNCityhallDlg",
         &governmenttest::WriteCityHallLayouts,
         "NInterface/Data/NStructureDlg/DLG_NStrBaseDlg.ddf",
         {"editbox_explain", "imagestatic_portrait", "button_close", "button_minimize", "button_unminimize",
          "button_chief"},
         true,
         {10001, 10002, 10003, 10004, 10005, 10006}},
        Row(165, "CNResidentListDlg", &governmenttest::WriteCityHallLayouts, governmenttest::ResidentListLayout()),
        Row(166, "CNBeResidentDlg", &governmenttest::WriteCityHallLayouts, governmenttest::BeResidentLayout()),
        // without a structure picked in the city hall the appointment dialog builds no controls
        {167, "CNAppointmentDlg", &governmenttest::WriteCityHallLayouts, governmenttest::AppointmentLayout().file, {}},
        Row(107, "CNHireNPCDlg", &governmenttest::WriteCityHallLayouts, governmenttest::HireNPCLayout()),
        Row(154, "CNCityHallSuggestDlg", &governmenttest::WriteCityHallLayouts, governmenttest::SuggestLayout()),
        Row(168, "CNStructureMessageDlg", &governmenttest::WriteCityHallLayouts, governmenttest::StructureMessageLayout()),
        Row(200, "CNGeneralMeetingLetterDlg", &governmenttest::WriteCityHallLayouts, governmenttest::LetterLayout()),
        Row(201, "CNCityhallGeneralMeeting2Dlg", &governmenttest::WriteCityHallLayouts, governmenttest::VoteLayout()),
        Row(77, "CNVardunDlg", &governmenttest::WriteVardunLayout, governmenttest::VardunLayout()),
        Row(218, "CNVardunPolicyDlg", &governmenttest::WriteVardunPolicyLayout, governmenttest::VardunPolicyLayout()),
        Row(83, "CNHyungzoBaseDlg", &governmenttest::WriteHyungzoLayouts, governmenttest::HyungzoBaseLayout()),
        Row(134, "CNWarJoinDlg", &governmenttest::WriteWarJoinLayout, governmenttest::WarJoinLayout()),
        Row(249, "CNVardunSiegeDlg", &governmenttest::WriteSiegeLayouts, governmenttest::SiegeLayout()),
    };
}

// A namespace-scope object, so its constructor enters the family without any call from a test. It
// gets the address of GovernmentRows, which nothing else here refers to.
const dialogtest::FamilyTableRegistrar kGovernment("government", false, &GovernmentRows);

}  // namespace
