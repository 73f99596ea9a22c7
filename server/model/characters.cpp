/*
 * Sorts characters by their ICU general category: U+200E, for one, is a format character but no
 * control.
 */
#include "server/model/characters.h"

#include <unicode/uchar.h>

namespace heartroom::server {

bool is_control(char32_t c) { return u_charType(static_cast<UChar32>(c)) == U_CONTROL_CHAR; }

bool is_control_or_format(char32_t c) {
  return is_control(c) || u_charType(static_cast<UChar32>(c)) == U_FORMAT_CHAR;
}

}  // namespace heartroom::server
