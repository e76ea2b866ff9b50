/*
 * Checks the generator of the dialog enum twice: against the real table and the header in the
 * source tree, and against a small table held in a string. Both go through reading the row classes
 * first and writing the header from them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tools/dialogindex/DialogIndex.h"

namespace {

// Binary mode keeps the bytes as they are for the exact comparison; a file that does not open
// reads as an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Root() { return VARDUN_SOURCE_ROOT; }
constexpr const char* kTable = "/client/dialogtable/DialogTable.cpp";
constexpr const char* kHeader = "/client/dialogtable/DialogIndex.h";

}  // namespace

// The enum is the table's: a row added, removed or renamed in the table without writing the header
// again fails here.
TEST(DialogIndex, TheHeaderIsWrittenFromTheTable) {
    const auto classes = dialogindex::ReadRowClasses(ReadFile(Root() + kTable));
    ASSERT_TRUE(classes);
    ASSERT_EQ(classes->size(), 389u);
    EXPECT_EQ(ReadFile(Root() + kHeader), dialogindex::WriteHeader(*classes))
        << "build the target dialog_index_header to write " << kHeader << " again";
}

// Only one prefix is dropped, so CNNewYearDlg keeps the N of NEWYEAR. A class found once gets no
// number.
TEST(DialogIndex, NamesComeFromTheClassAndRepeatedClassesAreNumbered) {
    const std::string source =
        "constexpr const char* kDialogClassNames[MAX_DIALOG] = {\n"
        "    \"CMsgBoxDlg\", nullptr, \"CMsgBoxDlg\",  // 0\n"
        "    \"CNNotifyMsgDlg\", \"NArtifactMixtureDlg\", \"CNVillageinfoDlg\", \"CNNewYearDlg\",\n"
        "};\n";
    const auto classes = dialogindex::ReadRowClasses(source);
    ASSERT_TRUE(classes);
    EXPECT_EQ(dialogindex::EnumeratorNames(*classes),
              (std::vector<std::string>{"DLG_MSGBOX0", "", "DLG_MSGBOX1", "DLG_NOTIFYMSG", "DLG_ARTIFACTMIXTURE",
                                        "DLG_VILLAGEINFO", "DLG_NEWYEAR"}));
    const std::string header = dialogindex::WriteHeader(*classes);
    // An enumerator's value is its row, counting the nullptr row: the second CMsgBoxDlg has number
    // 1 but value 2.
    EXPECT_NE(header.find("    DLG_MSGBOX1 = 2,  // CMsgBoxDlg\n"), std::string::npos) << header;
    EXPECT_EQ(header.find(" = 1,"), std::string::npos) << header;  // the empty row has no name

    // Text without the table, or a row that is neither a string nor nullptr, gives no result.
    EXPECT_FALSE(dialogindex::ReadRowClasses("int x;\n"));
    EXPECT_FALSE(dialogindex::ReadRowClasses("kDialogClassNames[MAX_DIALOG] = {\"CNADlg\", kOther};\n"));
}
