#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace localserver {

/// What other threads pass to the loop's thread: connections to take over, replies to send, and the word to stop.
/// Each post wakes the loop, which waits on `WakeDescriptor` beside its sockets.
class LoopInbox {
public:
    struct Mail {
        std::vector<int> connections;
        std::vector<std::pair<int, std::string>> replies;
        bool isToStopGathering = false;
        bool isToEnd = false;
    };

    LoopInbox();
    LoopInbox(const LoopInbox&) = delete;
    LoopInbox& operator=(const LoopInbox&) = delete;
    ~LoopInbox();

    int WakeDescriptor() const { return wake_; }

    void PostConnection(int socket);
    void PostReply(int socket, std::string reply);
    /// Returns once the loop has said, with `ConfirmStoppedGathering`, that it gathers no more.
    void StopGathering();
    /// Asks the loop to end once its replies are sent.
    void End();

    /// On the loop's thread: everything posted since the last time.
    Mail Take();
    void ConfirmStoppedGathering();

private:
    void Wake() const;

    int wake_;
    std::mutex mutex_;
    Mail mail_;
    bool hasStoppedGathering_ = false;
    std::condition_variable stoppedGathering_;
};

} // namespace localserver
