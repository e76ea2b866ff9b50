#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "tests/support/GameFolder.h"
#include "tools/dialogindex/DialogIndex.h"
#include "tools/treecheck/TreeCheck.h"
#include "common/records/DialogIndexCore.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Root() { return VARDUN_SOURCE_ROOT; }
constexpr const char* kTable = "/client/dialogtable/DialogTable.cpp";
constexpr const char* kHeaders = "/common/records/";

// The rows of the tree's dialog table that name a class, with their enumerators.
std::map<int, std::string> Rows() {
    const auto classes = dialogindex::ReadRowClasses(ReadFile(Root() + kTable));
    std::map<int, std::string> rows;
    if (!classes) return rows;
    const auto names = dialogindex::EnumeratorNames(*classes);
    for (size_t i = 0; i < names.size(); ++i)
        if (!names[i].empty()) rows[static_cast<int>(i)] = names[i];
    return rows;
}

std::vector<std::string> Lines(const std::vector<treecheck::Problem>& problems) {
    std::vector<std::string> out;
    for (const auto& p : problems) out.push_back(treecheck::Format(p));
    return out;
}

}  // namespace

// The names are the table's: a row added, removed or renamed in the table, or a class moved to
// another family, without writing the headers again fails here.
TEST(DialogIndex, TheHeadersAreWrittenFromTheTable) {
    const auto classes = dialogindex::ReadRowClasses(ReadFile(Root() + kTable));
    ASSERT_TRUE(classes);
    ASSERT_EQ(classes->size(), 389u);
    const auto families = dialogindex::ClassFamilies(Root());
    EXPECT_EQ(dialogindex::HeaderOf("CNLoginDlg", families), "DialogIndexEntry.h");
    EXPECT_EQ(dialogindex::HeaderOf("CMsgBoxDlg", families), "DialogIndexCore.h");
    const auto headers = dialogindex::WriteHeaders(*classes, families);
    std::set<std::string> onDisk;
    for (const auto& entry : std::filesystem::directory_iterator(Root() + kHeaders)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("DialogIndex", 0) == 0) onDisk.insert(name);
    }
    std::set<std::string> written;
    for (const auto& [name, text] : headers) {
        written.insert(name);
        EXPECT_EQ(ReadFile(Root() + kHeaders + name), text)
            << "build the target dialog_index_header to write " << kHeaders << name << " again";
    }
    EXPECT_EQ(onDisk, written);
}

// Each name goes to its class's family header, the rest to the core's; DialogIndex.h includes them all.
TEST(DialogIndex, NamesComeFromTheClassAndGoToItsFamily) {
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
    const std::map<std::string, std::string> families{{"CNNotifyMsgDlg", "Menus"}, {"CNVillageinfoDlg", "Entry"},
                                                      {"CNNewYearDlg", "Menus"}};
    const auto headers = dialogindex::WriteHeaders(*classes, families);
    ASSERT_EQ(headers.size(), 4u);
    const std::string& core = headers.at("DialogIndexCore.h");
    const std::string& menus = headers.at("DialogIndexMenus.h");
    EXPECT_NE(core.find("SI32 DLG_MSGBOX1 = 2;  // CMsgBoxDlg\n"), std::string::npos) << core;
    EXPECT_NE(core.find("DLG_ARTIFACTMIXTURE = 4;"), std::string::npos) << core;
    EXPECT_EQ(core.find(" = 1;"), std::string::npos) << core;  // the empty row has no name
    EXPECT_EQ(core.find("DLG_NOTIFYMSG"), std::string::npos) << core;
    EXPECT_NE(menus.find("DLG_NOTIFYMSG = 3;"), std::string::npos) << menus;
    EXPECT_NE(menus.find("DLG_NEWYEAR = 6;"), std::string::npos) << menus;
    EXPECT_NE(menus.find("dialogs/menus/"), std::string::npos) << menus;
    EXPECT_NE(headers.at("DialogIndexEntry.h").find("DLG_VILLAGEINFO = 5;"), std::string::npos);
    const std::string& all = headers.at("DialogIndex.h");
    for (const char* family : {"Core", "Entry", "Menus"})
        EXPECT_NE(all.find(std::string("#include \"common/records/DialogIndex") + family + ".h\"\n"), std::string::npos)
            << all;

    EXPECT_FALSE(dialogindex::ReadRowClasses("int x;\n"));
    EXPECT_FALSE(dialogindex::ReadRowClasses("kDialogClassNames[MAX_DIALOG] = {\"CNADlg\", kOther};\n"));
}

// Two handler lookups still go through a face: the making answers' main inventory window, whose
// tests stand a face double in for it. No other may join them.
TEST(TreeRules, TheTreeNamesEveryDialogIndexOnceAndCastsToTheClientOnce) {
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 315u);
    auto problems = treecheck::Check(Root(), {"client", "dialogs", "handlers", "programs", "tests", "bench"}, rows);
    const auto kept = std::remove_if(problems.begin(), problems.end(), [](const treecheck::Problem& p) {
        return p.file == "handlers/MakingHandlers.cpp" && p.text.rfind("reaches a dialog through a face", 0) == 0;
    });
    EXPECT_EQ(problems.end() - kept, 2);
    problems.erase(kept, problems.end());
    EXPECT_TRUE(problems.empty()) << testing::PrintToString(Lines(problems));
}

// The fixture tree holds each refused form beside its allowed neighbours: message-box, text and map
// numbers, counts, an empty row, a number past the table, another object's Set, the enum's names,
// comments and the one accessor; and a handler's face lookups beside its own-class lookup.
TEST(TreeRules, RefusesLocalDialogConstantsNumberedIndexesAndCopiedAccessors) {
    const auto lines =
        Lines(treecheck::Check(testsupport::FixturePath("treecheck"), {"client", "dialogs", "handlers"}, Rows()));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "client/Copied.cpp:4: casts the main object to the client; use ClientObject()",
                         "client/Copied.cpp:9: casts the main object to the client; use ClientObject()",
                         "dialogs/Notices.cpp:4: names dialog 16 in a constant of its own (kNotifyDialog): use "
                         "DLG_NOTIFYMSG",
                         "dialogs/Notices.cpp:5: names dialog 92 in a constant of its own (kCharStatusWindow): use "
                         "DLG_CHARSTATUS",
                         "dialogs/Notices.cpp:15: names dialog 192 by its number: use DLG_NOTICEBOX",
                         "dialogs/Notices.cpp:18: names dialog 16 by its number: use DLG_NOTIFYMSG",
                         "dialogs/Notices.cpp:22: names dialog 16 by its number: use DLG_NOTIFYMSG",
                         "dialogs/Notices.h:6: names dialog 16 in a constant of its own (kIndex): use DLG_NOTIFYMSG",
                         "handlers/Faces.cpp:4: reaches a dialog through a face; use GetDialogAs or OpenDialogAs with "
                         "the dialog's class",
                         "handlers/Faces.cpp:5: reaches a dialog through a face; use GetDialogAs or OpenDialogAs with "
                         "the dialog's class",
                     }));
}

TEST(TreeRules, TheTreeKeepsEveryMessageTypeInTheProtocol) {
    const auto problems = treecheck::CheckMessageTypes(
        Root(), {"platform", "NLib", "graphics", "common", "interface", "client", "dialogs", "handlers", "server",
                 "programs", "bench"});
    EXPECT_TRUE(problems.empty()) << testing::PrintToString(Lines(problems));
}

// The fixture plants each form outside common/protocol beside its allowed neighbours: the same forms
// inside common/protocol, a colour key, a message-box number, a size, a count, a comment and uses.
TEST(TreeRules, RefusesAMessageTypeDefinedOutsideTheProtocol) {
    const auto lines = Lines(treecheck::CheckMessageTypes(testsupport::FixturePath("treecheck"), {"common"}));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "common/systems/Planted.cpp:4: defines the message type GAMEMSG_RESPONSE_PLANTED outside "
                         "common/protocol",
                         "common/systems/Planted.cpp:5: defines the message type kMsgAsk outside common/protocol",
                         "common/systems/Planted.cpp:6: defines the message type DBMSG_RESPONSE_PLANTED outside "
                         "common/protocol",
                         "common/systems/Planted.cpp:7: defines the message type FRONTMSG_PLANTED outside "
                         "common/protocol",
                         "common/systems/Planted.cpp:8: defines the message type kChatNoticeType outside "
                         "common/protocol",
                         "common/systems/Planted.cpp:9: defines the message type kRequestList outside common/protocol",
                         "common/systems/Planted.cpp:17: defines the message type kDBRequestLocal outside "
                         "common/protocol",
                     }));
}

// One name to each number in the tree's protocol, but for the numbers listed with their reason.
TEST(TreeRules, TheProtocolNamesEachMessageNumberOnce) {
    const auto problems = treecheck::CheckMessageNumbers(Root());
    EXPECT_TRUE(problems.empty()) << testing::PrintToString(Lines(problems));
    for (const treecheck::SharedNumber& s : treecheck::TwoNamesOnOneNumber()) EXPECT_STRNE(s.reason, "") << s.number;
}

// The fixture plants a second plain constant, a copied name and a name defined in a second header
// beside their neighbours: another family's same number, a constant computed from a name, a comment
// and a listed number.
TEST(TreeRules, RefusesASecondNameForANumberAlreadyNamed) {
    const auto lines = Lines(treecheck::CheckMessageNumbers(testsupport::FixturePath("treecheck")));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "common/protocol/Msg9800Numbers.h:5: names GAMEMSG_RESPONSE 9800 again "
                         "(GAMEMSG_RESPONSE_SECOND): it is GAMEMSG_RESPONSE_FIRST",
                         "common/protocol/Msg9800Numbers.h:6: names GAMEMSG_RESPONSE 9800 again "
                         "(GAMEMSG_RESPONSE_ALIAS): it is GAMEMSG_RESPONSE_FIRST",
                         "common/protocol/Msg9801Again.h:3: defines GAMEMSG_RESPONSE_FIRST again",
                     }));
}

TEST(TreeRules, TheClientsStubsSitOnTheirOwners) {
    const auto problems = treecheck::CheckStubOwners(Root(), {"client"});
    EXPECT_TRUE(problems.empty()) << testing::PrintToString(Lines(problems));
}

// A stub in a member of its own class or naming the client object passes; one that names another
// class, in a client member, a free function or another class's body, fails; a comment is no call.
TEST(TreeRules, RefusesAClientStubThatNamesAnotherClass) {
    const auto lines = Lines(treecheck::CheckStubOwners(testsupport::FixturePath("treecheck"), {"client"}));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "client/Stubs.cpp:5: reports cltCharClient's stub outside cltCharClient: the stub "
                         "belongs on its owner",
                         "client/Stubs.cpp:10: reports cltQuestManager's stub outside cltQuestManager: the stub "
                         "belongs on its owner",
                         "client/Stubs.h:5: reports cltHeadChatManager's stub outside cltHeadChatManager: the stub "
                         "belongs on its owner",
                     }));
}

// The server, the client's handler families and the server character keep their state in their
// objects: none keeps it in a function-local static.
TEST(TreeRules, TheStatelessSourcesKeepNoStateInFunctionStatics) {
    const auto problems = treecheck::CheckFunctionStatics(Root(), treecheck::StatelessSources());
    EXPECT_TRUE(problems.empty()) << testing::PrintToString(Lines(problems));
}

// The fixture plants a mutable static in a member body, a lambda, a block (thread_local too, told
// once), a plain thread_local and a constructor after a braced member value, beside what keeps
// nothing: const and constexpr statics, a const thread_local, statics of a class and a namespace,
// static_assert and static_cast, a comment, a string, a macro and a braced array; and the same
// planted static in a handler, in the server character and in the client character, which is not read.
TEST(TreeRules, RefusesAFunctionLocalStaticThatKeepsState) {
    const auto lines = Lines(treecheck::CheckFunctionStatics(testsupport::FixturePath("treecheck"),
                                                             treecheck::StatelessSources()));
    const std::string says = ": keeps state in a function-local ";
    const std::string fix = ": make it a local, a member of its owner or of the server object";
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "common/characters/cltCharServerKept.cpp:4" + says + "static" + fix,
                         "handlers/Kept.cpp:4" + says + "static" + fix,
                         "server/core/Statics.cpp:16" + says + "static" + fix,
                         "server/core/Statics.cpp:31" + says + "static" + fix,
                         "server/core/Statics.cpp:35" + says + "static" + fix,
                         "server/core/Statics.cpp:38" + says + "thread_local" + fix,
                         "server/core/Statics.cpp:45" + says + "static" + fix,
                     }));
}

// A person's money and item slots change on the server only through the server character's
// operations, which mark or send what changed.
TEST(TreeRules, TheServerChangesMoneyAndItemSlotsOnlyThroughTheCharacter) {
    const auto problems = treecheck::CheckPersonRecordWrites(Root(), {"server"});
    EXPECT_TRUE(problems.empty()) << testing::PrintToString(Lines(problems));
}

// The fixture plants every refused form in server/ (assignments, compound and shifted ones, steps,
// a statement over two lines, nested indexes, a slot's Init and Decrease, references, pointers and
// a range loop that are not const, the whole inventory's Copy and assignment) beside what may
// stand: the operations, comparisons, reads, const references and pointers, other records' fields,
// comments and strings.
TEST(TreeRules, RefusesAWriteToAPersonsMoneyOrItemSlotsInTheServer) {
    const auto lines = Lines(treecheck::CheckPersonRecordWrites(testsupport::FixturePath("treecheck"), {"server"}));
    const std::string money = ": changes the person's money: use the server character's SetMoneyFromAnswer, AddMoney "
                              "or TakeMoney";
    const std::string slot = ": changes a person's item slot: use the server character's PutItem or ClearItem";
    const std::string whole = ": changes a person's item slots: use the server character's PutAllItems";
    const std::string bound = ": binds a reference or pointer that is not const to ";
    const std::string file = "server/dbhandlers/Planted.cpp:";
    EXPECT_EQ(lines, (std::vector<std::string>{
                         file + "4" + money,
                         file + "5" + money,
                         file + "6" + money,
                         file + "7" + slot,
                         file + "8" + slot,
                         file + "9" + slot,
                         file + "11" + bound + "a person's item slots: use the server character's PutItem or ClearItem",
                         file + "12" + bound + "a person's item slots: use the server character's PutItem or ClearItem",
                         file + "13" + bound + "the person's money: use the server character's SetMoneyFromAnswer, "
                                               "AddMoney or TakeMoney",
                         file + "14" + slot,
                         file + "15" + money,
                         file + "16" + money,
                         file + "17" + bound + "a person's item slots: use the server character's PutItem or ClearItem",
                         file + "18" + slot,
                         file + "19" + slot,
                         file + "20" + whole,
                         file + "21" + whole,
                     }));
}
