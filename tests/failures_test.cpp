#include "child.hpp"
#include "messages.hpp"
#include "output.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string repeated(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; i++)
        all += text;
    return all;
}

struct Failure {
    const char* name;
    std::string input;
    int prompts;
    const std::string& err;
    int status;
};

std::ostream& operator<<(std::ostream& os, const Failure& f) { return os << f.name; }

const Failure failures[] = {
    {"days_over_capacity", "101\n1 2 3\n", 0, too_many_days, 1},
    {"days_at_int_max", "2147483647\n", 0, too_many_days, 1},
    {"days_word", "abc\n", 0, not_integer, 1},
    {"days_lone_minus", "-\n3\n", 0, not_integer, 1},
    {"days_lone_plus_at_end", "+", 0, not_integer, 1},
    {"days_decimal", "1.5\n2\n", 0, not_integer, 1},
    {"days_hexadecimal", "0x10\n", 0, not_integer, 1},
    {"days_above_int32", "2147483648\n", 0, not_integer, 1},
    {"days_below_int32", "-2147483649\n", 0, not_integer, 1},
    {"amount_letter_for_digit", "2\n6o\n1\n", 1, not_integer, 1},
    {"amount_trailing_letters", "2\n50abc 1\n", 1, not_integer, 1},
    {"amount_decimal_last", "2\n10\n1.5\n", 2, not_integer, 1},
    {"amount_decimal_at_end_of_input", "2\n10\n1.5", 2, not_integer, 1},
    {"amount_above_int32", "1\n2147483648\n", 1, not_integer, 1},
    {"amount_below_int32", "1\n-2147483649\n", 1, not_integer, 1},
    {"amount_twenty_digits", "1\n99999999999999999999\n", 1, not_integer, 1},
    {"empty_input", "", 0, input_ended, 1},
    {"only_white_space", " \n\t\n", 0, input_ended, 1},
    {"amounts_missing", "3\n1\n2\n", 3, input_ended, 1},
    {"amounts_missing_no_newline", "3\n1 2", 3, input_ended, 1},
    {"hundred_days_one_short", "100\n" + repeated("7\n", 99), 100, input_ended, 1},
};

class Failures : public testing::TestWithParam<Failure> {};

TEST_P(Failures, EndsWithMessageAndNoReport)
{
    const Failure& f = GetParam();
    const Outcome got = run(f.input);
    EXPECT_EQ(got.out, prompted(f.prompts));
    EXPECT_EQ(got.err, f.err);
    EXPECT_EQ(got.status, f.status);
}

INSTANTIATE_TEST_SUITE_P(Input, Failures, testing::ValuesIn(failures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Output, FullDiskIsReportedAsFailure)
{
    const Outcome got = run("2\n10\n20\n", "/dev/full");
    EXPECT_EQ(got.err, output_failed);
    EXPECT_EQ(got.status, 1);
}

struct ReadError {
    const char* name;
    const char* stdin_path;  // nullptr: a pipe that holds `input`, then stalls
    std::string input;
    std::string out;
    std::string err;
    int status;
};

std::ostream& operator<<(std::ostream& os, const ReadError& e) { return os << e.name; }

// Not the end of input: reading itself fails, and the run says so. A stalled pipe's read fails as
// a terminal's does when it hangs up; in the last row nothing past the last number is read, so the
// stall is never met.
const ReadError read_errors[] = {
    {"directory", "/", "", prompted(0), input_failed, 1},
    {"closed", Child::closed, "", prompted(0), input_failed, 1},
    {"stalled_inside_last_amount", nullptr, "1 5", prompted(1), input_failed, 1},
    {"stalled_inside_days", nullptr, "1", prompted(0), input_failed, 1},
    {"stalled_inside_first_of_two_amounts", nullptr, "2 5", prompted(1), input_failed, 1},
    {"stalled_after_last_amount_and_space", nullptr, "1 5 ",
     prompted(1) + reported("5", "5", "0", "1"), "", 0},
};

class ReadErrors : public testing::TestWithParam<ReadError> {};

TEST_P(ReadErrors, EndsWithReadFailure)
{
    const ReadError& e = GetParam();
    if (!e.stdin_path && windows_program())
        GTEST_SKIP() << "a Windows program waits on a stalled pipe; its reads do not fail";
    const Outcome got = e.stdin_path ? run_reading(e.stdin_path) : run_stalling(e.input);
    EXPECT_EQ(got.out, e.out);
    EXPECT_EQ(got.err, e.err);
    EXPECT_EQ(got.status, e.status);
}

INSTANTIATE_TEST_SUITE_P(Input, ReadErrors, testing::ValuesIn(read_errors),
                         [](const auto& info) { return std::string(info.param.name); });

// The page as a reader sees its words: \- is a minus sign, \& an invisible break.
std::string manual_page_text()
{
    std::ifstream page(MANUAL_PAGE);
    std::ostringstream source;
    source << page.rdbuf();
    std::string text = source.str();
    for (const char* escape : {"\\&", "\\"}) {
        for (auto at = text.find(escape); at != std::string::npos; at = text.find(escape, at))
            text.erase(at, std::char_traits<char>::length(escape));
    }
    return text;
}

// Every message the tables expect is listed in the manual page, word for word.
TEST(ManualPage, NamesEveryMessage)
{
    const std::string page = manual_page_text();
    ASSERT_FALSE(page.empty()) << MANUAL_PAGE;
    std::set<std::string> messages = {output_failed};
    for (const Failure& f : failures)
        messages.insert(f.err);
    for (const ReadError& e : read_errors)
        if (!e.err.empty())
            messages.insert(e.err);
    for (const std::string& message : messages)
        EXPECT_NE(page.find(line(message)), std::string::npos)
            << "the manual page does not name: " << message;
}

}  // namespace
