#pragma once

#include <string>

// The account and password that the login screen remembers. The password is saved sealed, under a
// random key in a file that only its owner can read.
namespace heartroom {

void save_login(const std::string& account, const std::string& password);

std::string saved_account();
/// Empty when none is saved or it cannot be unsealed. One saved in plain text is taken as it is.
std::string saved_password();

}  // namespace heartroom
