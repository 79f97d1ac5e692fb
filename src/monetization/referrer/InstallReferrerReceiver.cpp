/*
 * Asks the plug-in for the install referrer and waits for the answer frame by frame.
 * GetInstallReferrer makes a node for the question and gives the plug-in its name as the address
 * to answer to. The answer enters through OnMessage and OnReceive, which sets the flag that the
 * waiting loop polls.
 */
#include "monetization/referrer/InstallReferrerReceiver.h"

#include "engine/core/Random.h"
#include "engine/time/DateTime.h"
#include "services/referrer/ReferrerPlugin.h"

namespace Kitebase::InstallReferrer {
namespace {

constexpr const char* ReceiverMethod = "OnReceive";

// Puts a random hex digit in place of each x. The fixed 4 and 8 are the version and variant digits
// of a random UUID, so they must stay.
std::string NewGuid() {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& place : guid) {
        if (place == 'x') {
            place = Digits[engine::Random::Range(0, static_cast<int>(Digits.size()))];
        }
    }
    return guid;
}

void AskPlugin(const std::string& receiverName) {
    using Plugin = services::ReferrerPlugin;
    // A failed call is just logged, so the caller does not see it at once: the wait goes on, and a
    // positive limit ends it.
    try {
        engine::Use<Plugin>().CallStatic(Plugin::ClassName, Plugin::GetReferrer, receiverName, ReceiverMethod);
    } catch (const std::exception& error) {
        Log::Info("Kitebase.InstallReferrer.GetReferrer : {0}", error);
    }
}

} // namespace

Task<std::string> InstallReferrerReceiver::GetInstallReferrer(float limit) {
    const Node node = Node::Create("InstallReferrerReceiver_" + NewGuid());
    const auto receiver = node.Add<InstallReferrerReceiver>();
    node.KeepAcrossScenes();
    AskPlugin(node.Name());

    // By the game's own time, as the player may set the device's clock meanwhile.
    const double start = Time::UnscaledNow();
    while (!receiver->isReceived) {
        co_await engine::NextFrame();
        if (limit > 0 && Time::UnscaledNow() - start > limit) {
            node.Destroy();
            throw engine::Failure("制限時間を超過しました。");
        }
    }
    node.Destroy();
    co_return receiver->message;
}

void InstallReferrerReceiver::OnReceive(std::string_view answer) {
    message = answer;
    isReceived = true;
}

void InstallReferrerReceiver::OnMessage(std::string_view method, std::string_view text) {
    if (method == ReceiverMethod) {
        OnReceive(text);
    }
}

} // namespace Kitebase::InstallReferrer
