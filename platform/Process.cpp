/*
 * Starts programs with posix_spawn and polls for their end with a non-blocking waitpid. The id
 * that StartProgram stores in *pid is the one HasProgramEnded takes. A failed start fills *error,
 * when given, and answers false.
 */
#include "platform/Process.h"

#include <fcntl.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace platform {

bool StartProgram(const std::string& file, const std::vector<std::string>& args, const std::string& folder,
                  std::string* error, int* pid) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    struct stat st {};
    if (stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return fail("no program " + file);
    if (access(file.c_str(), X_OK) != 0) return fail("the program cannot be run: " + file);
    // posix_spawn wants a null-ended array: args {"-a"} gives file, "-a", nullptr. The pointers
    // reach into file and args, which outlive the call.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(file.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    const int rc = posix_spawn(&child, file.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number, so the reason is read from rc and not from errno.
    if (rc != 0) return fail(std::string("the program could not be started: ") + std::strerror(rc));
    if (pid) *pid = static_cast<int>(child);
    return true;
}

bool HasProgramEnded(int pid) {
    if (pid <= 0) return true;
    int status = 0;
    pid_t done = 0;
    // WNOHANG makes waitpid answer 0 at once while the child still runs.
    do done = waitpid(static_cast<pid_t>(pid), &status, WNOHANG);
    while (done < 0 && errno == EINTR);
    return done != 0;  // the child, or an error: no such child of ours
}

void NameThisThread(const char* name) {
    char kept[16] = {};
    // Copying at most 15 characters leaves the last byte zero, so a longer name stays terminated.
    std::strncpy(kept, name, sizeof kept - 1);
    pthread_setname_np(pthread_self(), kept);
}

}  // namespace platform
