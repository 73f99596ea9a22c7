#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace heartroom {

/// Looks in typed text for the words of a file, which holds one to a line. The search is by bytes:
/// case matters, and a word inside a longer one counts. A missing file forbids nothing.
class WordFilter {
 public:
  explicit WordFilter(const std::string& word_file);

  /// Despite the name: 1 when the text is clean, 0 when it holds a forbidden word.
  int IsForbid(std::string_view text) const;
  bool allows(std::string_view text) const { return IsForbid(text) == 1; }

 private:
  bool compareWithForbid(std::string_view text) const;

  std::vector<std::string> words_;
};

/// The filter for names.
class LYMachining : public WordFilter {
 public:
  static const LYMachining& getInstance();
  LYMachining() : WordFilter("config/testfile") {}
};

/// The filter for feedback.
class LYInputShield : public WordFilter {
 public:
  static const LYInputShield& getInstance();
  LYInputShield() : WordFilter("config/testfile1") {}
};

}  // namespace heartroom
