/*
 * Checks the MessagePack form of the API records against bytes written out by hand. Bytes turns a
 * notation of hex digits and quoted text into raw data, Decode reads a record from it, and
 * RoundTrip also writes the record back and compares the bytes, so reading and writing are held to
 * the same layout. Records are arrays whose positions stand for the fields, so a field that moves
 * breaks the protocol. Other tests cover timestamps, missing and extra elements, malformed input,
 * the JSON made for logs and the choice of formatter.
 */
#include "engine/core/Math.h"
#include "server/wire/formatters/Formatters.h"
#include "server/wire/msgpack/MessagePackSerializer.h"
#include "server/wire/resolvers/GeneratedResolver.h"
#include "support/Bytes.h"

#include <gmock/gmock.h>

namespace {

using namespace Kitebase::Api::Shared::Base;
using namespace Kitebase::Api::Shared::Master;
using namespace Kitebase::Api::Shared::Purchase;
using namespace Velloran::Api::Shared;
using engine::DateTime;
using MessagePack::MessagePackSerializationException;
using support::Bytes;
using Serializer = MessagePack::MessagePackSerializer;

// Standard options do not know the records, as the last test shows, so the tests use this set.
const auto Options = MessagePack::MessagePackSerializerOptions::WithRecords();

// Nil in place of the record gives an empty optional, and malformed data throws.
template <class R>
std::optional<R> Decode(std::string_view notation) {
    return Serializer::Deserialize<R>(Bytes(notation), Options);
}

/// Decodes a record whose elements all differ, and checks that it is written back byte for byte.
template <class R>
R RoundTrip(std::string_view notation) {
    R record = Decode<R>(notation).value();
    // Equality holds only for notations in the form the writer itself chooses, so a number in a
    // longer encoding than needed would fail here even though it can be read.
    EXPECT_EQ(Serializer::Serialize(record, Options), Bytes(notation));
    return record;
}

std::string Repeat(std::string_view text, std::size_t count) {
    std::string repeated;
    while (count-- > 0) {
        repeated += text;
    }
    return repeated;
}

// The outer 93 holds the base record, the user and the master tables. Neighbouring fields have
// different values where their types allow it, so two swapped keys show up in the comparisons.
TEST(Wire, LoginReplyHasEachFieldAtItsKey) {
    const auto main = RoundTrip<Main::MainMpo>(
        "93  93 d6ff00000001 a1'e' 91 95 c0 a1's' a1'x' a1'n' c3"
        "    96 c0 a1'g' a1'p' c3 a1'u' 07"
        "    95 c0  91 94 01 02 03 a1'c'  91 94 01 02 64 00"
        "       91 9d 09 01 02 03 04 05 a1'a' a1'b' a1'c' a1'd' a1'e' d6ff00000002 d6ff00000003  91 93 04 a1't' a1'p'");
    EXPECT_EQ(main.baseParam->server_datetime.UnixSeconds(), 1);
    EXPECT_EQ(main.baseParam->error, "e");
    const UpdateMpo& rule = main.baseParam->updateMpoes->at(0);
    EXPECT_EQ(std::tuple(rule.store_ver, rule.max_ver, rule.min_ver, rule.force), std::tuple("s", "x", "n", true));
    const User::UserMpo& user = *main.userMpo;
    EXPECT_EQ(
        std::tuple(user.generate_id, user.public_id, user.debug, user.name, static_cast<int>(user.account_status)),
        std::tuple("g", "p", true, "u", 7));
    const ReviewMpo& review = main.masterMpo->reviewMpoes->at(0);
    EXPECT_EQ(std::tuple(review.spot, review.count, review.rejudge_count, review.custom), std::tuple(1, 2, 3, "c"));
    const AdInfoMpo& ad = main.masterMpo->adinfoMpoes->at(0);
    EXPECT_EQ(std::tuple(ad.spot, ad.publisher, ad.percent, ad.span), std::tuple(1, 2, 100, 0));
    const GeneralMpo& row = main.masterMpo->generalMpoes->at(0);
    EXPECT_EQ(std::tuple(row.id, row.int1, row.int2, row.int3, row.int4, row.int5), std::tuple(9, 1, 2, 3, 4, 5));
    // Joining the five texts checks their order in one go: any swap would change "abcde".
    EXPECT_EQ(row.string1 + row.string2 + row.string3 + row.string4 + row.string5, "abcde");
    EXPECT_EQ(row.end.SecondsSince(row.start), 1);
    const LegalMpo& legal = main.masterMpo->legalMpoes->at(0);
    EXPECT_EQ(std::tuple(legal.version, legal.terms, legal.policy), std::tuple(4, "t", "p"));
}

// The numbers also touch the edges of the encodings: cd012c is 300 in two bytes, and cc80 is 128,
// the first value too big for a single byte.
TEST(Wire, OtherRecordsHaveEachFieldAtItsKey) {
    const auto present =
        RoundTrip<Present::PresentsMpo>("92 c0 91 97 01 02 cd012c a1't' a1'd' d6ff00000002 d6ff00000005")
            .presents->at(0);
    EXPECT_EQ(std::tuple(present.id, present.item_id, present.count, present.title, present.description),
              std::tuple(1, 2, 300, "t", "d"));
    EXPECT_EQ(present.end.SecondsSince(present.start), 3);

    const auto pack =
        RoundTrip<Purchase::ProductsMpo>("92 c0 91 96 01 a1'p' 02 cc80 a1'v' 92 a0 a1'e'").products->at(0);
    EXPECT_EQ(std::tuple(pack.id, pack.product_id, pack.product_type, pack.volume, pack.need_ver),
              std::tuple(1, "p", 2, 128, "v"));
    EXPECT_THAT(*pack.descriptions, testing::ElementsAre("", "e"));

    const auto table =
        RoundTrip<Ranking::RankingMpo>("92 c0 91 93 01 90 93 a1'n' cf0000000100000000 d0df").infos->at(0);
    EXPECT_EQ(table.type, Ranking::RankingType::Monthly);
    // cf with eight bytes is 2 to the power of 32, which a 32-bit score would lose. d0df is 0xdf
    // as a signed byte, 223 - 256 = -33, the first negative number that needs a byte of its own.
    EXPECT_EQ(std::tuple(table.myData->name, table.myData->score, table.myData->rank), std::tuple("n", 1LL << 32, -33));

    const auto status = RoundTrip<ApplyPurchaseProductStatusMpo>(
        "9c a1'p' c0 c2 03 c2 a1't' a1'r' a1'o' 08 09 c3 95 01 a1'i' 00 05 a0");
    // The four texts lie at keys 0, 5, 6 and 7, and joined in that order they give "ptro".
    EXPECT_EQ(status.Payload + status.TransactionId + status.Receipt + status.OriginalTransactionId, "ptro");
    EXPECT_EQ(std::tuple(status.PurchaseCode, status.StartTimeMillis, status.ExpiryTimeMillis), std::tuple(3, 8, 9));
    EXPECT_TRUE(status.IsProcessPurchaseResult);
    EXPECT_EQ(status.productMpo->volume, 5);

    EXPECT_EQ(RoundTrip<Kitebase::Api::Shared::Takeover::TakeoverMpo>("93 a1'i' a1'w' 02").password, "w");
    EXPECT_EQ(RoundTrip<Kitebase::Api::Shared::User::UserAccountMpo>("92 a1'g' a1'p'").public_id, "p");
    EXPECT_EQ(RoundTrip<Kitebase::Ad::AdInfoesMpo>("91 91 94 01 02 64 ccb4").AdInfoes->at(0).span, 180);
}

// The first two cases sit on either side of the 32-bit limit. In the third, 0x77359400 is
// 500,000,000 nanoseconds shifted left by two bits, next to one second, which makes 1.5. Times
// before 1970 take the twelve-byte form, where -0.5 is written as second -1 plus 500,000,000
// nanoseconds.
TEST(Wire, TimestampsTakeTheShortestOfThreeForms) {
    const DateTime epoch = DateTime::FromUnixSeconds(0).value();
    const std::pair<const char*, DateTime> cases[] = {
        {"d6ff ffffffff", epoch.AddSeconds(4'294'967'295)},
        {"d7ff 00000001 00000000", epoch.AddSeconds(4'294'967'296)},
        {"d7ff 77359400 00000001", epoch.AddSeconds(1.5)},
        {"c70cff 1dcd6500 ffffffffffffffff", epoch.AddSeconds(-0.5)},
        {"c70cff 00000000 fffffff1886e0900", DateTime()},
    };
    for (const auto& [timestamp, time] : cases) {
        // The timestamp becomes the first of the base record's three elements, followed by an
        // empty error and nil for the rules.
        const DateTime read = RoundTrip<BaseParamMpo>(std::string("93") + timestamp + "a0 c0").server_datetime;
        EXPECT_EQ(read, time) << timestamp;
        EXPECT_EQ(read.GetKind(), DateTime::Kind::Utc);
    }
}

TEST(Wire, MissingAndNilElementsAreEmptyAndExtraOnesAreSkipped) {
    EXPECT_FALSE(Decode<Main::MainMpo>("c0"));
    // A new record comes with a base record, but decoding an empty array must not leave that
    // default in place, as the next lines check.
    EXPECT_TRUE(Main::MainMpo().baseParam);
    const auto empty = Decode<Main::MainMpo>("90").value();
    EXPECT_FALSE(empty.baseParam || empty.userMpo || empty.masterMpo);
    // Only two of the three elements are there, so the rules at the end stay empty.
    EXPECT_FALSE(Decode<BaseParamMpo>("92 c0 c0").value().updateMpoes);

    // The second row is only found if the first one's extra elements were passed over whole.
    const auto rows = Decode<Ranking::RankingInfoMpo>(
                          "92 00 93  95 a1'a' 05 01 81 01 92 02 03 c401ff  c0  93 c0 d30000000000000006 c0")
                          .value()
                          .rankings.value();
    // The array claims three rows, but the nil in the middle is not kept. In the last row the nil
    // name and nil rank become an empty text and 0.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(std::tuple(rows[1].name, rows[1].score, rows[1].rank), std::tuple("", 6, 0));
}

// Nothing half-read may come back: any of these inputs throws. Several claim far more elements or
// bytes than follow, and others nest deeply or hold a great many empty records, so sizes and depth
// have to be limited and not just the syntax checked.
TEST(Wire, BadDataFailsTheWholeDecode) {
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"reserved byte", "c1"},
        {"no array", "a1'x'"},
        {"text for a boolean", "93 c0 c0 91 95 c0 a0 a0 a0 a1'1'"},
        {"int for a text", "92 c0 05"},
        {"another extension", "91 d605 00000001"},
        {"after the year 9999", "91 c70cff 00000000 7fffffffffffffff"},
        {"a second of nanoseconds", "91 c70cff 3b9aca00 0000000000000000"},
        {"claims four billion rules", "93 c0 c0 dd ffffffff 90"},
        {"claims a text of 4 GB", "92 c0 db ffffffff 'x'"},
        {"skips a claim", "94 c0 c0 c0 df ffffffff"},
        {"records nested deeply", Repeat("93 c0 c0 91 91", 30) + "c0"},
        {"skips deep nesting", "94 c0 c0 c0" + Repeat("91", 50'000) + "c0"},
        {"a flood of empty records", "93 c0 c0 dd 00020000" + Repeat("90", 0x20000)},
    };
    // The name of the case is printed with a failure, since the notations alone are hard to tell
    // apart.
    for (const auto& [what, notation] : cases) {
        EXPECT_THROW(Decode<BaseParamMpo>(notation), MessagePackSerializationException) << what;
    }
    // 0x80000000 is one more than a 32-bit int can hold, and the score on the next line is one
    // more than 64 signed bits can hold. Both must fail and not wrap to a negative number.
    EXPECT_THROW(Decode<AdInfoMpo>("91 ce80000000"), MessagePackSerializationException);
    EXPECT_THROW(Decode<Ranking::RankingDataMpo>("92 c0 cf8000000000000000"), MessagePackSerializationException);

    // Each shorter beginning of a user record is tried, from no bytes up to all but the last. The
    // final 1 is written in two bytes so that a cut also falls inside a number.
    const std::string whole = Bytes("96 93 d6ff00000001 a0 90 a2'id' a2'pu' c2 a1'n' cd0001");
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(Serializer::Deserialize<User::UserMpo>(whole.substr(0, size), Options),
                     MessagePackSerializationException);
    }
}

// The config is a pair of a kind and its content. Both a known-looking pair and one of kind 5 with
// a map inside are read past and leave Config empty, while the purchase result after them still
// arrives.
TEST(Wire, TheUnionNeverFailsAPurchaseUnlessItIsMalformed) {
    for (const char* config : {"92 00 97 c0 c0 c0 c0 c0 c0 a6'secret'", "92 05 81 01 02"}) {
        const std::string notation = std::string("9b c0") + config + "c0 c0 c0 c0 a6'secret' c0 c0 c0 c3";
        const auto status = Decode<ApplyPurchaseProductStatusMpo>(notation).value();
        EXPECT_TRUE(status.IsProcessPurchaseResult);
        EXPECT_FALSE(status.Config);
        // "secret" stands in the receipt, and in the first round inside the config too. The JSON
        // must show neither.
        EXPECT_THAT(Serializer::ConvertToJson<ApplyPurchaseProductStatusMpo>(Bytes(notation), Options),
                    testing::Not(testing::HasSubstr("secret")));
    }
    // This config has three elements where a pair is required, and that does fail the decode.
    EXPECT_THAT([] { Decode<ApplyPurchaseProductStatusMpo>("92 c0 93 00 c0 c0"); },
                testing::ThrowsMessage<engine::Failure>(testing::StrEq(
                    "Invalid Union data was detected. Type:global::Kitebase.Api.Shared.Purchase.IConfig")));
}

TEST(Wire, JsonShowsAllOfTheBytesButTheSecrets) {
    // The fourth element belongs to no field of the record, yet it is shown. The text holds a
    // quote, a line break and the byte ff, which is not valid UTF-8.
    const std::string bytes =
        Bytes("94 91 d6ff00000001  93 c0 a6'secret' a4'a\"' 0a ff  c0  82 a1'k' cb3ff8000000000000 a1'b' c4020102");
    // The user's id comes out as null, the broken byte as U+FFFD, and the binary value as its
    // length only.
    EXPECT_EQ(Serializer::ConvertToJson<Main::MainMpo>(bytes, Options),
              "[[\"1970-01-01T00:00:01Z\"],[null,null,\"a\\\"\\n\uFFFD\"],null,{\"k\":1.5,\"b\":\"2 bytes\"}]");
}

TEST(Wire, EachResolverServesItsOwnTypes) {
    const auto& generated = MessagePack::Resolvers::GeneratedResolver::Instance();
    // The formatter is registered for the optional of the record, so the lookup has to use that
    // type.
    EXPECT_NE(dynamic_cast<const MessagePack::Formatters::Velloran::Api::Shared::Main::MainMpoFormatter*>(
                  generated.GetFormatter(typeid(std::optional<Main::MainMpo>))),
              nullptr);
    EXPECT_EQ(generated.GetFormatter(typeid(int)), nullptr);
    EXPECT_THROW(Serializer::Serialize(AdInfoMpo(), MessagePack::MessagePackSerializerOptions::Standard()),
                 MessagePackSerializationException);

    std::string bytes;
    MessagePack::MessagePackWriter writer(bytes);
    // A Vec2 is written and read back as a Vec3. The array has only two elements, so z falls back
    // to 0.
    Options.GetFormatter<engine::Vec2>().Serialize(writer, {1.5F, -2}, Options);
    MessagePack::MessagePackReader reader(bytes);
    EXPECT_EQ(Options.GetFormatter<engine::Vec3>().Deserialize(reader, Options), engine::Vec3(1.5F, -2, 0));
}

} // namespace
