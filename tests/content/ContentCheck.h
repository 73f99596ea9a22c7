#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/storage/files.h"
#include "tests/support/Journey.h"

namespace heartroom {

inline constexpr int kCompanionIds[] = {101, 102, 103, 104, 105, 106, 107, 108};

/// The game after a login, when both it and the server have loaded all their tables.
/// As in every journey, asking for a picture that the pack lacks fails the test.
class ContentCheck : public Journey {
 protected:
  ContentCheck() { game.log_in(account_at_level(8)); }
};

/// The paths of the packaged files that start with `prefix`, in order.
std::vector<std::string> packaged_files(const std::string& prefix = "");

inline void expect_file(const std::string& path) { EXPECT_TRUE(file_exists(path)) << path; }

/// Fails for every label at or below `holder` that cuts its text off or sticks out at the sides.
void expect_texts_fit(const Ref<Node>& holder);

}  // namespace heartroom
