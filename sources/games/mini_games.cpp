/*
 * Maps a live id to its mini-game, at home or at a friend's, and wraps a new game in a scene.
 */
#include "games/mini_games.h"

#include "games/visit/twins.h"

namespace heartroom {
namespace {

using GameMaker = Ref<LYGameBaseScene> (*)();

// Gives the makers of different games one common function type, so that a constant table can hold
// them as plain pointers.
template <class Game>
Ref<LYGameBaseScene> make_game() {
  return make<Game>();
}

struct GameKind {
  LiveId live_id;
  GameMaker at_home;
  GameMaker at_friends;
};

// A new game needs a row here with both of its versions.
constexpr GameKind kGames[] = {
    {kLiveSleep, make_game<LYSleepScene>, make_game<LYHYSleepLayer>},
    {kLiveHousework, make_game<LYGameSweep>, make_game<LYHYZuoJiaWuLayer>},
    {kLiveEating, make_game<LYEattingLayer>, make_game<LYHYRiceLayer>},
    {kLiveBath, make_game<LYPaopaoLayer>, make_game<LYHYPaopaoLayer>},
    {kLiveShake, make_game<LYOOXXLayer>, make_game<LYHYOOXXLayer>},
};

// The member pointer picks the column, so both public functions share one search.
Ref<Scene> game_scene(int live_id, GameMaker GameKind::*maker) {
  for (const GameKind& kind : kGames) {
    if (kind.live_id != live_id) continue;
    const Ref<LYGameBaseScene> game = (kind.*maker)();
    game->setLive_id(live_id);
    return Scene::create(game);
  }
  return nullptr;
}

}  // namespace

Ref<Scene> home_game_scene(int live_id) { return game_scene(live_id, &GameKind::at_home); }

Ref<Scene> friend_game_scene(int live_id) { return game_scene(live_id, &GameKind::at_friends); }

}  // namespace heartroom
