#include "launcher/PatchDownload.h"

#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

#include "NLib/NMD5.h"
#include "platform/Http.h"
#include "platform/Paths.h"

namespace {

using platform::HttpNotice;

constexpr char kUserAgent[] = "Vardun Patch";
constexpr size_t kChunk = 16384;

struct Transfer {
    platform::HttpRequest request;
    FILE* file = nullptr;
    UI32 expected = 0;
    UI32 received = 0;
    long status = 0;
    NMD5 md5;
    std::vector<UI8> buffer = std::vector<UI8>(kChunk);
    const PatchProgress* progress = nullptr;
    std::mutex lock;
    std::condition_variable finished;
    bool done = false;
    std::string error;

    void Finish(const std::string& why) {
        std::lock_guard<std::mutex> l(lock);
        if (done) return;
        error = why;
        done = true;
        finished.notify_all();
    }

    static void Callback(void* context, HttpNotice notice, size_t count) {
        auto* t = static_cast<Transfer*>(context);
        switch (notice) {
            case HttpNotice::RequestSent:
                if (!t->request.ReceiveResponse()) t->Finish("the download could not go on");
                break;
            case HttpNotice::HeadersAvailable:
                t->status = t->request.StatusCode();
                if (t->status != 200) {
                    t->Finish("the patch server answered HTTP " + std::to_string(t->status));
                } else if (!t->request.QueryDataAvailable()) {
                    t->Finish("the download could not go on");
                }
                break;
            case HttpNotice::DataAvailable:
                if (count == 0) {
                    t->Finish("");
                } else if (!t->request.ReadData(t->buffer.data(), count < kChunk ? count : kChunk)) {
                    t->Finish("the download could not go on");
                }
                break;
            case HttpNotice::ReadComplete:
                if (count > t->expected - t->received) {
                    t->Finish("the download is larger than the patch list says");
                    break;
                }
                if (std::fwrite(t->buffer.data(), 1, count, t->file) != count) {
                    t->Finish("the download could not be written to disk");
                    break;
                }
                t->md5.Update(t->buffer.data(), count);
                t->received += static_cast<UI32>(count);
                if (t->progress && *t->progress) (*t->progress)(t->received);
                if (!t->request.QueryDataAvailable()) t->Finish("the download could not go on");
                break;
            case HttpNotice::RequestError:
                t->Finish("the download broke off (transfer error " + std::to_string(count) + ")");
                break;
        }
    }
};

}  // namespace

bool DownloadPatch(const sPatchEntry& patch, const std::string& path, const PatchProgress& progress, std::string* why) {
    auto fail = [&](const std::string& text) {
        platform::RemoveFile(path);
        if (why) *why = text;
        return false;
    };
    platform::HttpUrlParts parts;
    if (!platform::SplitHttpUrl(patch.url, parts)) return fail("the download address is no http or https address");
    platform::HttpSession session;
    platform::HttpConnection connection;
    if (!session.Open(kUserAgent) || !connection.Open(session, parts.host, parts.port))
        return fail("the download could not be started");
    Transfer t;
    t.file = platform::OpenFile(path, "wb");
    if (!t.file) return fail("the download could not be written to disk");
    t.expected = patch.uiSize;
    t.progress = &progress;
    if (!t.request.Open(connection, parts.path, parts.secure) || !t.request.Send(&Transfer::Callback, &t)) {
        std::fclose(t.file);
        return fail("the download could not be started");
    }
    {
        // the transport gives up by itself on a dead connection (see platform/Http.h)
        std::unique_lock<std::mutex> l(t.lock);
        t.finished.wait(l, [&] { return t.done; });
    }
    t.request.Close();
    const bool written = std::fclose(t.file) == 0;
    if (!t.error.empty()) return fail(t.error);
    if (!written) return fail("the download could not be written to disk");
    if (t.received != patch.uiSize)
        return fail("the download broke off after " + std::to_string(t.received) + " of " +
                    std::to_string(patch.uiSize) + " bytes");
    UI8 digest[16];
    t.md5.Final(digest);
    if (std::memcmp(digest, patch.uiDigest, sizeof digest) != 0) return fail("the download is damaged (checksum)");
    return true;
}
