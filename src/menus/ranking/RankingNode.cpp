/*
 * Fills one ranking row: frame and label colours by whether it is the player's, then the rank as a
 * medal or as text, then name and score. A missing row takes its name from the device and shows a
 * dash for rank and score.
 */
#include "menus/ranking/RankingNode.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/Data.h"
#include "match/score/ScoreManager.h"

namespace {

constexpr const char* NoEntry = "-";

} // namespace

void RankingNode::Initialize(const std::optional<RankingDataMpo>& row, int limit, bool isMine) const {
    view.frameImage->SetSprite(isMine ? view.myFrameSprite : view.normalFrameSprite);
    for (const Ref<ui::Text> label : view.texts) {
        label->SetColor(isMine ? view.myFontColor : view.normalFontColor);
    }
    ShowRank(row, limit);
    view.nameText->SetText(row ? row->name : Data::UserName());
    view.scoreText->SetText(row ? ScoreManager::AbbreviatedNotation(row->score) : NoEntry);
}

void RankingNode::ShowRank(const std::optional<RankingDataMpo>& row, int limit) const {
    // With 3 medal sprites, ranks 1 to 3 get a medal; a rank of 0 or less falls through to text.
    const bool hasMedal = row && row->rank >= 1 && row->rank <= std::ssize(view.rankSprites);
    view.rankImage->GetNode().SetActive(hasMedal);
    view.rankText->GetNode().SetActive(!hasMedal);
    if (hasMedal) {
        view.rankImage->SetSprite(view.rankSprites[static_cast<std::size_t>(row->rank - 1)]);
    } else if (row) {
        // With a limit of 100, rank 100 reads "100" and rank 101 reads "100+".
        view.rankText->SetText(row->rank > limit ? engine::Format("{0}+", limit) : std::to_string(row->rank));
    } else {
        view.rankText->SetText(NoEntry);
    }
}
