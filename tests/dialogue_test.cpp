#include "child.hpp"
#include "messages.hpp"
#include "output.hpp"

#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The sample session: each reply is given only once its prompt is there.
std::vector<Step> sample_steps()
{
    std::vector<Step> steps = {{"N=? :", sample_replies[0]}};
    for (std::size_t i = 1; i < sample_replies.size(); i++)
        steps.push_back({amount_prompt(static_cast<int>(i - 1)), sample_replies[i]});
    return steps;
}

// A screen: its lines, then the report's when there is one, then the empty rest after the last
// line break.
std::vector<std::string> screen_of(std::vector<std::string> shown,
                                   const std::optional<Figures>& report)
{
    if (report) {
        for (const std::string& line : report_lines(*report))
            shown.push_back(line);
    }
    shown.emplace_back();
    return shown;
}

const Stdin terminal{Stdin::terminal};
const Stdout on_screen{Stdout::terminal};

TEST(Dialogue, PipedPromptsArriveBeforeEachRead)
{
    Child child;
    ASSERT_NO_FATAL_FAILURE(converse(child, sample_steps(), "\n"));
    const Outcome got = child.finish();
    EXPECT_EQ(got.out, prompted(4) + reported(sample_figures));
    EXPECT_EQ(got.err, "");
    EXPECT_EQ(got.status, 0);
}

TEST(Dialogue, TerminalScreenOfSampleSession)
{
    Child child(terminal, on_screen);
    ASSERT_NO_FATAL_FAILURE(converse(child, sample_steps(), "\r"));
    const Outcome got = child.finish();
    std::vector<std::string> shown = {"Esomennyisegek!"};
    for (const Step& step : sample_steps())
        shown.push_back(step.prompt + step.reply);
    EXPECT_EQ(lines(got.screen), screen_of(shown, sample_figures));
    EXPECT_EQ(got.status, 0);
}

const std::string ctrl_d = "\x04";

struct Session {
    const char* name;
    std::vector<Step> steps;  // every key is spelled out: Enter is \r
    std::vector<std::string> screen;
    std::optional<Figures> report;  // none: the run stops with status 1, unless it waits
    bool waits = false;             // the program waits for more after the last step
    std::string typed_before = "";  // keys typed while the program starts, before its title
};

std::ostream& operator<<(std::ostream& os, const Session& s) { return os << s.name; }

// A person at a terminal: a wrong reply is turned down and its question asked again.
const Session sessions[] = {
    {"amount_typo",
     {{"N=? :", "3\r"},
      {"A(z) 0. elem? :", "10\r"},
      {"A(z) 1. elem? :", "6o\r"},
      {not_integer + "A(z) 1. elem? :", "60\r"},
      {"A(z) 2. elem? :", "50\r"}},
     {"Esomennyisegek!", "N=? :3", "A(z) 0. elem? :10", "A(z) 1. elem? :6o", line(not_integer),
      "A(z) 1. elem? :60", "A(z) 2. elem? :50"},
     Figures{"120", "40", "1", "2"}},
    {"days_over_capacity",
     {{"N=? :", over_capacity + "\r"},
      {too_many_days + "N=? :", "2\r"},
      {"A(z) 0. elem? :", "7\r"},
      {"A(z) 1. elem? :", "8\r"}},
     {"Esomennyisegek!", "N=? :" + over_capacity, line(too_many_days), "N=? :2", "A(z) 0. elem? :7",
      "A(z) 1. elem? :8"},
     Figures{"15", "7.5", "0", "2"}},
    {"word_fraction_out_of_range",
     {{"N=? :", "ket\r"},
      {not_integer + "N=? :", "2\r"},
      {"A(z) 0. elem? :", "1.5\r"},
      {not_integer + "A(z) 0. elem? :", "2147483648\r"},
      {not_integer + "A(z) 0. elem? :", "51\r"},
      {"A(z) 1. elem? :", "-2147483649\r"},
      {not_integer + "A(z) 1. elem? :", "-1\r"}},
     {"Esomennyisegek!", "N=? :ket", line(not_integer), "N=? :2", "A(z) 0. elem? :1.5",
      line(not_integer), "A(z) 0. elem? :2147483648", line(not_integer), "A(z) 0. elem? :51",
      "A(z) 1. elem? :-2147483649", line(not_integer), "A(z) 1. elem? :-1"},
     Figures{"50", "25", "1", "1"}},
    // 10 is kept, 6o answers the next prompt, which stands alone on its line, and 30 is dropped.
    {"wrong_amount_inside_a_line",
     {{"N=? :", "3\r"},
      {"A(z) 0. elem? :", "10 6o 30\r"},
      {"A(z) 1. elem? :\n" + not_integer + "A(z) 1. elem? :", "20\r"},
      {"A(z) 2. elem? :", "40\r"}},
     {"Esomennyisegek!", "N=? :3", "A(z) 0. elem? :10 6o 30", "A(z) 1. elem? :", line(not_integer),
      "A(z) 1. elem? :20", "A(z) 2. elem? :40"},
     Figures{"70", "23.3333", "0", "3"}},
    {"no_days_or_fewer",
     {{"N=? :", "0\r"},
      {too_few_days + "N=? :", "-3\r"},
      {too_few_days + "N=? :", "1\r"},
      {"A(z) 0. elem? :", "5\r"}},
     {"Esomennyisegek!", "N=? :0", line(too_few_days), "N=? :-3", line(too_few_days), "N=? :1",
      "A(z) 0. elem? :5"},
     Figures{"5", "5", "0", "1"}},
    // Several replies on one line: the prompts after the first run together, and the report has
    // lines of its own.
    {"all_on_one_line",
     {{"N=? :", "2 10 20\r"}},
     {"Esomennyisegek!", "N=? :2 10 20", "A(z) 0. elem? :A(z) 1. elem? :"},
     Figures{"30", "15", "0", "2"}},
    // A reply begun with a blank still begins its line: its message follows on the next.
    {"wrong_reply_after_a_leading_blank",
     {{"N=? :", " x\r"}, {not_integer + "N=? :", "1\r"}, {"A(z) 0. elem? :", "5\r"}},
     {"Esomennyisegek!", "N=? : x", line(not_integer), "N=? :1", "A(z) 0. elem? :5"},
     Figures{"5", "5", "0", "1"}},
    {"ctrl_d_in_the_middle",
     {{"N=? :", "3\r"}, {"A(z) 0. elem? :", "10\r"}, {"A(z) 1. elem? :", ctrl_d}},
     {"Esomennyisegek!", "N=? :3", "A(z) 0. elem? :10", "A(z) 1. elem? :", line(input_ended)},
     std::nullopt},
    {"ctrl_d_after_a_wrong_reply",
     {{"N=? :", "x\r"}, {not_integer + "N=? :", ctrl_d}},
     {"Esomennyisegek!", "N=? :x", line(not_integer), "N=? :", line(input_ended)},
     std::nullopt},
    // Read while the lines that follow a wrong reply are dropped, it still ends the input.
    {"ctrl_d_before_the_question_is_back",
     {{"N=? :", "x\r", {ctrl_d}, std::chrono::milliseconds(50)}},
     {"Esomennyisegek!", "N=? :x", line(not_integer), "N=? :", line(input_ended)},
     std::nullopt},
    // Ctrl-D after typed characters hands them over with no line break: the screen's line is
    // still open, and is ended before the report or the message.
    {"ctrl_d_ends_the_last_amount",
     {{"N=? :", "1\r"}, {"A(z) 0. elem? :", "6" + ctrl_d + ctrl_d}},
     {"Esomennyisegek!", "N=? :1", "A(z) 0. elem? :6"},
     Figures{"6", "6", "0", "1"}},
    // The next question, too, gets a line of its own.
    {"ctrl_d_ends_an_amount_before_the_last",
     {{"N=? :", "2\r"}, {"A(z) 0. elem? :", "5" + ctrl_d + ctrl_d}},
     {"Esomennyisegek!", "N=? :2", "A(z) 0. elem? :5", "A(z) 1. elem? :", line(input_ended)},
     std::nullopt},
    {"ctrl_d_ends_a_lone_sign",
     {{"N=? :", "+" + ctrl_d + ctrl_d}},
     {"Esomennyisegek!", "N=? :+", line(not_integer), "N=? :", line(input_ended)},
     std::nullopt},
    {"ctrl_d_ends_a_wrong_amount",
     {{"N=? :", "1\r"}, {"A(z) 0. elem? :", "6o" + ctrl_d + ctrl_d}},
     {"Esomennyisegek!", "N=? :1", "A(z) 0. elem? :6o", line(not_integer),
      "A(z) 0. elem? :", line(input_ended)},
     std::nullopt},
    // Enter alone on a line of white space asks the question again; the line break that ends a
    // line of replies or a refused one does not.
    {"enter_alone_at_the_days",
     {{"N=? :", "\r"}, {"N=? :", "1\r"}, {"A(z) 0. elem? :", "5\r"}},
     {"Esomennyisegek!", "N=? :", "N=? :1", "A(z) 0. elem? :5"},
     Figures{"5", "5", "0", "1"}},
    {"blanks_and_a_tab_at_an_amount",
     {{"N=? :", "2 7\r"}, {"A(z) 1. elem? :", "  \t\r"}, {"A(z) 1. elem? :", "8\r"}},
     {"Esomennyisegek!", "N=? :2 7", "A(z) 0. elem? :A(z) 1. elem? :  \t", "A(z) 1. elem? :8"},
     Figures{"15", "7.5", "0", "2"}},
    {"refused_reply_then_enter_alone",
     {{"N=? :", "x\r"},
      {not_integer + "N=? :", "\r"},
      {"N=? :", "1\r"},
      {"A(z) 0. elem? :", "5\r"}},
     {"Esomennyisegek!", "N=? :x", line(not_integer), "N=? :", "N=? :1", "A(z) 0. elem? :5"},
     Figures{"5", "5", "0", "1"}},
    {"enter_alone_then_ctrl_d",
     {{"N=? :", "\r"}, {"N=? :", ctrl_d}},
     {"Esomennyisegek!", "N=? :", "N=? :", line(input_ended)},
     std::nullopt},
    // The line was ended once, when the number was taken; refused, it gets no second one.
    {"ctrl_d_ends_days_that_are_refused",
     {{"N=? :", "0" + ctrl_d + ctrl_d}},
     {"Esomennyisegek!", "N=? :0", line(too_few_days), "N=? :", line(input_ended)},
     std::nullopt},
    // A lone Ctrl-D hands the digits over, but the number goes on with what is typed next.
    {"ctrl_d_inside_a_number_waits",
     {{"N=? :", "1\r"}, {"A(z) 0. elem? :", "5" + ctrl_d}},
     {"Esomennyisegek!", "N=? :1", "A(z) 0. elem? :5"},
     std::nullopt,
     true},
    {"ctrl_d_inside_a_number",
     {{"N=? :", "1\r"}, {"A(z) 0. elem? :", "5" + ctrl_d + "6\r"}},
     {"Esomennyisegek!", "N=? :1", "A(z) 0. elem? :56"},
     Figures{"56", "56", "1", "1"}},
    // The program cannot tell that a line Ctrl-D hands over has ended: the next prompt follows it,
    // and the Enter typed then ends a line still taken as open, so an empty line comes next.
    {"ctrl_d_then_enter_after_the_next_prompt",
     {{"N=? :", "2\r"}, {"A(z) 0. elem? :", "5 6" + ctrl_d}, {"A(z) 1. elem? :", "\r"}},
     {"Esomennyisegek!", "N=? :2", "A(z) 0. elem? :5 6A(z) 1. elem? :", ""},
     Figures{"11", "5.5", "0", "2"}},
    // A wrong reply on such a line takes in the next line typed as its rest, dropped with it.
    {"ctrl_d_after_a_wrong_reply_on_the_line",
     {{"N=? :", "2\r"},
      {"A(z) 0. elem? :", "5 x" + ctrl_d},
      {"A(z) 1. elem? :", "7\r"},
      {not_integer + "A(z) 1. elem? :", "8\r"}},
     {"Esomennyisegek!", "N=? :2", "A(z) 0. elem? :5 xA(z) 1. elem? :7", "", line(not_integer),
      "A(z) 1. elem? :8"},
     Figures{"13", "6.5", "0", "2"}},
};

// Lines pasted, or typed ahead, in one step: the terminal echoes them before the program writes
// the prompts that read them, so those prompts run together on the line after them.
const Session pastes[] = {
    {"good_paste",
     {{"N=? :", "3\r10\r20\r30\r"}},
     {"Esomennyisegek!", "N=? :3", "10", "20", "30",
      "A(z) 0. elem? :A(z) 1. elem? :A(z) 2. elem? :"},
     Figures{"60", "20", "0", "3"}},
    // The message stands on a line of its own, 20 is dropped, and what is typed after the message
    // answers the question asked again.
    {"wrong_value_inside_a_paste",
     {{"N=? :", "3\r10\rx\r20\r"},
      {"A(z) 0. elem? :A(z) 1. elem? :\n" + not_integer + "A(z) 1. elem? :", "15\r"},
      {"A(z) 2. elem? :", "20\r"}},
     {"Esomennyisegek!", "N=? :3", "10", "x", "20", "A(z) 0. elem? :A(z) 1. elem? :",
      line(not_integer), "A(z) 1. elem? :15", "A(z) 2. elem? :20"},
     Figures{"45", "15", "0", "3"}},
    {"wrong_value_last_in_a_paste",
     {{"N=? :", "2\r10\rx\r"},
      {"A(z) 0. elem? :A(z) 1. elem? :\n" + not_integer + "A(z) 1. elem? :", "7\r"}},
     {"Esomennyisegek!", "N=? :2", "10", "x", "A(z) 0. elem? :A(z) 1. elem? :", line(not_integer),
      "A(z) 1. elem? :7"},
     Figures{"17", "8.5", "0", "1"}},
    // Blank lines typed ahead are white space: no question is asked twice.
    {"blank_lines_in_a_paste",
     {{"N=? :", "2\r\r10\r \t\r20\r"}},
     {"Esomennyisegek!", "N=? :2", "", "10", " \t", "20", "A(z) 0. elem? :A(z) 1. elem? :"},
     Figures{"30", "15", "0", "2"}},
    // Typed while the program starts, before its title: at the first question too a blank line
    // typed ahead is white space, and the day count typed ahead answers it.
    {"lines_typed_before_the_start",
     {{"N=? :A(z) 0. elem? :", "5\r"}},
     {"", "1", "Esomennyisegek!", "N=? :A(z) 0. elem? :5"},
     Figures{"5", "5", "0", "1"},
     false,
     "\r1\r"},
    // The line after a blank one typed ahead waits for a person, whose Enter ends the prompt's
    // line.
    {"blank_line_typed_ahead_then_a_reply",
     {{"N=? :", "1\r\r"}, {"A(z) 0. elem? :", "5\r"}},
     {"Esomennyisegek!", "N=? :1", "", "A(z) 0. elem? :5"},
     Figures{"5", "5", "0", "1"}},
    // The day count typed ahead after a refused one is dropped with the rest, not taken for N.
    {"days_over_capacity_with_days_typed_ahead",
     {{"N=? :", over_capacity + "\r2\r"},
      {too_many_days + "N=? :", "1\r"},
      {"A(z) 0. elem? :", "5\r"}},
     {"Esomennyisegek!", "N=? :" + over_capacity, "2", line(too_many_days), "N=? :1",
      "A(z) 0. elem? :5"},
     Figures{"5", "5", "0", "1"}},
    // The last line is no line until its Enter, which comes after the prompts and ends their line.
    {"paste_without_its_last_enter",
     {{"N=? :", "2\r10\r20"}, {"A(z) 0. elem? :A(z) 1. elem? :", "\r"}},
     {"Esomennyisegek!", "N=? :2", "10", "20A(z) 0. elem? :A(z) 1. elem? :"},
     Figures{"30", "15", "0", "2"}},
    {"paste_then_ctrl_d",
     {{"N=? :", "2\r10\r" + ctrl_d}},
     {"Esomennyisegek!", "N=? :2", "10", "A(z) 0. elem? :A(z) 1. elem? :", line(input_ended)},
     std::nullopt},
};

// Each key a part of its own.
std::vector<std::string> one_at_a_time(const std::string& keys)
{
    std::vector<std::string> parts;
    for (const char key : keys)
        parts.emplace_back(1, key);
    return parts;
}

using std::chrono::milliseconds;

// 3, 10, x and 20 pasted as they arrive in parts, over a slow link or through rlwrap, and then 15
// and 20 typed: the lines that end until none has for a while after the message are dropped too,
// and their echo stands after the message.
const Session parts[] = {
    {"cut_between_lines",
     {{"N=? :", "3\r10\rx\r", {"20\r"}, milliseconds(50)},
      {"A(z) 1. elem? :", "15\r"},
      {"A(z) 2. elem? :", "20\r"}},
     {"Esomennyisegek!", "N=? :3", "10", "x", "A(z) 0. elem? :A(z) 1. elem? :", line(not_integer),
      "20", "A(z) 1. elem? :15", "A(z) 2. elem? :20"},
     Figures{"45", "15", "0", "3"}},
    {"cut_inside_a_number",
     {{"N=? :", "3\r10\rx\r2", {"0\r"}, milliseconds(50)},
      {"A(z) 1. elem? :", "15\r"},
      {"A(z) 2. elem? :", "20\r"}},
     {"Esomennyisegek!", "N=? :3", "10", "x", "2A(z) 0. elem? :A(z) 1. elem? :", line(not_integer),
      "0", "A(z) 1. elem? :15", "A(z) 2. elem? :20"},
     Figures{"45", "15", "0", "3"}},
    {"a_key_at_a_time",
     {{"N=? :", "", one_at_a_time("3\r10\rx\r20\r"), milliseconds(30)},
      {"A(z) 1. elem? :", "15\r"},
      {"A(z) 2. elem? :", "20\r"}},
     {"Esomennyisegek!", "N=? :3", "A(z) 0. elem? :10", "A(z) 1. elem? :x", line(not_integer), "20",
      "A(z) 1. elem? :15", "A(z) 2. elem? :20"},
     Figures{"45", "15", "0", "3"}},
    // As far apart as the parts of one paste may come.
    {"a_line_at_a_time",
     {{"N=? :", "3\r", {"10\r", "x\r", "20\r"}, milliseconds(120)},
      {"A(z) 1. elem? :", "15\r"},
      {"A(z) 2. elem? :", "20\r"}},
     {"Esomennyisegek!", "N=? :3", "A(z) 0. elem? :10", "A(z) 1. elem? :x", line(not_integer), "20",
      "A(z) 1. elem? :15", "A(z) 2. elem? :20"},
     Figures{"45", "15", "0", "3"}},
    // After the message a part without its Enter is a line still being typed: it is kept whole,
    // and what is typed next joins it.
    {"last_part_without_its_enter",
     {{"N=? :", "3\r10\rx\r", {"20"}, milliseconds(50)},
      {"A(z) 1. elem? :", "15\r"},
      {"A(z) 2. elem? :", "20\r"}},
     {"Esomennyisegek!", "N=? :3", "10", "x", "A(z) 0. elem? :A(z) 1. elem? :", line(not_integer),
      "20A(z) 1. elem? :15", "A(z) 2. elem? :20"},
     Figures{"2045", "681.667", "1", "2"}},
    // Typed before the message, it came with the wrong reply and goes.
    {"whole_paste_without_its_last_enter",
     {{"N=? :", "3\r10\rx\r20"},
      {not_integer + "A(z) 1. elem? :", "15\r"},
      {"A(z) 2. elem? :", "20\r"}},
     {"Esomennyisegek!", "N=? :3", "10", "x", "20A(z) 0. elem? :A(z) 1. elem? :", line(not_integer),
      "A(z) 1. elem? :15", "A(z) 2. elem? :20"},
     Figures{"45", "15", "0", "3"}},
};

// A person who types on without reading the message, or a key at a time over a slow link: the
// lines ended after the message are dropped whole, and the person's replies once the question is
// back are taken.
const Session typing_on[] = {
    {"slow_link_50ms_a_key",
     {{"N=? :", "", one_at_a_time("2\rx\r123456\r"), milliseconds(50)},
      {"A(z) 0. elem? :", "7\r"},
      {"A(z) 1. elem? :", "8\r"}},
     {"Esomennyisegek!", "N=? :2", "A(z) 0. elem? :x", line(not_integer), "123456",
      "A(z) 0. elem? :7", "A(z) 1. elem? :8"},
     Figures{"15", "7.5", "0", "2"}},
    // The person's last 20 answers day 3: nothing is left over for the shell.
    {"typing_on_120ms_a_key",
     {{"N=? :", "", one_at_a_time("3\r10\r6o\r20\r"), milliseconds(120)},
      {"A(z) 1. elem? :", "60\r"},
      {"A(z) 2. elem? :", "20\r"}},
     {"Esomennyisegek!", "N=? :3", "A(z) 0. elem? :10", "A(z) 1. elem? :6o", line(not_integer),
      "20", "A(z) 1. elem? :60", "A(z) 2. elem? :20"},
     Figures{"90", "30", "1", "2"}},
};

void replay(const Session& s)
{
    Stdin in = terminal;
    in.held = s.typed_before;
    Child child(in, on_screen);
    ASSERT_NO_FATAL_FAILURE(converse(child, s.steps));
    if (s.waits) {
        EXPECT_TRUE(child.keeps_waiting()) << "the program did not wait for more input";
        EXPECT_EQ(lines(child.watched()), s.screen);
        return;
    }
    const Outcome got = child.finish();
    EXPECT_EQ(lines(got.screen), screen_of(s.screen, s.report));
    EXPECT_EQ(got.status, s.report ? 0 : 1);
}

class Sessions : public testing::TestWithParam<Session> {};

TEST_P(Sessions, TerminalScreen) { replay(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Person, Sessions, testing::ValuesIn(sessions),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(TypedAhead, Sessions, testing::ValuesIn(pastes),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(PasteInParts, Sessions, testing::ValuesIn(parts),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(TypingOn, Sessions, testing::ValuesIn(typing_on),
                         [](const auto& info) { return std::string(info.param.name); });

// A wrong reply retyped at once, without waiting for the question: a key every `per_key`, the
// first `first_key` after the wrong reply's Enter.
struct Retype {
    const char* name;
    milliseconds per_key;
    milliseconds first_key;
};

std::ostream& operator<<(std::ostream& os, const Retype& r) { return os << r.name; }

const Retype retypes[] = {
    {"80ms_a_key_from_50ms", milliseconds(80), milliseconds(50)},
    {"80ms_a_key_from_150ms", milliseconds(80), milliseconds(150)},
    {"80ms_a_key_from_300ms", milliseconds(80), milliseconds(300)},
    {"150ms_a_key_from_50ms", milliseconds(150), milliseconds(50)},
    {"150ms_a_key_from_150ms", milliseconds(150), milliseconds(150)},
    {"150ms_a_key_from_300ms", milliseconds(150), milliseconds(300)},
};

class TerminalRetype : public testing::TestWithParam<Retype> {};

// The retyped line ends before the question is back and goes whole, echoed below the message, and
// the person answers the question asked again; or it is still being typed then and answers it
// whole, its echo before the question. Never a part of it, as a 6 or a 0, and with every first key
// within the quiet after the message the question is not back before it.
TEST_P(TerminalRetype, TheValueIsTheWholeLine)
{
    const Retype& r = GetParam();
    Child child(terminal, on_screen);
    ASSERT_NO_FATAL_FAILURE(
        converse(child, {{"N=? :", "1\r"},
                         {"A(z) 0. elem? :", "6o\r", {"6", "0", "\r"}, r.per_key, r.first_key}}));
    std::vector<std::string> shown = {"Esomennyisegek!", "N=? :1", "A(z) 0. elem? :6o",
                                      line(not_integer)};
    if (child.await(amount_prompt(0))) {
        EXPECT_LE(child.since_typed(), soon) << "the question came back late";
        ASSERT_TRUE(child.idle());
        child.type("60\r");
        shown.insert(shown.end(), {"60", amount_prompt(0) + "60"});
    } else {
        shown.push_back("60" + amount_prompt(0));
    }
    const Outcome got = child.finish();
    EXPECT_EQ(lines(got.screen), screen_of(shown, Figures{"60", "60", "1", "1"}));
    EXPECT_EQ(got.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Person, TerminalRetype, testing::ValuesIn(retypes),
                         [](const auto& info) { return std::string(info.param.name); });

// The blank ends the last number, so the run does not wait for the end of input that the Ctrl-D
// would show it: the report follows on the reply's line, the one screen that row tables cannot
// hold.
TEST(TerminalCtrlD, AfterABlankLeavesTheReportOnTheLastReplysLine)
{
    Child child(terminal, on_screen);
    ASSERT_NO_FATAL_FAILURE(
        converse(child, {{"N=? :", "1\r"}, {"A(z) 0. elem? :", "5 " + ctrl_d}}));
    const Outcome got = child.finish();
    const std::vector<std::string> report = report_lines(Figures{"5", "5", "0", "1"});
    std::vector<std::string> shown = {"Esomennyisegek!", "N=? :1", "A(z) 0. elem? :5 " + report[0]};
    shown.insert(shown.end(), report.begin() + 1, report.end());
    EXPECT_EQ(lines(got.screen), screen_of(shown, std::nullopt));
    EXPECT_EQ(got.status, 0);
}

// With SIGHUP ignored a closed terminal leaves the program running: one that hangs up while the
// lines after a wrong reply are dropped ends the run at once, as nobody is there to answer.
TEST(TerminalHangup, WhileLinesAreDroppedEndsTheRun)
{
    Stdin ignoring = terminal;
    ignoring.hangup_ignored = true;
    Child child(ignoring, on_screen);
    ASSERT_NO_FATAL_FAILURE(converse(child, {{"N=? :", "x\r"}}));
    ASSERT_TRUE(child.await(not_integer));
    child.hang_up();
    const auto hung_up = std::chrono::steady_clock::now();
    const Outcome got = child.finish();
    EXPECT_EQ(got.status, 1);
    EXPECT_LE(std::chrono::steady_clock::now() - hung_up, quiet) << "it did not end at once";
}

// Whether a wrong reply is asked again depends on standard input alone, wherever the output goes.
class TerminalRedirected : public testing::Test {
protected:
    TempFile file;
};

TEST_F(TerminalRedirected, InputFromAFileStopsAtAWrongReply)
{
    file.write("2\n6o\n5\n");
    Child child({Stdin::file, file.path}, on_screen);
    const Outcome got = child.finish();
    EXPECT_EQ(lines(got.screen),
              screen_of({"Esomennyisegek!", "N=? :A(z) 0. elem? :", line(on_line(2, not_integer))},
                        std::nullopt));
    EXPECT_EQ(got.status, 1);
}

TEST_F(TerminalRedirected, PersonIsAskedAgainWithOutputToAFile)
{
    Child child(terminal, {Stdout::file, file.path});
    // Each reply waits for its question in the file: typed before, it would be typed ahead.
    ASSERT_NO_FATAL_FAILURE(
        converse(child, {{"N=? :", "x\r"}, {"N=? :", "1\r"}, {"A(z) 0. elem? :", "5\r"}}));
    const Outcome got = child.finish();
    EXPECT_EQ(lines(got.screen), screen_of({"x", line(not_integer), "1", "5"}, std::nullopt));
    EXPECT_EQ(file.contents(),
              "Esomennyisegek!\nN=? :N=? :A(z) 0. elem? :" + reported({"5", "5", "0", "1"}));
    EXPECT_EQ(got.status, 0);
}

// A write that failed is told at once, not after replies typed to questions never shown.
TEST_F(TerminalRedirected, FullDiskIsToldBeforeTheFirstReply)
{
    Child child(terminal, {Stdout::file, "/dev/full"});
    const Outcome got = child.finish();
    EXPECT_EQ(lines(got.screen), screen_of({line(output_failed)}, std::nullopt));
    EXPECT_EQ(got.status, 1);
}

// A wrong reply, and a line typed on 100 ms after its message: the question is back once the input
// has been quiet for a while since, and soon after. Then the run goes on.
void back_after_the_quiet(Child& child)
{
    ASSERT_NO_FATAL_FAILURE(converse(child, {{"N=? :", "x\r"}}));
    ASSERT_TRUE(child.await(not_integer));
    child.type_in_parts({"7\r"}, milliseconds(100), milliseconds(0));
    ASSERT_TRUE(child.await("N=? :"));
    EXPECT_GE(child.since_typed(), quiet) << "the question came back before the input was quiet";
    EXPECT_LE(child.since_typed(), soon) << "the question came back late";
    ASSERT_NO_FATAL_FAILURE(converse(child, {{"N=? :", "1\r"}, {"A(z) 0. elem? :", "5\r"}}));
    const Outcome got = child.finish();
    std::vector<std::string> shown = {"Esomennyisegek!", "N=? :x", line(not_integer)};
    // A Windows console shows a line only as the program reads it.
    if (!windows_program())
        shown.emplace_back("7");
    shown.insert(shown.end(), {"N=? :1", "A(z) 0. elem? :5"});
    EXPECT_EQ(lines(got.screen), screen_of(shown, Figures{"5", "5", "0", "1"}));
    EXPECT_EQ(got.status, 0);
}

TEST(TerminalQuiet, QuestionIsBackAfterIt)
{
    Child child(terminal, on_screen);
    back_after_the_quiet(child);
}

// A person at a Windows console, under wine's on the pseudo-terminal. The console echoes a line
// only as the program reads it, so what is dropped is never shown; and it has no lines typed ahead.
// These rows prove the program's use of the console calls, not the line editing of Windows' own
// console. A person who replies after each question meets what a terminal's does.
const Session& person(const std::string& name)
{
    for (const Session& s : sessions) {
        if (s.name == name)
            return s;
    }
    throw std::invalid_argument("no such session: " + name);
}

const Session console_sessions[] = {
    person("amount_typo"),
    person("word_fraction_out_of_range"),
    person("enter_alone_at_the_days"),
    // The 20 after the wrong value comes within the quiet, and goes unseen. It is typed once the
    // message is there, as a busy console may hand over a line later than the next part comes.
    {"paste_a_line_every_120ms",
     {{"N=? :", "3\r", {"10\r", "x\r"}, milliseconds(120)},
      {not_integer, "", {"20\r"}, milliseconds(120)},
      {"A(z) 1. elem? :", "15\r"},
      {"A(z) 2. elem? :", "20\r"}},
     {"Esomennyisegek!", "N=? :3", "A(z) 0. elem? :10", "A(z) 1. elem? :x", line(not_integer),
      "A(z) 1. elem? :15", "A(z) 2. elem? :20"},
     Figures{"45", "15", "0", "3"}},
    // Typed once the message is there, its keys go back to the console, which echoes them as the
    // question asked again reads them.
    {"line_being_typed_is_kept",
     {{"N=? :", "1\r"},
      {"A(z) 0. elem? :", "6o\r"},
      {not_integer, "", {"6", "0"}, milliseconds(100)},
      {"A(z) 0. elem? :60", "\r"}},
     {"Esomennyisegek!", "N=? :1", "A(z) 0. elem? :6o", line(not_integer), "A(z) 0. elem? :60"},
     Figures{"60", "60", "1", "1"}},
};

const char* const needs_windows = "the console rows run a Windows program under wine";

class ConsoleSessions : public testing::TestWithParam<Session> {
protected:
    void SetUp() override
    {
        if (!windows_program())
            GTEST_SKIP() << needs_windows;
    }
};

TEST_P(ConsoleSessions, Screen) { replay(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Windows, ConsoleSessions, testing::ValuesIn(console_sessions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Console, QuestionIsBackAfterTheQuiet)
{
    if (!windows_program())
        GTEST_SKIP() << needs_windows;
    Child child(terminal, on_screen);
    back_after_the_quiet(child);
}

// The null device is a character device, and no console: a script's input.
TEST(Console, InputFromTheNullDeviceEndsAsAScriptsDoes)
{
    if (!windows_program())
        GTEST_SKIP() << needs_windows;
    Child child({Stdin::file, "/dev/null"}, on_screen);
    const Outcome got = child.finish();
    EXPECT_EQ(lines(got.screen),
              screen_of({"Esomennyisegek!", "N=? :", line(input_ended)}, std::nullopt));
    EXPECT_EQ(got.status, 1);
}

}  // namespace
