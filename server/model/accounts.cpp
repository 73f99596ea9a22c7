#include "server/model/accounts.h"

#include <unicode/uchar.h>
#include <utf8.h>

#include <algorithm>
#include <cctype>

#include "server/model/Companion.h"
#include "server/model/characters.h"
#include "server/model/residents.h"
#include "server/model/secrets.h"

namespace heartroom::server {
namespace {

constexpr std::size_t kShortestCredential = 6;
// As the login screen allows.
constexpr std::size_t kLongestAccount = 18;
constexpr std::size_t kLongestPassword = 16;
constexpr std::size_t kLongestName = 32;
constexpr int kSeededGender = 2;
constexpr int kWelcomeCoins = 500;

/// A guest's account name is his device id, which is also his whole credential.
std::string stored_guest_name(const std::string& device) {
  return "guest:" + secret_digest(device);
}

bool is_alphanumeric(const std::string& text) {
  return std::ranges::all_of(text, [](unsigned char c) { return c < 0x80 && std::isalnum(c); });
}

/// A character that leaves the name as blank as a space would: white space; one drawn as if it
/// were absent (Default_Ignorable_Code_Point: the Hangul fillers, the variation selectors,
/// U+034F); a combining mark (category M), which shows only on a character before it; or the
/// braille cell without dots, drawn blank though no property marks it. A control or format
/// character that is not white space is not blank but a bad name.
bool is_blank(char32_t c) {
  constexpr UChar32 kBrailleBlank = 0x2800;
  const auto code_point = static_cast<UChar32>(c);
  if (u_isUWhiteSpace(code_point)) return true;
  if (is_control_or_format(c)) return false;
  return u_hasBinaryProperty(code_point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
         (U_GET_GC_MASK(code_point) & U_GC_M_MASK) != 0 || code_point == kBrailleBlank;
}

}  // namespace

void check_credentials(const std::string& account, const std::string& password) {
  require(account.size() >= kShortestCredential && account.size() <= kLongestAccount,
          Status::kAccountLength);
  require(password.size() >= kShortestCredential && password.size() <= kLongestPassword,
          Status::kPasswordLength);
  require(is_alphanumeric(account) && is_alphanumeric(password), Status::kBadRequest);
}

void check_name(const Tables& tables, const std::string& name) {
  require(utf8::is_valid(name.begin(), name.end()), Status::kBadRequest);
  // Shown to every other player, a name must show something and may not disguise itself.
  const std::u32string characters = utf8::utf8to32(name);
  require(!std::ranges::all_of(characters, is_blank), Status::kEmptyName);
  require(name.size() <= kLongestName, Status::kNameLength);
  require(std::ranges::none_of(characters, is_control_or_format), Status::kBadRequest);
  for (const std::string& word : tables.forbidden_names) {
    require(name.find(word) == std::string::npos, Status::kBadRequest);
  }
}

int find_account(World& world, const std::string& account) {
  return world.db.number(
      "SELECT id FROM players WHERE (account = ? AND password_hash NOT NULL) OR account = ?",
      account, stored_guest_name(account));
}

int create_account(World& world, const std::string& account,
                   const std::optional<std::string>& password_hash) {
  require(find_account(world, account) == 0, Status::kAccountExists);
  const int id = world.db.number(
      "INSERT INTO players (account, password_hash, energy_at) VALUES (?, ?, ?) RETURNING id",
      password_hash ? account : stored_guest_name(account),
      password_hash ? Json::Value(*password_hash) : Json::Value(), world.now.seconds);
  world.db.run("INSERT INTO profiles (player_id) VALUES (?)", id);
  Player player(world, id);
  for (const int item_id : kFirstGarments) player.receive({Prize::kGarment, item_id});
  return id;
}

void name_player(World& world, int player_id, const std::string& nickname, int gender) {
  check_name(world.tables, nickname);
  require(world.db.run("UPDATE OR IGNORE players SET nickname = ?, gender = ? WHERE id = ?",
                       nickname, gender, player_id),
          Status::kNicknameTaken);
}

int create_seeded_account(World& world, const AccountSeed& seed, const std::string& password_hash) {
  require(seed.level >= kFreePlayLevel && seed.level <= world.tables.top_level(),
          Status::kLevelTooLow);
  require(!seed.companions.empty(), Status::kNoSuchCompanion);
  const int id = create_account(world, seed.name, password_hash);
  name_player(world, id, seed.nickname.empty() ? seed.name : seed.nickname, kSeededGender);
  world.db.run(
      "UPDATE players SET level = ?, exp = ?, coins = ?, diamonds = ?, energy = ? WHERE id = ?",
      seed.level, world.tables.level_exp.at(seed.level), seed.coins, seed.diamonds, seed.energy,
      id);

  Player player(world, id);
  for (const int pet_id : seed.companions) {
    require(world.tables.companions.contains(pet_id), Status::kNoSuchCompanion);
    Companion::unlock(player, pet_id);
  }
  player.set_shown_pet(seed.companions.front());
  Companion(player, player.shown_pet()).wear({kFirstGarments.begin(), kFirstGarments.end()});
  finish_tutorial(player);
  receive_residents(player);
  return id;
}

void finish_tutorial(Player& player) {
  Database& db = player.db();
  db.run("UPDATE companions SET mood_at = ? WHERE player_id = ?", player.world().now.seconds,
         player.id());
  db.run("INSERT INTO mails (player_id, content, coins) VALUES (?, ?, ?)", player.id(),
         "歡迎入住！這是一點小小的喬遷禮。", kWelcomeCoins);
  meet_first_friends(player);
}

}  // namespace heartroom::server
