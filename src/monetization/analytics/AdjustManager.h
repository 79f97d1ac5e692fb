#pragma once

#include <map>
#include <string>

/// Sends the game's own events to the attribution service, which knows each by a token.
class AdjustManager {
public:
    /// From event name to token. The tokens are settings.
    static const std::map<std::string, std::string>& EventTokens();

    /// A name that has no token sends nothing.
    static void SendEvent(const std::string& eventName);
    /// `currency` is an ISO currency code.
    static void Purchase(double price, const std::string& transactionId, const std::string& currency);
};
