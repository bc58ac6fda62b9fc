-- Difficulty levels, chosen when a campaign starts. Normal is the campaign as tuned (no shift,
-- full awards). One level more on a lane's pivotal unit can turn a lane from a sure win into a
-- likely loss (docs/battle-results.md), so Easy and Hard move the levels of only a share of each
-- army's units: Easy every second unit one level down, with a quarter more paid for a conquest;
-- Hard two units of twenty one level up (slots 9 and 19), with a tenth less paid. A quarter of
-- the units up (each lane's front line) made the cities from 1060 on a wall of 15-45 % that the
-- automatic player's campaigns did not get past in thirty years.
INSERT INTO campaign_difficulty (difficulty, name_en, enemy_level_shift, shifted_percent, award_percent) VALUES
(0, 'EASY',   -1,  50, 125),
(1, 'NORMAL',  0,   0, 100),
(2, 'HARD',    1,  10,  90);
