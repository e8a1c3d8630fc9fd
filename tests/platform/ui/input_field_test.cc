/*
 * Checks how an input field filters, limits and reports its text, together with the UTF-8 helpers
 * that count and split characters. The fixture puts one field on the canvas and records its change
 * and end-of-edit callbacks, so the tests can compare the text and the exact sequence of reports.
 * Text arrives either through set_text, which needs no focus, or through TypeText, which works on
 * a focused field.
 */
#include "platform/ui/input_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/text.h"
#include "platform/ui/utf8_char.h"
#include "ui_test_scene.h"

namespace engine::ui {
namespace {

// PopUtf8Char takes one character off the front of the view at each call, so the checks depend on
// their order. The malformed pair C0 AF comes out as two separate one-byte characters, and reading
// goes on normally with b.
TEST(Utf8CharTest, CountsUtf16UnitsAndKeepsMalformedBytes) {
  EXPECT_EQ(Utf16Length(""), 0u);
  EXPECT_EQ(Utf16Length("abc"), 3u);
  EXPECT_EQ(Utf16Length("낚시"), 2u);               // two 3-byte Hangul syllables
  EXPECT_EQ(Utf16Length("a\xF0\x9F\x90\x9F"), 3u);  // U+1F41F is a surrogate pair
  // The literal is split because b is a hex digit and would otherwise be read as part of the
  // escape before it.
  std::string_view text =
      "\xC0\xAF"
      "b";  // an overlong spelling
  EXPECT_EQ(PopUtf8Char(text).code, U'\uFFFD');
  EXPECT_EQ(PopUtf8Char(text).bytes, "\xAF");
  EXPECT_EQ(PopUtf8Char(text).code, U'b');
  EXPECT_TRUE(text.empty());
}

// The base fixture is constructed first, so canvas_object is ready when the field is created from
// it.
class InputFieldTest : public UiTest {
 protected:
  InputFieldTest() : field(Target("Nick", canvas_object, {0, 0, 300, 50}).AddComponent<InputField>()) {
    field.onValueChanged.Add([this](const std::string& text) { changes.push_back(text); });
    field.onEndEdit.Add([this](const std::string& text) { ends.push_back(text); });
  }
  // The scene outlives these logs, and a field still focused reports its end
  // of edit when the scene goes.
  ~InputFieldTest() override {
    field.onValueChanged.Clear();
    field.onEndEdit.Clear();
  }

  // The component belongs to the scene; the fixture just refers to it.
  InputField& field;
  std::vector<std::string> changes;
  std::vector<std::string> ends;
};

TEST_F(InputFieldTest, CharacterLimitCountsUtf16Units) {
  // Two letters and a surrogate pair make 2 + 2 = 4 units, so c and d are cut.
  field.set_characterLimit(4);
  field.set_text(
      "ab\xF0\x9F\x90\x9F"
      "cd");
  EXPECT_EQ(field.text(), "ab\xF0\x9F\x90\x9F");

  // Typing adds what still fits: a pair needs two units, a letter one.
  field.set_text("abc");
  field.ActivateInputField();
  // Drops the reports made by set_text, leaving those of the typing.
  changes.clear();
  // With 3 of 4 units used, the pair does not fit and is skipped whole. Typing goes on: d takes
  // the last unit and e finds none left, so there is one report.
  field.TypeText(
      "\xF0\x9F\x90\x9F"
      "d"
      "e");
  EXPECT_EQ(field.text(), "abcd");
  EXPECT_EQ(changes, (std::vector<std::string>{"abcd"}));
}

TEST_F(InputFieldTest, FocusTypingAndEndOfEdit) {
  // The list of changes checked further down starts with "h", so this ignored typing reported
  // nothing either.
  field.TypeText("x");  // not focused
  EXPECT_EQ(field.text(), "");

  events().Click(Vector2{10, 10});
  EXPECT_TRUE(field.isFocused());
  EXPECT_EQ(events().currentSelectedGameObject(), &field.gameObject());
  field.TypeText("hi");
  EXPECT_EQ(changes, (std::vector<std::string>{"h", "hi"}));
  EXPECT_TRUE(ends.empty());

  // Pressing outside ends the edit.
  events().Click(Vector2{500, 500});
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"hi"}));

  // So does the return key of a single-line field, or disabling it.
  events().Click(Vector2{10, 10});
  // The line break ends the edit after the exclamation mark, and the characters behind it are
  // lost.
  field.TypeText("!\nignored");
  EXPECT_EQ(field.text(), "hi!");
  events().Click(Vector2{10, 10});
  field.gameObject().SetActive(false);
  EXPECT_EQ(ends, (std::vector<std::string>{"hi", "hi!", "hi!"}));

  // Setting the same text again reports nothing; line breaks are dropped.
  field.gameObject().SetActive(true);
  changes.clear();
  field.set_text("hi!");
  field.set_text("a\nb");
  EXPECT_EQ(changes, (std::vector<std::string>{"ab"}));

  // A read-only field can still be focused; it just takes no typing.
  field.set_readOnly(true);
  field.ActivateInputField();
  EXPECT_TRUE(field.isFocused());
  field.TypeText("zz");
  EXPECT_EQ(field.text(), "ab");
  field.set_interactable(false);
  // The field is still focused from the read-only step, so it must be left first for the next
  // activation to mean anything.
  field.DeactivateInputField();
  field.ActivateInputField();
  EXPECT_FALSE(field.isFocused());
}

struct Filtering {
  InputField::ContentType type;
  const char* given;
  const char* kept;
};

class ContentTypeTest : public InputFieldTest, public ::testing::WithParamInterface<Filtering> {};

TEST_P(ContentTypeTest, KeepsTheCharactersTheTypeTakes) {
  // The type is set first so that the filter is in force when the text arrives.
  field.set_contentType(GetParam().type);
  field.set_text(GetParam().given);
  EXPECT_EQ(field.text(), GetParam().kept);
}

// A minus sign is kept at the start of a number but dropped later, as in "-12-3a4", and a pin
// takes no sign at all. A second decimal point, a dot right after another dot and a second @ are
// dropped too.
INSTANTIATE_TEST_SUITE_P(Types, ContentTypeTest,
                         ::testing::Values(Filtering{InputField::ContentType::Standard, "a 낚-1", "a 낚-1"},
                                           Filtering{InputField::ContentType::IntegerNumber, "-12-3a4", "-1234"},
                                           Filtering{InputField::ContentType::Pin, "1-2", "12"},
                                           Filtering{InputField::ContentType::DecimalNumber, "-1.5.2", "-1.52"},
                                           Filtering{InputField::ContentType::Alphanumeric, "ab 1_낚", "ab1"},
                                           Filtering{InputField::ContentType::EmailAddress, "a..b@c@d.kr",
                                                     "a.b@cd.kr"}));

TEST_F(InputFieldTest, PasswordsShowAsterisksAndThePlaceholderShowsWhenEmpty) {
  GameObject& label = CreateUiObject("Text", &field.transform());
  Text& shown = label.AddComponent<Text>();
  Text& hint = CreateUiObject("Placeholder", &field.transform()).AddComponent<Text>();
  field.set_textComponent(&shown);
  field.set_placeholder(&hint);
  EXPECT_TRUE(hint.enabled());

  field.set_contentType(InputField::ContentType::Password);
  // Three characters but four UTF-16 units, and the mask shows one asterisk per unit.
  field.set_text("pw\xF0\x9F\x90\x9F");
  EXPECT_EQ(shown.text(), "****");
  EXPECT_FALSE(hint.enabled());
  // Changing the type redraws the label from the stored text, which the asterisks did not replace.
  field.set_contentType(InputField::ContentType::Standard);
  EXPECT_EQ(shown.text(), "pw\xF0\x9F\x90\x9F");
}

}  // namespace
}  // namespace engine::ui
