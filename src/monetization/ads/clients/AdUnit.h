#pragma once

#include <string>

/// What a network calls one place for ads.
struct AdUnit {
    const std::string& id() const { return useTest ? test : android; }

    bool useTest = false;
    std::string test;
    std::string android;
    std::string ios;
};
