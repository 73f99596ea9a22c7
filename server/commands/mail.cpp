#include <utf8.h>

#include <algorithm>

#include "server/commands/commands.h"
#include "server/model/characters.h"
#include "server/model/residents.h"
#include "server/model/social.h"

namespace heartroom::server {
namespace {

constexpr std::size_t kLongestLetter = 1000;
/// The free paper costs nothing, so it is counted: the friends list holds 50, and most days a
/// player writes to a few of them.
constexpr int kFreeNotesPerDay = 20;
/// More in a day tells the operators nothing new.
constexpr int kFeedbackPerDay = 10;
/// A box lists its newest 200 notes, so those of players who are not the receiver's friends are
/// counted, whatever their paper, and cannot push his friends' notes out of it.
constexpr int kStrangersNotesPerDay = 50;

constexpr char kFreeNotesSent[] = "free_notes_sent";
constexpr char kFeedbackSent[] = "feedback_sent";
/// Counted by the receiver.
constexpr char kStrangersNotesReceived[] = "strangers_notes_received";

/// A letter may run over several lines, and holds no other control character.
std::string letter_text(const Fields& data, const char* name) {
  std::string text = data.text(name);
  require(!text.empty() && text.size() <= kLongestLetter, Status::kBadRequest);
  const auto is_refused = [](char32_t c) { return c != U'\n' && is_control(c); };
  require(std::ranges::none_of(utf8::utf8to32(text), is_refused), Status::kBadRequest);
  return text;
}

Json::Value list_mail(Player& player, const Fields& data) {
  Json::Value mails = player.db().rows(
      "SELECT id AS 'index', type AS mail_type, coalesce(CAST(sender_id AS TEXT), '') AS sender, "
      "read, '' AS title, content, item_id AS attachment, coins AS coin, diamonds AS gold, energy, "
      "paper AS paper_sub_type FROM mails WHERE player_id = ? AND type = ? "
      "ORDER BY id DESC LIMIT 200",
      player.id(), data.integer("type", 0, 1));
  for (auto& mail : mails) mail["read"] = mail["read"].asBool();
  return mails;
}

Json::Value own_mail(const Player& player, const Fields& data) {
  Json::Value mail = player.db().row("SELECT * FROM mails WHERE id = ?", data.integer("mail_id"));
  require(!mail.isNull(), Status::kNoSuchMail);
  require(mail["player_id"].asInt() == player.id(), Status::kNotYourMail);
  return mail;
}

Json::Value read_mail(Player& player, const Fields& data) {
  const Json::Value mail = own_mail(player, data);
  require(!mail["read"].asBool(), Status::kMailAlreadyRead);
  player.db().run("UPDATE mails SET read = 1 WHERE id = ?", mail["id"]);
  player.receive({Prize::kGarment, mail["item_id"].asInt()});
  player.receive({Prize::kCoins, mail["coins"].asInt()});
  player.receive({Prize::kDiamonds, mail["diamonds"].asInt()});
  player.receive({Prize::kEnergy, mail["energy"].asInt()});
  return player.reply({{"mail_id", mail["id"]}});
}

Json::Value delete_mail(Player& player, const Fields& data) {
  const Json::Value mail = own_mail(player, data);
  player.db().run("DELETE FROM mails WHERE id = ?", mail["id"]);
  return object({{"mail_id", mail["id"]}});
}

Json::Value write_note(Player& player, const Fields& data) {
  // The ranking offers a note button on the player's own row too, and charm cannot be self-bought.
  require(data.decimal("other_id") != player.id(), Status::kCannotSend);
  Player receiver = other_player(player, data.decimal("other_id"));
  const int paper = data.integer("type");
  require(player.tables().papers.contains(paper), Status::kBadRequest);
  const std::string text = letter_text(data, "content");
  const int price = player.tables().papers.at(paper).diamonds;
  player.pay({.diamonds = price});
  if (price == 0) {
    require(player.today().add(kFreeNotesSent) <= kFreeNotesPerDay, Status::kCannotSend);
  }
  // Nobody reads a resident's box, and a player alone gains charm only by writing to them.
  if (!receiver.is_resident() && !are_friends(player, receiver)) {
    require(receiver.today().add(kStrangersNotesReceived) <= kStrangersNotesPerDay,
            Status::kCannotSend);
  }
  send_note(player, receiver, paper, text);
  // Residents answer in kind, or somebody playing alone could never gain charm.
  if (receiver.is_resident()) offer_note(receiver, player, paper);
  return player.reply();
}

/// The game sends the box as it is, empty too; an empty one is thanked for and forgotten. Past the
/// day's count the form says that it cannot be sent, and keeps the text.
Json::Value send_feedback(Player& player, const Fields& data) {
  if (data.text("suggest").empty()) return {};
  const std::string text = letter_text(data, "suggest");
  require(player.today().add(kFeedbackSent) <= kFeedbackPerDay, Status::kCannotSend);
  player.db().run("INSERT INTO feedback (player_id, content, sent_at) VALUES (?, ?, ?)",
                  player.id(), text, player.world().now.seconds);
  return {};
}

Json::Value list_announcements(Player& player, const Fields&) {
  Json::Value texts = object();
  for (const auto& text : player.tables().announcements) {
    const std::string number = std::to_string(texts.size() + 1);
    texts[number] = text;
  }
  return object({{"announcement", texts}});
}

}  // namespace

std::vector<Command> mail_commands() {
  return {{400, list_mail},  {401, read_mail},     {402, delete_mail},
          {403, write_note}, {404, send_feedback}, {911, list_announcements}};
}

}  // namespace heartroom::server
