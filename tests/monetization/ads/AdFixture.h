#pragma once

#include "monetization/ads/AdPresenter.h"
#include "monetization/ads/config/AdManager.h"
#include "support/SceneFixture.h"

#include <gmock/gmock.h>

/// The real spots and clients on the test ad network.
class AdFixture : public support::SceneFixture {
protected:
    using AdManager = Kitebase::Ad::AdManager;
    using Row = Kitebase::Api::Shared::Master::AdInfoMpo;

    static AdManager::Rows Mix(std::vector<Row> rows) { return {std::move(rows)}; }

    void SetUp() override {
        SceneFixture::SetUp();
        Kitebase::Localization::Localization::Initialize(Language::English);
    }

    /// Starts the ads as start-up does, and lets the first loads answer.
    void StartAds(std::vector<Row> rows = {{0, 0, 100}, {1, 0, 100}, {2, 0, 100}, {3, 0, 100}}) {
        AdManager::Initialize(Mix(std::move(rows)));
        AdPresenter::InitializeSDK().Detach();
        Frames(2);
        AdPresenter::InitializeAds();
        Frames(2);
    }

    /// A callback that adds the word to `calls`.
    Action Note(const std::string& word) {
        return [this, word] { calls += (calls.empty() ? "" : " ") + word; };
    }

    services::TestAdNetwork& Network() { return assembly->ads; }
    static bool AdIsUp() { return static_cast<bool>(FindVisible("Close Ad")); }

    std::string calls;
};
