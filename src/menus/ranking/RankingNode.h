#pragma once

#include "engine/Prelude.h"
#include "server/wire/records/ranking/RankingDataMpo.h"

#include <optional>
#include <vector>

/// One row of a ranking.
class RankingNode final : public engine::Component {
public:
    using RankingDataMpo = Velloran::Api::Shared::Ranking::RankingDataMpo;

    struct View {
        Ref<ui::Image> frameImage;
        Sprite normalFrameSprite;
        Sprite myFrameSprite;
        /// The labels that take the row's colour.
        std::vector<Ref<ui::Text>> texts;
        Color normalFontColor = Color::White;
        Color myFontColor = Color::White;
        Ref<ui::Text> rankText;
        Ref<ui::Image> rankImage;
        /// The medals, from the first place down.
        std::vector<Sprite> rankSprites;
        Ref<ui::Text> nameText;
        Ref<ui::Text> scoreText;
    };

    explicit RankingNode(View view) : view(std::move(view)) {}

    /// Without a row it stands for the player, who has no score yet. A rank beyond `limit` reads "100+" or the like.
    void Initialize(const std::optional<RankingDataMpo>& row, int limit, bool isMine) const;

private:
    void ShowRank(const std::optional<RankingDataMpo>& row, int limit) const;

    View view;
};
