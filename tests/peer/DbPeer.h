#pragma once
// The database manager's test peer: the game server's outside servers (TestPeer's server side), whose
// database sessions answer the person road from accounts kept in a folder, and whose front-server
// stand-in accepts the server's account checks.
//
// The folder holds one text file per account, "<account>.acc", written whole to a temporary file
// and renamed over the old one at every change, so that a kill loses nothing that was answered.
// Lines ('#' starts a comment):
//   account NAME NUMBER
//   slot INDEX PERSONID NAME KIND MAP X Y LEVEL LIFE MANA MONEY EXP
//   item INDEX POS UNIQUE COUNT [HEX]    an item of the slot's person (positions 0..14 are worn); HEX,
//                                        when there, the whole item record as the server last gave it
//   mark INDEX YEAR MONTH DAY HOUR MINUTE   the slot is marked for deletion at that time
//   quest INDEX TYPE MASK UNIQUE STAGE KIND PARA COUNT   a quest type's state row of the slot's person
// An empty folder is given the sample world's account "player" (number 777): Aldric and Brenna in
// the sample village, the third slot empty; and the second player's, "friend" (778): Corwin beside
// them, whenever the folder lacks it. Names are compared without case; an account the folder
// does not know logs in as the sample account, so any login of the sample road works.
#include <array>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "platform/SystemTime.h"
#include "tests/peer/DbPeerFault.h"
#include "tests/peer/TestPeer.h"

namespace peer {

struct DbItem {
    SI32 pos = 0;
    SI32 unique = 0;
    SI32 count = 0;
    std::string record;  // the item record's bytes as the server gave them; empty: unique and count only
};

// One quest type's state row as its save (DB 30) carries it.
struct DbQuest {
    SI32 type = 0;
    SI32 mask = 0;
    SI16 unique = 0, stage = 0, kind = 0, para = 0, count = 0;
};

struct DbPerson {
    SI32 personId = 0;  // 0: the slot is empty
    std::string name;
    UI16 kind = 0;
    SI16 map = 0, x = 0, y = 0;
    SI16 level = 1;
    SI16 bonus = 0, skillBonus = 0;  // the points the level-ups gave and nobody spent yet
    SI32 life = 0, mana = 0;
    SI64 money = 0, exp = 0;
    std::vector<DbItem> items;
    std::vector<DbQuest> quests;  // one a type
    platform::SYSTEMTIME mark{};  // year 0: not marked
};

struct DbAccount {
    std::string name;
    SI32 number = 0;
    std::array<DbPerson, 3> slots;
};

// The accounts of the folder, read once and written back at each change. Safe across threads.
class DbStore {
public:
    // Reads the folder (made when missing); the sample account when it holds none, then `extra`
    // accounts "load0001".. each with one person in the sample village, on tiles of their own (with
    // maps above 1, in turn on maps 1 to maps, scattered over each). False with the reason when the
    // folder cannot be read or written or a file does not parse.
    bool Open(const std::string& folder, SI32 extra, std::string* why, SI32 maps = 1);

    // The account number of a name (the sample account's for a name the folder does not know).
    SI32 AccountNumber(const std::string& name);
    // A copy of the account with the number; false when there is none.
    bool Get(SI32 number, DbAccount* out);
    // The account and slot of a person; false when no slot holds it.
    bool FindPerson(SI32 personId, SI32* number, SI32* slot);
    // Changes the account with the number and writes its file; false, the account as it was,
    // when there is none or the file cannot be written (nothing is kept that the file does not hold).
    template <class F>
    bool Change(SI32 number, F change) {
        std::lock_guard lock(m_lock);
        auto it = m_accounts.find(number);
        if (it == m_accounts.end()) return false;
        DbAccount changed = it->second;
        change(changed);
        if (!Write(changed)) return false;
        it->second = std::move(changed);
        return true;
    }
    // Whether a person of the folder has the name.
    bool NameTaken(const std::string& name);
    // A new person id, above every one the folder holds.
    SI32 NextPersonId();

    // The file form of an account and back (false with the reason for a bad text).
    static std::string Format(const DbAccount& account);
    static bool Parse(const std::string& text, DbAccount* out, std::string* why);

private:
    // The file written whole beside and renamed over the old one; false, and no file left beside,
    // when it cannot be.
    bool Write(const DbAccount& account);
    std::mutex m_lock;
    std::string m_folder;
    std::map<SI32, DbAccount> m_accounts;
    SI32 m_sampleNumber = 0;
    SI32 m_nextPersonId = 1;
};

// What became of a change of a person: no such person, nothing to change, kept in its file, or
// refused by the folder.
enum class PersonChange { NoPerson, Unchanged, Kept, Unsaved };

// The peer: TestPeer's server side with the store answering the person road. The standing rules of
// the script (the start-up answers, the pings) answer what the store does not. A change the folder
// cannot take (full, read-only) is answered as refused where the request has an answer, and
// reported as "UNSAVED <what> <person>" instead of its "SAVE" line.
class DbPeer {
public:
    explicit DbPeer(DbStore& store, Output report = {});
    bool Begin();
    void Run(Script script) { m_peer.Run(std::move(script)); }
    void Stop() { m_peer.Stop(); }
    UI16 Port(Link link) { return m_peer.Port(link); }
    // The answer to one request of the server (nothing when the store does not answer it), for the
    // link it came on; false for a request the store leaves to the rules.
    bool Answer(Link link, const std::vector<UI8>& msg, std::vector<UI8>* answer);
    // Set before Begin: every request of the database links is counted there first.
    void SetTally(RequestTally* tally) { m_tally = tally; }

private:
    void AnswerPrivateTrade(const std::vector<UI8>& msg, std::vector<UI8>* answer);
    void AnswerPersonItems(const std::vector<UI8>& msg, std::vector<UI8>* answer);
    void AnswerItemPrices(const std::vector<UI8>& msg, std::vector<UI8>* answer);
    void AnswerUseItem(const std::vector<UI8>& msg, std::vector<UI8>* answer);
    void AnswerSellNPC(const std::vector<UI8>& msg, std::vector<UI8>* answer);
    void AnswerBuyNPC(const std::vector<UI8>& msg, std::vector<UI8>* answer);
    void AnswerRepair(const std::vector<UI8>& msg, std::vector<UI8>* answer);
    // An item the server gives (a pick-up, a reward) into the slot it chose: onto the pile there or
    // into the empty slot; answered with the slot as it is now and the count added.
    void AnswerInputItem(const std::vector<UI8>& msg, std::vector<UI8>* answer);
    // An item moved between two slots of a person (worn or taken off, moved in the bag), kept and
    // answered with both slots as they are now.
    void MoveItem(const std::vector<UI8>& msg, std::vector<UI8>* answer);
    // The change's "SAVE" line once kept, its "UNSAVED <what> <person>" line when the folder refused it.
    void Said(PersonChange change, const std::string& line, const char* what, SI32 personId);
    void Say(const std::string& line) {
        if (m_report) m_report(line);
    }
    DbStore& m_store;
    RequestTally* m_tally = nullptr;
    Output m_report;
    TestPeer m_peer;
};

// The sample world's account as the folder starts with it.
DbAccount SampleAccount();
// The second player's account and person, and the tile the person starts on.
inline constexpr char kSecondSampleAccount[] = "friend";
inline constexpr char kSecondSamplePerson[] = "Corwin";
inline constexpr SI16 kSecondSampleX = 36, kSecondSampleY = 36;
// The second player's account with its person of that id.
DbAccount SecondSampleAccount(SI32 personId);

}  // namespace peer
