#pragma once
// Starting another program (CreateProcess): the file, its arguments as given, no shell between, the
// folder it starts in. The child is not waited for.
#include <string>
#include <vector>

namespace platform {

// True when the program was started, its process id in *pid when asked; false with the reason in
// *error (a file that is missing or cannot be run is told here, not by the child).
bool StartProgram(const std::string& file, const std::vector<std::string>& args, const std::string& folder,
                  std::string* error, int* pid = nullptr);
// Whether a program this process started has ended (it is then reaped); true for an unknown id.
bool HasProgramEnded(int pid);
// Names the calling thread as the system lists it (at most 15 characters kept).
void NameThisThread(const char* name);

}  // namespace platform
