// Makes a data folder that holds a world of many players, for the benchmarks that need a big one.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "server/Server.h"
#include "server/model/accounts.h"
#include "server/model/residents.h"
#include "server/model/secrets.h"
#include "server/store/schema.h"

namespace {

using namespace heartroom::server;

/// Every account's password. The names are "player" and six digits from 000001.
constexpr char kPassword[] = "opensesame";
/// Accounts made in one transaction.
constexpr int kBatch = 5000;

/// Characters that make given names and pet names, one code point each.
constexpr char kNameCharacters[] =
    "安柏芷晴雨欣怡婷雅琪詩涵語嫣夢瑤思穎佳慧美玲秀英芳蘭梅菊蓮花月星雲霞露雪冰清"
    "明亮光輝德仁義禮智信忠孝勇毅剛強志遠鵬飛翔宇航天海洋山川林森松柏楓竹青翠碧藍"
    "紅紫金銀玉珍珠寶琳瑯璇璐瑩瑾瑜琦琴瑟笙簫韻律歌舞書畫墨硯文武斌彬傑豪俊逸凱旋"
    "浩然皓軒昊澤霖沐澄淳潤瀚灝熙煦燁煌曦晨曉旭昕晟昱暉景舒心恬靜悅愉歡樂康寧安泰"
    "平和順利祥瑞福祿壽喜吉慶嘉興隆昌盛榮華富貴謙恭溫良儉讓善真誠實"
    "子涵宸睿哲宏博彥辰逸嵐楠桐樺榕槿櫻桃李杏梨橙柚蘋果茶茗薇蕾芊芯萱蓉蔓菲芙蓓"
    "婉娜妍姝嫻媛嬋娟嬌婕妮婧姿嫵媚凝冬春夏秋季節令辰巳午未申酉戌亥甲乙丙丁戊己庚"
    "辛壬癸東南西北中上下左右前後高低長短大小多少新舊早晚朝暮初元正方圓直曲深淺厚";

// Splits UTF-8 text into its characters, each once and in the order they first appear, so that a
// character is as likely to be rolled as any other however often the text has it. ASCII is left
// out.
std::vector<std::string> code_points(const std::string& text) {
  std::vector<std::string> characters;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The first byte tells the length: 安 begins with 0xE5, so it takes three bytes. Zero marks
    // ASCII. The text must be valid UTF-8, as the bytes after the first are not checked.
    const std::size_t length = lead < 0x80 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (length != 0 && std::ranges::find(characters, text.substr(at, length)) == characters.end()) {
      characters.push_back(text.substr(at, length));
    }
    // A skipped character still moves on by one byte, or the loop would not end.
    at += std::max<std::size_t>(length, 1);
  }
  return characters;
}

/// Mostly two characters, as most players' names are, some three, some in Latin letters.
class NicknameMaker {
 public:
  // Keeps references to the tables and the generator, which must outlive it. Spread rolls from the
  // same generator, so each name made shifts what is rolled after it. The names in taken are never
  // given out.
  NicknameMaker(const Tables& tables, std::mt19937& random, std::unordered_set<std::string> taken)
      : tables_(tables),
        random_(random),
        taken_(std::move(taken)),
        hanzi_(code_points(kNameCharacters)) {}

  // Rolls until a name is both new and accepted by check_name, which refuses by throwing. The
  // tries have no limit, so the names wanted must stay far fewer than the names possible.
  std::string next() {
    for (;;) {
      const std::string name = candidate();
      if (taken_.contains(name)) continue;
      try {
        check_name(tables_, name);
      } catch (const Refusal&) {
        // A refused name is not remembered; if it comes up again, it is checked and refused again.
        continue;
      }
      taken_.insert(name);
      return name;
    }
  }

 private:
  std::string candidate() {
    // Of the hundred values, 0 to 7 give Latin letters, 8 to 77 two characters and 78 to 99 three:
    // 8, 70 and 22 in a hundred.
    const int kind = roll(100);
    if (kind < 8) return latin();
    std::string name;
    const int length = kind < 78 ? 2 : 3;
    for (int i = 0; i < length; ++i) name += hanzi_[roll(static_cast<int>(hanzi_.size()))];
    return name;
  }

  std::string latin() {
    static constexpr char kConsonants[] = "bcdfghjklmnprstvwyz";
    static constexpr char kVowels[] = "aeiou";
    std::string name;
    // Two to four syllables of consonant and vowel, with a number from 0 to 99 after one name in
    // three: Kato, or Mirelu57.
    const int syllables = 2 + roll(3);
    for (int i = 0; i < syllables; ++i) {
      // The 1 taken off is the string's closing null, which must not get into a name.
      name += kConsonants[roll(sizeof kConsonants - 1)];
      name += kVowels[roll(sizeof kVowels - 1)];
    }
    name.front() = static_cast<char>(name.front() - 'a' + 'A');
    if (roll(3) == 0) name += std::to_string(roll(100));
    return name;
  }

  // Gives 0 to count - 1, so count must be at least 1.
  int roll(int count) { return std::uniform_int_distribution(0, count - 1)(random_); }

  const Tables& tables_;
  std::mt19937& random_;
  std::unordered_set<std::string> taken_;
  std::vector<std::string> hanzi_;
};

// A prefix of player, 6 digits and the number 42 give player000042. The width holds only for the
// next item written, so it is set after the prefix; a number with more digits is not cut.
std::string numbered(const std::string& prefix, int digits, int number) {
  std::ostringstream name;
  name << prefix << std::setw(digits) << std::setfill('0') << number;
  return name.str();
}

std::string account_name(int number) { return numbered("player", 6, number); }

/// What a world of players spreads over: levels, companions, profiles and scores.
class Spread {
 public:
  Spread(const Tables& tables, std::mt19937& random, int least_level)
      : tables_(tables), random_(random), least_level_(least_level) {}

  /// Most players stay near the level where the friends open; a few climb to the top.
  int level() {
    // The exponential draw averages a quarter of the span: with levels from 10 to 50, a draw of
    // 0.25 gives 10 + 10 = 20. About one draw in 55 is above 1 and is cut to the top level.
    const int span = tables_.top_level() - least_level_;
    const double climbed = std::exponential_distribution(4.0)(random_);
    return least_level_ + std::min(span, static_cast<int>(climbed * span));
  }

  /// One to three companions whom the level allows, the first of them shown.
  std::vector<int> companions(int level) {
    std::vector<int> allowed;
    for (const auto& [id, candidate] : tables_.companions) {
      if (candidate.level <= level) allowed.push_back(id);
    }
    // A level that allows no companion still gets the table's first, so the list is never empty.
    if (allowed.empty()) allowed.push_back(tables_.companions.begin()->first);
    // Shuffling before the cut makes both the choice and the one shown random.
    std::ranges::shuffle(allowed, random_);
    allowed.resize(std::min<std::size_t>(allowed.size(), 1 + roll(3)));
    return allowed;
  }

  /// A third leave the form blank, as it was made; the others fill it in.
  void fill_profile(Database& db, int id) {
    if (roll(3) == 0) return;
    const ProfileChoices& choices = tables_.profile;
    const int age = 18 + roll(40);
    Json::Value ideal_type(Json::arrayValue);
    // Each type joins with a chance of one in four, so the list may stay empty.
    for (int type = 1; type <= choices.ideal_types; ++type) {
      if (roll(4) == 0) ideal_type.append(type);
    }
    // Choices are stored by their place, counted from 1, height and weight too: a height of 1
    // means the first entry in the list of centimetres.
    db.run(
        "UPDATE profiles SET area = ?, height = ?, weight = ?, birthday = ?, age = ?, "
        "constellation = ?, marriage = ?, ideal_type = ?, personal_desc = ? WHERE player_id = ?",
        1 + roll(choices.areas), 1 + roll(static_cast<int>(choices.centimetres.size())),
        1 + roll(static_cast<int>(choices.kilograms.size())), birthday(age), age,
        1 + roll(choices.star_signs), 1 + roll(2), json_text(ideal_type),
        roll(2) == 0 ? "" : "喜歡散步和喝茶。", id);
  }

  /// Charm from notes and a best score from the colour game, for some.
  void score(Database& db, int id, int level) {
    // At level 10 charm stays below 400 and the best score below 40,000. At least half the players
    // can be expected to have no charm, and at least a third no score.
    const int charm = roll(2) == 0 ? 0 : roll(level * 40);
    const int best_score = roll(3) == 0 ? 0 : roll(20000 + level * 2000);
    db.run("UPDATE players SET charm = ?, best_score = ?, gender = ? WHERE id = ?", charm,
           best_score, 1 + roll(2), id);
  }

  // Public because make_world rolls coins and diamonds with it too.
  int roll(int count) { return std::uniform_int_distribution(0, count - 1)(random_); }

 private:
  // The age picks the month and the day as well: 30 in 2025 gives 1995-04-22. Months run from 1 to
  // 9, which is why the zero is written out, and days from 10 to 27, which every month has.
  std::string birthday(int age) const {
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    std::ostringstream text;
    text << 1900 + today.tm_year - age << "-0" << 1 + (age % 9) << '-' << 10 + age % 18;
    return text.str();
  }

  const Tables& tables_;
  std::mt19937& random_;
  int least_level_;
};

struct Options {
  int players = 1000;
  int least_level = kSocialLevel;
  std::uint32_t seed = 1;
  /// Names every player by this and his number in seven digits, in place of a made-up nickname.
  std::string numbered_nicknames;
  std::string res_dir;
  std::string data_dir;
};

// Follows the link to the running program, so the working directory does not matter:
// /opt/world/bin/make gives /opt/world/res.
std::string res_dir_beside_program() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "res";
}

// Fills a new database in stages: the schema and the residents in one transaction, then the
// accounts in batches. Batches committed before a failure stay in the file, and the next run then
// refuses that folder.
void make_world(const Options& options) {
  const auto started = std::chrono::steady_clock::now();
  const std::string path = options.data_dir + "/" + kDatabaseFile;
  // Only a database stops the run; a folder that exists is taken, and its permissions become the
  // owner's alone.
  if (std::filesystem::exists(path)) throw std::runtime_error(path + " exists already");
  std::filesystem::create_directories(options.data_dir);
  std::filesystem::permissions(options.data_dir, std::filesystem::perms::owner_all);

  const Tables tables(options.res_dir);
  // The top level is known only once the tables are read. The check comes before the database is
  // opened, so a wrong level leaves no file that would block the next try.
  if (options.least_level < kFreePlayLevel || options.least_level > tables.top_level()) {
    throw std::runtime_error("--level takes a level from " + std::to_string(kFreePlayLevel) +
                             " to " + std::to_string(tables.top_level()));
  }
  Database db(path);
  std::mt19937 random(options.seed);
  // Each call takes the time anew, so every transaction works with its own moment.
  const auto world_now = [&] { return World{db, tables, random, Moment(std::time(nullptr))}; };
  {
    Transaction transaction(db);
    World world = world_now();
    if (create_schema(db)) settle_residents(world);
    transaction.commit();
  }

  // A benchmark may give every account the same hash: one real Argon2id hash, made once, so that
  // each login still costs a real check while the world takes seconds rather than hours to make.
  const std::string hash = PasswordHasher(false).hash(kPassword);
  // Nicknames that are in the database by now must not be made a second time.
  std::unordered_set<std::string> taken;
  for (const int id : db.numbers("SELECT id FROM players WHERE nickname NOT NULL")) {
    taken.insert(db.row("SELECT nickname FROM players WHERE id = ?", id)["nickname"].asString());
  }
  NicknameMaker nicknames(tables, random, std::move(taken));
  Spread spread(tables, random, options.least_level);
  // Starting from the opposite ends lets the first player set both.
  int least = tables.top_level();
  int most = 0;
  // 12,000 players make three batches, from 1, 5001 and 10,001, the last of them 2000 long. A
  // commit for each account would make the run much slower.
  for (int first = 1; first <= options.players; first += kBatch) {
    Transaction transaction(db);
    World world = world_now();
    for (int number = first; number < first + kBatch && number <= options.players; ++number) {
      AccountSeed seed{.name = account_name(number), .password = kPassword};
      seed.level = spread.level();
      // A prefix rolls nothing, so from here on the same seed leads to other players than it does
      // with made-up names.
      seed.nickname = options.numbered_nicknames.empty()
                          ? nicknames.next()
                          : numbered(options.numbered_nicknames, 7, number);
      seed.coins = spread.roll(100000);
      seed.diamonds = spread.roll(2000);
      seed.companions = spread.companions(seed.level);
      const int id = create_seeded_account(world, seed, hash);
      // Both calls only update rows, so the account must be made before them.
      spread.fill_profile(db, id);
      spread.score(db, id, seed.level);
      least = std::min(least, seed.level);
      most = std::max(most, seed.level);
    }
    transaction.commit();
  }
  // Brings what SQLite's write-ahead log still holds into the database file and empties the log,
  // so that the file is complete by itself. It has to follow the last commit, since it cannot do
  // this inside an open write transaction.
  db.run_script("PRAGMA wal_checkpoint(TRUNCATE)");

  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  std::cout << "Made " << options.players << " players, " << account_name(1) << " to "
            << account_name(options.players) << " with the password " << kPassword << ", at levels "
            << least << " to " << most << ", in " << path << " in " << std::fixed
            << std::setprecision(1) << took.count() << " s\n";
}

}  // namespace

// The try covers the whole body, so an exception from finding the content folder or from making
// the world ends as one line on the error output and a failing exit code.
int main(int argc, char** argv) try {
  Options options{.res_dir = res_dir_beside_program()};
  CLI::App app(
      "Makes a data folder that holds a world of players, for the benchmarks. The accounts are "
      "player000001, player000002 and so on, each with the password " +
      std::string(kPassword) +
      "; each has a nickname, a level from the least up, one to three companions, and most have "
      "a profile, charm and a best score. The same seed makes the same players.");
  app.option_defaults()->always_capture_default();
  // The upper bound keeps every number within the six digits of an account name.
  app.add_option("--players", options.players, "How many players to make")
      ->check(CLI::Range(1, 999999));
  app.add_option("--level", options.least_level, "The least level; most players are near it");
  app.add_option("--seed", options.seed, "Makes the same players again");
  app.add_option("--numbered-nicknames", options.numbered_nicknames,
                 "Names every player by this and his number in seven digits, such as 填充0000005")
      ->type_name("PREFIX");
  app.add_option("--res-dir", options.res_dir, "The baked content")->type_name("DIR");
  app.add_option("DIR", options.data_dir, "A data folder without a database")->required();
  // Returns from main here on a wrong option or a request for help, so no world is made then.
  CLI11_PARSE(app, argc, argv);
  make_world(options);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "heartroom-world: " << error.what() << '\n';
  return EXIT_FAILURE;
}
