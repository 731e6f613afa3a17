#include "child.hpp"
#include "messages.hpp"
#include "output.hpp"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// A document as its reader sees it, a line each.
struct Document {
    std::string path;
    bool roff;  // a manual page, else Markdown
    std::vector<std::string> text;
    std::string at(std::size_t i) const { return path + ":" + std::to_string(i + 1); }
};

// The words of a manual page line: \e is a backslash, \- a minus sign, \& an invisible break.
std::string unescaped(const std::string& roff)
{
    std::string text;
    for (std::size_t i = 0; i < roff.size(); i++) {
        const char next = i + 1 < roff.size() ? roff[i + 1] : '\0';
        if (roff[i] == '\\' && (next == 'e' || next == '-' || next == '&')) {
            if (next != '&')
                text += next == 'e' ? '\\' : '-';
            i++;
        } else {
            text += roff[i];
        }
    }
    return text;
}

Document read(const std::string& path)
{
    Document d{path, path == MANUAL_PAGE, {}};
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        d.text.push_back(d.roff ? unescaped(line) : line);
    return d;
}

// A block of literal lines in a document: where its first line stands, and its lines.
struct Block {
    std::string at;
    std::vector<std::string> lines;
};

// The lines between an opening line and the closing one: ``` fences in Markdown, .Bd -literal
// and .Ed in a manual page.
std::vector<Block> blocks(const Document& d)
{
    std::vector<Block> all;
    bool inside = false;
    for (std::size_t i = 0; i < d.text.size(); i++) {
        const std::string& line = d.text[i];
        const bool opens = d.roff ? line.rfind(".Bd -literal", 0) == 0 : line.rfind("```", 0) == 0;
        const bool closes = d.roff ? line == ".Ed" : line == "```";
        if (!inside && opens) {
            inside = true;
            all.push_back({d.at(i + 1), {}});
        } else if (inside && closes) {
            inside = false;
        } else if (inside) {
            all.back().lines.push_back(line);
        }
    }
    return all;
}

// An example shows the program at work, and every other block (the commands that install, build
// and test) is not one: a terminal session begins with the program's title and is typed at a
// pseudo-terminal (see keys), and a shell example begins with "$ " and is run with its input from a
// pipe (see piped_input). Each is replayed as it stands, so a new one is tested without a new test.
bool terminal_session(const Block& b)
{
    return !b.lines.empty() && b.lines[0] == "Esomennyisegek!";
}
bool shell_example(const Block& b) { return !b.lines.empty() && b.lines[0].rfind("$ ", 0) == 0; }

// Where the prompts on a screen line end, so that the reply typed after them begins; npos when
// the line is no question.
std::size_t reply_starts(const std::string& line)
{
    if (line.rfind("N=? :", 0) != 0 && line.rfind("A(z) ", 0) != 0)
        return std::string::npos;
    const std::size_t last = line.rfind("? :");
    return last == std::string::npos ? last : last + 3;
}

// Whether the program wrote a screen line that is no question: a message, or a line of the report.
bool written(const std::string& line)
{
    if (line.rfind("Hiba: ", 0) == 0)
        return true;
    for (const std::string& form : report_lines({"#", "#", "#", "#"})) {
        const std::size_t figure = form.find('#');
        const std::string before = form.substr(0, figure), after = form.substr(figure + 1);
        if (line.size() > before.size() + after.size() && line.rfind(before, 0) == 0 &&
            line.compare(line.size() - after.size(), after.size(), after) == 0)
            return true;
    }
    return false;
}

// Where the first prompt on a screen line stands; npos when there is none.
std::size_t prompts_start(const std::string& line)
{
    return std::min(line.find("N=? :"), line.find("A(z) "));
}

// A person's keys for a terminal session: what follows the prompts on a line is typed there, then
// Enter. Lines the program did not write that come straight after a reply were pasted with it. A
// line that ends at its prompts got Enter alone where the next line asks again; elsewhere the
// program ended it. What stands before the prompts on the line after a message was typed soon
// after the message, well within the quiet that follows it, and not ended: the question came back
// after it.
std::vector<Step> keys(const std::vector<std::string>& screen)
{
    const std::chrono::milliseconds typed_on{100};
    std::vector<Step> steps;
    std::string since_reply;
    for (std::size_t i = 0; i < screen.size(); i++) {
        std::string line = screen[i];
        const std::size_t asked = prompts_start(line);
        if (asked != 0 && asked != std::string::npos && !since_reply.empty()) {
            steps.push_back({since_reply, "", {line.substr(0, asked)}, typed_on});
            since_reply.clear();
            line.erase(0, asked);
        }
        const std::size_t reply = reply_starts(line);
        if (reply == std::string::npos && !steps.empty() && since_reply.empty() && !written(line)) {
            steps.back().reply += line + "\r";
            continue;
        }
        const bool asks_next =
            i + 1 < screen.size() && reply_starts(screen[i + 1]) != std::string::npos;
        if (reply == std::string::npos || (reply == line.size() && !asks_next)) {
            since_reply += line + "\n";
            continue;
        }
        steps.push_back({since_reply + line.substr(0, reply), line.substr(reply) + "\r"});
        since_reply.clear();
    }
    return steps;
}

// What `echo WORDS` writes, when the words need no quoting.
std::optional<std::string> echoed(const std::string& words)
{
    std::string text;
    for (const char c : words) {
        if (c == '\'' || c == '"' || c == '\\' || c == '$')
            return std::nullopt;
        if (c != ' ' || (!text.empty() && text.back() != ' '))
            text += c;
    }
    return text + "\n";
}

// What `printf 'FORMAT'` writes, when its only escapes are \n and \t.
std::optional<std::string> printed(const std::string& format)
{
    std::string text;
    for (std::size_t i = 0; i < format.size(); i++) {
        const char c = format[i];
        if (c == '%' || c == '\'')
            return std::nullopt;
        if (c != '\\') {
            text += c;
            continue;
        }
        const char escape = i + 1 < format.size() ? format[i + 1] : '\0';
        if (escape != 'n' && escape != 't')
            return std::nullopt;
        text += escape == 'n' ? '\n' : '\t';
        i++;
    }
    return text;
}

// What the command of a shell example feeds the program: `$ echo WORDS | esomennyisegek` or
// `$ printf 'FORMAT' | esomennyisegek`, the program named with or without its folder; any other
// command is not understood.
std::optional<std::string> piped_input(const std::string& command)
{
    const std::size_t bar = command.find(" | ");
    if (bar == std::string::npos || command.find(" | ", bar + 1) != std::string::npos)
        return std::nullopt;
    const std::string program = command.substr(bar + 3);
    const std::size_t slash = program.rfind('/');
    if (program.substr(slash == std::string::npos ? 0 : slash + 1) != "esomennyisegek")
        return std::nullopt;
    const std::string feeder = command.substr(2, bar - 2);
    if (feeder.rfind("echo ", 0) == 0)
        return echoed(feeder.substr(5));
    if (feeder.size() >= 9 && feeder.rfind("printf '", 0) == 0 && feeder.back() == '\'')
        return printed(feeder.substr(8, feeder.size() - 9));
    return std::nullopt;
}

std::string joined(const std::vector<std::string>& lines, std::size_t from)
{
    std::string text;
    for (std::size_t i = from; i < lines.size(); i++)
        text += lines[i] + "\n";
    return text;
}

struct Source {
    const char* name;
    const char* path;
};

std::ostream& operator<<(std::ostream& os, const Source& s) { return os << s.path; }

const Source sources[] = {{"readme", README_FILE}, {"manual_page", MANUAL_PAGE}};

class Documents : public testing::TestWithParam<Source> {};

// Standard output then standard error, as a terminal shows them: the program flushes its output
// before each message.
TEST_P(Documents, ShellExamplesReplay)
{
    const Document d = read(GetParam().path);
    ASSERT_FALSE(d.text.empty()) << d.path;
    for (const Block& b : blocks(d)) {
        if (!shell_example(b))
            continue;
        SCOPED_TRACE(b.at);
        const std::optional<std::string> input = piped_input(b.lines[0]);
        if (!input) {
            ADD_FAILURE() << b.at << ": an example the test cannot replay: " << b.lines[0];
            continue;
        }
        const Outcome got = run(*input);
        EXPECT_EQ(got.out + got.err, joined(b.lines, 1)) << b.at << ": " << b.lines[0];
    }
}

TEST_P(Documents, TerminalSessionsReplay)
{
    const Document d = read(GetParam().path);
    ASSERT_FALSE(d.text.empty()) << d.path;
    for (const Block& b : blocks(d)) {
        if (!terminal_session(b))
            continue;
        SCOPED_TRACE(b.at);
        Child child({Stdin::terminal}, {Stdout::terminal});
        ASSERT_NO_FATAL_FAILURE(converse(child, keys(b.lines)));
        std::vector<std::string> screen = b.lines;
        screen.emplace_back();
        EXPECT_EQ(lines(child.finish().screen), screen) << b.at << ": the session differs";
    }
}

// Each message the program writes stands in the document word for word, and the document lists
// none that it does not write.
void lists_every_message(const Document& d,
                         const std::vector<std::pair<std::string, std::string>>& listed)
{
    const std::vector<std::string> all = every_message();
    const std::set<std::string> writes(all.begin(), all.end());
    std::set<std::string> found;
    for (const auto& [at, message] : listed) {
        found.insert(message);
        EXPECT_TRUE(writes.count(message))
            << at << ": a message the program does not write: " << message;
    }
    for (const std::string& message : writes)
        EXPECT_TRUE(found.count(message)) << d.path << " does not list: " << message;
}

// The README lists the messages in backticks in a table's rows.
TEST(Documents, ReadmeListsEveryMessage)
{
    const Document d = read(README_FILE);
    std::vector<std::pair<std::string, std::string>> listed;
    for (std::size_t i = 0; i < d.text.size(); i++) {
        const std::string& row = d.text[i];
        if (row.rfind('|', 0) != 0)
            continue;
        for (std::size_t open = row.find('`'); open != std::string::npos;) {
            const std::size_t close = row.find('`', open + 1);
            if (close == std::string::npos)
                break;
            const std::string code = row.substr(open + 1, close - open - 1);
            if (code.rfind("Hiba:", 0) == 0)
                listed.emplace_back(d.at(i), code);
            open = row.find('`', close + 1);
        }
    }
    lists_every_message(d, listed);
}

// The manual page lists them as the items of its DIAGNOSTICS list.
TEST(Documents, ManualPageListsEveryMessage)
{
    const Document d = read(MANUAL_PAGE);
    std::vector<std::pair<std::string, std::string>> listed;
    bool inside = false;
    for (std::size_t i = 0; i < d.text.size(); i++) {
        const std::string& line = d.text[i];
        if (line == ".Bl -diag")
            inside = true;
        else if (line == ".El")
            inside = false;
        else if (inside && line.rfind(".It ", 0) == 0)
            listed.emplace_back(d.at(i), line.substr(4));
    }
    ASSERT_FALSE(listed.empty()) << d.path << " has no list of messages";
    lists_every_message(d, listed);
}

// The words of an item in the page's report list: Li and Ar only set off text, Ns joins.
std::string rendered(const std::string& item)
{
    std::string text;
    bool join = true;
    std::size_t from = 0;
    while (from < item.size()) {
        std::size_t to = item.find(' ', from);
        if (to == std::string::npos)
            to = item.size();
        const std::string word = item.substr(from, to - from);
        from = to + 1;
        if (word == "Ns")
            join = true;
        if (word == "Ns" || word == "Li" || word == "Ar")
            continue;
        text += (join ? "" : " ") + word;
        join = false;
    }
    return text;
}

// The manual page describes the report a line each, with names for the figures.
TEST(Documents, ManualPageListsTheReportLines)
{
    const Document d = read(MANUAL_PAGE);
    std::vector<std::string> listed;
    bool inside = false;
    for (const std::string& line : d.text) {
        if (line == ".Bl -tag -width Ds")
            inside = true;
        else if (inside && line == ".El")
            break;
        else if (inside && line.rfind(".It ", 0) == 0)
            listed.push_back(rendered(line.substr(4)));
    }
    EXPECT_EQ(listed, report_lines({"total", "average", "count", "day"})) << d.path;
}

INSTANTIATE_TEST_SUITE_P(Examples, Documents, testing::ValuesIn(sources),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
