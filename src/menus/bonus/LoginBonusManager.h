#pragma once

#include "engine/Prelude.h"

#include <array>
#include <string_view>
#include <vector>

class LoginBonusIcon;

/// Gives coins once for each day of the server's clock, from a cycle of seven, and offers the same again for a video.
/// A missed day does not restart the cycle.
class LoginBonusManager final : public engine::Component {
public:
    /// `Diamond1` is coins.
    enum class GiftType { Diamond1 = 0 };

    /// One day's login bonus.
    struct DLB {
        GiftType giftType = GiftType::Diamond1;
        int amount = 0;
    };

    struct ItemName {
        std::string_view japanese;
        std::string_view english;
        std::string_view chinese;
    };

    /// By `GiftType`.
    static constexpr std::array<ItemName, 1> ItemNames{{{"コイン", "Coin", "金币"}}};

    struct View {
        Node loginBonusDialog;
        Ref<ui::Image> coinGetImage;
        /// Today's amount: in the bonus dialog, in the reward dialog and in the offer.
        Ref<ui::Text> coinGetNumText;
        Ref<ui::Text> coinGetNumAddText;
        Ref<ui::Text> coinGetNumVideoText;
        Ref<ui::Text> totalText;
        Ref<LoginBonusIcon> loginBonusIconOriginal;
        /// By `GiftType`.
        std::vector<Sprite> giftSpriteList;
        /// The offer of the video.
        Node hintAdMobDialog;
        Node rewardGetDialog;
    };

    explicit LoginBonusManager(View view) : view(std::move(view)) {}

    /// Gives the bonus if the server's clock is known and has reached a new UTC date.
    void CheckOpen();
    /// Gives the next bonus, due or not, and shows it.
    void Login();

    void VideoShow();
    static void SoundMuteSet();
    /// The video's reward. It pays once for each bonus, also when `manager` has gone with its scene.
    static void GetItem(Ref<LoginBonusManager> manager);
    static void VideoCloseAction();

private:
    Sprite SpriteOf(const DLB& bonus) const;
    void ShowBonus(const DLB& bonus) const;
    void CreateIcons();
    void ShowIcons(std::size_t today);
    Task<> StampToday();

    /// What a video is still worth.
    inline static RunLocal<int> lastGetCoinNum;

    View view;
    std::vector<Ref<LoginBonusIcon>> loginBonusIconArray;
    Ref<LoginBonusIcon> nowIcon;
};
