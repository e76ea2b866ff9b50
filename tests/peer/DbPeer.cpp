/*
 * Plays the front and database side towards a game server, keeping accounts as text files in one
 * folder. DbStore reads the account files at Open, adds the sample and load accounts that are
 * missing, and serves lookups under one lock. DbPeer's responder hands each request to Answer,
 * which copies the bytes into a record, changes a person through the store and fills a zeroed
 * answer record. A change counts only when the store reports it kept; otherwise the answer turns
 * into a refusal and an UNSAVED line is reported. Open has to succeed before requests are
 * answered.
 */
#include "tests/peer/DbPeer.h"

#include <strings.h>

#include <algorithm>
#include <numeric>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg0000PersonAnswers.h"
#include "common/protocol/DbMsg0000Quest.h"
#include "common/protocol/DbMsg0300ItemUse.h"
#include "common/protocol/DbMsg1400Market.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/protocol/DbMsg5000PrivateTrade.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg0300Items.h"
#include "common/protocol/FrontMsg.h"
#include "common/records/cltPItemInfo.h"
#include "tests/support/SampleGameFolder.h"

namespace peer {

namespace {

constexpr const char* kSampleName = "player";
constexpr SI32 kSampleNumber = 777;
// Load account i gets this number plus i - 1: load0001 is 10001, load0002 is 10002. Open refuses
// to go on when a file already uses a number it needs.
constexpr SI32 kLoadFirstNumber = 10001;
constexpr SI32 kSecondNumber = 778;
constexpr SI16 kVillageMap = 1;
// Write appends this to the account name and Open loads only files with this extension, so both
// must change together.
constexpr const char* kSuffix = ".acc";

// Account and person names are compared without regard to case, so "Player" and "player" are one
// name for logins and for the check of new names.
bool SameName(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

// A name the file form and the account's file name can hold: a word within its field, no comment
// mark and no path separator.
bool UsableName(const std::string& name, size_t field) {
    // The size must stay below the field's so that a closing zero still fits: a field of 20 takes
    // names of up to 19 bytes.
    return !name.empty() && name.size() < field &&
           std::none_of(name.begin(), name.end(), [](char c) {
               // The cast keeps bytes from 128 up usable; as signed chars they would be negative
               // and count as less than a space. Spaces are refused because Parse splits its lines
               // at white space, and '#' because Parse cuts the line there.
               return static_cast<unsigned char>(c) <= ' ' || c == '#' || c == '/' || c == '\\';
           });
}

// A text field's bytes up to its first zero, never past the field.
std::string FieldText(const char* field, size_t size) {
    // A field filled to its last byte has no closing zero, so the length is bounded by the field
    // instead of read with strlen.
    return std::string(field, strnlen(field, size));
}

void PutText(char* field, size_t size, const std::string& text) {
    // The whole field is cleared first, so no old bytes follow the text and the last byte remains
    // zero. Longer text is cut to size - 1 bytes; size must be at least 1, or the subtraction
    // would wrap.
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

// A record's bytes, for records whose only constructors fill them.
template <class T>
struct RawRecord {
    // No constructor of T runs here. The alignment is what allows the bytes to be read through a T
    // pointer, and operator-> gives read access only.
    alignas(T) unsigned char bytes[sizeof(T)];
    const T* operator->() const { return reinterpret_cast<const T*>(bytes); }
};

// A record of the request's bytes: what the request holds, the rest zero.
template <class T>
RawRecord<T> ReadRecord(const std::vector<UI8>& msg) {
    RawRecord<T> r;
    std::memset(r.bytes, 0, sizeof(T));
    // A request longer than the record is cut and a shorter one leaves the zeros of the line
    // before, so a missing trailing field reads as 0 and the range checks of the callers still
    // work on defined values.
    std::memcpy(r.bytes, msg.data(), std::min(msg.size(), sizeof(T)));
    return r;
}

// An answer record of the type: zero, its header set and the request's reserved byte and character
// id after it, as the database manager echoes them.
template <class T>
std::unique_ptr<T> StartAnswer(UI16 type, const std::vector<UI8>& request) {
    auto r = std::make_unique<T>();
    // Whatever T's constructor set is wiped, so fields a handler does not touch go out as zero,
    // which for the result fields means refused. This holds only for plain records without members
    // that own memory.
    std::memset(static_cast<void*>(r.get()), 0, sizeof(T));
    auto* bytes = reinterpret_cast<UI8*>(r.get());
    SetPacketSize(bytes, static_cast<UI16>(sizeof(T)));
    SetPacketType(bytes, type);
    // Three bytes are copied: one reserved and two of the character id. The second loop condition
    // stops at the end of a request that is shorter than that.
    for (size_t i = kPacketHeaderSize; i < kPacketHeaderSize + 3 && i < request.size(); ++i) bytes[i] = request[i];
    return r;
}

// A value of the request at an offset; zero past its end.
template <class V>
V At(const std::vector<UI8>& msg, size_t offset) {
    // The value is copied out byte by byte, as the offset need not be aligned for V. It has to fit
    // whole: four bytes at offset 8 need a message of at least 12 bytes, otherwise the result is
    // zero.
    V v{};
    if (offset + sizeof v <= msg.size()) std::memcpy(&v, msg.data() + offset, sizeof v);
    return v;
}

template <class T>
void Put(const std::unique_ptr<T>& record, std::vector<UI8>* out) {
    // The answer is the record's memory as it stands, padding included, so its length equals the
    // size that StartAnswer wrote into the header.
    const auto* bytes = reinterpret_cast<const UI8*>(record.get());
    out->assign(bytes, bytes + sizeof(T));
}

// Builds a person of the village with the starting life and mana. Money, experience, items and
// bonus points are left at DbPerson's defaults for the caller to set, and the map can be replaced
// afterwards, as the load accounts and the make request do.
DbPerson Person(SI32 id, const char* name, UI16 kind, SI16 x, SI16 y, SI16 level) {
    DbPerson p;
    p.personId = id;
    p.name = name;
    p.kind = kind;
    p.map = kVillageMap;
    p.x = x;
    p.y = y;
    p.level = level;
    p.life = 100;
    p.mana = 40;  // the classic maximum of its abilities
    return p;
}

void FillBasic(cltBasicInfo& bi, const DbAccount& account, SI32 slot) {
    // The slot is used unchecked, so callers test its range and that a person is in it before they
    // call.
    const DbPerson& p = account.slots[static_cast<size_t>(slot)];
    bi.siIDNum = account.number;
    PutText(bi.szAccountID, sizeof bi.szAccountID, account.name);
    bi.SetIndex(static_cast<UI8>(slot));
    bi.SetKind(p.kind);
    bi.SetMapIndex(p.map);
    bi.SetX(p.x);
    bi.SetY(p.y);
    bi.clPerson.siPersonID = p.personId;
    PutText(bi.clPerson.szName, sizeof bi.clPerson.szName, p.name);
}

void FillAbilities(cltPIPInfo& ip, const DbPerson& p) {
    // Each person gets the same seven base abilities of 10; they are not kept in the account file.
    // Level, bonus points, life, mana, experience and money do come from the stored person.
    ip.clCommon.clBA.Set(10, 10, 10, 10, 10, 10, 10);
    ip.clCommon.siLevel = p.level;
    ip.clCommon.siBonus = p.bonus;
    ip.siSkillBonus = p.skillBonus;
    ip.clCommon.siLife = p.life;
    ip.clCommon.siMana = p.mana;
    ip.clCommon.siExp = p.exp;
    ip.siMoney = p.money;
}

// A person in full health: the health layer of its abilities takes nothing away.
void FillHealth(UI8 (&out)[sizeof(cltHealthInfo)]) {
    // The parameter is a reference to an array of exactly the health record's size, so a field of
    // another size does not compile and the copy below cannot run past it.
    cltHealthInfo health;
    std::memset(static_cast<void*>(&health), 0, sizeof health);
    health.uiHealthPoint = 100;
    std::memcpy(out, &health, sizeof health);
}

void PutItem(UI8* items, size_t count, const DbItem& item) {
    // An item outside the array is left out without an error. The person list relies on this: it
    // passes the smaller kListSlotItems, so only the items at the first positions show up there.
    if (item.pos < 0 || static_cast<size_t>(item.pos) >= count) return;
    cltItem it;
    std::memset(static_cast<void*>(&it), 0, sizeof it);
    // Kept bytes are the base when they have the record's exact size, else the record starts at
    // zero. Unique and count are then written over them, so DbItem's own numbers win: bytes that
    // say 5 with a count of 3 give a record of 3.
    if (item.record.size() == sizeof it) std::memcpy(static_cast<void*>(&it), item.record.data(), sizeof it);
    it.siUnique = static_cast<SI16>(item.unique);
    it.siItemNum = static_cast<SI16>(item.count);
    std::memcpy(items + static_cast<size_t>(item.pos) * sizeof it, &it, sizeof it);
}

// The item a person holds at a position; none when the position is empty.
DbItem* ItemAt(DbPerson& p, SI32 pos) {
    // Rows with no unique or no count are treated as empty. The pointer leads into p.items and is
    // void after any insertion or removal there, so callers use it at once or look the item up
    // again.
    for (DbItem& item : p.items)
        if (item.pos == pos && item.unique > 0 && item.count > 0) return &item;
    return nullptr;
}

// Takes count of the unique at the position; false, nothing taken, when it holds less.
bool TakeItem(DbPerson& p, SI32 pos, SI32 unique, SI32 count) {
    DbItem* item = ItemAt(p, pos);
    // All three tests come before the first write, so a refusal leaves the person unchanged.
    if (!item || item->unique != unique || item->count < count) return false;
    item->count -= count;
    // A pile taken to zero loses its row and frees the position: of 5 pieces, taking 2 leaves 3,
    // taking all 5 removes the row. The item pointer must not be used after this line.
    std::erase_if(p.items, [](const DbItem& i) { return i.count <= 0; });
    return true;
}

// Puts count of the unique at the position: onto a pile of the same unique when it piles, else into
// an empty position; false when the position holds something else.
bool PutInto(DbPerson& p, SI32 pos, SI32 unique, SI32 count, bool piles) {
    if (pos < 0 || pos >= MAX_ITEM_PER_PERSON) return false;
    if (DbItem* item = ItemAt(p, pos)) {
        // An occupied position takes more only when the caller says the item piles and the unique
        // is the same; otherwise nothing is changed.
        if (!piles || item->unique != unique) return false;
        item->count += count;
        return true;
    }
    // The new row has no record bytes yet. Callers that were sent a full item record add it with
    // KeepRecord, else the item would be rebuilt from unique and count alone.
    p.items.push_back({pos, unique, count, {}});
    return true;
}

// The item record a person holds at a position, as the server reads it (zero when empty).
cltItem RecordAt(DbPerson& p, SI32 pos) {
    cltItem out;
    std::memset(static_cast<void*>(&out), 0, sizeof out);
    // The item is rebuilt with position 0 because the target is an array of one. With its real
    // position, say 16, PutItem would find it out of range and the slot would look empty.
    if (const DbItem* item = ItemAt(p, pos)) PutItem(reinterpret_cast<UI8*>(&out), 1, {0, item->unique, item->count, item->record});
    return out;
}

// Keeps the record's bytes for the item at the position (after a put).
void KeepRecord(DbPerson& p, SI32 pos, const cltItem& record) {
    // Nothing happens when the position is empty. Only the bytes are stored; the row's own unique
    // and count stay as they are and overrule the bytes when PutItem rebuilds the record.
    if (DbItem* item = ItemAt(p, pos)) item->record.assign(reinterpret_cast<const char*>(&record), sizeof record);
}

void PutInventory(cltPItemInfo& out, const DbPerson& p) {
    // The clearing makes every position without an item read as empty, since PutItem writes only
    // the positions it is given.
    std::memset(static_cast<void*>(&out), 0, sizeof out);
    for (const DbItem& item : p.items) PutItem(reinterpret_cast<UI8*>(out.clItem), MAX_ITEM_PER_PERSON, item);
}

// A person's first weapon and armour, in the bag beside what it already carries: what a new hero
// can wear, in use since the first day of 2026 (an item whose use has not started is sealed) and
// whole (500 of 500).
void AddStartingGear(DbPerson& p) {
    // Positions 18 and 19 lie behind the goods the sample accounts put at 15 to 17; two rows at
    // one position would hide one another from ItemAt.
    for (const auto& [pos, unique] : {std::pair{18, testsupport::kSampleGearSword}, std::pair{19, testsupport::kSampleGearArmour}}) {
        cltItem item;
        std::memset(static_cast<void*>(&item), 0, sizeof item);
        item.siUnique = static_cast<SI16>(unique);
        item.siItemNum = 1;
        // The year is kept as two digits, 26 for 2026. The date and both durability values exist
        // only in the record bytes, so these items must be stored with their record and not with
        // an empty one.
        item.uiDateYear = 26;
        item.uiDateMonth = 1;
        item.uiDateDay = 1;
        item.SetDurabilityBits(500);
        item.SetMaxDurabilityBits(500);
        p.items.push_back({pos, unique, 1, std::string(reinterpret_cast<const char*>(&item), sizeof item)});
    }
}

}  // namespace

// Goods of the sample persons for the shop, the use and the trade: salves that heal and trade, herbs
// that heal but never leave their owner.
void AddSampleGoods(DbAccount& a) {
    // These join the shoes at 15 and the gear at 18 and 19, so each item has a position of its
    // own.
    a.slots[0].items.push_back({16, 5020, 5, {}});
    a.slots[0].items.push_back({17, 5000, 3, {}});
    a.slots[1].items.push_back({15, 5020, 2, {}});
}

DbAccount SampleAccount() {
    DbAccount a;
    a.name = kSampleName;
    a.number = kSampleNumber;
    a.slots[0] = Person(1, "Aldric", 5, 33, 36, 12);
    // Level and experience have to agree: a value from another level's range would contradict the
    // level set one line above.
    a.slots[0].exp = 7200;  // where the level table's level 12 begins
    a.slots[0].money = 1000;
    a.slots[0].items.push_back({15, 2400, 1, {}});  // a pair of shoes in the bag
    AddStartingGear(a.slots[0]);
    a.slots[1] = Person(2, "Brenna", 6, 30, 30, 7);
    a.slots[1].exp = 2450;  // where level 7 begins
    a.slots[1].money = 500;
    AddSampleGoods(a);
    return a;
}

DbAccount SecondSampleAccount(SI32 personId) {
    DbAccount a;
    a.name = kSecondSampleAccount;
    a.number = kSecondNumber;
    // The person id comes from the caller, because it depends on how many persons the store
    // already holds when this account is made.
    a.slots[0] = Person(personId, kSecondSamplePerson, 7, kSecondSampleX, kSecondSampleY, 10);
    a.slots[0].exp = 5000;  // where level 10 begins
    a.slots[0].money = 800;
    a.slots[0].items.push_back({16, 5020, 3, {}});  // salves to trade
    AddStartingGear(a.slots[0]);
    return a;
}

// ---- the store ----

std::string DbStore::Format(const DbAccount& a) {
    // One line per fact, each led by a key word, and the item, quest, bonus and mark lines repeat
    // the slot number. Parse reads the words in the same order, so a field added here has to be
    // added there at the same place.
    std::ostringstream out;
    out << "account " << a.name << " " << a.number << "\n";
    for (size_t i = 0; i < a.slots.size(); ++i) {
        const DbPerson& p = a.slots[i];
        // Empty slots are not written; the slot number on each line keeps the others in place, so
        // a person in slot 2 comes back in slot 2 even when slot 1 is empty.
        if (p.personId == 0) continue;
        out << "slot " << i << " " << p.personId << " " << p.name << " " << p.kind << " " << p.map << " " << p.x << " "
            << p.y << " " << p.level << " " << p.life << " " << p.mana << " " << p.money << " " << p.exp << "\n";
        for (const DbItem& item : p.items) {
            out << "item " << i << " " << item.pos << " " << item.unique << " " << item.count;
            // The record bytes are an optional last word, left out for items that have only a
            // unique and a count.
            if (!item.record.empty()) {
                out << " ";
                // Two digits per byte, the high half first: byte 171 is written as "ab". The loop
                // variable is unsigned so that bytes from 128 up do not give a negative index.
                for (unsigned char c : item.record) out << "0123456789abcdef"[c >> 4] << "0123456789abcdef"[c & 15];
            }
            out << "\n";
        }
        for (const DbQuest& q : p.quests)
            out << "quest " << i << " " << q.type << " " << q.mask << " " << q.unique << " " << q.stage << " " << q.kind
                << " " << q.para << " " << q.count << "\n";
        // The bonus and mark lines appear only when they say something; without them Parse keeps
        // the defaults, so files without these lines still load.
        if (p.bonus != 0 || p.skillBonus != 0) out << "bonus " << i << " " << p.bonus << " " << p.skillBonus << "\n";
        // A year of 0 stands for no deletion mark, the same value that withdrawing a deletion
        // writes back.
        if (p.mark.wYear != 0)
            out << "mark " << i << " " << p.mark.wYear << " " << p.mark.wMonth << " " << p.mark.wDay << " "
                << p.mark.wHour << " " << p.mark.wMinute << "\n";
    }
    return out.str();
}

bool DbStore::Parse(const std::string& text, DbAccount* out, std::string* why) {
    // The account is built in a local and moved out at the very end, so a bad file leaves *out
    // untouched.
    DbAccount a;
    std::istringstream in(text);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        // Everything from the first '#' on is a remark. A line that is blank or holds nothing else
        // has no key word and is skipped, though it still counts for the line number in an error.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string key;
        if (!(words >> key)) continue;
        // Each branch has to prove its line good. An unknown key word stays false, and so does a
        // slot number that is missing or out of range: its branch is not entered and no later one
        // matches the key.
        bool ok = false;
        size_t slot = 0;
        if (key == "account") {
            // The account name becomes part of the file path in Write, so it must pass UsableName
            // here too. Numbers have to be positive because 0 means "none" in Open's lookups.
            ok = static_cast<bool>(words >> a.name >> a.number) && a.number > 0 && UsableName(a.name, MAX_ACCOUNT_ID);
        } else if (key == "slot" && words >> slot && slot < a.slots.size()) {
            DbPerson& p = a.slots[slot];
            ok = static_cast<bool>(words >> p.personId >> p.name >> p.kind >> p.map >> p.x >> p.y >> p.level >> p.life >>
                                   p.mana >> p.money >> p.exp) &&
                 p.personId > 0 && UsableName(p.name, MAX_PLAYER_NAME);
        } else if (key == "item" && words >> slot && slot < a.slots.size()) {
            DbItem item;
            // A negative position or one from MAX_ITEM_PER_PERSON up is refused, so a loaded item
            // always has a place in the inventory record.
            ok = static_cast<bool>(words >> item.pos >> item.unique >> item.count) && item.pos >= 0 &&
                 item.pos < MAX_ITEM_PER_PERSON;
            // The bytes are read only when a further word is there; an item line that ends after
            // the count is good as it is.
            if (std::string hex; ok && words >> hex) {
                // The digits must describe exactly one whole record. The digit test has to come
                // before the conversion below, as std::stoi throws on a pair it cannot read.
                ok = hex.size() == 2 * sizeof(cltItem) &&
                     std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
                // Each pair of digits becomes one byte, so "1f" gives 31 and "ab" gives 171; the
                // step of 2 relies on the even length tested above.
                for (size_t k = 0; ok && k < hex.size(); k += 2)
                    item.record.push_back(static_cast<char>(std::stoi(hex.substr(k, 2), nullptr, 16)));
            }
            if (ok) a.slots[slot].items.push_back(item);
        } else if (key == "quest" && words >> slot && slot < a.slots.size()) {
            DbQuest q;
            // The type is used later as an index into the quest table of the enter answer, so a
            // value outside that table must not get into an account.
            ok = static_cast<bool>(words >> q.type >> q.mask >> q.unique >> q.stage >> q.kind >> q.para >> q.count) &&
                 q.type >= 0 && q.type < MAX_QUEST_TYPE;
            if (ok) a.slots[slot].quests.push_back(q);
        } else if (key == "bonus" && words >> slot && slot < a.slots.size()) {
            ok = static_cast<bool>(words >> a.slots[slot].bonus >> a.slots[slot].skillBonus);
        } else if (key == "mark" && words >> slot && slot < a.slots.size()) {
            platform::SYSTEMTIME& t = a.slots[slot].mark;
            ok = static_cast<bool>(words >> t.wYear >> t.wMonth >> t.wDay >> t.wHour >> t.wMinute);
        }
        // The comma operator first stores the message and then gives false as the value returned.
        // One bad line refuses the whole file, so no account is loaded in part.
        if (!ok) return *why = "line " + std::to_string(n) + ": " + line, false;
    }
    // A file without an account line has good lines only, and this is where it is caught: its
    // number was never set.
    if (a.number <= 0) return *why = "no account line", false;
    *out = std::move(a);
    return true;
}

bool DbStore::Write(const DbAccount& account) {
    // Takes no lock itself; Open calls it while holding m_lock.
    const std::string path = m_folder + "/" + account.name + kSuffix;
    // The text goes to a second file that then replaces the real one by a rename, so a write that
    // fails halfway leaves the former account file whole.
    const std::string temporary = path + ".tmp";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << Format(account);
    // Closing before the test flushes the buffer, so an error such as a full disk shows in the
    // stream's state. A file that could not be opened fails the same test.
    out.close();
    if (out && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    std::remove(temporary.c_str());
    return false;
}

bool DbStore::Open(const std::string& folder, SI32 extra, std::string* why, SI32 maps) {
    // The lock is held for the whole load. Everything called from here must therefore be a helper
    // that does not take m_lock again, which is why names are looked up with the local lambda and
    // not with AccountNumber.
    std::lock_guard lock(m_lock);
    m_folder = folder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The result of create_directories is not looked at; what counts is that a folder is there
    // afterwards, whether it is new or was there before.
    if (!std::filesystem::is_directory(folder, error)) return *why = "no folder " + folder, false;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // A temporary file left by an interrupted write ends in ".acc.tmp", so its extension is
        // ".tmp" and it is passed over.
        if (!entry.is_regular_file() || entry.path().extension() != kSuffix) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        DbAccount a;
        if (!Parse(text.str(), &a, why)) return *why = entry.path().string() + ": " + *why, false;
        // The map is keyed by number, so a second file with the same number would silently replace
        // the first.
        if (m_accounts.count(a.number)) return *why = entry.path().string() + ": account number used twice", false;
        m_accounts[a.number] = std::move(a);
    }
    // Gives the account's number, or 0 when no account has the name; Parse lets only positive
    // numbers in, so the two cannot be confused.
    const auto named = [&](const std::string& name) {
        for (const auto& [number, a] : m_accounts)
            if (SameName(a.name, name)) return number;
        return 0;
    };
    // The sample is written only when no account has its name, so an existing file keeps its
    // changes from run to run.
    if (named(kSampleName) == 0) {
        DbAccount sample = SampleAccount();
        if (m_accounts.count(sample.number)) return *why = "account number 777 is not the sample account's", false;
        if (!Write(sample)) return *why = "cannot write to " + folder, false;
        m_accounts[sample.number] = std::move(sample);
    }
    // Looked up again by name, since a file of the folder may give the sample account another
    // number than 777. AccountNumber falls back on this one.
    m_sampleNumber = named(kSampleName);
    // the second player of the sample world, for the trade and the party between two windows: made
    // after the load accounts, so that theirs keep the person ids they always had, his tile kept
    const bool second = named(kSecondSampleAccount) == 0;
    // the tiles persons already stand on stay theirs
    std::vector<std::pair<SI16, SI16>> taken;
    // His tile is set aside before the load accounts choose theirs, although he himself is created
    // after them.
    if (second) taken.emplace_back(kSecondSampleX, kSecondSampleY);
    for (const auto& [number, a] : m_accounts)
        for (const DbPerson& p : a.slots)
            if (p.personId) {
                taken.emplace_back(p.x, p.y);
                // Stays above the highest id found: with persons 1, 2 and 7 loaded the next one is
                // at least 8. The counter has no file of its own and is worked out again at each
                // Open.
                m_nextPersonId = std::max(m_nextPersonId, p.personId + 1);
            }
    // the free tiles nearest the village square first, so that the first persons stand in sight of
    // the sample's own
    std::vector<std::pair<SI16, SI16>> tiles;
    // Only tiles from 1 to 62 in both directions are candidates, and of those the free ones nobody
    // stands on. The map of a taken tile is not considered, so a tile used on one map is left out
    // on all.
    for (SI16 y = 1; y < 63; ++y)
        for (SI16 x = 1; x < 63; ++x)
            if (testsupport::SampleVillageTileFree(x, y) && std::find(taken.begin(), taken.end(), std::make_pair(x, y)) == taken.end())
                tiles.emplace_back(x, y);
    // The distance counts steps where a diagonal step is one: from the centre (32, 34), tile (30,
    // 35) is max(2, 1) = 2 away.
    const auto distance = [](const std::pair<SI16, SI16>& t) { return std::max(std::abs(t.first - 32), std::abs(t.second - 34)); };
    // The stable sort keeps tiles of equal distance in row order, so the same folder always gives
    // the same places.
    std::stable_sort(tiles.begin(), tiles.end(), [&](const auto& l, const auto& r) { return distance(l) < distance(r); });
    size_t nextTile = 0;
    // over several maps the persons take turns and scatter over each map's tiles (a stride prime to
    // the tile count), as players spread over the world
    std::vector<size_t> nextOnMap(static_cast<size_t>(std::max<SI32>(maps, 1)), 0);
    size_t stride = 1;
    // The stride starts just above a third of the tile count and grows until it shares no factor
    // with it. With 100 tiles it goes 34, 35, 36 and stops at 37, so the visits are 0, 37, 74, 11
    // and so on, and no tile repeats before all 100 were used. With no tiles at all the gcd is 1
    // at once and the loop ends.
    if (maps > 1)
        for (stride = tiles.size() / 3 + 1; std::gcd(stride, tiles.size()) != 1;) ++stride;
    for (SI32 i = 1; i <= extra; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "load%04d", static_cast<int>(i));
        // A load account from an earlier run is kept as it is. Its person's tile is already among
        // the taken ones, so only new accounts use up tiles here.
        if (named(name)) continue;
        DbAccount a;
        a.name = name;
        a.number = kLoadFirstNumber + i - 1;
        if (m_accounts.count(a.number)) return *why = std::string("account number of ") + name + " is used", false;
        // Persons go round the maps in turn: with 3 maps, accounts 1 to 4 get the indexes 0, 1, 2
        // and 0. A count of maps below 1 is treated as 1, which avoids a remainder by zero.
        const size_t map = static_cast<size_t>((i - 1) % std::max<SI32>(maps, 1));
        // This name hides the vector of taken tiles above. It is a reference, so the increment
        // below moves the counter on for the next person of the same map, or the single counter
        // when there is one map.
        size_t& taken = maps > 1 ? nextOnMap[map] : nextTile;
        // The counter says how many tiles of the map are handed out. At the full count the next
        // index would repeat a tile with several maps, or run past the list with one.
        if (taken == tiles.size()) return *why = "the village has no free tile left", false;
        const auto [x, y] = tiles[maps > 1 ? taken * stride % tiles.size() : taken];
        ++taken;
        // The person is named like the account with a capital: account load0001 holds the person
        // Load0001. The account name was copied from this buffer before, so it keeps its small
        // letter.
        name[0] = 'L';
        // The kinds go round 5 to 8: accounts 1, 2, 3 and 4 get 6, 7, 8 and 5.
        a.slots[0] = Person(m_nextPersonId++, name, static_cast<UI16>(5 + i % 4), x, y, 10);
        a.slots[0].map = static_cast<SI16>(kVillageMap + static_cast<SI32>(map));
        a.slots[0].money = 2000;
        // The file comes before the map entry, so memory never holds a load account the folder
        // lacks. Accounts written before a failure stay and are found at the next Open.
        if (!Write(a)) return *why = "cannot write to " + folder, false;
        m_accounts[a.number] = std::move(a);
    }
    if (second) {
        // after Aldric and Brenna, and after any person made since
        const SI32 id = std::max<SI32>(3, m_nextPersonId);
        m_nextPersonId = id + 1;
        DbAccount a = SecondSampleAccount(id);
        if (m_accounts.count(a.number)) return *why = "account number 778 is not the second sample account's", false;
        if (!Write(a)) return *why = "cannot write to " + folder, false;
        m_accounts[a.number] = std::move(a);
    }
    return true;
}

SI32 DbStore::AccountNumber(const std::string& name) {
    // Finds the account by a walk over all of them, as the map is ordered by number and not by
    // name.
    std::lock_guard lock(m_lock);
    for (const auto& [number, a] : m_accounts)
        if (SameName(a.name, name)) return number;
    // An unknown name is given the sample account, so a login with any name gets into the sample
    // world. Callers cannot tell this from a match.
    return m_sampleNumber;
}

bool DbStore::Get(SI32 number, DbAccount* out) {
    // The caller receives a copy made under the lock and may read it freely afterwards. Changes to
    // that copy do not reach the store; they go through Change.
    std::lock_guard lock(m_lock);
    auto it = m_accounts.find(number);
    if (it == m_accounts.end()) return false;
    *out = it->second;
    return true;
}

bool DbStore::FindPerson(SI32 personId, SI32* number, SI32* slot) {
    std::lock_guard lock(m_lock);
    // Empty slots carry the id 0, so a search for 0 would otherwise find the first free slot of
    // some account.
    if (personId <= 0) return false;
    for (const auto& [n, a] : m_accounts)
        for (size_t i = 0; i < a.slots.size(); ++i)
            if (a.slots[i].personId == personId) {
                *number = n;
                *slot = static_cast<SI32>(i);
                return true;
            }
    return false;
}

bool DbStore::NameTaken(const std::string& name) {
    std::lock_guard lock(m_lock);
    // Looks through the persons of all accounts, since a person's name has to be unique in the
    // whole world. Empty slots are skipped.
    for (const auto& [n, a] : m_accounts)
        for (const DbPerson& p : a.slots)
            if (p.personId != 0 && SameName(p.name, name)) return true;
    return false;
}

SI32 DbStore::NextPersonId() {
    // Each call uses up an id, even when the person is not created afterwards; gaps are harmless
    // because ids are only compared and never counted.
    std::lock_guard lock(m_lock);
    return m_nextPersonId++;
}

// ---- the peer ----

DbPeer::DbPeer(DbStore& store, Output report) : m_store(store), m_report(report), m_peer(std::move(report)) {
    // What the responder returns says whether the message was recognised, not whether it
    // succeeded: a request that is kept without an answer gives true with empty bytes and nothing
    // is sent. The tally, when there is one, sees each message before it is answered and so also
    // those that Answer does not take.
    m_peer.SetResponder([this](PeerLink& link, const std::vector<UI8>& msg) {
        if (m_tally) m_tally->Take(link.GetLink(), msg);
        std::vector<UI8> answer;
        if (!Answer(link.GetLink(), msg, &answer)) return false;
        // An answer the link does not accept is reported by its type number, as the change behind
        // it may already be stored.
        if (!answer.empty() && !link.Send(answer, false, false, true))
            Say("UNSENT " + std::to_string(GetPacketType(answer.data())));
        return true;
    });
}

bool DbPeer::Begin() { return m_peer.BeginServerSide(); }

void DbPeer::MoveItem(const std::vector<UI8>& msg, std::vector<UI8>* answer) {
    // The constructor's arguments are placeholders that the copy below overwrites; fields beyond
    // the end of a short request keep them.
    auto r = std::make_unique<sDBRequest_MoveItem>(0, 0, 0, cltItem{}, false, 0, cltItem{});
    std::memcpy(static_cast<void*>(r.get()), msg.data(), std::min(msg.size(), sizeof *r));
    auto out = StartAnswer<sDBResponse_TwoSlots>(DBMSG_RESPONSE_MOVEITEM, msg);
    out->siPersonID = r->siPersonID;
    out->siPosA = r->siFromPos;
    out->siPosB = r->siToPos;
    SI32 number = 0, slot = 0;
    // Both positions must lie in the inventory and differ. A move onto itself would find the item
    // as its own target, double its count and then erase the row.
    const bool slots = r->siFromPos >= 0 && r->siFromPos < MAX_ITEM_PER_PERSON && r->siToPos >= 0 &&
                       r->siToPos < MAX_ITEM_PER_PERSON && r->siFromPos != r->siToPos;
    bool moved = false;
    // The change function returns nothing, so it reports through moved, which stays false when it
    // gives up early. The block below runs only when the move was made but could not be kept.
    if (slots && m_store.FindPerson(r->siPersonID, &number, &slot) &&
        !m_store.Change(number, [&](DbAccount& a) {
            std::vector<DbItem>& items = a.slots[static_cast<size_t>(slot)].items;
            const auto at = [&](SI32 pos) {
                return std::find_if(items.begin(), items.end(), [&](const DbItem& i) { return i.pos == pos; });
            };
            auto from = at(r->siFromPos);
            // The request names the item it expects at the source. When another unique is there,
            // the server's view is out of date and the move is refused.
            if (from == items.end() || from->unique != r->clFromItem.siUnique) return;
            auto to = at(r->siToPos);
            // An occupied target is accepted only for piling the same unique; items are not
            // exchanged with one another.
            if (to != items.end() && !(r->bCanPile && to->unique == from->unique)) return;
            if (to == items.end()) {
                // An empty target needs only a new position on the row, which also keeps the
                // item's count and record bytes.
                from->pos = r->siToPos;
                out->clItemB = r->clFromItem;
            } else {
                // Moving 3 onto a pile of 4 makes 7 and removes the source row. The erase has to
                // be last, because it invalidates both iterators. Slot A of the answer stays zero
                // from StartAnswer, which shows the source as empty.
                to->count += from->count;
                out->clItemB = r->clFromItem;
                out->clItemB.siItemNum = static_cast<SI16>(to->count);
                items.erase(from);
            }
            moved = true;
        }) &&
        moved) {
        moved = false;
        // The item had already been written into the answer inside the change, so it is taken out
        // again for the refusal.
        std::memset(static_cast<void*>(&out->clItemB), 0, sizeof out->clItemB);
        Say("UNSAVED move " + std::to_string(r->siPersonID));
    }
    out->clHead.siResult = moved ? 1 : 0;
    if (moved)
        Say("SAVE move " + std::to_string(r->siPersonID) + " " + std::to_string(r->siFromPos) + " " +
            std::to_string(r->siToPos));
    Put(out, answer);
}

bool DbPeer::Answer(Link link, const std::vector<UI8>& msg, std::vector<UI8>* answer) {
    answer->clear();
    // Without a whole header there is no type to read.
    if (msg.size() < kPacketHeaderSize) return false;
    const UI16 type = GetPacketType(msg.data());
    if (link == Link::Front) {
        if (type != FRONTMSG_REQUEST_SERVERLOGIN) return false;
        // The name is read only when the request holds all 20 bytes of the field; otherwise it is
        // empty.
        const std::string name = msg.size() >= SERVERLOGIN_ACCOUNT + 20
                                     ? FieldText(reinterpret_cast<const char*>(msg.data()) + SERVERLOGIN_ACCOUNT, 20)
                                     : std::string();
        const SI32 number = m_store.AccountNumber(name);
        answer->assign(SERVERLOGIN_ANSWER_SIZE, 0);
        SetPacketSize(answer->data(), SERVERLOGIN_ANSWER_SIZE);
        SetPacketType(answer->data(), FRONTMSG_RESPONSE_SERVERLOGIN);
        // The result repeats whether an account number was found. With the store's fallback to the
        // sample account even an unknown or empty name normally gives 1.
        const SI32 result = number > 0 ? 1 : 0;
        std::memcpy(answer->data() + SERVERLOGIN_ANSWER_SENDER, msg.data() + SERVERLOGIN_SENDER,
                    std::min<size_t>(2, msg.size() - SERVERLOGIN_SENDER));
        std::memcpy(answer->data() + SERVERLOGIN_ANSWER_RESULT, &result, sizeof result);
        std::memcpy(answer->data() + SERVERLOGIN_ANSWER_ACCOUNT, &number, sizeof number);
        Say("LOGIN " + name + " " + std::to_string(number));
        return true;
    }
    // The link is checked only for being one of the database links. Which of them carried the
    // request makes no difference to the answer.
    if (link < Link::Db0 || link > Link::Db4) return false;
    DbAccount account;
    switch (type) {
        case DBMSG_REQUEST_PERSONLISTINFOGET: {
            auto out = StartAnswer<sDBResponse_PersonListInfoGet>(DBMSG_RESPONSE_PERSONLISTINFOGET, msg);
            // An unknown account still gets its answer: all slots stay zero, which reads as a list
            // without persons.
            if (m_store.Get(At<SI32>(msg, offsetof(sDBRequest_Value, siValue)), &account)) {
                for (SI32 slot = 0; slot < kListSlots; ++slot) {
                    const DbPerson& p = account.slots[static_cast<size_t>(slot)];
                    if (p.personId == 0) continue;
                    FillBasic(out->clBI[slot], account, slot);
                    for (const DbItem& item : p.items)
                        PutItem(reinterpret_cast<UI8*>(out->clCharItem[slot]), kListSlotItems, item);
                    out->siLevel[slot] = p.level;
                    out->stDelTime[slot] = p.mark;
                }
            }
            Put(out, answer);
            return true;
        }
        case DBMSG_REQUEST_PERSONTOTALINFOGETBYIDNUM: {
            const auto r = ReadRecord<sDBRequest_PersonTotalInfoGetByIDNum>(msg);
            auto out = StartAnswer<sDBResponse_PersonTotalInfoGetByIDNum>(DBMSG_RESPONSE_PERSONTOTALINFOGETBYIDNUM, msg);
            // The order matters: the slot number is tested before it indexes the account. When any
            // part fails, the answer goes out with siResult 0 and no person in it.
            if (m_store.Get(r->siIDNum, &account) && r->siSlot >= 0 && r->siSlot < kListSlots &&
                account.slots[static_cast<size_t>(r->siSlot)].personId != 0) {
                const DbPerson& p = account.slots[static_cast<size_t>(r->siSlot)];
                out->siResult = 1;
                FillBasic(out->clBI, account, r->siSlot);
                cltPIPInfo ip;
                FillAbilities(ip, p);
                // The answer holds these parts as raw bytes, so each is built in its own type
                // first and then copied in whole.
                std::memcpy(out->uiIP, &ip, sizeof ip);
                FillHealth(out->uiHealth);
                for (const DbItem& item : p.items) PutItem(out->uiItem, MAX_ITEM_PER_PERSON, item);
                cltPersonQuestInfo quests;
                for (const DbQuest& q : p.quests) {
                    // The type is used as an index without a test here. Parse and the quest save
                    // both refuse types outside 0 to MAX_QUEST_TYPE - 1, and a new path that
                    // stores quests must do the same.
                    cltQuestRecord& row = quests.clQuest[q.type];
                    row.siValue1 = q.mask;
                    row.siCurQuestUnique = q.unique;
                    row.siValue[0] = q.stage;
                    row.siValue[1] = q.kind;
                    row.siValue[2] = q.para;
                    row.siValue[3] = q.count;
                }
                std::memcpy(out->uiQuest, &quests, sizeof quests);
                // These two are not stored here; they go back as the request gave them.
                out->bTiredSystem = r->bTiredSystem;
                out->dwPlayingTime = r->dwPlayingTime;
                Say("ENTER " + std::to_string(p.personId) + " " + std::to_string(p.map) + " " + std::to_string(p.x) + " " +
                    std::to_string(p.y));
            }
            Put(out, answer);
            return true;
        }
        case DBMSG_REQUEST_MAKEPERSON: {
            // the new person's basic part and abilities lead the request's person record
            cltBasicInfo bi;
            cltPIPInfo ip;
            // The parts begin at offset 8, after the header, the reserved byte and the character
            // id. A request too short to hold both is taken but gets no answer.
            if (msg.size() < 8 + sizeof bi + sizeof ip) return true;
            std::memcpy(static_cast<void*>(&bi), msg.data() + 8, sizeof bi);
            std::memcpy(static_cast<void*>(&ip), msg.data() + 8 + sizeof bi, sizeof ip);
            auto out = StartAnswer<sDBResponse_PersonMake>(DBMSG_RESPONSE_PERSONMAKE, msg);
            const std::string name = FieldText(bi.clPerson.szName, sizeof bi.clPerson.szName);
            const bool taken = m_store.NameTaken(name);
            // An id is drawn only for a name that is free and usable, so a refused name does not
            // use one up. Id 0 then keeps the store from being touched and the result stays 0.
            const SI32 personId = taken || !UsableName(name, MAX_PLAYER_NAME) ? 0 : m_store.NextPersonId();
            bool made = false;
            if (personId > 0 &&
                !m_store.Change(bi.siIDNum, [&](DbAccount& a) {
                    for (DbPerson& p : a.slots) {
                        // The first empty slot is taken. In a full account the loop ends without
                        // setting made, and the person is refused.
                        if (p.personId != 0) continue;
                        p = Person(personId, name.c_str(), bi.GetKind(), bi.GetX(), bi.GetY(), ip.clCommon.siLevel);
                        // Map, life and mana replace the village, 100 and 40 that Person filled
                        // in, so the new person is kept as the server described it.
                        p.map = bi.GetMapIndex();
                        p.life = ip.clCommon.siLife;
                        p.mana = ip.clCommon.siMana;
                        made = true;
                        return;
                    }
                }) &&
                made) {
                made = false;
                Say("UNSAVED make " + name);
            }
            out->siResult = made ? 1 : 0;
            out->siPersonID = made ? personId : 0;
            if (made) Say("MAKE " + std::to_string(personId) + " " + name);
            Put(out, answer);
            return true;
        }
        case DBMSG_REQUEST_DELPERSON:
        case DBMSG_REQUEST_PREDELPERSON: {
            // Both requests are read through the larger record, which contains the delete request;
            // for a plain delete the missing mode and time read as zero and are not used.
            const auto r = ReadRecord<sDBRequest_PreDelPerson>(msg);
            const sDBRequest_DelPerson& del = r->clDel;
            bool done = false;
            if (del.siSlot >= 0 && del.siSlot < kListSlots &&
                !m_store.Change(del.siIDNum, [&](DbAccount& a) {
                    DbPerson& p = a.slots[static_cast<size_t>(del.siSlot)];
                    // The slot must still hold the person the request names. This keeps a late or
                    // repeated request from removing someone created in the slot since.
                    if (p.personId == 0 || p.personId != del.siPersonID) return;
                    done = true;
                    // A final delete empties the slot, items and quests included. The other
                    // request only sets the mark: mode 1 stores the given time, every other mode
                    // clears it.
                    if (type == DBMSG_REQUEST_DELPERSON)
                        p = DbPerson{};
                    else
                        p.mark = r->uiMode == 1 ? r->stTime : platform::SYSTEMTIME{};
                }) &&
                done) {
                done = false;
                Say("UNSAVED delete " + std::to_string(del.siPersonID));
            }
            if (type == DBMSG_REQUEST_DELPERSON) {
                auto out = StartAnswer<sDBResponse_PersonDel>(DBMSG_RESPONSE_PERSONDEL, msg);
                out->siResult = done ? 1 : 0;
                Put(out, answer);
                if (done) Say("DELETE " + std::to_string(del.siPersonID));
            } else {
                auto out = StartAnswer<sDBResponse_Result>(DBMSG_RESPONSE_PERSONLISTCHANGE, msg);
                out->siResult = done ? 1 : 0;
                Put(out, answer);
            }
            return true;
        }
        case DBMSG_REQUEST_SETQUESTINFO: {
            // kept without an answer, on whichever database link it came
            const auto r = ReadRecord<sDBRequest_SetQuestInfo>(msg);
            SI32 number = 0, slot = 0;
            if (r->siQuestType < 0 || r->siQuestType >= MAX_QUEST_TYPE || !m_store.FindPerson(r->siPersonID, &number, &slot))
                return true;
            const bool kept = m_store.Change(number, [&](DbAccount& a) {
                std::vector<DbQuest>& quests = a.slots[static_cast<size_t>(slot)].quests;
                // A person has at most one row per quest type: an existing row is overwritten,
                // otherwise an empty one is appended first. Taking insert's result is needed
                // because growing the vector invalidates the old iterator.
                auto it = std::find_if(quests.begin(), quests.end(), [&](const DbQuest& q) { return q.type == r->siQuestType; });
                if (it == quests.end()) it = quests.insert(quests.end(), DbQuest{});
                *it = {r->siQuestType, r->siClearMask, r->siCurQuestUnique, r->siStage, r->siClearKind, r->siPara1, r->siCount};
            });
            if (!kept) Say("UNSAVED quest " + std::to_string(r->siPersonID));
            else
                Say("SAVE quest " + std::to_string(r->siPersonID) + " " + std::to_string(r->siQuestType) + " " +
                    std::to_string(r->siCurQuestUnique) + " " + std::to_string(r->siStage) + " " + std::to_string(r->siCount));
            return true;
        }
        case DBMSG_REQUEST_SETPOS:
        case DBMSG_REQUEST_CHANGEMONEY:
        case DBMSG_REQUEST_SETLEVELINFO: {
            // saves are kept without an answer, the server waiting for none; a money change is
            // answered with the money now held, which the server tells the person
            const SI32 personId = At<SI32>(msg, 8);
            SI32 number = 0, slot = 0;
            if (!m_store.FindPerson(personId, &number, &slot)) return true;
            std::string line;
            const bool kept = m_store.Change(number, [&](DbAccount& a) {
                DbPerson& p = a.slots[static_cast<size_t>(slot)];
                if (type == DBMSG_REQUEST_SETPOS) {
                    const auto r = ReadRecord<sDBRequest_SetPos>(msg);
                    p.map = r->siPos[0];
                    p.x = r->siPos[1];
                    p.y = r->siPos[2];
                    p.life = r->siLife;
                    p.mana = r->siMana;
                    line = "SAVE pos " + std::to_string(personId) + " " + std::to_string(p.map) + " " +
                           std::to_string(p.x) + " " + std::to_string(p.y);
                } else if (type == DBMSG_REQUEST_CHANGEMONEY) {
                    const SI64 change = At<SI64>(msg, offsetof(sDBRequest_ChangeMoney, siChangeMoney));
                    // The change is signed and the money stops at zero: 100 with a change of -150
                    // becomes 0, not -50.
                    p.money = std::max<SI64>(0, p.money + change);
                    line = "SAVE money " + std::to_string(personId) + " " + std::to_string(p.money);
                } else {
                    const auto r = ReadRecord<sDBRequest_SetLevelInfo>(msg);
                    // Level and experience replace the old values, while the two point fields are
                    // added to them: a bonus of 4 with an siArgA of 5 becomes 9. The same save
                    // handled twice would therefore count its points twice.
                    p.level = static_cast<SI16>(r->siLevel);
                    p.exp = r->siExp;
                    // a level-up's save names the points it gave: the bonus and the skill bonus
                    p.bonus = static_cast<SI16>(p.bonus + r->siArgA);
                    p.skillBonus = static_cast<SI16>(p.skillBonus + r->siArgB);
                    line = "SAVE level " + std::to_string(personId) + " " + std::to_string(p.level) + " " +
                           std::to_string(p.exp) + " " + std::to_string(p.bonus);
                }
            });
            // The line already says SAVE when the change ran but could not be kept, so it is
            // replaced as a whole.
            if (!kept) {
                const char* what = type == DBMSG_REQUEST_SETPOS ? "pos" : type == DBMSG_REQUEST_CHANGEMONEY ? "money" : "level";
                line = std::string("UNSAVED ") + what + " " + std::to_string(personId);
            }
            if (type == DBMSG_REQUEST_CHANGEMONEY) {
                // the money as the folder now keeps it: a change it could not keep is refused
                DbAccount now;
                // Read from the store again and not taken from the change above, whose result does
                // not stand when kept is false.
                const SI64 money = m_store.Get(number, &now) ? now.slots[static_cast<size_t>(slot)].money : 0;
                auto out = StartAnswer<sDBResponse_ChangeMoney>(DBMSG_RESPONSE_CHANGEMONEY, msg);
                out->siResult = kept ? 1 : 0;
                out->siPersonID = personId;
                out->usCharID = At<UI16>(msg, offsetof(sDBRequest_ChangeMoney, siCharID));
                out->siReason = At<SI16>(msg, offsetof(sDBRequest_ChangeMoney, siReason));
                // A refused change is reported as 0, so that a server adding it up stays in step
                // with the money sent beside it.
                out->siChange = kept ? At<SI64>(msg, offsetof(sDBRequest_ChangeMoney, siChangeMoney)) : 0;
                out->siMoney = money;
                Put(out, answer);
            }
            Say(line);
            return true;
        }
        // The requests from here on have a method each. They count as handled even when refused,
        // since the refusal is inside the answer record.
        case DBMSG_REQUEST_PRIVATETRADE:
            AnswerPrivateTrade(msg, answer);
            return true;
        case DBMSG_REQUEST_USEITEM:
            AnswerUseItem(msg, answer);
            return true;
        case DBMSG_REQUEST_ITEMPRICELIST:
            AnswerItemPrices(msg, answer);
            return true;
        case DBMSG_REQUEST_SELLNPC:
            AnswerSellNPC(msg, answer);
            return true;
        case DBMSG_REQUEST_BUYNPC:
            AnswerBuyNPC(msg, answer);
            return true;
        case DBMSG_REQUEST_REPAIRITEM:
            AnswerRepair(msg, answer);
            return true;
        // This type is answered with the person's whole inventory.
        case DBMSG_REQUEST_HORSEMADE:
            AnswerPersonItems(msg, answer);
            return true;
        case DBMSG_REQUEST_MOVEITEM:
            MoveItem(msg, answer);
            return true;
        case DBMSG_REQUEST_INPUTITEMTOPERSON:
            AnswerInputItem(msg, answer);
            return true;
        // Only reported: position, money and the rest have come with their own save requests
        // before.
        case DBMSG_REQUEST_PERSONLOGOUT: {
            Say("LOGOUT " + std::to_string(At<SI32>(msg, offsetof(sDBRequest_PersonLogout, siPersonID))));
            return true;
        }
        default:
            return false;
    }
}

// The whole exchange of a private trade, made on both persons at once or not at all: each side's
// items leave their positions for the other's target positions and each side's money goes across.
void DbPeer::AnswerPrivateTrade(const std::vector<UI8>& msg, std::vector<UI8>* answer) {
    const auto r = ReadRecord<sDBRequest_PrivateTrade>(msg);
    auto out = StartAnswer<sDBResponse_PrivateTrade>(DBMSG_RESPONSE_PRIVATETRADE, msg);
    out->siPersonA = r->siPersonA;
    out->uiCharA = static_cast<UI16>(r->siCharUniqueA);
    out->siPersonB = r->siPersonB;
    out->uiCharB = static_cast<UI16>(r->siCharUniqueB);
    // The record starts at zero, so these four fields need their -1 written out.
    out->siHorseGivenA = out->siHorseGivenB = out->siHorseReceivingA = out->siHorseReceivingB = -1;
    SI32 numberA = 0, slotA = 0, numberB = 0, slotB = 0;
    DbAccount accountA, accountB;
    bool done = false;
    // The two persons must differ, or the two copies below would be of the same slot and the
    // second one written would undo the first. Two persons of one account are fine, because each
    // is written back to its own slot.
    if (r->siPersonA != r->siPersonB && m_store.FindPerson(r->siPersonA, &numberA, &slotA) &&
        m_store.FindPerson(r->siPersonB, &numberB, &slotB) && m_store.Get(numberA, &accountA) &&
        m_store.Get(numberB, &accountB)) {
        // worked on copies, kept only when every part of the exchange holds
        DbPerson a = accountA.slots[static_cast<size_t>(slotA)];
        DbPerson b = accountB.slots[static_cast<size_t>(slotB)];
        done = r->siMoneyA >= 0 && r->siMoneyB >= 0 && a.money >= r->siMoneyA && b.money >= r->siMoneyB;
        // Works on the captured done, so the first item that fails stops this loop, and the second
        // call does nothing. What was already moved exists only in the copies, which are then
        // dropped.
        const auto move = [&](DbPerson& from, DbPerson& to, const cltItem* items, const SI16* pos, const SI16* target,
                              const UI8* pile) {
            for (SI32 i = 0; i < kPrivateTradeItems && done; ++i) {
                // Lines without an item are skipped and do not make the trade fail.
                if (items[i].siUnique <= 0) continue;
                done = TakeItem(from, pos[i], items[i].siUnique, items[i].siItemNum) &&
                       PutInto(to, target[i], items[i].siUnique, items[i].siItemNum, pile[i] != 0);
                if (done) {
                    cltItem record = items[i];
                    // The stored record must show the whole pile and not the part that came over:
                    // 2 pieces put onto 3 give a record of 5.
                    record.siItemNum = static_cast<SI16>(ItemAt(to, target[i])->count);
                    KeepRecord(to, target[i], record);
                }
            }
        };
        // A's items leave first, so a position they empty can receive one of B's in the second
        // call.
        move(a, b, r->clItemA, r->siPosA, r->siTargetPosA, r->uiPileA);
        move(b, a, r->clItemB, r->siPosB, r->siTargetPosB, r->uiPileB);
        if (done) {
            // When A gives 100 and B gives 30, A ends 70 lower and B 70 higher; the sum of both
            // does not change.
            a.money += r->siMoneyB - r->siMoneyA;
            b.money += r->siMoneyA - r->siMoneyB;
            // both sides or neither: a second side that cannot be kept takes the first one back
            const auto keep = [&](SI32 number, SI32 slot, const DbPerson& p) {
                return m_store.Change(number, [&](DbAccount& acc) { acc.slots[static_cast<size_t>(slot)] = p; });
            };
            done = keep(numberA, slotA, a);
            if (done && !keep(numberB, slotB, b)) {
                // accountA still holds the state from before the trade, since only the copy was
                // worked on, so it can be written back as it is.
                keep(numberA, slotA, accountA.slots[static_cast<size_t>(slotA)]);
                done = false;
            }
            if (!done) Say("UNSAVED trade " + std::to_string(r->siPersonA) + " " + std::to_string(r->siPersonB));
        }
        if (done) {
            PutText(out->szNameA, sizeof out->szNameA, a.name);
            PutText(out->szNameB, sizeof out->szNameB, b.name);
            for (SI32 i = 0; i < kPrivateTradeItems; ++i) {
                // The answer names what each side gave and from which position. It is filled only
                // for a trade that was kept; a refusal leaves these fields zero.
                out->clItemA[i] = r->clItemA[i];
                out->siPosA[i] = r->siPosA[i];
                out->clItemB[i] = r->clItemB[i];
                out->siPosB[i] = r->siPosB[i];
            }
            Say("SAVE trade " + std::to_string(r->siPersonA) + " " + std::to_string(a.money) + " " +
                std::to_string(r->siPersonB) + " " + std::to_string(b.money));
        }
    }
    out->siResult = done ? 1 : 0;
    Put(out, answer);
}

// One person's slot answer of the item block: the person, the position and its content now.
template <class T>
void FillSlot(T& out, SI32 personId, SI32 pos, DbPerson& p, bool done) {
    // The slot is read from the person passed in, so call this after the change: on success it
    // shows what is left, on a refusal what is still there.
    out.clSlot.clHead.siResult = done ? 1 : 0;
    out.clSlot.siPersonID = personId;
    out.clSlot.siItemPos = static_cast<SI16>(pos);
    out.clSlot.clItem = RecordAt(p, pos);
}

// Runs change on the person's copy and keeps it when change says so. When the folder cannot take
// it, refused(the person as kept) writes the answer again as a refusal.
template <class F, class R>
PersonChange ChangePerson(DbStore& store, SI32 personId, F change, R refused) {
    SI32 number = 0, slot = 0;
    DbAccount account;
    // Nothing has been called at this point, so for an unknown person the answer keeps what the
    // handler set before, with a result of 0.
    if (!store.FindPerson(personId, &number, &slot) || !store.Get(number, &account)) return PersonChange::NoPerson;
    DbPerson p = account.slots[static_cast<size_t>(slot)];
    // change works on a copy and usually fills the answer as well. When it returns false the copy
    // is dropped, so it may have altered the person partly without harm.
    if (!change(p)) return PersonChange::Unchanged;
    // The whole person is written back and not single fields, so the stored slot becomes exactly
    // what change left.
    if (store.Change(number, [&](DbAccount& a) { a.slots[static_cast<size_t>(slot)] = p; })) return PersonChange::Kept;
    // By now the answer describes a change that did not last. refused receives the person as read
    // before it and has to reset every field that change wrote on success.
    refused(account.slots[static_cast<size_t>(slot)]);
    return PersonChange::Unsaved;
}

// A person's whole inventory, asked again after a trade.
void DbPeer::AnswerPersonItems(const std::vector<UI8>& msg, std::vector<UI8>* answer) {
    auto out = StartAnswer<sDBResponse_GetPersonItems>(DBMSG_RESPONSE_GETPERSONITEMS, msg);
    SI32 number = 0, slot = 0;
    DbAccount account;
    if (m_store.FindPerson(At<SI32>(msg, offsetof(sDBRequest_GetPersonItems, siPersonID)), &number, &slot) &&
        m_store.Get(number, &account)) {
        // Set only for a person that was found; otherwise the result stays 0 and the inventory
        // empty.
        out->clHead.siResult = 1;
        PutInventory(out->clItems, account.slots[static_cast<size_t>(slot)]);
    }
    Put(out, answer);
}

// The sample world's learned prices, one last page: what the NPC rate is worked out from.
void DbPeer::AnswerItemPrices(const std::vector<UI8>& msg, std::vector<UI8>* answer) {
    auto out = StartAnswer<sDBResponse_ManyItemPrice>(DBMSG_RESPONSE_MANYITEMPRICE, msg);
    out->siResult = -1;
    SI32 n = 0;
    // The three arrays run in parallel, one entry per item, and n moves on with the last
    // assignment. Each item gets the same price and count, so the sample world treats them alike.
    for (SI32 unique : testsupport::kSampleShopGoods) {
        out->siUnique[n] = unique;
        out->fPrice[n] = 1000;
        out->siCount[n++] = 10;
    }
    Put(out, answer);
}

// An item used: one fewer in its slot.
void DbPeer::AnswerUseItem(const std::vector<UI8>& msg, std::vector<UI8>* answer) {
    const auto r = ReadRecord<sDBRequest_UseItem>(msg);
    auto out = StartAnswer<sDBResponse_UseItem>(DBMSG_RESPONSE_USEITEM, msg);
    out->clUsed = r->clItem;
    out->siUseReason = r->siUseReason;
    std::string line;
    const PersonChange change = ChangePerson(
        m_store, r->siPersonID,
        [&](DbPerson& p) {
            // TakeItem stands last because it alone alters the person; a count of zero or less
            // never reaches it.
            const bool done = r->clItem.siItemNum > 0 && TakeItem(p, r->siItemPos, r->clItem.siUnique, r->clItem.siItemNum);
            FillSlot(*out, r->siPersonID, r->siItemPos, p, done);
            // The line ends with the number left in the slot: using 1 of 5 reports 4. It is built
            // for refusals too, but Said prints it only for a change that was kept.
            line = "SAVE use " + std::to_string(r->siPersonID) + " " + std::to_string(r->clItem.siUnique) + " " +
                   std::to_string(out->clSlot.clItem.siItemNum);
            return done;
        },
        [&](DbPerson& kept) { FillSlot(*out, r->siPersonID, r->siItemPos, kept, false); });
    Said(change, line, "use", r->siPersonID);
    Put(out, answer);
}

// An item sold to an NPC: the count sold leaves the slot, the price of each times the count comes in.
void DbPeer::AnswerSellNPC(const std::vector<UI8>& msg, std::vector<UI8>* answer) {
    const auto r = ReadRecord<sDBRequest_SellNPC>(msg);
    auto out = StartAnswer<sDBResponse_SellNPC>(DBMSG_RESPONSE_SELLNPC, msg);
    const SI32 count = r->clItem.siItemNum;
    out->siItemUnique = r->clItem.siUnique;
    out->siItemNum = static_cast<SI16>(count);
    std::string line;
    const PersonChange change = ChangePerson(
        m_store, r->siPersonID,
        [&](DbPerson& p) {
            // Testing the price against the limit divided by the count keeps the product from
            // passing kMaxMoney without having to compute it first. The count test before it also
            // guards the division, and TakeItem comes last because it changes the person.
            const bool done = count > 0 && r->siPrice >= 0 && r->siPrice <= cltMoney::kMaxMoney / count &&
                              TakeItem(p, r->siItemPos, r->clItem.siUnique, count);
            if (done) {
                // A price of 40 for each of 3 pieces brings in 120. For a refused sale the total
                // stays 0 from StartAnswer.
                out->siTotalPrice = r->siPrice * count;
                p.money += out->siTotalPrice;
                line = "SAVE sell " + std::to_string(r->siPersonID) + " " + std::to_string(r->clItem.siUnique) + " " +
                       std::to_string(p.money);
            }
            FillSlot(*out, r->siPersonID, r->siItemPos, p, done);
            out->siMoney = p.money;
            return done;
        },
        [&](DbPerson& kept) {
            // Slot, total and money were written for a sale that did not last, so all three are
            // set again from the person as kept.
            out->siTotalPrice = 0;
            FillSlot(*out, r->siPersonID, r->siItemPos, kept, false);
            out->siMoney = kept.money;
        });
    Said(change, line, "sell", r->siPersonID);
    Put(out, answer);
}

// An item bought from an NPC: paid for whole, into the named slot (onto its pile when it piles).
void DbPeer::AnswerBuyNPC(const std::vector<UI8>& msg, std::vector<UI8>* answer) {
    const auto r = ReadRecord<sDBRequest_BuyNPC>(msg);
    auto out = StartAnswer<sDBResponse_BuyNPC>(DBMSG_RESPONSE_BUYNPC, msg);
    const SI32 count = r->clItem.siItemNum;
    std::string line;
    const PersonChange change = ChangePerson(
        m_store, r->siPersonID,
        [&](DbPerson& p) {
            // The same bound as for a sale, and the buyer must hold the full amount; nothing is
            // bought in part.
            const bool paid = count > 0 && r->siPrice >= 0 && r->siPrice <= cltMoney::kMaxMoney / count &&
                              p.money >= r->siPrice * count;
            // PutInto runs only once the price is covered, and the money leaves only after the
            // item has found its place, so neither happens without the other.
            const bool done = paid && PutInto(p, r->siItemPos, r->clItem.siUnique, count, r->bPile != 0);
            if (done) {
                p.money -= r->siPrice * count;
                cltItem record = r->clItem;
                // The item is looked up again for the count of the pile: buying 2 onto 3 stores a
                // record of 5. Its other bytes come from the item in the request.
                record.siItemNum = static_cast<SI16>(ItemAt(p, r->siItemPos)->count);
                KeepRecord(p, r->siItemPos, record);
                line = "SAVE buy " + std::to_string(r->siPersonID) + " " + std::to_string(r->clItem.siUnique) + " " +
                       std::to_string(p.money);
            }
            FillSlot(*out, r->siPersonID, r->siItemPos, p, done);
            out->siMoney = p.money;
            return done;
        },
        [&](DbPerson& kept) {
            FillSlot(*out, r->siPersonID, r->siItemPos, kept, false);
            out->siMoney = kept.money;
        });
    Said(change, line, "buy", r->siPersonID);
    Put(out, answer);
}

void DbPeer::AnswerInputItem(const std::vector<UI8>& msg, std::vector<UI8>* answer) {
    const auto r = ReadRecord<sDBRequest_InputItemToPerson>(msg);
    auto out = StartAnswer<sDBResponse_InputItemToPerson>(DBMSG_RESPONSE_INPUTITEMTOPERSON, msg);
    out->siPersonID = r->siPersonID;
    out->siItemPos = r->siItemPos;
    out->siInputReason = r->siInputReason;
    // Unlike a purchase this puts an item in without a price; the reason in the request is only
    // passed back and reported.
    const SI32 count = r->clItem.siItemNum;
    std::string line;
    const PersonChange change = ChangePerson(
        m_store, r->siPersonID,
        [&](DbPerson& p) {
            const bool done = count > 0 && r->clItem.siUnique > 0 &&
                              PutInto(p, r->siItemPos, r->clItem.siUnique, count, r->bCanPile != 0);
            if (done) {
                cltItem record = r->clItem;
                record.siItemNum = static_cast<SI16>(ItemAt(p, r->siItemPos)->count);
                KeepRecord(p, r->siItemPos, record);
                out->clHead.siResult = 1;
                // The answer's count is what was added, while its item record carries the new
                // total: 2 put onto 3 gives a count of 2 and a record of 5.
                out->siCount = static_cast<SI16>(count);
                out->clItem = record;
                line = "SAVE input " + std::to_string(r->siPersonID) + " " + std::to_string(r->siItemPos) + " " +
                       std::to_string(r->clItem.siUnique) + " " + std::to_string(record.siItemNum) + " " +
                       std::to_string(r->siInputReason);
            }
            return done;
        },
        [&](DbPerson&) {
            // The success fields are set only inside the branch that succeeded, so these three are
            // all that has to be taken back.
            out->clHead.siResult = 0;
            out->siCount = 0;
            std::memset(static_cast<void*>(&out->clItem), 0, sizeof out->clItem);
        });
    Said(change, line, "input", r->siPersonID);
    Put(out, answer);
}

// An item repaired: the slot takes the repaired record, the owner pays the fee (to the repairer when
// a person repaired it; a fee the repairer's file cannot take is no repair).
void DbPeer::AnswerRepair(const std::vector<UI8>& msg, std::vector<UI8>* answer) {
    const auto r = ReadRecord<sDBRequest_RepairItem>(msg);
    auto out = StartAnswer<sDBResponse_RepairItem>(DBMSG_RESPONSE_REPAIRITEM, msg);
    const SI32 owner = static_cast<SI32>(r->uiPersonID);
    const SI32 repairer = static_cast<SI32>(r->uiRepairerPersonID);
    bool done = false;
    std::string line;
    // A full copy of the owner from before the repair, needed when the repairer's side fails after
    // the owner's was already stored.
    DbPerson before;
    // Clearing done here also makes the price at the end 0 and keeps the fee from being passed on.
    const auto refuse = [&](DbPerson& kept) {
        done = false;
        FillSlot(*out, owner, r->siItemPos, kept, false);
        out->siOwnerMoney = kept.money;
    };
    PersonChange change = ChangePerson(
        m_store, owner,
        [&](DbPerson& p) {
            before = p;
            const DbItem* held = ItemAt(p, r->siItemPos);
            // The item in the slot must be the one named and the owner must hold the whole fee. A
            // fee of 0 is accepted, a negative one is not, as it would pay the owner.
            done = held && held->unique == r->clItem.siUnique && r->siFee >= 0 && p.money >= r->siFee;
            if (done) {
                p.money -= r->siFee;
                // Only the record bytes are replaced, so the durability in them is the new one;
                // the row keeps its unique and its count.
                KeepRecord(p, r->siItemPos, r->clItem);
                line = "SAVE repair " + std::to_string(owner) + " " + std::to_string(r->clItem.siUnique) + " " +
                       std::to_string(p.money);
            }
            FillSlot(*out, owner, r->siItemPos, p, done);
            out->siOwnerMoney = p.money;
            return done;
        },
        refuse);
    // The repairer is paid in a second, separate change after the owner's. An id of 0 or the
    // owner's own id skips it, so the fee then simply leaves the owner.
    if (done && repairer > 0 && repairer != owner &&
        ChangePerson(
            m_store, repairer,
            [&](DbPerson& p) {
                p.money += r->siFee;
                out->siRepairerMoney = p.money;
                return true;
            },
            [&](DbPerson&) { out->siRepairerMoney = 0; }) == PersonChange::Unsaved) {
        // the owner's side back as it was
        ChangePerson(
            m_store, owner,
            [&](DbPerson& p) {
                // The whole person goes back, both the fee and the item's former record.
                p = before;
                return true;
            },
            [](DbPerson&) {});
        refuse(before);
        // Makes Said report UNSAVED for the repair instead of the SAVE line prepared earlier.
        change = PersonChange::Unsaved;
    }
    out->siPrice = done ? r->siFee : 0;
    out->siRepairerPersonID = repairer;
    Said(change, line, "repair", owner);
    Put(out, answer);
}

void DbPeer::Said(PersonChange change, const std::string& line, const char* what, SI32 personId) {
    // A refused change and an unknown person print nothing, so a line appears only for changes
    // that were kept or that the folder could not take.
    if (change == PersonChange::Kept) Say(line);
    else if (change == PersonChange::Unsaved) Say(std::string("UNSAVED ") + what + " " + std::to_string(personId));
}

}  // namespace peer
