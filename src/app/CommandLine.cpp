/*
 * Turns the command line into Options, or into an exit status once the text for the player has
 * been printed. The parser writes straight into the fields of the options, so one that is not
 * given leaves its string empty.
 */
#include "app/CommandLine.h"

#include "services/device/Product.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace app {
namespace {

constexpr int UsageError = 2;

std::string CheckAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://") ? "" : "must begin with http:// or https://";
}

} // namespace

std::variant<Options, int> ReadCommandLine(int count, const char* const* arguments) {
    namespace Product = services::Product;
    Options options;
    CLI::App parser("Quillspar: a table-tennis score attack.", "quillspar");
    parser.add_option("--data-dir", options.dataFolder, "Where to save (default: quillspar in the XDG data home)")
        ->type_name("DIR");
    parser.add_option("--server", options.serverUrl, "The game server's address (default: the game runs its own)")
        ->type_name("URL")
        ->check(CheckAddress);
    parser.set_version_flag("--version", std::string(Product::Name) + " " + Product::Version);
    parser.footer("Drag with the mouse or a finger to move the racket. Escape is the back key.");
    try {
        // Requests for help and the version also leave the parser as exceptions. Success derives
        // from ParseError, so it must be caught first, or they would end as usage errors.
        parser.parse(count, arguments);
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const CLI::ParseError& mistake) {
        std::cerr << "quillspar: " << mistake.what() << " (see --help)\n";
        return UsageError;
    }
    return options;
}

} // namespace app
