#pragma once

#include "utils/prelude.h"

// The entries that both the hub and the room light up when there is news.
namespace heartroom {

/// The mail button. A tap clears the mail news and asks for the mails; the screen hears the reply.
Ref<MenuItem> mail_button();

/// The pulsing mark beside the mail button. It starts hidden.
class MailMarker : public Sprite {
 public:
  MailMarker();

  /// Shown when the server announces mail, or a mail is unread.
  void show_news();
  /// Shown when a mail is unread.
  void show_unread();
};

/// Clears the achievements news and asks for the list; the screen hears the reply.
void request_achievements();

/// The trophy, which rocks and sparkles while an achievement waits to be taken.
class AchievementsButton : public MenuItem {
 public:
  /// Below `opening_level` it is a mere picture.
  AchievementsButton(int opening_level, Tapped tapped);

  /// Changes nothing while the server has said nothing about achievements.
  void show_news();

 private:
  Node* animations_ = nullptr;
};

}  // namespace heartroom
