-- Tables of the read-only data file "game". Columns are listed in the order the game's row
-- maps expect; the rows come from the other game_*.sql files and from the generated parts.

CREATE TABLE hero_basic (
  id                INTEGER NOT NULL PRIMARY KEY,
  name              TEXT    NOT NULL,
  hero_name_en      TEXT    NOT NULL,
  hero_name_cn      TEXT    NOT NULL,
  hero_introduce_en TEXT    NOT NULL,
  hero_introduce_cn TEXT    NOT NULL,
  life              INTEGER NOT NULL,
  life_coe          REAL    NOT NULL,
  attack_min        INTEGER NOT NULL,
  attack_min_coe    REAL    NOT NULL,
  attack_max        INTEGER NOT NULL,
  attack_max_coe    REAL    NOT NULL,
  defense_type      INTEGER NOT NULL,
  attack_type       INTEGER NOT NULL,
  far_close         INTEGER NOT NULL,
  beat              INTEGER NOT NULL,
  move_speed        INTEGER NOT NULL,
  attack_frequency  INTEGER NOT NULL,
  attack_distance   INTEGER NOT NULL,
  hurt_distance     INTEGER NOT NULL,
  knocking          REAL    NOT NULL,
  knock_hurt        REAL    NOT NULL,
  dodge             REAL    NOT NULL,
  growup            REAL    NOT NULL,
  price             INTEGER NOT NULL,
  price_1_coe       REAL    NOT NULL,
  price_2_coe       REAL    NOT NULL,
  price_level_coe   REAL    NOT NULL
);

CREATE TABLE level_manager (
  level_id           INTEGER NOT NULL PRIMARY KEY,
  name_city_en       TEXT    NOT NULL,
  name_power_en      TEXT    NOT NULL,
  introduce_en       TEXT    NOT NULL,
  tax                INTEGER NOT NULL,
  take_coin          INTEGER NOT NULL,
  take_time          INTEGER NOT NULL,
  get_coin           INTEGER NOT NULL,
  get_diamond        INTEGER NOT NULL,
  get_exp            INTEGER NOT NULL,
  difficulty         INTEGER NOT NULL,
  unlock_hero        INTEGER NOT NULL,
  unlock_next_level0 INTEGER NOT NULL,
  unlock_next_level1 INTEGER NOT NULL,
  bg_resource_id     INTEGER NOT NULL
);

-- Rows are read by position (row k = difficulty k + 1), so they are inserted in difficulty order.
CREATE TABLE task_basic (
  difficulty      INTEGER NOT NULL PRIMARY KEY,
  hero_nums_min   INTEGER NOT NULL,
  hero_nums_max   INTEGER NOT NULL,
  level_min       INTEGER NOT NULL,
  level_max       INTEGER NOT NULL,
  quality1        INTEGER NOT NULL,
  quality1_coe    REAL    NOT NULL,
  quality2        INTEGER NOT NULL,
  quality2_coe    REAL    NOT NULL,
  tasks_counter   INTEGER NOT NULL,
  hero_kind       INTEGER NOT NULL,
  hero_kind_line  INTEGER NOT NULL,
  achieve_coin    INTEGER NOT NULL,
  achieve_diamond INTEGER NOT NULL,
  achieve_exp     INTEGER NOT NULL,
  expend_time     INTEGER NOT NULL
);

CREATE TABLE task_Minotaur (
  task_id           INTEGER NOT NULL PRIMARY KEY,
  name_en           TEXT    NOT NULL,
  name_cn           TEXT    NOT NULL,
  task_introduce_cn TEXT    NOT NULL,
  task_introduce_en TEXT    NOT NULL
);
CREATE TABLE task_Prometheus (
  task_id           INTEGER NOT NULL PRIMARY KEY,
  name_en           TEXT    NOT NULL,
  name_cn           TEXT    NOT NULL,
  task_introduce_cn TEXT    NOT NULL,
  task_introduce_en TEXT    NOT NULL
);
CREATE TABLE task_Hades (
  task_id           INTEGER NOT NULL PRIMARY KEY,
  name_en           TEXT    NOT NULL,
  name_cn           TEXT    NOT NULL,
  task_introduce_cn TEXT    NOT NULL,
  task_introduce_en TEXT    NOT NULL
);
CREATE TABLE task_Diana (
  task_id           INTEGER NOT NULL PRIMARY KEY,
  name_en           TEXT    NOT NULL,
  name_cn           TEXT    NOT NULL,
  task_introduce_cn TEXT    NOT NULL,
  task_introduce_en TEXT    NOT NULL
);

CREATE TABLE talent_city (
  talent_id      INTEGER NOT NULL PRIMARY KEY,
  expend_coin    INTEGER NOT NULL,
  expend_diamond INTEGER NOT NULL,
  next_talent    INTEGER NOT NULL,
  description_en TEXT    NOT NULL,
  description_cn TEXT    NOT NULL
);

-- The campaign's difficulty levels: how far the levels of a city army's units move, on what share
-- of its slots (spread evenly over the army's slots 0..19: 25 moves slots 3, 7, 11, 15 and 19,
-- each lane's front line), and what share of a city's battle awards (coins, diamonds,
-- experience) is paid. The chosen level is kept in the settings; a game file without this table
-- plays every level as the rules stand.
CREATE TABLE campaign_difficulty (
  difficulty        INTEGER NOT NULL PRIMARY KEY,
  name_en           TEXT    NOT NULL,
  enemy_level_shift INTEGER NOT NULL,
  shifted_percent   INTEGER NOT NULL CHECK (shifted_percent BETWEEN 0 AND 100),
  award_percent     INTEGER NOT NULL CHECK (award_percent > 0)
);
