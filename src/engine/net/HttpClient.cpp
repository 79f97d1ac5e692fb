/*
 * Builds the body of a form by joining percent-encoded pairs, so that a=1 and b=2 become
 * `a=1&b=2`, and no fields give an empty body.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Strings.h"

namespace engine {

HttpRequest HttpRequest::Form(std::string url, const FormFields& fields, int timeoutSeconds) {
    std::string body;
    for (const auto& [name, value] : fields) {
        body.append(body.empty() ? "" : "&").append(PercentEncode(name)).append("=").append(PercentEncode(value));
    }
    return {std::move(url), "application/x-www-form-urlencoded", std::move(body), timeoutSeconds};
}

} // namespace engine
