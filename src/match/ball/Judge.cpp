/*
 * Looks up the banner for a call and starts a routine that times its showing.
 */
#include "match/ball/Judge.h"

Judge::Judge(View view) : view(view) {}

void Judge::JudgeAnim(BallJugle call) {
    // ZeroBounce has no banner and yields an empty node. Nothing is started then, and the judge's
    // node stays as the caller left it.
    if (const Node banner = BannerOf(call)) {
        StartRoutine(Show(banner));
    }
}

Node Judge::BannerOf(BallJugle call) const {
    switch (call) {
    case BallJugle::Out:
        return view.outUI;
    case BallJugle::Net:
        return view.netUI;
    case BallJugle::TwoBounds:
        return view.twoBoundsUI;
    case BallJugle::Let:
        return view.letUI;
    default:
        return {};
    }
}

Routine Judge::Show(Node banner) {
    constexpr float BannerSeconds = 1;

    banner.SetActive(true);
    co_await engine::Wait(BannerSeconds);
    banner.SetActive(false);
    GetNode().SetActive(false);
}
