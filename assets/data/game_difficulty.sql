-- Difficulty levels, chosen when a campaign starts. Normal is the campaign as tuned (no shift,
-- full awards). One level more on a lane's pivotal unit can turn a lane from a sure win into a
-- likely loss (docs/battle-results.md), so Easy and Hard move the levels of only a share of each
-- army's units, and pay a quarter more or a fifth less for a conquest.
INSERT INTO campaign_difficulty (difficulty, name_en, enemy_level_shift, shifted_percent, award_percent) VALUES
(0, 'EASY',   -1,  50, 125),
(1, 'NORMAL',  0,   0, 100),
(2, 'HARD',    1,  25,  80);
