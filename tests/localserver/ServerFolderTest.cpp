#include "engine/assets/Assets.h"
#include "engine/time/VirtualClock.h"
#include "localserver/LocalServer.h"
#include "localserver/UnusableData.h"
#include "support/AsNobody.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace localserver {
namespace {

using std::filesystem::perms;
using testing::Property;
using testing::Throws;

TEST(ServerFolder, OneThatCannotBeUsedIsNamedAndLeftAsItWas) {
    const support::TemporaryFolder data;
    const engine::VirtualClock clock;
    const std::string folder = data.PathOf("server");
    // Nobody's own copy, since the shipped one may lie in a folder that only its owner can enter.
    const std::string master = data.PathOf("master.json");
    std::filesystem::copy_file(engine::Assets::Path("settings/ServerMaster.json"), master);
    const auto start = [&] { LocalServer({.dataFolder = folder, .masterFile = master, .isPlayersOwn = true}, clock); };
    const auto namesTheFolder = Throws<UnusableData>(Property(&UnusableData::Folder, folder));

    data.Write("server", "a file in its place");
    EXPECT_THAT(start, namesTheFolder);
    EXPECT_EQ(data.Read("server"), "a file in its place");
    std::filesystem::remove(folder);

    start();
    const std::string sound = data.Read("server/server.db");
    // With no database yet, with a sound one, and with a damaged one that could not be moved aside.
    for (const std::string& database : {std::string(), sound, std::string("not a database at all")}) {
        std::filesystem::permissions(folder, perms::owner_all);
        std::filesystem::remove(folder + "/server.db");
        if (!database.empty()) {
            data.Write("server/server.db", database);
        }
        std::filesystem::permissions(folder, perms::owner_read | perms::owner_exec);
        {
            const support::AsNobody nobody({data.Path(), folder, database.empty() ? folder : folder + "/server.db"});
            EXPECT_THAT(start, namesTheFolder);
        }
        EXPECT_TRUE(data.Read("server/server.db") == database);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), database.empty() ? 0 : 1);
    }
}

} // namespace
} // namespace localserver
