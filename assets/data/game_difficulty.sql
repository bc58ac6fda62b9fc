-- Difficulty levels, chosen when a campaign starts. Normal is the campaign as tuned (no shift,
-- full awards). A city's win rate moves in steps of about a level on its pivotal units (see
-- docs/battle-results.md), so Easy and Hard move every enemy by one level and pay a quarter more
-- or a fifth less for a conquest.
INSERT INTO campaign_difficulty (difficulty, name_en, enemy_level_shift, award_percent) VALUES
(0, 'EASY',   -1, 125),
(1, 'NORMAL',  0, 100),
(2, 'HARD',    1,  80);
