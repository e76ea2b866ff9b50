/*
 * Fills the settings struct from text, and every source ends in Set, which checks the value and
 * converts it to the field's type. ReadArgs walks the command line in order and calls ReadFile for
 * a settings file; ReadFile hands the contents to ReadText, which gives Set one pair for each
 * line. A later pair overwrites an earlier one, so the order of calls decides which wins. The
 * first failure ends the read and writes its reason through why, which must point to a string;
 * pairs taken before it stay set.
 */
#include "server/core/ServerSettings.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <type_traits>

#include "platform/Paths.h"

namespace {

constexpr size_t kMaxSettingsFile = 64 * 1024;

// The whole text must be one decimal number in range: "12x" fails because strtol stops at the x.
// errno is cleared first, since strtol sets it on overflow but does not reset it on success. The
// output is written only on success.
bool ToNumber(const std::string& text, long low, long high, long* out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != 0 || v < low || v > high) return false;
    *out = v;
    return true;
}

}  // namespace

bool cltServerSettings::Set(const std::string& key, const std::string& value, std::string* why) {
    auto port = [&](UI16& field) {
        long v;
        if (!ToNumber(value, 0, 65535, &v)) return *why = "bad port for " + key, false;
        field = static_cast<UI16>(v);
        return true;
    };
    // One lambda serves fields of several types. The cast does not check anything, so the bounds
    // given must fit the field: siServerUnique stops at 32767 because it is an SI16.
    auto number = [&](auto& field, long low, long high) {
        long v;
        if (!ToNumber(value, low, high, &v)) return *why = "bad number for " + key, false;
        field = static_cast<std::remove_reference_t<decltype(field)>>(v);
        return true;
    };
    // Only the length is checked, not the form, so a mistyped address passes here.
    auto address = [&](std::string& field) {
        if (value.empty() || value.size() > 63) return *why = "bad address for " + key, false;
        field = value;
        return true;
    };
    if (key == "network") return number(bNetwork, 0, 1);
    if (key == "bind") return address(szBindAddress);
    if (key == "client-port") return port(uiClientPort);
    if (key == "users") return number(siUserCount, 1, 2999);
    if (key == "workers") return number(siWorkers, 1, 64);
    if (key == "frame-rate") return number(siFrameRate, 1, 1000);
    if (key == "db-address") return address(szDBAddress);
    if (key == "db-port") {
        // the five sessions take the base port and the four after it
        if (!port(uiDBBasePort)) return false;
        // The highest base port is 65531, whose last session takes 65535.
        if (uiDBBasePort > 65535 - 4) return *why = "bad port for " + key, false;
        return true;
    }
    if (key == "db2-address") return address(szDB2Address);
    if (key == "db2-port") return port(uiDB2Port);
    if (key == "logdb-address") return address(szLogDBAddress);
    if (key == "logdb-port") return port(uiLogDBPort);
    if (key == "master-address") return address(szMasterAddress);
    if (key == "master-port") return port(uiMasterPort);
    if (key == "front-address") return address(szFrontAddress);
    if (key == "front-port") return port(uiFrontPort);
    if (key == "trade-address") return address(szTradeAddress);
    if (key == "trade-port") return port(uiTradePort);
    if (key == "agent-address") return address(szAgentAddress);
    if (key == "agent-port") return port(uiAgentPort);
    if (key == "billing-host") return address(szBillingHost);
    if (key == "server-unique") return number(siServerUnique, 0, 32767);
    if (key == "service-area") return number(uiServiceArea, 0, 255);
    // An empty name is accepted and means no ring. Only the command line can give one, since a
    // line of a file needs a second word.
    if (key == "trace-ring") {
        if (value.size() > 63) return *why = "bad name for " + key, false;
        szTraceRing = value;
        return true;
    }
    if (key == "stop-wait") return number(uiStopWaitMs, 0, 600000);
    if (key == "start-wait") return number(uiStartWaitMs, 0, 600000);
    if (key == "address-limit") return number(siAddressLimit, 1, 3000);
    if (key == "login-wait") return number(uiLogInWaitMs, 1000, 3600000);
    if (key == "frame-log") {
        if (value.empty()) return *why = "bad path for " + key, false;
        szFrameLog = value;
        return true;
    }
    *why = "unknown setting " + key;
    return false;
}

bool cltServerSettings::ReadText(const std::string& text, std::string* why) {
    std::istringstream in(text);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        const auto hash = line.find('#');
        // The comment is cut before the words are read, so "workers 4 # four" gives workers and 4,
        // and no value in a file can contain '#'.
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string key, value, extra;
        if (!(words >> key)) continue;
        std::string reason;
        // Exactly two words are taken, so a path with spaces can be given only on the command
        // line. The stream skips a carriage return as white space, so files with Windows line ends
        // read the same.
        if (!(words >> value) || (words >> extra)) reason = "expected: key value";
        else Set(key, value, &reason);
        // Set's result shows through the reason, which stays empty on success. n counts blank and
        // comment lines too, so it matches the line an editor shows.
        if (!reason.empty()) return *why = "line " + std::to_string(n) + ": " + reason, false;
    }
    return true;
}

bool cltServerSettings::ReadFile(const std::string& path, std::string* why) {
    std::vector<uint8_t> bytes;
    // no file is no error; a file that is there but cannot be read (or is too big) is one
    if (!platform::ReadWholeFile(path, bytes, kMaxSettingsFile)) {
        if (!platform::FileExists(path)) return true;
        return *why = "cannot read " + path, false;
    }
    if (ReadText(std::string(bytes.begin(), bytes.end()), why)) return true;
    *why = path + ": " + *why;
    return false;
}

bool cltServerSettings::ReadArgs(const std::vector<std::string>& args, std::string* why) {
    for (size_t i = 0; i < args.size(); i += 2) {
        // Pairs start at the first element, so the program's name must not be in args. A last key
        // without a value is refused before args[i + 1] is read.
        if (args[i].rfind("--", 0) != 0 || i + 1 >= args.size()) return *why = "expected: --key value at " + args[i], false;
        const std::string key = args[i].substr(2);
        // Only this method knows the key "settings"; in a file it reaches Set and fails as
        // unknown, so files cannot include one another. With "--workers 4 --settings f", a workers
        // line in f wins over the 4.
        if (key == "settings") {
            // named on the command line, the file must be there
            if (!platform::FileExists(args[i + 1])) return *why = "cannot read " + args[i + 1], false;
            if (!ReadFile(args[i + 1], why)) return false;
        } else if (!Set(key, args[i + 1], why)) {
            return false;
        }
    }
    return true;
}
