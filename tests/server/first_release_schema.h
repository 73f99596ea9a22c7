#pragma once

#include "server/store/Database.h"

namespace heartroom::server {

/// The schema as the first release of the server made it, kept as it was so that upgrades can be
/// tried on a database that release left.
inline constexpr Sql kFirstReleaseSchema = R"(
PRAGMA user_version = 1;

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

}  // namespace heartroom::server
