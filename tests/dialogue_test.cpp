#include "child.hpp"
#include "messages.hpp"
#include "output.hpp"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Step {
    std::string prompt;  // what the output ends with before the reply is typed
    std::string reply;
};

// The sample session: each reply is given only once its prompt is there.
const std::vector<Step> sample = {
    {"N=? :", "4"},
    {"A(z) 0. elem? :", "10"},
    {"A(z) 1. elem? :", "60"},
    {"A(z) 2. elem? :", "60"},
    {"A(z) 3. elem? :", "50"},
};

const std::string report = reported("180", "45", "2", "2");

const Stdin terminal{Stdin::terminal};
const Stdout on_screen{Stdout::terminal};

void converse(Child& child, const std::vector<Step>& steps, const std::string& enter = "")
{
    for (const Step& step : steps) {
        ASSERT_TRUE(child.await(step.prompt))
            << "waited in vain for \"" << step.prompt << "\"; got so far:\n"
            << child.watched();
        child.type(step.reply + enter);
    }
}

std::vector<std::string> lines(const std::string& screen, const std::string& line_break)
{
    std::vector<std::string> all;
    std::string::size_type from = 0, at;
    while ((at = screen.find(line_break, from)) != std::string::npos) {
        all.push_back(screen.substr(from, at - from));
        from = at + line_break.size();
    }
    all.push_back(screen.substr(from));
    return all;
}

TEST(Dialogue, PipedPromptsArriveBeforeEachRead)
{
    Child child;
    ASSERT_NO_FATAL_FAILURE(converse(child, sample, "\n"));
    const Outcome got = child.finish();
    EXPECT_EQ(got.out, prompted(4) + report);
    EXPECT_EQ(got.err, "");
    EXPECT_EQ(got.status, 0);
}

TEST(Dialogue, TerminalScreenOfSampleSession)
{
    Child child(terminal, on_screen);
    ASSERT_NO_FATAL_FAILURE(converse(child, sample, "\r"));
    const Outcome got = child.finish();
    const std::vector<std::string> screen = {
        "Esomennyisegek!",
        "N=? :4",
        "A(z) 0. elem? :10",
        "A(z) 1. elem? :60",
        "A(z) 2. elem? :60",
        "A(z) 3. elem? :50",
        "Osszesen 180 eso esett.",
        "Atlagosan egy napon 45 eso esett.",
        "50-nel tobb eso esett 2 darab napon.",
        "Legtobb eso esett a(z) 2. napon.",
        "",
    };
    EXPECT_EQ(lines(got.screen, "\r\n"), screen);
    EXPECT_EQ(got.status, 0);
}

const std::string ctrl_d = "\x04";

struct Session {
    const char* name;
    std::vector<Step> steps;  // every key is spelled out: Enter is \r
    std::vector<std::string> screen;
    int status;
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
      "A(z) 1. elem? :60", "A(z) 2. elem? :50", "Osszesen 120 eso esett.",
      "Atlagosan egy napon 40 eso esett.", "50-nel tobb eso esett 1 darab napon.",
      "Legtobb eso esett a(z) 2. napon.", ""},
     0},
    {"days_over_capacity",
     {{"N=? :", "101\r"},
      {too_many_days + "N=? :", "2\r"},
      {"A(z) 0. elem? :", "7\r"},
      {"A(z) 1. elem? :", "8\r"}},
     {"Esomennyisegek!", "N=? :101", line(too_many_days), "N=? :2", "A(z) 0. elem? :7",
      "A(z) 1. elem? :8", "Osszesen 15 eso esett.", "Atlagosan egy napon 7.5 eso esett.",
      "50-nel tobb eso esett 0 darab napon.", "Legtobb eso esett a(z) 2. napon.", ""},
     0},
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
      "A(z) 1. elem? :-2147483649", line(not_integer), "A(z) 1. elem? :-1",
      "Osszesen 50 eso esett.", "Atlagosan egy napon 25 eso esett.",
      "50-nel tobb eso esett 1 darab napon.", "Legtobb eso esett a(z) 1. napon.", ""},
     0},
    // 10 is kept, 6o answers the next prompt, which stands alone on its line, and 30 is dropped.
    {"wrong_amount_inside_a_line",
     {{"N=? :", "3\r"},
      {"A(z) 0. elem? :", "10 6o 30\r"},
      {"A(z) 1. elem? :\n" + not_integer + "A(z) 1. elem? :", "20\r"},
      {"A(z) 2. elem? :", "40\r"}},
     {"Esomennyisegek!", "N=? :3", "A(z) 0. elem? :10 6o 30", "A(z) 1. elem? :", line(not_integer),
      "A(z) 1. elem? :20", "A(z) 2. elem? :40", "Osszesen 70 eso esett.",
      "Atlagosan egy napon 23.3333 eso esett.", "50-nel tobb eso esett 0 darab napon.",
      "Legtobb eso esett a(z) 3. napon.", ""},
     0},
    {"no_days_or_fewer",
     {{"N=? :", "0\r"},
      {too_few_days + "N=? :", "-3\r"},
      {too_few_days + "N=? :", "1\r"},
      {"A(z) 0. elem? :", "5\r"}},
     {"Esomennyisegek!", "N=? :0", line(too_few_days), "N=? :-3", line(too_few_days), "N=? :1",
      "A(z) 0. elem? :5", "Osszesen 5 eso esett.", "Atlagosan egy napon 5 eso esett.",
      "50-nel tobb eso esett 0 darab napon.", "Legtobb eso esett a(z) 1. napon.", ""},
     0},
    // A reply begun with a blank still begins its line: its message follows on the next.
    {"wrong_reply_after_a_leading_blank",
     {{"N=? :", " x\r"}, {not_integer + "N=? :", "1\r"}, {"A(z) 0. elem? :", "5\r"}},
     {"Esomennyisegek!", "N=? : x", line(not_integer), "N=? :1", "A(z) 0. elem? :5",
      "Osszesen 5 eso esett.", "Atlagosan egy napon 5 eso esett.",
      "50-nel tobb eso esett 0 darab napon.", "Legtobb eso esett a(z) 1. napon.", ""},
     0},
    {"ctrl_d_in_the_middle",
     {{"N=? :", "3\r"}, {"A(z) 0. elem? :", "10\r"}, {"A(z) 1. elem? :", ctrl_d}},
     {"Esomennyisegek!", "N=? :3", "A(z) 0. elem? :10", "A(z) 1. elem? :", line(input_ended), ""},
     1},
    {"ctrl_d_after_a_wrong_reply",
     {{"N=? :", "x\r"}, {not_integer + "N=? :", ctrl_d}},
     {"Esomennyisegek!", "N=? :x", line(not_integer), "N=? :", line(input_ended), ""},
     1},
    // Ctrl-D after typed characters hands them over with no line break: the screen's line is
    // still open, and is ended before the report or the message.
    {"ctrl_d_ends_the_last_amount",
     {{"N=? :", "1\r"}, {"A(z) 0. elem? :", "6" + ctrl_d + ctrl_d}},
     {"Esomennyisegek!", "N=? :1", "A(z) 0. elem? :6", "Osszesen 6 eso esett.",
      "Atlagosan egy napon 6 eso esett.", "50-nel tobb eso esett 0 darab napon.",
      "Legtobb eso esett a(z) 1. napon.", ""},
     0},
    {"ctrl_d_ends_a_lone_sign",
     {{"N=? :", "+" + ctrl_d + ctrl_d}},
     {"Esomennyisegek!", "N=? :+", line(not_integer), "N=? :", line(input_ended), ""},
     1},
    {"ctrl_d_ends_a_wrong_amount",
     {{"N=? :", "1\r"}, {"A(z) 0. elem? :", "6o" + ctrl_d + ctrl_d}},
     {"Esomennyisegek!", "N=? :1", "A(z) 0. elem? :6o", line(not_integer),
      "A(z) 0. elem? :", line(input_ended), ""},
     1},
    // Enter alone on a line of white space asks the question again; the line break that ends a
    // line of replies or a refused one does not.
    {"enter_alone_at_the_days",
     {{"N=? :", "\r"}, {"N=? :", "1\r"}, {"A(z) 0. elem? :", "5\r"}},
     {"Esomennyisegek!", "N=? :", "N=? :1", "A(z) 0. elem? :5", "Osszesen 5 eso esett.",
      "Atlagosan egy napon 5 eso esett.", "50-nel tobb eso esett 0 darab napon.",
      "Legtobb eso esett a(z) 1. napon.", ""},
     0},
    {"blanks_and_a_tab_at_an_amount",
     {{"N=? :", "2 7\r"}, {"A(z) 1. elem? :", "  \t\r"}, {"A(z) 1. elem? :", "8\r"}},
     {"Esomennyisegek!", "N=? :2 7", "A(z) 0. elem? :A(z) 1. elem? :  \t", "A(z) 1. elem? :8",
      "Osszesen 15 eso esett.", "Atlagosan egy napon 7.5 eso esett.",
      "50-nel tobb eso esett 0 darab napon.", "Legtobb eso esett a(z) 2. napon.", ""},
     0},
    {"refused_reply_then_enter_alone",
     {{"N=? :", "x\r"},
      {not_integer + "N=? :", "\r"},
      {"N=? :", "1\r"},
      {"A(z) 0. elem? :", "5\r"}},
     {"Esomennyisegek!", "N=? :x", line(not_integer), "N=? :", "N=? :1", "A(z) 0. elem? :5",
      "Osszesen 5 eso esett.", "Atlagosan egy napon 5 eso esett.",
      "50-nel tobb eso esett 0 darab napon.", "Legtobb eso esett a(z) 1. napon.", ""},
     0},
    {"enter_alone_then_ctrl_d",
     {{"N=? :", "\r"}, {"N=? :", ctrl_d}},
     {"Esomennyisegek!", "N=? :", "N=? :", line(input_ended), ""},
     1},
    // The line was ended once, when the number was taken; refused, it gets no second one.
    {"ctrl_d_ends_days_that_are_refused",
     {{"N=? :", "0" + ctrl_d + ctrl_d}},
     {"Esomennyisegek!", "N=? :0", line(too_few_days), "N=? :", line(input_ended), ""},
     1},
};

class Sessions : public testing::TestWithParam<Session> {};

TEST_P(Sessions, TerminalScreen)
{
    const Session& s = GetParam();
    Child child(terminal, on_screen);
    ASSERT_NO_FATAL_FAILURE(converse(child, s.steps));
    const Outcome got = child.finish();
    EXPECT_EQ(lines(got.screen, "\r\n"), s.screen);
    EXPECT_EQ(got.status, s.status);
}

INSTANTIATE_TEST_SUITE_P(Person, Sessions, testing::ValuesIn(sessions),
                         [](const auto& info) { return std::string(info.param.name); });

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
    EXPECT_EQ(lines(got.screen, "\r\n"),
              (std::vector<std::string>{
                  "Esomennyisegek!", "N=? :A(z) 0. elem? :", line(on_line(2, not_integer)), ""}));
    EXPECT_EQ(got.status, 1);
}

// A write that failed is told at once, not after replies typed to questions never shown.
TEST_F(TerminalRedirected, FullDiskIsToldBeforeTheFirstReply)
{
    Child child(terminal, {Stdout::file, "/dev/full"});
    const Outcome got = child.finish();
    EXPECT_EQ(lines(got.screen, "\r\n"), (std::vector<std::string>{line(output_failed), ""}));
    EXPECT_EQ(got.status, 1);
}

TEST_F(TerminalRedirected, PersonIsAskedAgainWithOutputToAFile)
{
    Child child(terminal, {Stdout::file, file.path});
    ASSERT_NO_FATAL_FAILURE(converse(child, {{"", "x\r"}, {not_integer, "1\r5\r"}}));
    const Outcome got = child.finish();
    EXPECT_EQ(lines(got.screen, "\r\n"),
              (std::vector<std::string>{"x", line(not_integer), "1", "5", ""}));
    EXPECT_EQ(file.contents(),
              "Esomennyisegek!\nN=? :N=? :A(z) 0. elem? :" + reported("5", "5", "0", "1"));
    EXPECT_EQ(got.status, 0);
}

}  // namespace
