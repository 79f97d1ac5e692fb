#pragma once

#include "engine/core/RunLocal.h"

#include <memory>
#include <string>

/// Where the game server is: the resource "Url". Addresses are absolute and have no trailing "/".
class Url {
public:
    struct Environment {
        /// The address in force.
        const std::string& Domain() const { return isTesting ? test : production; }

        bool isTesting = false;
        std::string production;
        std::string test;
    };

    /// What the settings file Url.json holds. Its address in force is empty unless somebody has set one.
    static Environment ReadSettings();
    /// Makes the resource of this run. Call it before the first request.
    static void Register(Environment main);

    /// Throws when the run has no such resource.
    static std::shared_ptr<Url> Instance();
    /// Empty for a run without a server, which plays offline.
    static std::string Main();

    Environment _main;

private:
    static engine::RunLocal<std::weak_ptr<Url>> _instance;
};
