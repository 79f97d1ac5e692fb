/*
 * Answers ad requests from the mode fields instead of a server, and draws the ads as kept copies
 * of `Blueprint` resources. Banner and full-screen loads both go through `AnswerLoad`, which
 * counts them and posts the answer for later. A loaded banner puts up its strip, while a
 * full-screen ad waits for `Show` and then presents a `TestAdScreen`. Both post an impression,
 * which `RecordImpression` turns into two events. The ads keep a reference to the network, so it
 * has to outlive them.
 */
#include "services/ads/TestAdNetwork.h"

#include "engine/scene/KeptCopy.h"
#include "engine/scene/Scene.h"
#include "engine/task/Task.h"
#include "engine/ui/Canvas.h"
#include "services/ads/TestAdScreen.h"

namespace services {
namespace {

using engine::Action;
using engine::Bind;
using engine::Invoke;
using engine::Node;
using engine::Post;

/// The canvas stands for a phone that is 360 by 640 density-independent pixels.
constexpr float PhoneWidth = 360;
// Reported for any width that is asked about, in density-independent pixels.
constexpr int BannerHeight = 48;

std::string ResponseFor(const std::string& unitId) {
    return "test ad for unit " + unitId;
}

} // namespace

class TestAdNetwork::Banner final : public BannerView, public engine::Referable {
public:
    Banner(TestAdNetwork& network, std::string unitId, AdPosition position)
        : network_(network), unitId_(std::move(unitId)), position_(position) {}

    // The node exists only after a first successful load, so a banner dropped earlier has nothing
    // to destroy.
    ~Banner() override {
        if (node_) {
            node_.Destroy();
        }
    }

    std::string ResponseInfo() const override { return ResponseFor(unitId_); }

    void Load() override { network_.AnswerLoad(Bind(this, &Banner::FinishLoad)); }
    void Show() override { SetShown(true); }
    void Hide() override { SetShown(false); }

private:
    // Runs once for each answered load. The strip is made on the first success and reused by later
    // ones, but each success posts an impression of its own.
    void FinishLoad(const std::string& error) {
        if (!error.empty()) {
            Invoke(events.loadFailed, error);
            return;
        }
        if (!node_) {
            node_ = engine::KeptCopy(BannerPath);
            MoveToEdge(node_.Children().front());
        }
        // `Show` or `Hide` may have been called while there was no node yet; the remembered wish
        // takes effect here.
        node_.SetActive(shown_);
        // The impression is posted before `loaded` is raised, because a handler of that event may
        // release this banner. No member may be touched after it.
        Post(Bind(this, &Banner::RecordImpression));
        Invoke(events.loaded);
    }

    void RecordImpression() const { network_.RecordImpression(events); }

    // Anchors and pivot share one point, so the strip's own edge lies on the canvas's edge: (0.5,
    // 1) joins top middle to top middle, and (0.5, 0) does the same at the bottom.
    void MoveToEdge(Node strip) const {
        const engine::Vec2 edge(0.5F, position_ == AdPosition::Top ? 1 : 0);
        strip.SetAnchors(edge, edge);
        strip.SetPivot(edge);
        strip.SetAnchoredPosition({0, 0});
    }

    void SetShown(bool shown) {
        shown_ = shown;
        if (node_) {
            node_.SetActive(shown);
        }
    }

    TestAdNetwork& network_;
    std::string unitId_;
    AdPosition position_;
    // True from the start, so a banner appears on loading without a call to `Show`.
    bool shown_ = true;
    Node node_;
};

class TestAdNetwork::FullScreen final : public FullScreenAd, public engine::Referable {
public:
    FullScreen(TestAdNetwork& network, AdFormat format, std::string unitId)
        : network_(network), format_(format), unitId_(std::move(unitId)) {}

    std::string ResponseInfo() const override { return ResponseFor(unitId_); }

    // An obstacle is reported through a posted `openFailed`, never from within this call. An ad
    // turned away because something else was in front is not used up and may be shown later.
    void Show(Action rewarded) override {
        if (const std::string obstacle = Obstacle(); !obstacle.empty()) {
            Post(Bind(this, &FullScreen::RaiseOpenFailed, obstacle));
            return;
        }
        // Set before the screen goes up, so a second `Show` is refused even while the first is
        // still in view.
        used_ = true;
        rewarded_ = std::move(rewarded);
        engine::KeptCopy(PathOf(format_))
            .Get<TestAdScreen>()
            ->Present(Bind(this, &FullScreen::RaiseRewarded), Bind(this, &FullScreen::RaiseClosed));
        Post(Bind(this, &FullScreen::RaiseOpened));
        Post(Bind(this, &FullScreen::RecordImpression));
    }

private:
    /// Why the ad cannot be shown now; empty when it can.
    std::string Obstacle() const {
        // Tested first, because the ad's own screen is exclusive while it is up. A second `Show`
        // then gets this reason and not the next one.
        if (used_) {
            return "The ad has already been shown.";
        }
        if (engine::Scene::HasExclusive()) {
            return "Something else is in front of the game.";
        }
        return network_.failsToShow ? "The test ad was set not to open." : "";
    }

    void RaiseOpened() const { Invoke(events.opened); }
    void RaiseOpenFailed(const std::string& error) const { Invoke(events.openFailed, error); }
    void RaiseRewarded() const { Invoke(rewarded_); }
    void RaiseClosed() const { Invoke(events.closed); }
    void RecordImpression() const { network_.RecordImpression(events); }

    TestAdNetwork& network_;
    AdFormat format_;
    std::string unitId_;
    bool used_ = false;
    Action rewarded_;
};

// The paths stand in the order of `AdFormat`'s enumerators, which index them: `Rewarded` is 1 and
// gives "TestAd/Rewarded". A new format needs a path at its place, or `at` throws.
std::string_view TestAdNetwork::PathOf(AdFormat format) {
    constexpr std::array<std::string_view, 3> Paths{"TestAd/Interstitial", "TestAd/Rewarded", "TestAd/AppOpen"};
    return Paths.at(static_cast<std::size_t>(format));
}

// `Throw` fails within the call and `Silent` drops the action. `Answer` and `Fail` both call back,
// and differ only in whether the adapter is ready.
void TestAdNetwork::Initialize(StartAction finished) {
    if (startMode == StandInMode::Throw) {
        throw engine::Failure("The test ad network was set not to start.");
    }
    if (startMode != StandInMode::Silent) {
        const std::vector<AdapterStatus> adapters{{"TestAdNetwork", startMode == StandInMode::Answer}};
        Post([finished = std::move(finished), adapters] { finished(adapters); });
    }
}

// A viewport 1080 wide gives 1080 / 360 = 3. The lower bound of 1 keeps the scale above zero when
// the viewport has no width.
float TestAdNetwork::DeviceScale() const {
    return std::max(engine::ui::CanvasViewport().Size().x, 1.0F) / PhoneWidth;
}

AdSize TestAdNetwork::AnchoredAdaptiveBannerSize(int width) const {
    return {width, BannerHeight};
}

std::unique_ptr<BannerView> TestAdNetwork::MakeBanner(const std::string& unitId, AdSize /*size*/, AdPosition position) {
    // The strip is part of the canvas, so it fits the window whatever size that had when it was asked for.
    return std::make_unique<Banner>(*this, unitId, position);
}

// The ad is made only when the answer comes, and `finished` becomes its owner. On an error it gets
// a null ad with the reason.
void TestAdNetwork::Load(AdFormat format, const std::string& unitId, LoadAction finished) {
    AnswerLoad([this, format, unitId, finished = std::move(finished)](const std::string& error) {
        finished(error.empty() ? std::make_unique<FullScreen>(*this, format, unitId) : nullptr, error);
    });
}

// The count goes up before the mode is looked at, so loads that throw or stay unanswered are
// counted too.
void TestAdNetwork::AnswerLoad(AdEvents::ErrorAction answer) {
    ++loadCount;
    switch (loadMode) {
    case StandInMode::Answer:
        Post([answer = std::move(answer)] { answer(""); }, loadSeconds);
        break;
    case StandInMode::Fail:
        Post([answer = std::move(answer)] { answer("No fill."); }, FailureDelaySeconds);
        break;
    case StandInMode::Throw:
        throw engine::Failure("The test ad network was set to refuse loads.");
    case StandInMode::Silent:
        break;
    }
}

void TestAdNetwork::RecordImpression(const AdEvents& events) const {
    // The first event may release the ad, and its events with it.
    const auto paid = events.paid;
    // Nothing may be read from `events` after this call. The copy of `paid` and the network's own
    // `impressionValue` do not depend on the ad.
    Invoke(events.impressionRecorded);
    Invoke(paid, impressionValue);
}

} // namespace services
