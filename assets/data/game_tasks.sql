-- God task difficulties 1..8, stored in difficulty order (the counters are read by position).
-- hero_kind: how many leading entries of the god's hero list of that difficulty may appear
-- (the lists hold 1, 3, 4, 5, 6, 7, 7, 7 types); hero_kind_line: how many distinct types one army
-- has. Difficulty 1 leaves the player columns 0-1 (10 slots), difficulty 2 columns 0-2 (15 slots),
-- so the army sizes stay below those. quality2_coe is shown only; the generator uses quality1_coe.
-- Tasks cost days but no coins, so they are the safe way to gain experience between cities.

INSERT INTO task_basic (difficulty, hero_nums_min, hero_nums_max, level_min, level_max,
  quality1, quality1_coe, quality2, quality2_coe, tasks_counter, hero_kind, hero_kind_line,
  achieve_coin, achieve_diamond, achieve_exp, expend_time) VALUES
(1,  5,  7,  1,  2, 1, 0.8, 2, 0.2,  3, 1, 1,  300, 1,   80,  8),
(2,  7, 10,  2,  4, 1, 0.6, 2, 0.4,  4, 3, 2,  450, 2,  150,  8),
(3,  8, 12,  3,  5, 1, 0.4, 2, 0.6,  5, 4, 2,  600, 2,  250, 10),
(4, 10, 13,  4,  7, 2, 0.6, 3, 0.4,  5, 5, 3,  800, 3,  400, 10),
(5, 11, 15,  6,  9, 2, 0.4, 3, 0.6,  6, 6, 3, 1000, 4,  600, 12),
(6, 12, 16,  8, 11, 3, 0.6, 4, 0.4,  6, 7, 4, 1300, 5,  850, 12),
(7, 14, 18, 10, 13, 3, 0.4, 4, 0.6,  8, 7, 4, 1600, 6,  1150, 14),
(8, 16, 20, 12, 15, 4, 0.6, 5, 0.4, 10, 7, 5, 2000, 8, 1500, 15);
