-- The starting progress, file "save.db". The game updates these rows and appends roster rows.

-- The roster; a hero's position in stored order is its package id. The first column is a key
-- that is never 0 (the roster's existence test reads it); rows appended by the game take the
-- next key by themselves.
CREATE TABLE hero_package (
  id      INTEGER PRIMARY KEY,
  hero_id INTEGER NOT NULL DEFAULT -1,
  quality INTEGER NOT NULL DEFAULT 1,
  num     INTEGER NOT NULL DEFAULT 1
);
-- Seven heroes: enough for one in every lane of the first battle and two more for the widest lanes.
INSERT INTO hero_package (id, hero_id, quality, num) VALUES
(1, 100, 1, 4),
(2, 102, 1, 3);

-- -1 locked, 1 unlocked; 999 is the wider quality draw of recruit offers, won at city 1090.
CREATE TABLE hero_lock (
  hero_id      INTEGER NOT NULL PRIMARY KEY,
  save1_status INTEGER NOT NULL
);
INSERT INTO hero_lock (hero_id, save1_status) VALUES
(100, 1), (101, -1), (102, 1), (103, -1), (104, -1), (105, -1), (106, -1), (999, -1);

-- 0 locked, 1 just opened (road drawn with animation next time), 2 open, 5 occupied.
-- The first city starts open (road drawn, attack marker shown), so the first map shows where
-- to attack; the home castle starts occupied.
CREATE TABLE level_status (
  level_id     INTEGER NOT NULL PRIMARY KEY,
  save0_status INTEGER NOT NULL,
  save1_status INTEGER NOT NULL,
  save2_status INTEGER NOT NULL
);
INSERT INTO level_status (level_id, save0_status, save1_status, save2_status) VALUES
(1000, 2, 2, 2), (1010, 0, 0, 0), (1020, 0, 0, 0), (1030, 0, 0, 0), (1040, 0, 0, 0),
(1050, 0, 0, 0), (1060, 0, 0, 0), (1070, 0, 0, 0), (1080, 0, 0, 0), (1090, 0, 0, 0),
(1100, 0, 0, 0), (1110, 0, 0, 0), (1120, 0, 0, 0), (1130, 0, 0, 0), (1140, 0, 0, 0),
(9999, 5, 5, 5);

-- The recruitment offers: no site chosen yet, no offer listed, the monthly re-list unused.
CREATE TABLE employ (
  save_id             INTEGER NOT NULL PRIMARY KEY,
  employ_flag         INTEGER NOT NULL,
  employ_relist       INTEGER NOT NULL,
  employ_tab0         INTEGER NOT NULL,
  employ_tab1         INTEGER NOT NULL,
  employ_tab2         INTEGER NOT NULL,
  employ_tab3         INTEGER NOT NULL,
  employ_tab4         INTEGER NOT NULL,
  employ_tab0_quality INTEGER NOT NULL,
  employ_tab1_quality INTEGER NOT NULL,
  employ_tab2_quality INTEGER NOT NULL,
  employ_tab3_quality INTEGER NOT NULL,
  employ_tab4_quality INTEGER NOT NULL
);
INSERT INTO employ VALUES (1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);

-- One row per god; -1 everywhere means "never set up", which makes the first deal start at the
-- tiers (1, 2).
CREATE TABLE task_save (
  task_type      INTEGER NOT NULL PRIMARY KEY,
  tab0_diff      INTEGER NOT NULL,
  tab1_diff      INTEGER NOT NULL,
  tab2_diff      INTEGER NOT NULL,
  tab3_diff      INTEGER NOT NULL,
  tab4_diff      INTEGER NOT NULL,
  tab0_detail_id INTEGER NOT NULL,
  tab1_detail_id INTEGER NOT NULL,
  tab2_detail_id INTEGER NOT NULL,
  tab3_detail_id INTEGER NOT NULL,
  tab4_detail_id INTEGER NOT NULL,
  level0         INTEGER NOT NULL,
  level1         INTEGER NOT NULL,
  level0_cnt     INTEGER NOT NULL,
  level1_cnt     INTEGER NOT NULL
);
INSERT INTO task_save VALUES
(0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1),
(1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1),
(2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1),
(3, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);

-- The god-task army, rewritten before every task battle; row k is slot k.
CREATE TABLE enemy_task (
  ids     INTEGER NOT NULL,
  hero_id INTEGER NOT NULL,
  level   INTEGER NOT NULL,
  quality INTEGER NOT NULL
);
WITH RECURSIVE slot(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM slot WHERE n < 19)
INSERT INTO enemy_task (ids, hero_id, level, quality) SELECT n, -1, -1, -1 FROM slot ORDER BY n;

-- The remembered formation of the last battle; row k is slot k. Same declaration as the one the
-- game issues when the table is missing.
CREATE TABLE hero_war_quene(ids integer,hero_packageid integer);
WITH RECURSIVE slot(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM slot WHERE n < 19)
INSERT INTO hero_war_quene (ids, hero_packageid) SELECT n, -1 FROM slot ORDER BY n;

-- 1 available, 0 locked, 2 unlocked: the first talent of each chain is available.
CREATE TABLE talent_city_status (
  talent_city_id INTEGER NOT NULL PRIMARY KEY,
  status         INTEGER NOT NULL
);
INSERT INTO talent_city_status (talent_city_id, status) VALUES
(0, 1), (1, 0), (2, 1), (3, 0), (4, 1), (5, 0), (6, 1), (7, 0);
