#include "server/store/schema.h"

#include <iterator>
#include <stdexcept>

namespace heartroom::server {
namespace {

/// Statements that take the database from the version before to their own.
struct Step {
  int version;
  Sql script;
};

// Times are seconds since the epoch; days are local dates written as 20240131.
constexpr Sql kFirstSchema = R"(
CREATE TABLE players (
  id INTEGER PRIMARY KEY,
  account TEXT UNIQUE,  -- NULL for a resident, a digest for a guest
  password_hash TEXT,   -- NULL for a guest
  nickname TEXT UNIQUE,
  gender INTEGER NOT NULL DEFAULT 0,
  level INTEGER NOT NULL DEFAULT 0,
  exp INTEGER NOT NULL DEFAULT 0,
  coins INTEGER NOT NULL DEFAULT 0 CHECK (coins >= 0),
  diamonds INTEGER NOT NULL DEFAULT 0 CHECK (diamonds >= 0),
  energy INTEGER NOT NULL DEFAULT 100 CHECK (energy BETWEEN 0 AND 100),
  energy_at INTEGER NOT NULL,  -- when the next point began to grow
  best_score INTEGER NOT NULL DEFAULT 0,
  charm INTEGER NOT NULL DEFAULT 0,
  current_pet INTEGER NOT NULL DEFAULT 0,  -- whose room was entered last
  shown_pet INTEGER NOT NULL DEFAULT 0,    -- 0 until one is chosen
  skin_pet INTEGER NOT NULL DEFAULT 0,
  login_day INTEGER NOT NULL DEFAULT 0,
  first_login INTEGER NOT NULL DEFAULT 0   -- the last login was the first of its day
);

CREATE TABLE login_passes (
  player_id INTEGER NOT NULL REFERENCES players,
  peer TEXT NOT NULL,
  expires_at INTEGER NOT NULL,
  PRIMARY KEY (player_id, peer)
) WITHOUT ROWID;

CREATE TABLE sessions (
  player_id INTEGER NOT NULL REFERENCES players,
  digest TEXT NOT NULL,
  expires_at INTEGER NOT NULL,
  replaced INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (player_id, digest)
) WITHOUT ROWID;

CREATE TABLE tallies (
  player_id INTEGER NOT NULL REFERENCES players,
  period INTEGER NOT NULL,  -- a day, a month as 202401, or 0 for all time
  what TEXT NOT NULL,
  subject INTEGER NOT NULL DEFAULT 0,
  detail INTEGER NOT NULL DEFAULT 0,
  count INTEGER NOT NULL DEFAULT 1,
  PRIMARY KEY (player_id, period, what, subject, detail)
) WITHOUT ROWID;

CREATE TABLE profiles (
  player_id INTEGER PRIMARY KEY REFERENCES players,
  area INTEGER NOT NULL DEFAULT 0,
  height INTEGER NOT NULL DEFAULT 0,
  weight INTEGER NOT NULL DEFAULT 0,
  birthday TEXT NOT NULL DEFAULT '',
  age INTEGER NOT NULL DEFAULT 0,
  constellation INTEGER NOT NULL DEFAULT 0,
  marriage INTEGER NOT NULL DEFAULT 0,
  ideal_type TEXT NOT NULL DEFAULT '[]',
  personal_desc TEXT NOT NULL DEFAULT ''
);

CREATE TABLE companions (
  player_id INTEGER NOT NULL REFERENCES players,
  pet_id INTEGER NOT NULL,
  name TEXT NOT NULL DEFAULT '',
  mood INTEGER NOT NULL CHECK (mood BETWEEN 0 AND 100),
  mood_at INTEGER NOT NULL,
  costume INTEGER NOT NULL DEFAULT 0,  -- 2 to 4 are rags
  PRIMARY KEY (player_id, pet_id)
) WITHOUT ROWID;

CREATE TABLE garments (
  player_id INTEGER NOT NULL REFERENCES players,
  item_id INTEGER NOT NULL,
  wearer INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (player_id, item_id)
) WITHOUT ROWID;

CREATE TABLE tasks (
  player_id INTEGER NOT NULL,
  pet_id INTEGER NOT NULL,
  slot INTEGER NOT NULL,
  task_id INTEGER NOT NULL,
  status INTEGER NOT NULL DEFAULT 0,
  counts INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (player_id, pet_id, slot),
  FOREIGN KEY (player_id, pet_id) REFERENCES companions
) WITHOUT ROWID;

CREATE TABLE chapters (
  player_id INTEGER NOT NULL,
  pet_id INTEGER NOT NULL,
  story_id INTEGER NOT NULL,
  chapter INTEGER NOT NULL CHECK (chapter BETWEEN 1 AND 6),
  passed INTEGER NOT NULL DEFAULT 0,
  picture INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (player_id, pet_id, story_id, chapter),
  FOREIGN KEY (player_id, pet_id) REFERENCES companions
) WITHOUT ROWID;

-- The chapter that a player started last. Which one it is shows only when it ends.
CREATE TABLE readings (
  player_id INTEGER PRIMARY KEY REFERENCES players,
  pet_id INTEGER NOT NULL,
  story_id INTEGER NOT NULL,
  chapter INTEGER,
  paid INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE open_games (
  player_id INTEGER PRIMARY KEY REFERENCES players,
  host_id INTEGER NOT NULL REFERENCES players,
  pet_id INTEGER NOT NULL,
  live_id INTEGER NOT NULL
);

CREATE TABLE marks (
  id INTEGER PRIMARY KEY,
  player_id INTEGER NOT NULL,
  pet_id INTEGER NOT NULL,
  author_id INTEGER NOT NULL REFERENCES players,
  kind INTEGER NOT NULL CHECK (kind BETWEEN 1 AND 4),
  FOREIGN KEY (player_id, pet_id) REFERENCES companions
);
CREATE INDEX marks_by_companion ON marks (player_id, pet_id);

-- One row in each direction.
CREATE TABLE friends (
  player_id INTEGER NOT NULL REFERENCES players,
  friend_id INTEGER NOT NULL REFERENCES players,
  PRIMARY KEY (player_id, friend_id)
) WITHOUT ROWID;

-- Message and mail ids are never used again, so a repeated request cannot hit a newer one.
CREATE TABLE messages (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  player_id INTEGER NOT NULL REFERENCES players,
  sender_id INTEGER NOT NULL REFERENCES players,
  type INTEGER NOT NULL,
  state INTEGER NOT NULL DEFAULT 0,
  sent_at INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX messages_by_player ON messages (player_id);

CREATE TABLE mails (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  player_id INTEGER NOT NULL REFERENCES players,
  type INTEGER NOT NULL DEFAULT 0,       -- 0 mail, 1 note
  sender_id INTEGER REFERENCES players,  -- NULL for the game's own mail
  content TEXT NOT NULL,
  paper INTEGER NOT NULL DEFAULT 0,
  item_id INTEGER NOT NULL DEFAULT 0,
  coins INTEGER NOT NULL DEFAULT 0,
  diamonds INTEGER NOT NULL DEFAULT 0,
  energy INTEGER NOT NULL DEFAULT 0,
  read INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX mails_by_player ON mails (player_id, type);

CREATE TABLE feedback (
  id INTEGER PRIMARY KEY,
  player_id INTEGER NOT NULL REFERENCES players,
  content TEXT NOT NULL,
  sent_at INTEGER NOT NULL
);
)";

// The steps of each version in order. A version's steps may grow until a release has it; later
// versions add steps of their own at the end.
constexpr Step kSteps[] = {
    {1, kFirstSchema},

    // The rankings walk these from the top, past the players who are still in the tutorial. The
    // query's condition must be the index's word for word: 5 is the level where the tutorial ends.
    {2, R"(
CREATE INDEX players_by_best_score ON players (best_score DESC, id)
  WHERE nickname NOT NULL AND level >= 5;
CREATE INDEX players_by_charm ON players (charm DESC, id) WHERE nickname NOT NULL AND level >= 5;
)"},

    // Everybody who has reached level 8, where the friends screens open, numbered in the order of
    // arrival, so that strangers are drawn by number without reading everybody. Levels never fall
    // and players are never removed, so the numbers run without gaps.
    {2, R"(
CREATE TABLE neighbours (
  number INTEGER PRIMARY KEY,
  player_id INTEGER NOT NULL UNIQUE REFERENCES players
);
INSERT INTO neighbours (player_id) SELECT id FROM players WHERE level >= 8 ORDER BY id;
CREATE TRIGGER neighbour_arrives AFTER INSERT ON players WHEN new.level >= 8 BEGIN
  INSERT OR IGNORE INTO neighbours (player_id) VALUES (new.id);
END;
CREATE TRIGGER neighbour_levels_up AFTER UPDATE OF level ON players WHEN new.level >= 8 BEGIN
  INSERT OR IGNORE INTO neighbours (player_id) VALUES (new.id);
END;
)"},

    // Each character of every nickname, and each pair of characters side by side in it, so that a
    // search by a part of a name reads only the names that hold the part's first two characters.
    // A nickname has at most 32 bytes, so at most 32 characters.
    {2, R"(
CREATE VIEW grams_of_nicknames AS
  SELECT substr(players.nickname, place.value, width.value) AS gram, players.id AS player_id
  FROM players,
    json_each('[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32]') AS place,
    json_each('[1,2]') AS width
  WHERE place.value <= length(players.nickname);
CREATE TABLE nickname_grams (
  gram TEXT NOT NULL,
  player_id INTEGER NOT NULL REFERENCES players,
  PRIMARY KEY (gram, player_id)
) WITHOUT ROWID;
CREATE INDEX nickname_grams_by_player ON nickname_grams (player_id);
INSERT OR IGNORE INTO nickname_grams SELECT gram, player_id FROM grams_of_nicknames;
CREATE TRIGGER nickname_given AFTER INSERT ON players WHEN new.nickname NOT NULL BEGIN
  INSERT OR IGNORE INTO nickname_grams
    SELECT gram, player_id FROM grams_of_nicknames WHERE player_id = new.id;
END;
CREATE TRIGGER nickname_changed AFTER UPDATE OF nickname ON players
  WHEN old.nickname IS NOT new.nickname BEGIN
  DELETE FROM nickname_grams WHERE player_id = old.id;
  INSERT OR IGNORE INTO nickname_grams
    SELECT gram, player_id FROM grams_of_nicknames WHERE player_id = new.id;
END;
)"},

    // Where the account's right password came from lately.
    {2, R"(
CREATE TABLE usual_places (
  player_id INTEGER NOT NULL REFERENCES players,
  peer TEXT NOT NULL,
  last_at INTEGER NOT NULL,
  PRIMARY KEY (player_id, peer)
) WITHOUT ROWID;
)"},

    // A search looks first at the players who share the profile's most telling field.
    {2, R"(
CREATE INDEX profiles_by_area ON profiles (area);
CREATE INDEX profiles_by_constellation ON profiles (constellation);
)"},

    // A search shows only players with a nickname and a companion, so only they are its
    // candidates, and only their nicknames are indexed (the characters and pairs above serve a
    // search by one or two characters): guests who never choose a companion fill none of its
    // windows. A profile is made with its player, before any companion, and a player keeps his
    // nickname and companions once he has them.
    {3, R"(
ALTER TABLE profiles ADD COLUMN findable INTEGER NOT NULL DEFAULT 0;
UPDATE profiles SET findable = 1
  WHERE player_id IN (SELECT id FROM players WHERE nickname NOT NULL)
    AND player_id IN (SELECT player_id FROM companions);
DROP INDEX profiles_by_area;
DROP INDEX profiles_by_constellation;
CREATE INDEX findable_profiles ON profiles (player_id) WHERE findable;
CREATE INDEX findable_by_area ON profiles (area) WHERE findable;
CREATE INDEX findable_by_constellation ON profiles (constellation) WHERE findable;
CREATE TRIGGER found_with_companion AFTER INSERT ON companions BEGIN
  UPDATE profiles SET findable = 1 WHERE player_id = new.player_id AND NOT findable
    AND (SELECT nickname FROM players WHERE id = new.player_id) NOT NULL;
END;
CREATE TRIGGER found_when_named AFTER UPDATE OF nickname ON players
  WHEN old.nickname IS NULL AND new.nickname NOT NULL BEGIN
  UPDATE profiles SET findable = 1 WHERE player_id = new.id AND NOT findable
    AND EXISTS (SELECT 1 FROM companions WHERE player_id = new.id);
END;

-- Every run of three characters in the nickname of each findable player, so that a search by
-- three characters or more finds whoever holds them, wherever he stands in the world. The ids are
-- the players'; the nicknames themselves stay in players.
CREATE VIRTUAL TABLE nickname_trigrams USING fts5(
  nickname, content = '', tokenize = 'trigram case_sensitive 1');
INSERT INTO nickname_trigrams (rowid, nickname)
  SELECT id, nickname FROM players JOIN profiles ON player_id = id WHERE findable;
DELETE FROM nickname_grams WHERE player_id NOT IN (SELECT player_id FROM profiles WHERE findable);
DROP TRIGGER nickname_given;
DROP TRIGGER nickname_changed;
CREATE TRIGGER nickname_found AFTER UPDATE OF findable ON profiles
  WHEN new.findable AND NOT old.findable BEGIN
  INSERT OR IGNORE INTO nickname_grams
    SELECT gram, player_id FROM grams_of_nicknames WHERE player_id = new.player_id;
  INSERT INTO nickname_trigrams (rowid, nickname)
    SELECT id, nickname FROM players WHERE id = new.player_id;
END;
-- A player named for the first time is found by found_when_named, if at all.
CREATE TRIGGER found_renamed AFTER UPDATE OF nickname ON players
  WHEN old.nickname NOT NULL AND old.nickname IS NOT new.nickname
    AND (SELECT findable FROM profiles WHERE player_id = new.id) BEGIN
  DELETE FROM nickname_grams WHERE player_id = old.id;
  INSERT OR IGNORE INTO nickname_grams
    SELECT gram, player_id FROM grams_of_nicknames WHERE player_id = new.id;
  INSERT INTO nickname_trigrams (nickname_trigrams, rowid, nickname)
    VALUES ('delete', old.id, old.nickname);
  INSERT INTO nickname_trigrams (rowid, nickname) VALUES (new.id, new.nickname);
END;
)"},
};

constexpr int kVersion = std::end(kSteps)[-1].version;

/// PRAGMA takes no parameters.
constexpr Sql kVersionMarks[] = {"PRAGMA user_version = 1", "PRAGMA user_version = 2",
                                 "PRAGMA user_version = 3"};
static_assert(std::size(kVersionMarks) == kVersion, "each version needs its mark");

}  // namespace

bool create_schema(Database& database) {
  const int version = database.number("PRAGMA user_version");
  if (version == kVersion) return false;
  if (version < 0 || version > kVersion) {
    throw std::runtime_error("the server's database has version " + std::to_string(version) +
                             ", but this program reads versions up to " + std::to_string(kVersion));
  }
  for (const Step& step : kSteps) {
    if (step.version > version) database.run_script(step.script);
  }
  database.run_script(kVersionMarks[kVersion - 1]);
  return version == 0;
}

}  // namespace heartroom::server
