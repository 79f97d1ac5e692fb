// Feeds arbitrary bytes to the decoder of each reply. They must be refused cleanly, or else give a record that can be
// logged and that survives being written and read again.

#include "server/wire/formatters/Formatters.h"
#include "server/wire/msgpack/MessagePackSerializer.h"

#include <array>
#include <cstdlib>

namespace {

using namespace Velloran::Api::Shared;
using Serializer = MessagePack::MessagePackSerializer;

template <class Reply>
void Check(std::string_view bytes) {
    const auto options = Serializer::Options::WithRecords();
    std::optional<Reply> reply;
    try {
        reply = Serializer::Deserialize<Reply>(bytes, options);
    } catch (const MessagePack::MessagePackSerializationException&) {
        return;
    }
    Serializer::ConvertToJson<Reply>(bytes, options);
    const std::string written = Serializer::Serialize(reply, options);
    if (Serializer::Serialize(Serializer::Deserialize<Reply>(written, options), options) != written) {
        std::abort();
    }
}

constexpr std::array Checks{Check<Main::MainMpo>,
                            Check<User::UserMpo>,
                            Check<Present::PresentsMpo>,
                            Check<Purchase::ProductsMpo>,
                            Check<Ranking::RankingMpo>,
                            Check<Kitebase::Api::Shared::Purchase::ApplyPurchaseProductStatusMpo>,
                            Check<Kitebase::Ad::AdInfoesMpo>};

} // namespace

/// The first byte chooses the record.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    if (size > 0) {
        Checks.at(static_cast<unsigned char>(data[0]) % Checks.size())({data + 1, size - 1});
    }
    return 0;
}
