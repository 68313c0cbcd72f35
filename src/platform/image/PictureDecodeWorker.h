#pragma once
// Decodes picture files into pixels on one background thread, so that pictures asked
// for soon (the next stage's, while the curtain closes) are ready before they are asked
// for. The thread only reads files and decodes: it touches no scene object, no cache and
// nothing global (paths come resolved, it writes no log line). What it finishes waits
// until the main thread takes it. The thread starts with the first request and is
// joined by stop() or the destructor. A build without threads (the web page) has
// available() false and refuses every request.
//
// Every operation is called from the main thread.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/image/ImageDecoder.h"

namespace platform {

class PictureDecodeWorker {
public:
    struct Result {
        std::string name;    // as requested ("dress7.png")
        bool ok = false;     // false: `reason` says why, `image` is empty
        DecodedImage image;  // premultiplied, as the renderer draws it (PixelFormat::PremultipliedArgb32)
        std::string reason;
    };

    PictureDecodeWorker() = default;
    ~PictureDecodeWorker() { stop(); }
    PictureDecodeWorker(const PictureDecodeWorker&) = delete;
    PictureDecodeWorker& operator=(const PictureDecodeWorker&) = delete;

    // Whether this build can run the thread at all.
    static bool available();

    // Queues `name`, read from the full path `path`, unless it is queued, being decoded or
    // finished already. False when it is not queued for that reason or because no thread can run.
    bool request(const std::string& name, const std::string& path);
    // Forgets the requests not started yet (the decode under way finishes and is kept).
    void dropQueued();
    // Whether `name` is queued, being decoded or finished and not taken.
    bool has(const std::string& name) const;
    // Hands over `name`'s result: a finished one at once, one being decoded when it ends (this
    // waits for it, so it is never decoded twice). A request not started is withdrawn and nothing
    // is returned, as for a name never requested: the caller decodes it itself, sooner than the
    // queue would.
    std::optional<Result> take(const std::string& name);
    // Finished results in the order they finished, up to `maxBytes` of pixels in all; always at
    // least one when any is finished, so a picture larger than that still comes through.
    std::vector<Result> takeFinished(std::size_t maxBytes);
    // Whether anything is finished and not taken (cheap: no lock).
    bool hasFinished() const { return finishedCount_.load(std::memory_order_acquire) != 0; }
    // Requests queued, being decoded or finished and not taken.
    std::size_t pending() const;
    // Blocks until nothing is queued or being decoded (benchmarks and tests); while held, until
    // the decode under way ends.
    void waitUntilIdle();
    // While on, the thread starts no further decode (tests: a plan that changes before a decode
    // starts, whatever the machine's load); off lets it go on.
    void hold(bool on);
    // Drops every request and result, waits for the decode under way (whose result is dropped too)
    // and joins the thread. The next request starts a new one.
    void stop();

private:
    struct Job {
        std::string name;
        std::string path;
    };

    bool startThread();
    void run();
    static Result decode(const Job& job);
    bool knownLocked(const std::string& name) const;

    mutable std::mutex mutex_;
    std::condition_variable wake_;  // the worker: a job came, or stop
    std::condition_variable done_;  // the main thread: a decode ended
    std::deque<Job> queue_;
    std::optional<std::string> decoding_;  // the name under way
    std::vector<Result> finished_;
    std::atomic<std::size_t> finishedCount_{0};
    bool stopping_ = false;
    bool held_ = false;
    std::thread thread_;
};

}  // namespace platform
