#pragma once

namespace heartroom::server {

/// Cc: the C0 and C1 controls, which show nothing themselves, and which a reply's JSON writes as
/// six bytes each.
bool is_control(char32_t c);
/// Cc and Cf: characters that show nothing themselves, and some of them reorder or hide what stands
/// around them.
bool is_control_or_format(char32_t c);

}  // namespace heartroom::server
