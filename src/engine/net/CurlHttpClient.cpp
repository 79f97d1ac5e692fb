/*
 * Posts HTTP requests through curl's multi interface, moved along from the frame loop. `Post`
 * makes a `Transfer`, which sets its curl options and joins the `Session`. After each frame's
 * wait, `Post` has the session advance, then looks up how its own transfer ended. `TakeResponse`
 * turns that ending into a reply or an `HttpFailure`. Leaving `Post` by either way destroys the
 * transfer, which takes it out of the session again.
 */
#include "engine/net/CurlHttpClient.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/net/CurlTransferSet.h"
#include "engine/net/HttpFailure.h"
#include "engine/time/Time.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace engine {
namespace {

// Frees what a C library handed out with that library's own function. A null pointer is not passed
// to it.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Gives an empty string when the address cannot be parsed. An IPv6 host keeps its square brackets.
std::string HostOf(const std::string& url) {
    const Owned<CURLU> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        return {};
    }
    // The returned string is copied from `host` before this owner frees it.
    const Owned<void> owner(host, curl_free);
    return host;
}

bool IsLoopback(const std::string& url) {
    const std::string host = HostOf(url);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    return host == "localhost" || host == "[::1]";
}

// Looks for an interface that is running, is not the loopback and has an IP address. It sends
// nothing, so true does not mean that the server answers.
bool HasOutsideConnection() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        // No way to tell: let the request find out.
        return true;
    }
    const Owned<ifaddrs> owner(first, freeifaddrs);
    for (const ifaddrs* each = first; each != nullptr; each = each->ifa_next) {
        // An interface may have no address at all, and then the pointer is null.
        const int family = each->ifa_addr != nullptr ? each->ifa_addr->sa_family : AF_UNSPEC;
        // Masking both flags and comparing with one of them asks at once that RUNNING is set and
        // LOOPBACK is not.
        const bool leadsOutside = (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        if (leadsOutside && (family == AF_INET || family == AF_INET6)) {
            return true;
        }
    }
    return false;
}

/// To curl, 0 would mean for ever.
long TimeoutOf(const HttpRequest& request) {
    return std::max<long>(request.timeoutSeconds, 1);
}

using Kind = HttpFailure::Kind;

// Sorts curl's many results into the few kinds that a caller can act on. A result not named here
// counts as an exchange that broke off.
Kind KindOf(CURLcode result) {
    switch (result) {
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return Kind::Unreachable;
    case CURLE_PEER_FAILED_VERIFICATION:
        return Kind::Untrusted;
    // Only the reply's own limit refuses to take what comes.
    case CURLE_WRITE_ERROR:
        return Kind::TooLong;
    case CURLE_OPERATION_TIMEDOUT:
        return Kind::TimedOut;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return Kind::Unsupported;
    case CURLE_OUT_OF_MEMORY:
    case CURLE_FAILED_INIT:
        return Kind::Internal;
    default:
        return Kind::Broken;
    }
}

/// How a transfer ended: with a result of its own, or with the whole set when that could not be moved along.
struct Ending {
    CURLcode result = CURLE_OK;
    // When this is not empty it decides, and `result` says nothing.
    std::string setFailure;
};

} // namespace

/// All the running transfers, and the connections that they share.
class CurlHttpClient::Session {
public:
    explicit Session(std::unique_ptr<CurlTransferSet> transfers) : transfers_(std::move(transfers)) {}

    /// Throws when the set does not take the transfer, which would then never end.
    void Add(CURL* transfer) {
        if (const CURLMcode code = transfers_->Add(transfer); code != CURLM_OK) {
            throw HttpFailure(Kind::Internal, Format("The transfer could not start: {0}", curl_multi_strerror(code)));
        }
        // Recorded after curl has taken the transfer, so a refused one leaves no entry behind.
        endings_.emplace(transfer, std::nullopt);
    }

    void Remove(CURL* transfer) {
        endings_.erase(transfer);
        if (const CURLMcode code = transfers_->Remove(transfer); code != CURLM_OK) {
            // Closing the transfer takes it out of the set all the same.
            Log::Warning("A transfer would not leave its set: {0}", curl_multi_strerror(code));
        }
    }

    /// Moves every transfer along, once a frame however many of them ask.
    void Advance() {
        // The first call in frame 5 stores 5 and goes on; a second one finds 5 there and returns.
        // The endings that the first call recorded serve all the transfers of that frame.
        if (std::exchange(advancedInFrame_, Time::FrameCount()) == Time::FrameCount()) {
            return;
        }
        int count = 0;
        if (const CURLMcode code = transfers_->Perform(count); code != CURLM_OK) {
            // Nothing tells how far each transfer got, so none of them can go on.
            for (auto& [transfer, ending] : endings_) {
                // A transfer whose ending is already known keeps it; those still running get the
                // failure of the set.
                ending = ending.value_or(Ending{CURLE_OK, curl_multi_strerror(code)});
            }
            return;
        }
        // One step can finish several transfers, so the messages are read until none is left. The
        // result is copied out, since the message belongs to curl.
        while (const CURLMsg* message = transfers_->ReadMessage(count)) {
            const auto ending = endings_.find(message->easy_handle);
            if (message->msg == CURLMSG_DONE && ending != endings_.end()) {
                ending->second = Ending{message->data.result, {}};
            }
        }
    }

    /// Empty while the transfer runs.
    std::optional<Ending> EndingOf(CURL* transfer) const { return endings_.at(transfer); }

private:
    std::unique_ptr<CurlTransferSet> transfers_;
    // A transfer has an entry from `Add` to `Remove`, and the entry is empty while it runs.
    // `EndingOf` throws for a handle without one.
    std::map<CURL*, std::optional<Ending>> endings_;
    std::int64_t advancedInFrame_ = -1;
};

/// One exchange, which is broken off if it is destroyed before its end.
class CurlHttpClient::Transfer {
public:
    Transfer(Session& session, const HttpRequest& request) : session_(session) {
        if (!easy_) {
            throw HttpFailure(Kind::Internal, "curl could not make a transfer");
        }
        SetLimits(request);
        SetContent(request);
        Set(CURLOPT_ERRORBUFFER, errorText_.data());
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        // Comes last, when all options are set. If anything before it throws, the destructor does
        // not run, and a transfer that never joined is not removed.
        session_.Add(easy_.get());
    }

    // curl holds pointers to this object and to its error buffer, so it must stay at one address.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The members are destroyed after this body, so the handle leaves the set before it is closed.
    ~Transfer() { session_.Remove(easy_.get()); }

    CURL* Handle() const { return easy_.get(); }

    HttpResponse TakeResponse(const Ending& ending) {
        const CURLcode result = ending.result;
        // Asked first, because a failure of the whole set comes with `CURLE_OK` as its result.
        if (!ending.setFailure.empty()) {
            throw HttpFailure(Kind::Internal, ending.setFailure);
        }
        if (result == CURLE_WRITE_ERROR) {
            throw HttpFailure(Kind::TooLong, "the reply is too long");
        }
        if (result != CURLE_OK) {
            // curl's own detail is preferred. The buffer starts with a zero when curl wrote none,
            // and then the general text for the code serves.
            throw HttpFailure(KindOf(result),
                              errorText_.front() != '\0' ? errorText_.data() : curl_easy_strerror(result));
        }
        long status = 0;
        if (const CURLcode code = curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status); code != CURLE_OK) {
            throw HttpFailure(Kind::Internal, curl_easy_strerror(code));
        }
        // Whole division keeps the first digit: 204 gives 2 and passes, while 302 gives 3 and
        // fails.
        if (status / 100 != 2) {
            throw HttpFailure(Kind::Status, Format("HTTP status {0}", status));
        }
        return {static_cast<int>(status), std::move(reply_)};
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        // `curl_easy_setopt` is variadic and converts nothing, so the value must already have the
        // type that the option expects: hence `1L` and the cast to `curl_off_t`.
        if (const CURLcode result = curl_easy_setopt(easy_.get(), option, value); result != CURLE_OK) {
            throw HttpFailure(Kind::Internal, curl_easy_strerror(result));
        }
    }

    void SetLimits(const HttpRequest& request) {
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_TIMEOUT, TimeoutOf(request));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Or else a time-out would hold up the frame until a slow name look-up had ended.
        Set(CURLOPT_QUICK_EXIT, 1L);
        if (IsLoopback(request.url)) {
            Set(CURLOPT_PROXY, "");
        }
    }

    void SetContent(const HttpRequest& request) {
        Set(CURLOPT_URL, request.url.c_str());
        // The size must be set before the body, since curl copies that many bytes when it gets the
        // pointer. A body may therefore contain zero bytes.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        headers_.reset(curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()));
        if (!headers_) {
            throw HttpFailure(Kind::Internal, "curl could not make the headers");
        }
        // curl does not copy this list, so `headers_` keeps it for as long as the transfer lives.
        Set(CURLOPT_HTTPHEADER, headers_.get());
    }

    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* transfer) {
        std::string& reply = static_cast<Transfer*>(transfer)->reply_;
        // A reply of exactly `LongestReply` bytes still fits. One byte more makes curl end the
        // transfer with `CURLE_WRITE_ERROR`, which `TakeResponse` reports as too long.
        if (reply.size() + count > LongestReply) {
            return CURL_WRITEFUNC_ERROR;
        }
        reply.append(bytes, count);
        return count;
    }

    Session& session_;
    std::string reply_;
    std::array<char, CURL_ERROR_SIZE> errorText_{};
    Owned<curl_slist> headers_{nullptr, curl_slist_free_all};
    // Declared last and so destroyed first, while the headers and the error buffer that curl
    // points to still exist.
    Owned<CURL> easy_{curl_easy_init(), curl_easy_cleanup};
};

CurlHttpClient::CurlHttpClient(const std::string& serverUrl)
    : CurlHttpClient(serverUrl, std::make_unique<CurlTransferSet>()) {}

CurlHttpClient::CurlHttpClient(const std::string& serverUrl, std::unique_ptr<CurlTransferSet> transfers)
    : session_(std::make_unique<Session>(std::move(transfers))), serverIsLocal_(IsLoopback(serverUrl)) {}

// Defined here, where `Session` is a complete type, as its `unique_ptr` needs.
CurlHttpClient::~CurlHttpClient() = default;

bool CurlHttpClient::IsNetworkReachable() const {
    return serverIsLocal_ || HasOutsideConnection();
}

Task<HttpResponse> CurlHttpClient::Post(HttpRequest request) {
    Transfer transfer(*session_, request);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(TimeoutOf(request));
    std::optional<Ending> ending;
    while (!ending) {
        co_await NextFrame();
        session_->Advance();
        ending = session_->EndingOf(transfer.Handle());
        // The ending is looked at before the clock, so a reply that arrives in the very frame of
        // the deadline still counts.
        if (!ending && std::chrono::steady_clock::now() >= deadline) {
            throw HttpFailure(Kind::TimedOut, Format("The request timed out after {0} s.", TimeoutOf(request)));
        }
    }
    co_return transfer.TakeResponse(*ending);
}

} // namespace engine
