#pragma once
// One patch archive over HTTP into a file, on the caller's thread (the request's own worker moves
// the bytes). The body must be exactly the size the patch list gave and match its MD5 digest.
#include <functional>
#include <string>

#include "common/protocol/PatchMsg.h"

// Told the bytes received so far; may be called from the request's worker thread.
using PatchProgress = std::function<void(UI32 received)>;

// False, with the reason in *why and no file left at path, when the address is no http or https
// address, the transfer fails or breaks off, the status is not 200, or size or digest disagree.
bool DownloadPatch(const sPatchEntry& patch, const std::string& path, const PatchProgress& progress, std::string* why);
