/*
 * Holds one row of a ranking, filled once from a server entry and then only read. Both scores are
 * read whichever ranking the row belongs to, and a null entry leaves blank texts and zeros.
 */
#pragma once

#include <string>

#include "core/model/Record.h"

namespace heartroom {

enum class RankingKind { kIntellect = 1, kCharm = 2 };

/// One row of a ranking.
class LYPaihangItem : public Record<LYPaihangItem> {
 public:
  void init_data_with_dict(const JsonNode& value) {
    if (value.is_null()) return;
    nickname_ = value["nickname"].as_text();
    user_id_ = value["user_id"].as_text();
    rank_id_ = value["rank_id"].as_int();
    // The keys differ from the getters' terms: game_fraction is the intellect score and
    // paper_fraction the charm score.
    zhili_ = value["game_fraction"].as_int();
    meili_ = value["paper_fraction"].as_int();
  }

  const std::string& getNickName() const { return nickname_; }
  const std::string& getUserid() const { return user_id_; }
  int getRank_id() const { return rank_id_; }
  /// Intellect.
  int getZhiLi() const { return zhili_; }
  /// Charm.
  int getMeiLi() const { return meili_; }

 private:
  std::string nickname_;
  std::string user_id_;
  int rank_id_ = 0;
  int zhili_ = 0;
  int meili_ = 0;
};

}  // namespace heartroom
