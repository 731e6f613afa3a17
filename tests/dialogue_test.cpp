#include "child.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Step {
    const char* prompt;
    const char* reply;
};

// The sample session: each reply is given only once its prompt is there.
const Step sample[] = {
    {"N=? :", "4"},
    {"A(z) 0. elem? :", "10"},
    {"A(z) 1. elem? :", "60"},
    {"A(z) 2. elem? :", "60"},
    {"A(z) 3. elem? :", "50"},
};

const char* const report = "Osszesen 180 eso esett.\n"
                           "Atlagosan egy napon 45 eso esett.\n"
                           "50-nel tobb eso esett 2 darab napon.\n"
                           "Legtobb eso esett a(z) 2. napon.\n";

void converse(Child& child, const char* enter)
{
    for (const Step& step : sample) {
        ASSERT_TRUE(child.await(step.prompt))
            << "waited in vain for \"" << step.prompt << "\"; got so far:\n"
            << child.output();
        child.type(std::string(step.reply) + enter);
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
    Child child(Child::pipes);
    converse(child, "\n");
    const Outcome got = child.finish();
    EXPECT_EQ(got.out, std::string("Esomennyisegek!\nN=? :A(z) 0. elem? :A(z) 1. elem? :"
                                   "A(z) 2. elem? :A(z) 3. elem? :") +
                           report);
    EXPECT_EQ(got.err, "");
    EXPECT_EQ(got.status, 0);
}

TEST(Dialogue, TerminalScreenOfSampleSession)
{
    Child child(Child::terminal);
    converse(child, "\r");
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
    EXPECT_EQ(lines(got.out, "\r\n"), screen);
    EXPECT_EQ(got.status, 0);
}

}  // namespace
