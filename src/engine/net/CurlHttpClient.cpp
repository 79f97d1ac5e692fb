#include "engine/net/CurlHttpClient.h"

#include "engine/core/Failure.h"
#include "engine/core/Format.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <array>
#include <map>
#include <optional>

namespace engine {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

std::string HostOf(const std::string& url) {
    const Owned<CURLU> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        return {};
    }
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

bool HasOutsideConnection() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        // No way to tell: let the request find out.
        return true;
    }
    const Owned<ifaddrs> owner(first, freeifaddrs);
    for (const ifaddrs* each = first; each != nullptr; each = each->ifa_next) {
        const int family = each->ifa_addr != nullptr ? each->ifa_addr->sa_family : AF_UNSPEC;
        const bool leadsOutside = (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        if (leadsOutside && (family == AF_INET || family == AF_INET6)) {
            return true;
        }
    }
    return false;
}

} // namespace

/// All the running transfers, and the connections that they share.
class CurlHttpClient::Session {
public:
    void Add(CURL* transfer) { curl_multi_add_handle(multi_.get(), transfer); }

    void Remove(CURL* transfer) {
        curl_multi_remove_handle(multi_.get(), transfer);
        results_.erase(transfer);
    }

    /// Does all the work that needs no waiting, and gives the transfer's result once it has one.
    std::optional<CURLcode> Advance(CURL* transfer) {
        int count = 0;
        curl_multi_perform(multi_.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
            results_[message->easy_handle] = message->data.result;
        }
        const auto result = results_.find(transfer);
        return result != results_.end() ? std::optional(result->second) : std::nullopt;
    }

private:
    struct Library {
        Library() { curl_global_init(CURL_GLOBAL_DEFAULT); }
        ~Library() { curl_global_cleanup(); }
    };

    Library library_;
    Owned<CURLM> multi_{curl_multi_init(), [](CURLM* multi) { curl_multi_cleanup(multi); }};
    std::map<CURL*, CURLcode> results_;
};

/// One exchange, which is broken off if it is destroyed before its end.
class CurlHttpClient::Transfer {
public:
    Transfer(Session& session, const HttpRequest& request) : session_(session) {
        SetLimits(request);
        SetContent(request);
        Set(CURLOPT_ERRORBUFFER, errorText_.data());
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        session_.Add(easy_.get());
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { session_.Remove(easy_.get()); }

    std::optional<CURLcode> Advance() { return session_.Advance(easy_.get()); }

    HttpResponse TakeResponse(CURLcode result) {
        if (result == CURLE_WRITE_ERROR) {
            throw Failure("the reply is too long");
        }
        if (result != CURLE_OK) {
            throw Failure(errorText_.front() != '\0' ? errorText_.data() : curl_easy_strerror(result));
        }
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        if (status / 100 != 2) {
            throw Failure(Format("HTTP status {0}", status));
        }
        return {static_cast<int>(status), std::move(reply_)};
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        if (const CURLcode result = curl_easy_setopt(easy_.get(), option, value); result != CURLE_OK) {
            throw Failure(curl_easy_strerror(result));
        }
    }

    void SetLimits(const HttpRequest& request) {
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // To curl, 0 would mean for ever.
        Set(CURLOPT_TIMEOUT, std::max<long>(request.timeoutSeconds, 1));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Or else a time-out would hold up the frame until a slow name look-up had ended.
        Set(CURLOPT_QUICK_EXIT, 1L);
        if (IsLoopback(request.url)) {
            Set(CURLOPT_PROXY, "");
        }
    }

    void SetContent(const HttpRequest& request) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        headers_.reset(curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()));
        Set(CURLOPT_HTTPHEADER, headers_.get());
    }

    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* transfer) {
        std::string& reply = static_cast<Transfer*>(transfer)->reply_;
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
    Owned<CURL> easy_{curl_easy_init(), curl_easy_cleanup};
};

CurlHttpClient::CurlHttpClient(const std::string& serverUrl)
    : session_(std::make_unique<Session>()), serverIsLocal_(IsLoopback(serverUrl)) {}

CurlHttpClient::~CurlHttpClient() = default;

bool CurlHttpClient::IsNetworkReachable() const {
    return serverIsLocal_ || HasOutsideConnection();
}

Task<HttpResponse> CurlHttpClient::Post(HttpRequest request) {
    Transfer transfer(*session_, request);
    std::optional<CURLcode> result = transfer.Advance();
    do {
        co_await NextFrame();
        result = transfer.Advance();
    } while (!result);
    co_return transfer.TakeResponse(*result);
}

} // namespace engine
