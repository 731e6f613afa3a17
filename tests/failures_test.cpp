#include "child.hpp"
#include "messages.hpp"
#include "output.hpp"

#include <gtest/gtest.h>
#include <ostream>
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
    std::string err;
    Stdin in = {};  // a pipe unless the row says otherwise
};

std::ostream& operator<<(std::ostream& os, const Failure& f) { return os << f.name; }

const Stdin stalled{Stdin::stalled};
const char* const stall_waits = "a Windows program waits on a stalled pipe; its reads do not fail";

// From a file or a pipe the first wrong reply ends the run: no report, one message, status 1. A
// refused reply's message names the line the reply begins on.
const Failure failures[] = {
    {"days_over_capacity", over_capacity + "\n1 2 3\n", 0, on_line(1, too_many_days)},
    {"days_at_int_max", "2147483647\n", 0, on_line(1, too_many_days)},
    {"days_over_capacity_after_blank_lines", "\n\n" + over_capacity + "\n", 0,
     on_line(3, too_many_days)},
    {"days_zero", "0\n", 0, on_line(1, too_few_days)},
    {"days_plus_zero", "+0\n", 0, on_line(1, too_few_days)},
    {"days_negative", "-1\n5\n", 0, on_line(1, too_few_days)},
    {"days_at_int_min", "-2147483648\n", 0, on_line(1, too_few_days)},
    {"days_word", "abc\n", 0, on_line(1, not_integer)},
    {"days_lone_minus", "-\n3\n", 0, on_line(1, not_integer)},
    {"days_lone_plus_at_end", "+", 0, on_line(1, not_integer)},
    {"days_decimal", "1.5\n2\n", 0, on_line(1, not_integer)},
    {"days_hexadecimal", "0x10\n", 0, on_line(1, not_integer)},
    {"days_above_int32", "2147483648\n", 0, on_line(1, not_integer)},
    {"days_below_int32", "-2147483649\n", 0, on_line(1, not_integer)},
    {"amount_letter_for_digit", "2\n6o\n1\n", 1, on_line(2, not_integer)},
    {"amount_letter_for_digit_on_line_3", "2\n10\n6o\n", 2, on_line(3, not_integer)},
    {"amount_trailing_letters", "2\n50abc 1\n", 1, on_line(2, not_integer)},
    {"amount_inside_one_line", "3 10 6o 30", 2, on_line(1, not_integer)},
    {"amount_decimal_last", "2\n10\n1.5\n", 2, on_line(3, not_integer)},
    {"amount_decimal_after_crlf", "2\r\n10\r\n1.5\r\n", 2, on_line(3, not_integer)},
    {"amount_decimal_at_end_of_input", "2\n10\n1.5", 2, on_line(3, not_integer)},
    {"amount_after_blank_lines", "1\n \n\t\n x", 1, on_line(4, not_integer)},
    {"amount_lone_plus_at_end", "2\n5\n+", 2, on_line(3, not_integer)},
    {"amount_above_int32", "1\n2147483648\n", 1, on_line(2, not_integer)},
    {"amount_below_int32", "1\n-2147483649\n", 1, on_line(2, not_integer)},
    // Split, since "\xbf1" would be one escape.
    {"byte_order_mark",
     "\xef\xbb\xbf"
     "1 5\n",
     0, on_line(1, not_integer)},
    {"amount_twenty_digits", "1\n99999999999999999999\n", 1, on_line(2, not_integer)},
    // The end of input and a failed read name no line.
    {"empty_input", "", 0, input_ended},
    {"only_white_space", " \n\t\n", 0, input_ended},
    {"null_device", "", 0, input_ended, {Stdin::file, "/dev/null"}},
    {"amounts_missing", "3\n1\n2\n", 3, input_ended},
    {"amounts_missing_no_newline", "3\n1 2", 3, input_ended},
    {"days_at_capacity_one_short", std::to_string(capacity) + "\n" + repeated("7\n", capacity - 1),
     capacity, input_ended},
    // Not the end of input: reading itself fails. A stalled pipe's read fails as a terminal's
    // does when it hangs up.
    {"directory", "", 0, input_failed, {Stdin::file, "/"}},
    {"closed", "", 0, input_failed, {Stdin::closed}},
    {"stalled_inside_last_amount", "1 5", 1, input_failed, stalled},
    {"stalled_inside_days", "1", 0, input_failed, stalled},
    {"stalled_inside_first_of_two_amounts", "2 5", 1, input_failed, stalled},
};

class Failures : public testing::TestWithParam<Failure> {};

TEST_P(Failures, EndsWithMessageAndNoReport)
{
    const Failure& f = GetParam();
    if (f.in.kind == Stdin::stalled && windows_program())
        GTEST_SKIP() << stall_waits;
    const Outcome got = run(f.input, f.in);
    // The line of the last prompt is ended: the output is whole lines.
    EXPECT_EQ(got.out, prompted(f.prompts) + "\n");
    EXPECT_EQ(got.err, f.err);
    EXPECT_EQ(got.status, 1);
}

INSTANTIATE_TEST_SUITE_P(Input, Failures, testing::ValuesIn(failures),
                         [](const auto& info) { return std::string(info.param.name); });

// The control row of the stalled pipe: the white space after the last number ends it, and the
// stall beyond is never met.
TEST(Input, NothingIsReadPastTheSpaceAfterTheLastNumber)
{
    if (windows_program())
        GTEST_SKIP() << stall_waits;
    const Outcome got = run("1 5 ", stalled);
    EXPECT_EQ(got.out, prompted(1) + reported({"5", "5", "0", "1"}));
    EXPECT_EQ(got.err, "");
    EXPECT_EQ(got.status, 0);
}

TEST(Output, FullDiskIsReportedAsFailure)
{
    const Outcome got = run("2\n10\n20\n", {}, {Stdout::file, "/dev/full"});
    EXPECT_EQ(got.err, output_failed);
    EXPECT_EQ(got.status, 1);
}

// A failed write is told before a reply is waited for: no reply ever comes here.
TEST(Output, FullDiskIsToldBeforeTheFirstReply)
{
    const Outcome got = run("", {Stdin::silent}, {Stdout::file, "/dev/full"});
    EXPECT_EQ(got.err, output_failed);
    EXPECT_EQ(got.status, 1);
}

struct Cut {
    const char* name;
    int bytes;  // what the file takes; 0 or less counts back from the whole output
};

std::ostream& operator<<(std::ostream& os, const Cut& c) { return os << c.name; }

// A disk that fills while the program writes: every write up to the end is checked.
const Cut cuts[] = {
    {"inside_title", 5},    {"inside_prompts", 19}, {"inside_last_line", -10},
    {"one_byte_short", -1}, {"whole_output", 0},
};

class FullFile : public testing::TestWithParam<Cut> {
protected:
    TempFile file;
};

TEST_P(FullFile, TakesTheOutputUpToItsSize)
{
    const Cut& c = GetParam();
    const std::string whole = as_written(prompted(2) + reported({"30", "15", "0", "2"}));
    const auto size = c.bytes > 0 ? c.bytes : static_cast<int>(whole.size()) + c.bytes;
    const Outcome got = run("2\n10\n20\n", {}, {Stdout::file, file.path, size});
    EXPECT_EQ(file.contents(), whole.substr(0, static_cast<std::string::size_type>(size)));
    const bool cut = size < static_cast<int>(whole.size());
    EXPECT_EQ(got.err, cut ? output_failed : "");
    EXPECT_EQ(got.status, cut ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Output, FullFile, testing::ValuesIn(cuts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
