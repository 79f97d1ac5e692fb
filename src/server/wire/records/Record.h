#pragma once

// What the game server's records share.
//
// A record travels as a MessagePack array. Its `Keys` lists the members that travel, in the order of that array; a
// member that is not listed is local. A nested record or a list that is nil on the wire is an empty optional. Nobody
// tells a nil text from an empty one, so both read as empty.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace MessagePack {

template <class T>
concept Record = requires { T::Keys; };

template <class Element>
using List = std::optional<std::vector<Element>>;

/// Marks a key whose value is kept out of every log.
template <class Owner>
struct Secret {
    std::string Owner::*member;
};

template <class Owner>
Secret(std::string Owner::*) -> Secret<Owner>;

} // namespace MessagePack
