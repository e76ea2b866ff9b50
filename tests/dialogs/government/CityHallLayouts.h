/*
 * Supplies the layout files that the government dialog tests load. Each accessor returns one
 * constant description: a file path, the dialog entry inside that file, and the controls as kind,
 * name and id. The description is a function-local static, built on the first call and kept to the
 * end of the program, so a caller may hold its address. WriteCityHallLayouts turns the
 * descriptions into files, adds several pages that have no accessor of their own, and has to run
 * before a dialog that reads one of those files is created.
 */
#pragma once
// Small layouts of the city-hall window, its pages and its side dialogs, with the controls their
// classes build.
#include <string>
#include <vector>

#include "tests/dialogs/base/structure/StrLayouts.h"
#include "tests/dialogs/government/GovernmentLayouts.h"

namespace governmenttest {

// The ids run without a gap from 4136 to 4152, one for each of the seventeen controls. The three
// outlines are declared as statictext, so the kind in the first column counts here and not the
// prefix of the name.
inline const sLayout& ResidentListLayout() {
    static const sLayout layout{"NInterface/Data/NStructureDlg/DLG_ResidentListDlg.ddf", "dialog_residentlist",
                                {{"statictext", "statictext_resident_search", 4136},
                                 {"statictext", "statictext_id", 4137},
                                 {"statictext", "statictext_resident_info", 4138},
                                 {"statictext", "statictext_score", 4139},
                                 {"button", "button_residentlist", 4140},
                                 {"button", "button_residentinfo", 4141},
                                 {"button", "button_openminihome", 4142},
                                 {"button", "button_expulsion_resident", 4143},
                                 {"button", "button_setscore", 4144},
                                 {"editbox", "editbox_name", 4145},
                                 {"editbox", "editbox_residentinfo", 4146},
                                 {"editbox", "editbox_score", 4147},
                                 {"listbox", "listbox_resident", 4148},
                                 {"combobox", "combobox_sort", 4149},
                                 {"statictext", "outline_NONAME1", 4150},
                                 {"statictext", "outline_NONAME2", 4151},
                                 {"statictext", "outline_NONAME3", 4152}}};
    return layout;
}

// Ids 4183 to 4185 sit between those of BeResidentLayout, which end at 4182, and those of
// StructureMessageLayout, which begin at 4186. A fourth control numbered 4186 would repeat an id
// of that dialog.
inline const sLayout& AppointmentLayout() {
    static const sLayout layout{"NInterface/Data/NAppointmentDlg/DLG_NAppointment.ddf", "dialog_appointment",
                                {{"listbox", "listbox_candidate", 4183},
                                 {"button", "button_appointment", 4184},
                                 {"button", "button_delall", 4185}}};
    return layout;
}

// The names editbox_name and listbox_resident also occur in ResidentListLayout, there with ids
// 4145 and 4148 and here with 4181 and 4182. A control name therefore identifies a control only
// together with its layout.
inline const sLayout& BeResidentLayout() {
    static const sLayout layout{"NInterface/Data/NBeResidentDlg/DLG_NBeResident.ddf", "dialog_beresident",
                                {{"button", "button_resident", 4179},
                                 {"button", "button_delresident", 4180},
                                 {"editbox", "editbox_name", 4181},
                                 {"listbox", "listbox_resident", 4182}}};
    return layout;
}

// The ids start at 1, as they do in the finance, stock-holder and meeting layouts, so they are
// unique only within one page. The tests reach the controls of these tabs through a page's mapped
// numbers and not through these raw ids.
inline const sLayout& InfoLayout() {
    static const sLayout layout{"NInterface/Data/NStructureDlg/DLG_Cityhall_Info.ddf", "dialog_cityhallinfo",
                                {{"editbox", "editbox_village_score", 1},
                                 {"editbox", "editbox_residentnum", 2},
                                 {"editbox", "editbox_strdura", 3},
                                 {"editbox", "editbox_chiefname", 4},
                                 {"listbox", "listbox_ranklist", 5},
                                 {"button", "button_board", 6},
                                 {"button", "button_openminihome", 7}}};
    return layout;
}

inline const sLayout& Info2Layout() {
    static const sLayout layout{"NInterface/Data/NStructureDlg/DLG_Cityhall_Info2.ddf", "dialog_cityhallinfo2",
                                {{"editbox", "editbox_strmoney", 1},
                                 {"editbox", "editbox_profit", 2},
                                 {"editbox", "editbox_current_price", 3},
                                 {"editbox", "editbox_total_stock", 4},
                                 {"listbox", "listbox_inoutmoney", 5},
                                 {"button", "button_accountbook", 6}}};
    return layout;
}

inline const sLayout& StockHolderLayout() {
    static const sLayout layout{"NInterface/Data/NStructureDlg/DLG_Cityhall_StockHolder.ddf",
                                "dialog_cityhallstockholder",
                                {{"listbox", "listbox_stockholder", 1},
                                 {"editbox", "editbox_stockholdername", 2},
                                 {"button", "button_openminihome", 3}}};
    return layout;
}

inline const sLayout& MeetingLayout() {
    static const sLayout layout{"NInterface/Data/NStructureDlg/DLG_Cityhall_GeneralMeeting.ddf",
                                "dialog_cityhallgeneralmeeting",
                                {{"button", "button_suggest", 1},
                                 {"button", "button_accept", 2},
                                 {"editbox", "editbox_explain", 3},
                                 {"editbox", "editbox_NONAME1", 4},
                                 {"editbox", "editbox_date", 5},
                                 {"button", "button_vote", 6}}};
    return layout;
}

// Ids 54 to 67 follow directly on the 50 to 53 of LetterLayout. The two count boxes are out of
// step with their lists: agreement has 65 and opposition 64, so the pairs must not be renumbered
// by position. The chat output is of kind chatedit although its name begins with editbox, and the
// chat test fetches it as a CChatEdit.
inline const sLayout& VoteLayout() {
    static const sLayout layout{"NInterface/Data/NStructureDlg/DLG_Cityhall_GeneralMeeting2.ddf",
                                "dialog_cityhallgeneralmeeting2",
                                {{"statictext", "statictext_NONAME1", 54},
                                 {"statictext", "statictext_NONAME0", 55},
                                 {"statictext", "statictext_NONAME12", 56},
                                 {"statictext", "statictext_NONAME13", 57},
                                 {"statictext", "statictext_NONAME22", 58},
                                 {"button", "button_agreement", 59},
                                 {"button", "button_opposition", 60},
                                 {"button", "button_refresh", 61},
                                 {"listbox", "listbox_agreement", 62},
                                 {"listbox", "listbox_opposition", 63},
                                 {"editbox", "editbox_agreement", 65},
                                 {"editbox", "editbox_opposition", 64},
                                 {"chatedit", "editbox_chat", 66},
                                 {"editbox", "editbox_chatinput", 67}}};
    return layout;
}

// The first label listed has id 51 and the second 50, so the order of the rows is not the order of
// the ids. Keep each name with its own number.
inline const sLayout& LetterLayout() {
    static const sLayout layout{"NInterface/Data/DLG_GeneralMeetingLetter.ddf", "dialog_generalmeetingletter",
                                {{"statictext", "statictext_NONAME1", 51},
                                 {"statictext", "statictext_NONAME2", 50},
                                 {"button", "button_ok", 52},
                                 {"button", "button_cancel", 53}}};
    return layout;
}

// The entry name is dialog_cityhallsubmit while the file is called DLG_CityHallSuggest, so neither
// can be derived from the other.
inline const sLayout& SuggestLayout() {
    static const sLayout layout{"NInterface/Data/NStructureDlg/DLG_CityHallSuggest.ddf", "dialog_cityhallsubmit",
                                {{"statictext", "statictext_chief", 4235},
                                 {"statictext", "statictext_cityhall_candidate", 4236},
                                 {"statictext", "statictext_confirm", 4237},
                                 {"button", "button_suggest", 4238},
                                 {"editbox", "editbox_explain", 4239},
                                 {"editbox", "editbox_CANDIDATURE", 4240}}};
    return layout;
}

// WriteCityHallLayouts takes only the path from this description and writes the dialog's text
// itself. A control added here does not reach the written file until it is added to that text too.
inline const sLayout& StructureMessageLayout() {
    static const sLayout layout{"NInterface/Data/NStructureMessage/DLG_StructureMessage.ddf",
                                "dialog_structure_message",
                                {{"editbox", "editbox_message", 4186},
                                 {"button", "button_set", 4187},
                                 {"button", "button_close", 4188}}};
    return layout;
}

// The ids go from 137 to 144 but leave out 138, so seven controls span eight numbers.
inline const sLayout& HireNPCLayout() {
    static const sLayout layout{"NInterface/Data/NStructureDlg/DLG_NHireNPC/DLG_NHireNPC.ddf", "dialog_NHireNPC",
                                {{"editbox", "editbox_NHireNPC1", 137},
                                 {"statictext", "statictext_NHireNPC1", 139},
                                 {"statictext", "statictext_NHireNPC2", 140},
                                 {"combobox", "combobox_NHireNPC", 141},
                                 {"button", "button_NHireNPC1", 142},
                                 {"button", "button_NHireNPC2", 143},
                                 {"listbox", "listbox_NHireNPC", 144}}};
    return layout;
}

// Writes the frame, the common pages and then every page and side dialog described here. It only
// produces files and returns nothing, so a dialog picks up a change made here only if it is
// created after the call.
inline void WriteCityHallLayouts() {
    strtest::WriteFrameLayout();
    strtest::WriteCommonPageLayouts();
    const std::string folder = "NInterface/Data/NStructureDlg/";
    // Writes a page of the shared folder that needs no accessor. The path is a named local so that
    // the buffer behind c_str() lasts through the WriteMinistryLayout call; it ends with the
    // lambda, so nothing may keep that pointer. The controls come by value, which lets the call
    // move them on while the caller's own list stays intact.
    auto page = [&folder](const char* file, const char* entry, std::vector<sControl> controls) {
        const std::string path = folder + file;
        WriteMinistryLayout({path.c_str(), entry, std::move(controls)});
    };
    // One button is enough for the five pages that share this list. It is const and copied on each
    // call of page, so no page can change it for the next.
    const std::vector<sControl> plain{{"button", "button_ok", 1}};
    // The loop goes over addresses, not copies, which works because each accessor returns a
    // static. StructureMessageLayout is left out on purpose of this list, since its file is
    // written by hand below.
    for (const sLayout* layout : {&InfoLayout(), &Info2Layout(), &StockHolderLayout(), &MeetingLayout(), &VoteLayout(),
                                  &LetterLayout(), &SuggestLayout(), &HireNPCLayout()})
        WriteMinistryLayout(*layout);
    // the message box wide enough that only its line breaks make its lines
    testsupport::WriteGameFile(
        StructureMessageLayout().file,
        "dialog>dialog,dialog_structure_message,100,100,1900,460,,1900,460,0,1,0,0,,0,Title,0,1,1,\n"
        "editbox>editbox,editbox_message,10,20,1800,300,,1800,300,0,1,0,0,,0,0,,1,0,\n"
        "button>button,button_set,10,330,160,40,,160,40,0,1,0,0,,0,0,,\n"
        "button>button,button_close,10,380,160,40,,160,40,0,1,0,0,,0,0,,\n");
    page("DLG_Cityhall_Donate.ddf", "dialog_donate", plain);
    page("DLG_Cityhall_Capital.ddf", "dialog_cityhallcapital", plain);
    page("DLG_Cityhall_God.ddf", "dialog_cityhallgod", plain);
    page("DLG_Cityhall_SetBaseMoney.ddf", "dialog_cityhallsetbasemoney", plain);
    page("DLG_Cityhall_Event.ddf", "dialog_cityhallevent", plain);
    // This page gets a combo box in place of the plain button, so it cannot share the list used by
    // the five calls above.
    page("DLG_Cityhall_Chief.ddf", "dialog_cityhallchief", {{"combobox", "combobox_struct", 1}});
    page("DLG_Cityhall_Resident.ddf", "dialog_cityhallresident",
         {{"editbox", "editbox_chiefname", 1},
          {"editbox", "editbox_beginchief", 2},
          {"editbox", "editbox_endchief", 3},
          {"button", "button_residentapply", 4},
          {"button", "button_cancel_residentapply", 5},
          {"button", "button_rankapply", 6},
          {"button", "button_cancel_rankapply", 7},
          {"combobox", "combobox_rank", 8}});
    // These three have their own accessors and go through the same writer as the loop; each path
    // is separate, so their place at the end does not matter to the others.
    WriteMinistryLayout(ResidentListLayout());
    WriteMinistryLayout(AppointmentLayout());
    WriteMinistryLayout(BeResidentLayout());
}

}  // namespace governmenttest
