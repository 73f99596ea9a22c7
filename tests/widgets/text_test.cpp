/*
 * Tests the text fields and the word filters with a simulated keyboard. `type` and `commit_text`
 * are used on purpose side by side: several fields judge a committed chunk as a whole, so the same
 * letters can give another result when they arrive together. The fixture implements both delegate
 * interfaces and notes opening and closing in one list. Fields open by a tap in their area and
 * close by a tap outside it, and some save their text to the settings.
 */
#include <gmock/gmock.h>

#include "platform/storage/files.h"
#include "tests/support/StageDriver.h"
#include "widgets/text/LYJYTextField.h"
#include "widgets/text/TKDrawTextField.h"
#include "widgets/text/WordFilter.h"
#include "widgets/text/form_fields.h"
#include "widgets/text/name_fields.h"

namespace heartroom {
namespace {

using testing::ElementsAre;

constexpr Point kAboveTheKeyboard{620, 1000};
// A tap here belongs to the keyboard and must leave the open field open.
constexpr Point kOnTheKeyboard{620, 100};

struct Typing : testing::Test, HYTextDelegate, TextDelegate {
  // Passes the calls of one interface on to the other, so fields of either kind fill the same
  // list.
  void HYAttachaction() override { Attachaction(); }
  void HYDetachaction() override { Detachaction(); }
  void Attachaction() override { reports.push_back("open"); }
  void Detachaction() override { reports.push_back("close"); }

  template <class Field>
  Field* show_field(Point at = centre()) {
    return stage.show(Field::textFieldWithPlaceHolder("請輸入", kUiFont, 32), {.at = at});
  }

  // Sets area, length and digit mode first and taps last, so the field is already open when it is
  // returned. A delegate set afterwards misses this opening.
  template <class Field>
  Field* open_number_field(std::size_t length, Point at = centre()) {
    Field* field = show_field<Field>(at);
    field->setRect(Rect::around(at, {200, 40}));
    field->setLength(length);
    field->setOnlyNumber(true);
    stage.tap(at);
    return field;
  }

  TKDrawTextField* show_login_field(Point at, bool secure) {
    return stage.show(
        TKDrawTextField::createWithPlaceHolder("帳號", {300, 40}, {}, kUiFont, 30, secure),
        {.at = at});
  }

  StageDriver stage;
  std::vector<std::string> reports;
};

TEST_F(Typing, NameTakesWholeCharactersUpToItsLimit) {
  // Each row gives the chunks in order of arrival and the name they leave. Twelve letters fit:
  // "abcdefghijk" and "lm" are cut to twelve, but thirteen letters in one chunk are refused as a
  // whole. Six Chinese characters are cut to five, never inside a character. The accented letter
  // and the emoji in the last row are dropped.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"abcdefghijk", "lm"}, "abcdefghijkl"},
      {{"abcdefghijklm"}, ""},
      {{"一二三四五六"}, "一二三四五"},
      {{"a", "一二三四五"}, "a一二三四"},
      {{"一二三四", "a"}, "一二三四"},
      {{"ab一二三四"}, "ab一二三四"},
      {{"abc一二三四"}, ""},
      {{"a", "é", "😀"}, "a"},
  };
  for (const auto& [chunks, name] : cases) {
    auto* field = show_field<LYCursorTextField>();
    field->openIME();
    for (const auto& chunk : chunks) stage.commit_text(chunk);
    EXPECT_EQ(field->getText(), name);
    EXPECT_EQ(field->text(), name);
  }
}

TEST_F(Typing, NameFieldOpensInItsAreaAndSavesWhenItCloses) {
  auto* field = show_field<LYCursorTextField>();
  stage.tap(kAboveTheKeyboard);
  EXPECT_FALSE(field->is_attached());
  // The field stands at the centre, but opens for a touch anywhere in its own touch area, as at
  // this point.
  stage.tap({200, 560});
  stage.type("小晴天");
  stage.tap(kOnTheKeyboard);
  // Removes one whole character, not one byte: the name goes from three characters to two.
  stage.backspace();
  stage.screenshot("name-field");
  stage.tap(kAboveTheKeyboard);
  EXPECT_FALSE(field->is_attached());
  EXPECT_EQ(settings().get_text("NAME"), "小晴");
}

TEST_F(Typing, CompanionNameTakesAnyScriptAndClosesOnReturn) {
  auto* field = show_field<LYMainTextField>();
  stage.tap({320, 600});
  // The line feed closes the field and doesn't become part of the name. The accented letter,
  // refused by the other name field, is kept here.
  stage.type("Zoé\n");
  EXPECT_FALSE(field->is_attached());
  EXPECT_EQ(field->getText(), "Zoé");
}

TEST_F(Typing, BirthdayReplacesAStoredValueWithChunksThatBeginWithADigit) {
  auto* field = open_number_field<LYZLCursorTextField>(8);
  field->set_text("19910101");
  // A value that was set rather than typed goes as a whole with one backspace.
  stage.backspace();
  EXPECT_EQ(field->text(), "");
  // The chunk begins with a letter, so even its digit is refused. Typed one by one below, the
  // letter is skipped, and the 9 no longer fits into eight places.
  stage.commit_text("x1");
  stage.type("2000a12319");
  EXPECT_EQ(field->getText(), "20001231");
  stage.backspace(2);
  // Only the first character of a chunk is tested for being a digit. After "200012" the chunk adds
  // "3x" and loses its 9 at the limit of eight.
  stage.commit_text("3x9");
  EXPECT_EQ(field->getText(), "2000123x");
}

TEST_F(Typing, SearchFieldsHandTheKeyboardOver) {
  auto* from = open_number_field<LYHYCursorTextField>(1, {150, 200});
  from->setTextDelegate(this);
  stage.type("189");
  auto* to = open_number_field<LYHYCursorTextField>(2, {450, 200});
  to->setTextDelegate(this);
  // Both fields store under this one key, so the edits of the second replace the 18 of the first,
  // even while it is still open.
  EXPECT_EQ(settings().get_text("SouSuo"), "18");
  stage.type("7");
  stage.backspace();
  EXPECT_EQ(settings().get_text("SouSuo"), "");

  stage.tap({150, 200});
  stage.tap(kAboveTheKeyboard);
  // Both delegates were set after the field had opened, so those two openings are missing. The
  // entries are: first field closes, second closes, first opens again, first closes.
  EXPECT_THAT(reports, ElementsAre("close", "close", "open", "close"));
}

TEST_F(Typing, TextBoxTakesLineFeedsUntilItIsFull) {
  auto* box = stage.show(LYJYTextField::textFieldWithPlaceHolder("意見", kUiFont, 30, {450, 190}),
                         {.at = centre()});
  box->setDelegate1(this);
  stage.tap(centre());
  // The line feed counts as a character: 2 + 97 = 99. One more fits, of whatever byte length, and
  // the c after it is dropped.
  const std::string nearly_full = "a\n" + std::string(97, 'b');
  stage.type(nearly_full + "好c");
  stage.tap(kAboveTheKeyboard);
  EXPECT_EQ(box->getText(), nearly_full + "好");
  EXPECT_THAT(reports, ElementsAre("open", "close"));
}

TEST_F(Typing, LoginFieldsTakeTwentyLettersAndDigits) {
  auto* account = show_login_field({320, 700}, false);
  auto* password = show_login_field({320, 600}, true);
  // The box reaches from x = 170 to 470, but a touch counts about 20 further out: 151 opens the
  // field, and 149 at the end closes it.
  stage.tap({151, 700});
  // Underscore, space, Chinese character and line feed are dropped one by one. The line feed
  // doesn't close the field, as the 9 after it still arrives.
  stage.type("A_b 好\n9");
  stage.tap({320, 600});
  // A chunk of 23 digits is cut to twenty here, not refused; the backspace then leaves nineteen.
  stage.commit_text("12345678901234567890123");
  stage.screenshot("login-fields");
  stage.backspace();
  stage.tap({149, 700});
  EXPECT_FALSE(account->field().is_attached() || password->field().is_attached());
  EXPECT_EQ(account->getString(), "Ab9");
  EXPECT_EQ(password->getString(), "1234567890123456789");
}

TEST_F(Typing, FilterFindsWordsAsRawBytes) {
  const std::string file = writable_path("words");
  // The blank line must not become a word, since an empty word would be found in every text. The
  // space before "ox" belongs to the word, so "an ox" is caught and "box" is not.
  write_file(file, "abc\r\n\r\ndef\r\n ox\n");
  const WordFilter filter(file);
  // A verdict of 0 means that a word was found, 1 that the text may pass. Words match inside
  // others, as "def" in "undefined", and upper and lower case differ.
  const std::pair<const char*, int> cases[] = {
      {"abc", 0}, {"undefined", 0}, {"an ox", 0}, {"box", 1}, {"ab", 1}, {"ABC", 1}, {"", 1}};
  for (const auto& [text, verdict] : cases) EXPECT_EQ(filter.IsForbid(text), verdict) << text;
  EXPECT_TRUE(WordFilter("config/nothing").allows("abc"));
}

TEST_F(Typing, NamesAreFilteredMoreStrictlyThanFeedback) {
  EXPECT_FALSE(LYMachining::getInstance().allows("我是管理員"));
  EXPECT_TRUE(LYInputShield::getInstance().allows("我是管理員"));
  EXPECT_FALSE(LYInputShield::getInstance().allows("大笨蛋"));
}

}  // namespace
}  // namespace heartroom
