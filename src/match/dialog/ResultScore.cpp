/*
 * Writes a title and a whole-number score into the two texts of a row.
 */
#include "match/dialog/ResultScore.h"

#include "engine/ui/Text.h"

ResultScore::ResultScore(View view) : view(view) {}

void ResultScore::Initialize(std::string_view title, std::int64_t score) {
    view.titleText->SetText(title);
    view.scoreText->SetText(std::to_string(score));
}
