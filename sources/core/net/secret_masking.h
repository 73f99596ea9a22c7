#pragma once

#include <string>
#include <string_view>

namespace heartroom {

/// What the log shows in place of a secret.
inline constexpr char kMaskedSecret[] = "********";

/// A copy of a request or reply that is fit for the log: passwords, session ids, tokens and the
/// names that identify an account are masked. The text need not be well formed.
std::string mask_secrets(std::string_view text);

}  // namespace heartroom
