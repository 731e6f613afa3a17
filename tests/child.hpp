#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

// How long the program is given to answer, each time it is waited for.
constexpr std::chrono::milliseconds patience{10000};

// Where the program's standard input comes from.
struct Stdin {
    enum Kind {
        pipe,      // fed with what is typed, closed when the input is finished
        file,      // the file at `path`
        closed,    // no descriptor at all
        stalled,   // holds `held` when the program starts, then stays open: a read past it fails
        silent,    // a pipe that stays open and sends nothing: a read waits
        terminal,  // the pseudo-terminal: what is typed is keys
    };
    Stdin(Kind from = pipe, std::string file = "") : kind(from), path(std::move(file)) {}
    Kind kind;
    std::string path;
    std::string held;  // in a stalled pipe, or typed at the terminal, before the program starts
    bool hangup_ignored = false;  // SIGHUP ignored, as trap '' HUP leaves it
};

// Where the program's standard output goes. Standard error goes to the terminal whenever one is
// in use, and to a pipe of its own otherwise.
struct Stdout {
    enum Kind { pipe, file, terminal };
    Stdout(Kind to = pipe, std::string file = "", long long most = -1)
        : kind(to), path(std::move(file)), limit(most)
    {
    }
    Kind kind;
    std::string path;  // a file, created or emptied
    long long limit;   // the bytes the file may grow to (RLIMIT_FSIZE); -1 for no limit
};

struct Outcome {
    std::string out;     // standard output, when it is a pipe
    std::string err;     // standard error, when it is a pipe
    std::string screen;  // the terminal, when one is in use: the echo of the keys and what came,
                         // wine's drawing taken out for a Windows program
    int status = -1;     // exit status; 128 + signal when killed; -1 when it had to be stopped
};

// The program under test as a separate process in a process group of its own: the one built
// beside the tests, or the command that ESOMENNYISEGEK_UNDER_TEST names (README: Testing another
// build). Every wait is bounded, so a program that hangs or forgets to flush fails the test instead
// of stalling it; the whole group is ended then.
class Child {
public:
    explicit Child(const Stdin& in = {}, const Stdout& out = {});
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Into the pipe or the terminal.
    void type(const std::string& text);
    // Each part `gap` after the one before, the first `first` from now, while the program runs, as
    // a paste that comes in parts or a person typing on.
    void type_in_parts(const std::vector<std::string>& parts, std::chrono::milliseconds first,
                       std::chrono::milliseconds gap);
    // The terminal closed, as when its window is.
    void hang_up();
    // Since the last typing.
    std::chrono::milliseconds since_typed() const;
    // Until the watched output ends with `ending` since the last typing; a \n in it stands for the
    // line break as the screen shows it or a Windows program writes it.
    bool await(std::string ending);
    // Until the program sleeps, as it does while it waits for a reply: a person's reply comes long
    // after the question, when the program has done all it does before it reads.
    bool idle();
    // Whether the program is still there a while after the last typing: it waits for more input.
    bool keeps_waiting();
    Outcome finish();  // end of a piped input, all output, exit status
    // The file that standard output goes to, as far as an await has read it; else the terminal
    // when one is in use; else standard output.
    const std::string& watched() const;

private:
    template <typename Done> bool pump(Done done, std::chrono::milliseconds most = patience);
    void pump_for(std::chrono::milliseconds most);
    void type_now(const std::string& text);
    void start(int child_in, const Stdout& out, const Stdin& in);
    int typing_to() const;
    void send();
    void receive(int& fd, std::string& into);
    bool ended();  // reaped, with its status kept, when it has ended

    Stdin::Kind input;
    bool on_terminal;
    bool on_console;            // the terminal is a Windows program's console, under wine
    std::string console_drawn;  // what that console wrote, its drawing in
    pid_t pid = -1;
    int pty = -1;
    int to_child = -1;
    int from_child = -1;
    int errors = -1;
    std::string output_file;  // where standard output goes, when to a file
    std::string file_seen;
    std::string pending;
    std::string::size_type typed_at = 0;  // where the watched output stood when text was typed
    std::chrono::steady_clock::time_point typed_when;
    Outcome seen;
};

// Types the whole input, then collects everything the program wrote; a stalled pipe holds the
// input.
Outcome run(const std::string& input, Stdin in = {}, const Stdout& out = {});

// One question and its answer: `reply` is typed once the output ends with `prompt`, then each of
// `later`, `gap` after the one before; the first of them `first` after the reply when that is
// given, else `gap`.
struct Step {
    std::string prompt;
    std::string reply;
    std::vector<std::string> later = {};
    std::chrono::milliseconds gap{0};
    std::optional<std::chrono::milliseconds> first = std::nullopt;
};

// After a wrong reply at a terminal, how long the lines that keep coming are dropped once the last
// of them ended, and how soon the question asked again is back after that.
constexpr std::chrono::milliseconds quiet{500};
constexpr std::chrono::milliseconds soon{700};

// Gives each reply once its prompt is there and the program waits for it; a prompt that does not
// come, or that comes later than `soon` after the last part of a paste, fails the test.
void converse(Child& child, const std::vector<Step>& steps, const std::string& enter = "");

// The lines of a screen, split at `line_break`; the last one is what follows the last break.
std::vector<std::string> lines(const std::string& screen, const std::string& line_break = "\r\n");

// Whether the program under test is a Windows one: its reads wait, they never fail for want of
// input, and each of its line breaks is \r\n.
bool windows_program();

// `text` with each line break as \r\n, as a terminal shows it.
std::string crlf(std::string text);

// `text` with each line break as the program under test writes it to a file or a pipe.
std::string as_written(const std::string& text);

// The whole of a file.
std::string contents_of(const std::string& path);

// A file of the test's own, gone with it.
struct TempFile {
    TempFile();
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    std::string contents() const;
    void write(const std::string& text) const;
    std::string path;
};
