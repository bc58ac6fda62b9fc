-- The campaign: fifteen cities along a road network of three diamonds, from Brackenford (1000)
-- to the Obsidian Throne (1140), and the player's home castle (9999).
--
--            1020          1060                 1110
--          /      \      /      \             /      \
-- 1000-1010        1040-1050     1080-1090-1100        1130-1140
--          \      /      \      /             \      /
--            1030          1070                 1120
--
-- Either side of a diamond opens the city after it, so the player chooses a route; the cities on
-- the straight stretches (1010, 1040, 1050, 1080, 1090, 1100) are on every route, and they carry
-- the hero unlocks. 1090 also wins the wider quality draw of recruit offers (code rule).
-- tax is paid twice a year for every occupied city; take_coin / take_time are paid when the
-- battle ends, win or lose; get_coin is scaled by the lanes won (3: 0.9, 4: 1.0, 5: 1.1).
-- The first row is the fall-back of a look-up of an unknown id, so it is the first city.
-- The home castle is a city of its own: it starts occupied (save.db), which makes a touch show
-- its city info and never a battle, and it pays a modest tax from the start.

INSERT INTO level_manager (level_id, name_city_en, name_power_en, introduce_en, tax, take_coin, take_time,
  get_coin, get_diamond, get_exp, difficulty, unlock_hero, unlock_next_level0, unlock_next_level1, bg_resource_id) VALUES
(1000, 'Brackenford', 'Goblin Clans',
 'A ferry village taken by goblin raiders. Its people wait in the woods for someone brave enough to drive the goblins out.',
 150, 200, 5, 600, 3, 150, 1, -1, 1010, -1, 0),
(1010, 'Millbrook', 'Goblin Clans',
 'The mill town feeds the whole valley. Free it and the guild of pikemen will open their union hall to you.',
 200, 300, 6, 900, 3, 350, 1, 101, 1020, 1030, 0),
(1020, 'Ashwick', 'Goblin Clans',
 'The goblin chief camps in the charcoal town with his shooters and a few hired gnomes.',
 300, 450, 7, 1300, 4, 700, 2, -1, 1040, -1, 1),
(1030, 'Greyfen', 'Rebel Barons',
 'The barons of the fen have thrown off the crown and hold the causeway with swords and bows of their own.',
 300, 450, 7, 1300, 4, 700, 2, -1, 1040, -1, 1),
(1040, 'Harrowgate', 'Iron Gnomes',
 'The gate of the iron hills. The wizards of the college hide in its cellars and will join whoever frees them.',
 400, 600, 8, 1800, 5, 1100, 3, 103, 1050, -1, 2),
(1050, 'Stonebridge', 'Iron Gnomes',
 'The only bridge over the gorge, held by gnomes in riveted iron. Beyond it, the tavern of the assassins.',
 500, 800, 8, 2400, 6, 1600, 3, 104, 1060, 1070, 2),
(1060, 'Duskmoor', 'Stone Covenant',
 'On the moor the old statues walk again. The dark masters who woke them watch from the barrows.',
 600, 1000, 9, 3000, 7, 2400, 4, -1, 1080, -1, 3),
(1070, 'Ravenholt', 'Rebel Barons',
 'The baron of Ravenholt bought the knights of the order; pikes, swords and wizards hold his walls.',
 600, 1000, 9, 3000, 7, 2400, 4, -1, 1080, -1, 3),
(1080, 'Ironhold', 'Stone Covenant',
 'The fortress of the stone guards. The paladins of the order are chained in its deepest hall.',
 750, 1300, 10, 3800, 8, 3400, 5, 105, 1090, -1, 4),
(1090, 'Emberfall', 'Drake Riders',
 'A city of smiths under drake wings. Its masters forge the finest arms; winning it brings better recruits everywhere.',
 900, 1600, 10, 4500, 10, 4600, 5, -1, 1100, -1, 4),
(1100, 'Blackspire', 'Dark Masters',
 'The dark masters rule from a black tower. In its shadow a hidden order of zealots prays for deliverance.',
 1000, 2000, 12, 5500, 12, 6000, 6, 106, 1110, 1120, 4),
(1110, 'Thornwall', 'Drake Riders',
 'Walls of thorn and stone around the drake roosts. The easier road to the last fortress.',
 1200, 2400, 12, 6200, 13, 7000, 6, -1, 1130, -1, 5),
(1120, 'Shadowmere', 'Dark Masters',
 'A drowned city where a young dragon sleeps among the sorcerers. The harder road, and the richer one.',
 1200, 2600, 12, 7000, 15, 7800, 7, -1, 1130, -1, 5),
(1130, 'Cinderkeep', 'Elder Dragon',
 'The last keep before the throne, guarded by dragons and the strongest of the stone guards.',
 1400, 3000, 14, 8000, 16, 9500, 7, -1, 1140, -1, 5),
(1140, 'Obsidian Throne', 'Elder Dragon',
 'The seat of the elder dragons. Take it and the dark race is broken for a hundred years.',
 2000, 4000, 15, 10000, 20, 12000, 8, -1, -1, -1, 5),
(9999, 'Highmoor Castle', 'Your Realm',
 'Your home castle. Its farms and markets pay a small tax twice a year; every conquered city adds to it.',
 300, 0, 0, 0, 0, 0, 0, -1, -1, -1, 0);
