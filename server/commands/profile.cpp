#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <string_view>

#include "server/commands/commands.h"
#include "server/model/social.h"

namespace heartroom::server {
namespace {

enum Field {
  kArea = 2,
  kHeight = 4,
  kWeight,
  kBirthday = 7,
  kAge,
  kStarSign,
  kMarriage,
  kIdealType,
  kDescription
};

constexpr int kSections = 7;
/// The form works the age out from any year of four digits, and its other fields must still be
/// saved.
constexpr int kOldestAge = 9999;
constexpr std::size_t kLongestDescription = 300;
constexpr char kSectionFilled[] = "profile_section";

Json::Value load_profile(const Player& player) {
  return player.db().row(
      "SELECT area, height, weight, birthday, age, constellation, marriage, ideal_type, "
      "personal_desc FROM profiles WHERE player_id = ?",
      player.id());
}

void store_profile(const Player& player, const Json::Value& profile) {
  player.db().run(
      "UPDATE profiles SET area = ?, height = ?, weight = ?, birthday = ?, age = ?, "
      "constellation = ?, marriage = ?, ideal_type = ?, personal_desc = ? WHERE player_id = ?",
      profile["area"], profile["height"], profile["weight"], profile["birthday"], profile["age"],
      profile["constellation"], profile["marriage"], profile["ideal_type"],
      profile["personal_desc"], player.id());
}

/// The first section is the photo, which the form never sends.
std::array<bool, kSections> filled_sections(const Json::Value& profile) {
  const auto chosen = [&](const char* name) { return profile[name].asInt() != 0; };
  const auto written = [&](const char* name) {
    return profile[name].isString() && !profile[name].asString().empty();
  };
  return {false,
          chosen("area"),
          chosen("height") && chosen("weight"),
          written("birthday") && chosen("age") && chosen("constellation"),
          chosen("marriage"),
          profile["ideal_type"] != "[]",
          written("personal_desc")};
}

/// Such as "1991-01-01".
bool is_date(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  const int year = decimal_value(text.substr(0, 4));
  const int month = decimal_value(text.substr(5, 2));
  const int day = decimal_value(text.substr(8, 2));
  return std::min({year, month, day}) > 0 && (std::chrono::year(year) / month / day).ok();
}

Member checked_field(const ProfileChoices& choices, const Fields& sent, int field) {
  const auto choice = [&](const char* name, std::size_t count) -> Member {
    return {name, sent.integer(name, 1, static_cast<int>(count))};
  };
  switch (field) {
    case kArea:
      require(sent.decimal("area") >= 1 && sent.decimal("area") <= choices.areas,
              Status::kBadRequest);
      return {"area", sent.decimal("area")};
    case kHeight:
      return choice("height", choices.centimetres.size());
    case kWeight:
      return choice("weight", choices.kilograms.size());
    case kBirthday:
      require(is_date(sent.text("birthday")), Status::kBadRequest);
      return {"birthday", sent.text("birthday")};
    case kAge:
      return choice("age", kOldestAge);
    case kStarSign:
      return choice("constellation", choices.star_signs);
    case kMarriage:
      return choice("marriage", 2);
    case kIdealType:
      return {"ideal_type",
              json_text(array_of(sent.integers("ideal_type", 1, choices.ideal_types)))};
    case kDescription:
      require(sent.text("personal_desc").size() <= kLongestDescription, Status::kBadRequest);
      return {"personal_desc", sent.text("personal_desc")};
    default:
      throw Refusal{Status::kBadRequest};
  }
}

Json::Value show_profile(Player& player, const Fields&) {
  Json::Value rewarded(Json::arrayValue);
  for (int section = 0; section < kSections; ++section) {
    rewarded.append(player.ever().count(kSectionFilled, section));
  }
  const Json::Value profile = load_profile(player);
  return object(
      {{"user_reward_state", rewarded},
       {"user_data",
        with(profile, {{"photo", ""},
                       {"area", profile["area"].asString()},
                       {"ideal_type", parse_json(profile["ideal_type"].asString()).value()}})}});
}

Json::Value save_profile(Player& player, const Fields& data) {
  const ProfileChoices& choices = player.tables().profile;
  const Fields sent = data.nested("user_data");
  Json::Value profile = load_profile(player);
  for (const int field : data.integers("user_data_id")) {
    profile = with(profile, {checked_field(choices, sent, field)});
  }
  store_profile(player, profile);

  const auto filled = filled_sections(profile);
  for (int section = 0; section < kSections; ++section) {
    if (filled.at(section) && player.ever().claim(kSectionFilled, section)) {
      player.receive(choices.section_prizes.at(section));
    }
  }
  return player.reply();
}

struct Range {
  int least = 0;
  int most = Fields::kMost;
};

Range wanted_range(const Fields& wanted, const char* name) {
  if (!wanted.has(name)) return {};
  const std::vector<int> ends = wanted.integers(name, 0);
  require(ends.size() == 2, Status::kBadRequest);
  return {ends[0], ends[1]};
}

/// The search asks in centimetres and kilograms, while profiles hold positions in `measures`.
Range wanted_choices(const Fields& wanted, const char* name, const std::vector<int>& measures) {
  if (!wanted.has(name)) return {};
  const Range range = wanted_range(wanted, name);
  return {static_cast<int>(std::ranges::lower_bound(measures, range.least) - measures.begin()) + 1,
          static_cast<int>(std::ranges::upper_bound(measures, range.most) - measures.begin())};
}

/// What a search wants, as its statement takes it: 0 for a field that it leaves open.
struct Wanted {
  Wanted(const ProfileChoices& choices, const Fields& wanted)
      : nickname(wanted.has("nickname") ? wanted.text("nickname") : ""),
        gender(choice(wanted, "gender")),
        married(choice(wanted, "married")),
        area(wanted.has("area") ? wanted.decimal("area") : 0),
        constellation(choice(wanted, "constellation")),
        ideal_type(choice(wanted, "ideal_type")),
        age(wanted_range(wanted, "age")),
        height(wanted_choices(wanted, "height", choices.centimetres)),
        weight(wanted_choices(wanted, "weight", choices.kilograms)) {}

  static int choice(const Fields& wanted, const char* name) {
    return wanted.has(name) ? wanted.integer(name) : 0;
  }

  std::string nickname;
  int gender, married, area, constellation, ideal_type;
  Range age, height, weight;
};

/// The most players that a search found.
constexpr std::size_t kMostFound = 20;
/// A search looks at the players a page at a time, newest first, and at no more than this many
/// pages.
constexpr int kCandidatesPerPage = 200;
constexpr int kMostPages = 5;
/// A part of a nickname this long or longer is looked up by its runs of three characters.
constexpr std::size_t kTrigram = 3;

/// Characters as SQLite counts them: the bytes that do not continue a character.
std::size_t characters_in(std::string_view text) {
  return std::ranges::count_if(
      text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
}

/// A page of the players that a search may show, with ids below `below`: those whose nicknames
/// hold the one wanted (from three characters on, all of them; else those who hold its character
/// or its pair), else those of the area wanted, else those of the star sign wanted, else all.
std::vector<int> candidates(Database& db, const Wanted& wanted, int below) {
  if (characters_in(wanted.nickname) >= kTrigram) {
    // The nickname as one quoted phrase: its runs of three, side by side.
    return db.numbers(
        "SELECT rowid FROM nickname_trigrams "
        "WHERE nickname_trigrams MATCH '\"' || replace(?, '\"', '\"\"') || '\"' AND rowid < ? "
        "ORDER BY rowid DESC LIMIT ?",
        wanted.nickname, below, kCandidatesPerPage);
  }
  if (!wanted.nickname.empty()) {
    return db.numbers(
        "SELECT player_id FROM nickname_grams WHERE gram = ? AND player_id < ? "
        "ORDER BY player_id DESC LIMIT ?",
        wanted.nickname, below, kCandidatesPerPage);
  }
  if (wanted.area != 0) {
    return db.numbers(
        "SELECT player_id FROM profiles WHERE findable AND area = ? AND player_id < ? "
        "ORDER BY player_id DESC LIMIT ?",
        wanted.area, below, kCandidatesPerPage);
  }
  if (wanted.constellation != 0) {
    return db.numbers(
        "SELECT player_id FROM profiles WHERE findable AND constellation = ? AND player_id < ? "
        "ORDER BY player_id DESC LIMIT ?",
        wanted.constellation, below, kCandidatesPerPage);
  }
  return db.numbers(
      "SELECT player_id FROM profiles WHERE findable AND player_id < ? "
      "ORDER BY player_id DESC LIMIT ?",
      below, kCandidatesPerPage);
}

/// Those of the candidates who can be shown and match every condition, newest first.
std::vector<int> matching(const Player& player, const Wanted& wanted,
                          const std::vector<int>& candidates) {
  // The cheap tests come first, and the ideal type is read only when one is wanted.
  return player.db().numbers(
      "SELECT players.id FROM json_each(?1) AS candidate "
      "JOIN players ON players.id = candidate.value JOIN profiles ON player_id = players.id "
      "WHERE findable AND players.id != ?2 AND ?3 IN (0, gender) AND ?4 IN (0, marriage) "
      "AND ?5 IN (0, area) AND ?6 IN (0, constellation) AND age BETWEEN ?7 AND ?8 "
      "AND height BETWEEN ?9 AND ?10 AND weight BETWEEN ?11 AND ?12 AND instr(nickname, ?13) "
      "AND (?14 = 0 OR EXISTS (SELECT 1 FROM json_each(ideal_type) WHERE value = ?14)) "
      "ORDER BY players.id DESC",
      json_text(array_of(candidates)), player.id(), wanted.gender, wanted.married, wanted.area,
      wanted.constellation, wanted.age.least, wanted.age.most, wanted.height.least,
      wanted.height.most, wanted.weight.least, wanted.weight.most, wanted.nickname,
      wanted.ideal_type);
}

/// The player of the whole nickname wanted, if he matches, and then the newest others who match,
/// however few or many the others are: past its pages a search stops, and may find fewer than it
/// would have found among all.
std::vector<int> matching_players(const Player& player, const Fields& data) {
  const Wanted wanted(player.tables().profile, data);
  // Nicknames are unique, so at most one holds the whole of it.
  std::vector<int> found =
      matching(player, wanted,
               player.db().numbers("SELECT id FROM players WHERE nickname = ?", wanted.nickname));
  const int named = found.empty() ? 0 : found.front();
  int below = std::numeric_limits<int>::max();
  for (int page = 0; page < kMostPages && found.size() < kMostFound; ++page) {
    const std::vector<int> ids = candidates(player.db(), wanted, below);
    for (const int id : matching(player, wanted, ids)) {
      if (id != named) found.push_back(id);
    }
    if (static_cast<int>(ids.size()) < kCandidatesPerPage) break;
    below = ids.back();
  }
  found.resize(std::min(found.size(), kMostFound));
  return found;
}

Json::Value search(Player& player, const Fields& data) {
  Json::Value found;
  for (const int id : matching_players(player, data.nested("condition"))) {
    found[std::to_string(id)] = public_record(Player(player.world(), id));
  }
  require(!found.empty(), Status::kNobodyFound);
  return object({{"search_result", found}});
}

}  // namespace

std::vector<Command> profile_commands() {
  return {{229, search}, {913, show_profile}, {914, save_profile}};
}

}  // namespace heartroom::server
