#pragma once

#include <span>

#include "entry/login/credentials.h"
#include "utils/prelude.h"

namespace heartroom {

class TKDrawTextField;

/// One of the login screen's two forms: a title, a column of fields and two buttons.
class CredentialsView : public Layer {
 public:
  /// The first field of a form holds the account; the others hold the password, masked.
  struct Field {
    const char* caption;
    /// Above the window's centre.
    float y;
    float caption_x = -130;
  };
  struct Choice {
    const char* caption;
    Callback chosen;
  };

  CredentialsView(const char* title_picture, std::span<const Field> fields, Choice submit,
                  Choice other_view);

  Credentials credentials() const;
  const std::string& repeated_password() const;
  void fill(const Credentials& credentials);
  void close_keyboard();

 private:
  void add_field(const Field& field);
  void add_buttons(const Choice& submit, const Choice& other_view);

  std::vector<TKDrawTextField*> fields_;
};

}  // namespace heartroom
