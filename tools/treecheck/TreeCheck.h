#pragma once
// Checks the sources above the client core for the forms that one name or one accessor replaced:
//   - a dialog index kept in a constant of its own: a constexpr integer whose name says Dialog, Dlg,
//     Window or (as its last word, not after Map, Link or Server) Index and whose value is a row of
//     the dialog table that names a class;
//   - a dialog index written as a number to the client's dialog operations (GetDialog,
//     CreateInterface, GetDialogFace, OpenDialogFace, GetDialogAs; IsDialogShown, HasDialog,
//     OpenDialog, CloseDialog, MarkDialogDirty called on an object) or to a registration of a class
//     for a row (classes.Set, DialogClasses().Set);
//   - the main object cast to the client anywhere but in ClientObject() (client/cltClient.cpp);
//   - a handler (handlers/) reaching a dialog through a face (GetDialogFace, OpenDialogFace): the
//     handlers sit above the dialogs and take the dialog's own class (GetDialogAs, OpenDialogAs).
// Comments are not read. Message-box numbers, text numbers and counts are none of these forms.
#include <map>
#include <string>
#include <vector>

namespace treecheck {

struct Problem {
    std::string file;  // relative to the source root
    int line = 0;
    std::string text;
};

// Reads every .cpp and .h under the folders of the root (tests/fixtures excluded), in path order;
// rows maps each dialog row that names a class to its enumerator.
std::vector<Problem> Check(const std::string& sourceRoot, const std::vector<std::string>& folders,
                           const std::map<int, std::string>& rows);

// Checks the sources for message numbers kept outside common/protocol, the one home of the
// message-type constants of every link:
//   - a constant, enumerator or macro named with a link's prefix (GAMEMSG_, DBMSG_, FRONTMSG_)
//     and given a number;
//   - a UI16 constant given a number whose name begins kMsg, kDBMsg, kRequest, kResponse,
//     kDBRequest or kDBResponse, or ends in Type.
// Comments are not read; a message-box number (not UI16) or a colour key is none of these forms.
std::vector<Problem> CheckMessageTypes(const std::string& sourceRoot, const std::vector<std::string>& folders);

// Checks the message-type constants of common/protocol for one name to each number of a family
// (GAMEMSG_REQUEST_, GAMEMSG_RESPONSE_, DBMSG_REQUEST_, DBMSG_RESPONSE_, FRONTMSG_): a second
// constant for a number already named (a plain number or another constant's name) and a name defined
// twice are refused, unless the family's number is one that TwoNamesOnOneNumber() lists.
std::vector<Problem> CheckMessageNumbers(const std::string& sourceRoot);

// The numbers that keep two names, with the reason: two messages on one number, and the two links
// of the front server.
struct SharedNumber {
    const char* family;  // "GAMEMSG_RESPONSE", "DBMSG_REQUEST", "FRONTMSG"...
    int number;
    const char* reason;
};
const std::vector<SharedNumber>& TwoNamesOnOneNumber();

// Checks the client's sources for a not-yet-built body that names another class: in client/, a
// NotBuilt("X::...") must sit in a member of X (its out-of-class definition or its class body), or
// name the client object (cltClient); another owner's stub belongs on that owner.
std::vector<Problem> CheckStubOwners(const std::string& sourceRoot, const std::vector<std::string>& folders);

// The sources that keep no state of their own between calls: the server (server/), the client's
// handler families (handlers/) and the server character that their requests and answers drive
// (common/characters/cltCharServer*). Each entry is a path prefix.
const std::vector<std::string>& StatelessSources();

// Checks the sources under the prefixes for a function-local static (or thread_local) that is not
// const or constexpr: state kept between calls belongs to a local, a member of its owner or the
// server's own object. Statics of a class or a namespace are none of these; comments, strings and
// preprocessor lines are not read.
std::vector<Problem> CheckFunctionStatics(const std::string& sourceRoot, const std::vector<std::string>& prefixes);

// Checks the sources under the folders (the server's: server/) for a change to a person's money or
// item slots that passes by the server character's operations (SetMoneyFromAnswer, AddMoney,
// TakeMoney, PutItem, ClearItem, PutAllItems), which set the record's mark or send its message:
//   - an assignment (=, +=, -= and the other compound forms) or an increment of clIP.siMoney;
//   - an assignment to a slot of clCharItem.clItem or to a field of one, or a call of a slot's
//     Init, Set or Decrease forms; an assignment to clCharItem whole, or its Copy or Init;
//   - a reference or pointer that is not const bound to the money (SI64 or auto) or to the slots
//     (cltItem or auto), through which either could be written.
// Comparisons, reads, const references, other records' fields, comments and strings are none of these.
std::vector<Problem> CheckPersonRecordWrites(const std::string& sourceRoot, const std::vector<std::string>& folders);

std::string Format(const Problem& p);

}  // namespace treecheck
