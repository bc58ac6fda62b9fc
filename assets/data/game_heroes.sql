-- Hero types. 100-106 are the player's kinds (recruited, unlocked by cities); 400-406 the other
-- race that holds the cities and serves the Minotaur's tasks. The first row is the fall-back of
-- every look-up of an unknown id, so it is the plain footman.
--
-- How the numbers are read (docs/progression.md has the full reasoning):
--  * life / attack at level L, quality q: (base + (L-1)*step + coe*(L(L+1)/2 - 1)) * Q(q),
--    step 1 for close (far_close 1) and 2 for ranged (far_close 0); Q = 1, 1.2, 1.55, 2.18, 3.27.
--  * move_speed is multiplied by 30 (points per second); a lane is 960 points long.
--  * attack_frequency: frames a ranged unit aims between shots; attack_distance: reach in points.
--  * hurt_distance: how far the unit is knocked back when hit (close +0..60, ranged +75..135).
--  * knocking / dodge: chances 0..1; knock_hurt: critical damage factor.
--  * coin price (qualities 1-3) = price * (1, 1.5, 3.2)[q] * price_1_coe, down to tens;
--    diamond price (4-5) = 0.7 * ((price * (5, 8)[q] * price_2_coe + price * level * price_level_coe) / 70).
-- Roles: footman and goblin are the all-rounders; pikeman, gnome, guard and paladin the tanks
-- (heavy armour, short knock-back); archer, shooter, wizard and master stand at the back and shoot;
-- assassin, drake and believer are the hard hitters. Armour against attack: pierce beats cloth,
-- normal beats leather, magic beats heavy.

INSERT INTO hero_basic (id, name, hero_name_en, hero_name_cn, hero_introduce_en, hero_introduce_cn,
  life, life_coe, attack_min, attack_min_coe, attack_max, attack_max_coe,
  defense_type, attack_type, far_close, beat, move_speed, attack_frequency, attack_distance, hurt_distance,
  knocking, knock_hurt, dodge, growup, price, price_1_coe, price_2_coe, price_level_coe) VALUES
(100, 'solider', 'Footman', '步兵',
 'A sworn soldier of the free towns. Leather coat, broad sword, steady nerves: cheap, honest and good in every lane.',
 '自由城镇的宣誓士兵。皮甲、宽剑、沉着的心：便宜、可靠，放在哪一路都好用。',
 120, 4.0, 14, 0.6, 20, 0.9,   2, 2, 1, 1, 2, 40, 120, 50,   0.10, 1.5, 0.05, 1.0,   100, 1.0, 1.0, 0.5),
(101, 'pikema', 'Pikeman', '长枪兵',
 'Behind a tower shield and a long pike he holds the front line. Slow to kill and slow to fall; strong against cloth.',
 '举着塔盾与长枪守住前线。杀敌不快，倒下更慢；克制布甲。',
 170, 5.5, 10, 0.45, 15, 0.7,  3, 1, 1, 1, 2, 40, 120, 35,   0.05, 1.5, 0.02, 1.0,   130, 1.0, 1.0, 0.5),
(102, 'archer', 'Archer', '弓箭手',
 'Stands at the back of the lane and looses arrows long before the enemy arrives. Fragile when caught in melee.',
 '站在队伍后方，敌人未到便已放箭。一旦被近身便很脆弱。',
 70, 2.4, 13, 0.6, 19, 0.85,   1, 1, 0, 1, 2, 70, 320, 60,   0.12, 1.6, 0.08, 1.0,   110, 1.0, 1.0, 0.5),
(103, 'wizard', 'Wizard', '法师',
 'Hurls bolts of fire that melt heavy armour. Slow between spells and frail, but nothing cracks a shield wall faster.',
 '投掷能熔化重甲的火焰。施法间隔长、身体虚弱，却是击破盾墙最快的人。',
 60, 2.0, 18, 0.8, 26, 1.2,    1, 3, 0, 1, 2, 100, 360, 60,  0.10, 1.8, 0.05, 1.0,   160, 1.0, 1.0, 0.5),
(104, 'assassin', 'Assassin', '刺客',
 'Quick feet and two knives. Often strikes twice as hard and slips away from blows; weak armour, so keep her company.',
 '脚步轻快，双刀在手。常打出暴击，也常闪开攻击；护甲薄弱，别让她孤军作战。',
 100, 3.3, 18, 0.8, 28, 1.3,   2, 2, 1, 1, 3, 40, 120, 55,   0.25, 2.0, 0.20, 1.0,   170, 1.0, 1.0, 0.5),
(105, 'paladin', 'Paladin', '圣骑士',
 'A knight of the order in full plate whose hammer glows with holy light. The sturdiest shield the realm can buy.',
 '身披全身板甲的骑士团骑士，战锤闪耀圣光。王国能买到的最坚固的盾。',
 200, 6.5, 14, 0.6, 20, 0.9,   3, 3, 1, 1, 2, 40, 120, 30,   0.08, 1.5, 0.04, 1.0,   220, 1.0, 1.0, 0.5),
(106, 'believer', 'Zealot', '狂信者',
 'A wandering believer whose staff burns with faith. Hits harder than any other hero and shrugs off many blows.',
 '游历四方的信徒，法杖燃烧着信仰之火。比任何英雄都打得更狠，也能躲开许多攻击。',
 140, 4.5, 20, 0.9, 30, 1.35,  2, 3, 1, 1, 2, 40, 120, 45,   0.15, 1.8, 0.10, 1.0,   260, 1.0, 1.0, 0.5),
(400, 'goblin', 'Goblin', '哥布林',
 'Greedy raiders in stolen leather. Alone they are a nuisance; in a pack they overrun villages.',
 '穿着偷来皮甲的贪婪劫掠者。单个只是麻烦，成群便能踏平村庄。',
 90, 3.2, 10, 0.5, 15, 0.75,   2, 2, 1, 1, 2, 40, 120, 55,   0.08, 1.5, 0.06, 1.0,   80, 1.0, 1.0, 0.5),
(401, 'shooter', 'Goblin Shooter', '哥布林射手',
 'Goblins with crossbows who keep to the back and pepper anyone in cloth.',
 '躲在后排的弩手哥布林，专射穿布甲的人。',
 55, 2.0, 11, 0.5, 16, 0.75,   1, 1, 0, 1, 2, 80, 300, 60,   0.10, 1.5, 0.06, 1.0,   90, 1.0, 1.0, 0.5),
(402, 'gnome', 'Iron Gnome', '铁矮人',
 'Squat miners in riveted iron with heavy picks. Hard to push back and hard to hurt with blades.',
 '身穿铆钉铁甲、手持重镐的矮胖矿工。难以击退，刀剑也难伤其分毫。',
 130, 4.4, 9, 0.45, 14, 0.65,  3, 1, 1, 1, 2, 40, 120, 35,   0.05, 1.5, 0.02, 1.0,   100, 1.0, 1.0, 0.5),
(403, 'master', 'Dark Master', '黑暗术士',
 'Robed sorcerers who throw shadow from far behind the line. Their magic burns through plate.',
 '身着长袍的术士，在战线后方投掷暗影。他们的魔法能烧穿板甲。',
 60, 2.2, 16, 0.75, 24, 1.1,   1, 3, 0, 1, 2, 100, 340, 60,  0.10, 1.8, 0.05, 1.0,   140, 1.0, 1.0, 0.5),
(404, 'guard', 'Stone Guard', '石像守卫',
 'Animated statues that guard the dark cities. Slow, patient and almost impossible to knock down.',
 '守卫黑暗城池的活化石像。缓慢、耐心，几乎无法击倒。',
 190, 6.0, 12, 0.55, 18, 0.8,  3, 2, 1, 1, 2, 40, 120, 30,   0.05, 1.5, 0.02, 1.0,   180, 1.0, 1.0, 0.5),
(405, 'drake', 'Drake', '幼龙',
 'A young dragon, fast and vicious, whose breath scorches armour and skin alike.',
 '迅猛凶残的幼龙，吐息能同时灼伤护甲与皮肉。',
 150, 5.0, 18, 0.8, 27, 1.2,   2, 3, 1, 1, 3, 40, 120, 50,   0.15, 1.7, 0.10, 1.0,   220, 1.0, 1.0, 0.5),
(406, 'dragon', 'Elder Dragon', '古龙',
 'The old masters of the dark race. Scales like plate, fire like a forge; only a full army brings one down.',
 '黑暗种族古老的主宰。鳞甲如板甲，烈焰如熔炉；只有整支军队才能将其击倒。',
 260, 8.0, 24, 1.1, 36, 1.6,   3, 3, 1, 1, 2, 40, 120, 25,   0.15, 2.0, 0.05, 1.0,   300, 1.0, 1.0, 0.5);
