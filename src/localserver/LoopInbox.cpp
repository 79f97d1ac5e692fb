/*
 * Hands work from other threads to the loop's thread. A post changes the shared mail under the
 * mutex and writes to an eventfd, which wakes the loop to take all the mail at once. Only the
 * request to stop gathering waits for an answer, so the loop's own thread must not make it.
 */
#include "localserver/LoopInbox.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace localserver {

LoopInbox::LoopInbox() : wake_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

LoopInbox::~LoopInbox() {
    close(wake_);
}

void LoopInbox::PostConnection(int socket) {
    {
        const std::scoped_lock lock(mutex_);
        mail_.connections.push_back(socket);
    }
    Wake();
}

void LoopInbox::PostReply(int socket, std::string reply) {
    {
        const std::scoped_lock lock(mutex_);
        mail_.replies.emplace_back(socket, std::move(reply));
    }
    Wake();
}

void LoopInbox::StopGathering() {
    std::unique_lock lock(mutex_);
    mail_.isToStopGathering = true;
    Wake();
    // Waiting releases the mutex, which the loop needs to take the mail and to confirm.
    stoppedGathering_.wait(lock, [this] { return hasStoppedGathering_; });
}

void LoopInbox::End() {
    {
        const std::scoped_lock lock(mutex_);
        mail_.isToStopGathering = true;
        mail_.isToEnd = true;
    }
    Wake();
}

LoopInbox::Mail LoopInbox::Take() {
    std::uint64_t count = 0;
    // Resets the counter before the mail is taken. In the opposite order, a post in between could
    // lose its wake.
    [[maybe_unused]] const auto taken = read(wake_, &count, sizeof(count));
    const std::scoped_lock lock(mutex_);
    Mail mail = std::move(mail_);
    // The stop flags carry over, so later mail still shows them.
    mail_ = {.isToStopGathering = mail.isToStopGathering, .isToEnd = mail.isToEnd};
    return mail;
}

void LoopInbox::ConfirmStoppedGathering() {
    {
        const std::scoped_lock lock(mutex_);
        hasStoppedGathering_ = true;
    }
    stoppedGathering_.notify_all();
}

void LoopInbox::Wake() const {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(wake_, &one, sizeof(one));
}

} // namespace localserver
