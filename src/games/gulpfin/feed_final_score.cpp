/*
 * Looks up its own label once, then copies the source's text while both labels exist.
 */
#include "src/games/gulpfin/feed_final_score.h"

#include "engine/core/game_object.h"

namespace ZeltorKorvo::Gulpfin {

void FeedFinalScore::Start() { thisText_ = gameObject()->GetComponent<engine::ui::Text>(); }

void FeedFinalScore::Update() {
    if (scoreText && thisText_) thisText_->SetText(scoreText->text());
}

}  // namespace ZeltorKorvo::Gulpfin
