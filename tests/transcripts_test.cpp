/*
 * Runs the program on complete input from a pipe and compares everything it writes with an exact
 * expected text. Each table row pairs an input with its number of amount prompts and its report
 * figures, and one parameterised test replays the rows, building the expected output with prompted
 * and reported. Rows at the day limit compute both input and figures from capacity.
 */
#include "child.hpp"
#include "messages.hpp"
#include "output.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// The index given to amount starts at 0, so a row wanting 1, 2, 3 returns i + 1.
std::string days(int n, const std::function<long long(int)>& amount)
{
    std::string in = std::to_string(n) + "\n";
    for (int i = 0; i < n; i++)
        in += std::to_string(amount(i)) + "\n";
    return in;
}

struct Transcript {
    const char* name;
    std::string input;
    // One prompt for each day, so this equals the first number of the input.
    int prompts;
    Figures report;
};

// GoogleTest finds this by argument type and prints the row's name on a failure, not its raw
// bytes.
std::ostream& operator<<(std::ostream& os, const Transcript& t) { return os << t.name; }

// One of n and n + 1 is even, so the halving is exact: 100 gives 5050.
std::string sum_up_to(long long n) { return std::to_string(n * (n + 1) / 2); }

// Days count from 1 and a tie goes to the earliest: 10, 60, 60, 50 gives day 2. Averages keep six
// significant digits, so 1999999 / 2 = 999999.5 is expected as 1e+06.
const Transcript transcripts[] = {
    {"sample_run", sample_laid_out({"", "\n", "\n", "\n", "\n", "\n"}), 4, sample_figures},
    {"one_day", "1\n37\n", 1, {"37", "37", "0", "1"}},
    {"all_equal", "3\n70\n70\n70\n", 3, {"210", "70", "3", "1"}},
    {"all_negative", "3\n-5\n-2\n-9\n", 3, {"-16", "-5.33333", "0", "2"}},
    {"fifty_not_counted_fifty_one_counted", "3\n50\n51\n50\n", 3, {"151", "50.3333", "1", "2"}},
    {"largest_last", "3\n1\n2\n3\n", 3, {"6", "2", "0", "3"}},
    {"average_quarters", "4\n1\n2\n2\n2\n", 4, {"7", "1.75", "0", "2"}},
    {"average_half", "2\n12\n13\n", 2, {"25", "12.5", "0", "2"}},
    {"average_third", "3\n1\n0\n0\n", 3, {"1", "0.333333", "0", "1"}},
    {"average_fixed_up_to_six_digits", "1\n999999\n", 1, {"999999", "999999", "1", "1"}},
    {"average_rounds_into_exponent", "2\n999999\n1000000\n", 2, {"1999999", "1e+06", "2", "2"}},
    {"average_one_million", "1\n1000000\n", 1, {"1000000", "1e+06", "1", "1"}},
    // 1, 2, ... up to the capacity: the largest is last, and those over 50 follow the fiftieth.
    {"days_at_capacity",
     days(capacity, [](int i) { return i + 1; }),
     capacity,
     {sum_up_to(capacity), std::to_string((capacity + 1) / 2) + (capacity % 2 ? "" : ".5"),
      std::to_string(capacity - 50), std::to_string(capacity)}},
    {"total_beyond_32_bits",
     days(capacity, [](int) { return 2147483647; }),
     capacity,
     {std::to_string(capacity * 2147483647LL), "2.14748e+09", std::to_string(capacity), "1"}},
    {"total_below_32_bits",
     days(capacity, [](int) { return -2147483648LL; }),
     capacity,
     {std::to_string(capacity * -2147483648LL), "-2.14748e+09", "0", "1"}},
    {"both_32_bit_extremes",
     "3\n-2147483648\n2147483647\n-2147483648\n",
     3,
     {"-2147483649", "-7.15828e+08", "1", "2"}},
    {"signs_and_leading_zeros", "+3\n+5\n-0\n007\n", 3, {"12", "4", "0", "3"}},
    {"all_on_one_line_without_newline", sample_laid_out({"", " ", " ", " ", " ", ""}), 4,
     sample_figures},
    {"spread_over_lines_with_tabs", sample_laid_out({"\t", "\n\n", "\t", "\n \t", "\n\n\t", "\n"}),
     4, sample_figures},
    {"windows_line_ends", sample_laid_out({"", "\r\n", "\r\n", "\r\n", "\r\n", "\r\n"}), 4,
     sample_figures},
    {"words_after_last_number", "2\n10 20 and then some words\n", 2, {"30", "15", "0", "2"}},
    {"garbage_after_white_space_never_read", "1 5 6o 1.5 -\n", 1, {"5", "5", "0", "1"}},
};

class Transcripts : public testing::TestWithParam<Transcript> {};

TEST_P(Transcripts, PipedRunWritesExactReport)
{
    const Transcript& t = GetParam();
    const Outcome got = run(t.input);
    // Piped replies are not echoed, so the report's first line directly follows the last prompt.
    EXPECT_EQ(got.out, prompted(t.prompts) + reported(t.report));
    EXPECT_EQ(got.err, "");
    EXPECT_EQ(got.status, 0);
}

// Row names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Rainfall, Transcripts, testing::ValuesIn(transcripts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
