#include "child.hpp"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <poll.h>
#include <pty.h>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

void fail(const char* what)
{
    throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

void close_fd(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

int open_file(const std::string& path, int flags)
{
    const int fd = open(path.c_str(), flags | O_CLOEXEC, 0600);
    if (fd < 0)
        fail(path.c_str());
    return fd;
}

// A descriptor already at its place keeps its close-on-exec flag, so clear it there.
void place(int fd, int target)
{
    if (fd == target)
        fcntl(fd, F_SETFD, 0);
    else
        dup2(fd, target);
}

// The program built beside the tests, or the command that ESOMENNYISEGEK_UNDER_TEST names.
const std::vector<std::string>& command()
{
    static const std::vector<std::string> words = [] {
        const char* named = std::getenv("ESOMENNYISEGEK_UNDER_TEST");
        std::istringstream in(named ? named : "");
        std::vector<std::string> split;
        for (std::string word; in >> word;)
            split.push_back(word);
        if (split.empty())
            split.emplace_back(PROGRAM);
        return split;
    }();
    return words;
}

// Back to \n, so that the tables serve every build; a line break without its \r fails the test.
void windows_line_ends(std::string& text)
{
    std::string::size_type to = 0;
    for (std::string::size_type from = 0; from < text.size(); from++) {
        if (text[from] == '\r' && from + 1 < text.size() && text[from + 1] == '\n')
            from++;
        else if (text[from] == '\n')
            throw std::runtime_error("a line break without \\r in:\n" + text);
        text[to++] = text[from];
    }
    text.resize(to);
}

// Built before fork, so that the child only calls what is safe there.
std::vector<char*> arguments()
{
    std::vector<char*> argv;
    for (const std::string& word : command())
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// Descriptors handed to the child that are not descriptors: the one it has stays, or goes.
constexpr int kept = -1;
constexpr int shut = -2;

// In the child, between fork and exec: standard input, output and error where the test wants them.
[[noreturn]] void exec_program(const std::vector<char*>& argv, const int (&streams)[3],
                               long long limit, bool hangup_ignored)
{
    for (int target = 0; target < 3; target++) {
        if (streams[target] == shut)
            close(target);
        else if (streams[target] != kept)
            place(streams[target], target);
    }
    const rlimit file_size{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
    if (limit >= 0 &&
        (setrlimit(RLIMIT_FSIZE, &file_size) < 0 || signal(SIGXFSZ, SIG_IGN) == SIG_ERR))
        _exit(127);
    if (signal(SIGPIPE, SIG_DFL) == SIG_ERR)  // ignored by the tests, but not to be inherited
        _exit(127);
    if (hangup_ignored && signal(SIGHUP, SIG_IGN) == SIG_ERR)
        _exit(127);
    execvp(argv[0], argv.data());
    _exit(127);
}

int decode(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

// Wine's console draws with escape sequences: the cursor hidden and shown around each piece, a
// blank as an erase to the end of the line and a step to the right, and each line break as
// \r\r\n. Taken out, its screen reads as a terminal's; any other sequence is left in, for the test
// to show.
std::string undrawn(const std::string& drawn)
{
    static const std::regex drawing("\x1b\\[(\\?25[lh]|K|([0-9]*)C)|\r\r\n");
    std::string shown;
    auto from = drawn.cbegin();
    for (std::sregex_iterator it(drawn.begin(), drawn.end(), drawing), end; it != end; ++it) {
        const std::smatch& found = *it;
        shown.append(from, found[0].first);
        if (found[0] == "\r\r\n")
            shown += "\r\n";
        else if (found[2].matched)
            shown.append(found[2].length() ? std::stoul(found[2]) : 1, ' ');
        from = found[0].second;
    }
    return shown.append(from, drawn.cend());
}

// What the terminal shows of typed keys: Enter as a line break, Ctrl-D as nothing.
std::string echo_of(const std::string& keys)
{
    std::string shown;
    for (const char c : keys) {
        if (c != '\x04')
            shown += c == '\r' ? '\n' : c;
    }
    return shown;
}

}  // namespace

bool windows_program()
{
    const std::string& last = command().back();
    return last.size() >= 4 && last.compare(last.size() - 4, 4, ".exe") == 0;
}

std::string crlf(std::string text)
{
    for (auto at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
        text.insert(at, 1, '\r');
    return text;
}

std::string as_written(const std::string& text) { return windows_program() ? crlf(text) : text; }

Child::Child(const Stdin& in, const Stdout& out)
    : input(in.kind), on_terminal(in.kind == Stdin::terminal || out.kind == Stdout::terminal),
      on_console(on_terminal && windows_program()),
      output_file(out.kind == Stdout::file ? out.path : "")
{
    int pipe_in[2] = {-1, -1};
    if (input == Stdin::pipe || input == Stdin::stalled || input == Stdin::silent) {
        if (pipe2(pipe_in, O_CLOEXEC) < 0)
            fail("pipe2");
        to_child = pipe_in[1];
        fcntl(to_child, F_SETFL, O_NONBLOCK);
    }
    // Written before the program starts, which would otherwise find the pipe empty.
    if (input == Stdin::stalled &&
        (fcntl(pipe_in[0], F_SETFL, O_NONBLOCK) < 0 ||
         write(to_child, in.held.data(), in.held.size()) != static_cast<ssize_t>(in.held.size())))
        fail("stalled pipe");
    int child_in = pipe_in[0];
    if (input == Stdin::file)
        child_in = open_file(in.path, O_RDONLY);
    else if (input == Stdin::closed)
        child_in = shut;
    else if (input == Stdin::terminal)
        child_in = kept;
    start(child_in, out, in);
    if (child_in >= 0)
        close(child_in);
}

void Child::start(int child_in, const Stdout& out, const Stdin& in)
{
    // Keys typed before the program starts: it is let go only once the terminal has echoed them,
    // so that however long it takes to start, they wait for it.
    const std::string typed_ahead = in.kind == Stdin::terminal ? in.held : "";
    int go[2] = {-1, -1};
    if (!typed_ahead.empty() && pipe2(go, O_CLOEXEC) < 0)
        fail("pipe2");
    int pipe_out[2] = {-1, -1}, pipe_err[2] = {-1, -1};
    int child_out = kept;
    if (out.kind == Stdout::pipe && pipe2(pipe_out, O_CLOEXEC) < 0)
        fail("pipe2");
    if (out.kind == Stdout::pipe)
        child_out = pipe_out[1];
    if (out.kind == Stdout::file)
        child_out = open_file(out.path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!on_terminal && pipe2(pipe_err, O_CLOEXEC) < 0)
        fail("pipe2");

    const std::vector<char*> argv = arguments();
    // A program that ends early must not take the test with it; and with SIGCHLD ignored, as a
    // launcher may leave it, the program would be reaped unseen and its status lost.
    if (signal(SIGPIPE, SIG_IGN) == SIG_ERR || signal(SIGCHLD, SIG_DFL) == SIG_ERR)
        fail("signal");
    pid = on_terminal ? forkpty(&pty, nullptr, nullptr, nullptr) : fork();
    if (pid < 0)
        fail(on_terminal ? "forkpty" : "fork");
    if (pid == 0) {
        // forkpty's child leads a session of its own; the other one gets a group of its own.
        if (!on_terminal && setpgid(0, 0) < 0)
            _exit(127);
        if (go[0] >= 0) {
            close(go[1]);
            char nothing;
            while (read(go[0], &nothing, 1) < 0 && errno == EINTR) {
            }
        }
        exec_program(argv, {child_in, child_out, on_terminal ? kept : pipe_err[1]}, out.limit,
                     in.hangup_ignored);
    }
    if (!on_terminal)
        setpgid(pid, pid);  // also here, so that a kill of the group never misses it
    if (pty >= 0) {
        fcntl(pty, F_SETFD, FD_CLOEXEC);
        fcntl(pty, F_SETFL, O_NONBLOCK);
    }
    if (child_out >= 0)
        close(child_out);
    from_child = pipe_out[0];
    if (pipe_err[1] >= 0)
        close(pipe_err[1]);
    errors = pipe_err[0];
    if (go[0] < 0)
        return;
    close(go[0]);
    type_now(typed_ahead);
    const bool echoed = await(echo_of(typed_ahead));
    close(go[1]);
    if (!echoed)
        throw std::runtime_error("the terminal did not echo: " + typed_ahead);
}

Child::~Child()
{
    if (pid > 0) {
        kill(-pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    close_fd(pty);
    close_fd(to_child);
    close_fd(from_child);
    close_fd(errors);
}

const std::string& Child::watched() const
{
    if (!output_file.empty())
        return file_seen;
    return on_terminal ? seen.screen : seen.out;
}

int Child::typing_to() const { return input == Stdin::terminal ? pty : to_child; }

void Child::send()
{
    ssize_t w = write(typing_to(), pending.data(), pending.size());
    if (w > 0)
        pending.erase(0, static_cast<size_t>(w));
    else if (w < 0 && errno != EAGAIN && errno != EINTR) {
        pending.clear();  // the program has stopped reading
        close_fd(to_child);
    }
}

void Child::receive(int& fd, std::string& into)
{
    char buf[4096];
    ssize_t got = read(fd, buf, sizeof buf);
    if (got > 0)
        into.append(buf, static_cast<size_t>(got));
    else if (got == 0 || (errno != EAGAIN && errno != EINTR))
        close_fd(fd);  // end of file, or EIO on a terminal whose program has gone
}

// Moves bytes both ways until done() holds, the output has ended, or `most` has passed.
template <typename Done> bool Child::pump(Done done, std::chrono::milliseconds most)
{
    const auto deadline = std::chrono::steady_clock::now() + most;
    while (!done()) {
        const bool typing = typing_to() >= 0 && !pending.empty();
        pollfd fds[4];
        nfds_t n = 0;
        if (pty >= 0)
            fds[n++] = {
                pty, static_cast<short>(POLLIN | (typing && pty == typing_to() ? POLLOUT : 0)), 0};
        if (from_child >= 0)
            fds[n++] = {from_child, POLLIN, 0};
        if (errors >= 0)
            fds[n++] = {errors, POLLIN, 0};
        if (typing && to_child == typing_to())
            fds[n++] = {to_child, POLLOUT, 0};
        if (n == 0)
            return done();

        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        const int r = left.count() > 0 ? poll(fds, n, static_cast<int>(left.count())) : 0;
        if (r == 0)
            return false;
        if (r < 0 && errno != EINTR)
            fail("poll");

        for (nfds_t i = 0; r > 0 && i < n; i++) {
            const short got = fds[i].revents;
            if (got == 0)
                continue;
            if (fds[i].fd == typing_to() && (got & POLLOUT || fds[i].fd == to_child))
                send();
            if (fds[i].fd == pty && got & ~POLLOUT) {
                receive(pty, on_console ? console_drawn : seen.screen);
                if (on_console)
                    seen.screen = undrawn(console_drawn);
            } else if (fds[i].fd == from_child)
                receive(from_child, seen.out);
            else if (fds[i].fd == errors)
                receive(errors, seen.err);
        }
    }
    return true;
}

// Bytes keep moving, and the output is read, while the test waits.
void Child::pump_for(std::chrono::milliseconds most)
{
    pump([] { return false; }, most);
}

// Sent before it returns; the output awaited and the time since typing count from here.
void Child::type_now(const std::string& text)
{
    pending += text;
    typed_at = watched().size();
    typed_when = std::chrono::steady_clock::now();
    pump([this] { return pending.empty() || typing_to() < 0; });
}

void Child::type(const std::string& text)
{
    const auto enter = text.find('\r');
    const bool paste =
        input == Stdin::terminal && enter != std::string::npos && enter + 1 < text.size();
    // Lines typed at once arrive as a paste does: the program is held until every one of them is
    // in the terminal's queue and echoed, so it does not read the first before the others come.
    siginfo_t held{};
    if (paste && (kill(-pid, SIGSTOP) < 0 ||
                  waitid(P_PID, static_cast<id_t>(pid), &held, WSTOPPED | WEXITED | WNOWAIT) < 0))
        fail("holding the program");
    type_now(text);
    if (!paste)
        return;
    const bool echoed = await(echo_of(text));
    if (kill(-pid, SIGCONT) < 0)
        fail("letting the program go on");
    if (!echoed)
        throw std::runtime_error("the terminal did not echo: " + text);
}

// Not held: the program reads each part as it comes.
void Child::type_in_parts(const std::vector<std::string>& parts, std::chrono::milliseconds first,
                          std::chrono::milliseconds gap)
{
    for (std::size_t i = 0; i < parts.size(); i++) {
        pump_for(i == 0 ? first : gap);
        type_now(parts[i]);
    }
}

void Child::hang_up() { close_fd(pty); }

std::chrono::milliseconds Child::since_typed() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 typed_when);
}

bool Child::await(std::string ending)
{
    ending = on_terminal && output_file.empty() ? crlf(ending) : as_written(ending);
    auto arrived = [&] {
        const std::string& out = watched();
        return out.size() >= typed_at + ending.size() &&
               out.compare(out.size() - ending.size(), ending.size(), ending) == 0;
    };
    if (output_file.empty())
        return pump(arrived) && arrived();
    // Nothing tells when a file grows, so it is read again every few milliseconds.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        file_seen = contents_of(output_file);
        if (arrived())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        pump_for(std::chrono::milliseconds(10));
    }
}

bool Child::idle()
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        // Wine's console takes the terminal out of line mode when the program first reads: keys
        // typed before that would be echoed by the terminal, not by the console.
        termios modes{};
        if (on_console && pty >= 0 && tcgetattr(pty, &modes) == 0 && modes.c_lflag & ICANON) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            pump_for(std::chrono::milliseconds(1));
            continue;
        }
        // The state follows the name, which may hold a ')' of its own: R runs, D waits on a disk.
        const std::string stat = contents_of("/proc/" + std::to_string(pid) + "/stat");
        const auto name_ends = stat.rfind(") ");
        if (name_ends == std::string::npos)
            return true;  // gone, or no /proc to tell
        const char state = stat[name_ends + 2];
        if (state != 'R' && state != 'D')
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool Child::keeps_waiting()
{
    // Long beside the microseconds a program takes to answer, short beside the patience.
    pump_for(std::chrono::milliseconds(500));
    return !ended();
}

bool Child::ended()
{
    int status = 0;
    const pid_t gone = waitpid(pid, &status, WNOHANG);
    if (gone < 0)
        fail("waitpid");
    if (gone == 0)
        return false;
    pid = -1;
    seen.status = decode(status);
    return true;
}

Outcome Child::finish()
{
    pump([this] { return pending.empty() || typing_to() < 0; });
    if (input == Stdin::pipe)
        close_fd(to_child);
    pump([this] { return pty < 0 && from_child < 0 && errors < 0; });

    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!ended()) {
        if (std::chrono::steady_clock::now() > deadline)
            return seen;  // status stays -1; the destructor stops it
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (windows_program()) {
        windows_line_ends(seen.out);
        windows_line_ends(seen.err);
    }
    return seen;
}

Outcome run(const std::string& input, Stdin in, const Stdout& out)
{
    if (in.kind == Stdin::stalled)
        in.held = input;
    Child child(in, out);
    if (in.kind != Stdin::stalled)
        child.type(input);
    return child.finish();
}

void converse(Child& child, const std::vector<Step>& steps, const std::string& enter)
{
    bool in_parts = false;
    for (const Step& step : steps) {
        ASSERT_TRUE(child.await(step.prompt))
            << "waited in vain for \"" << step.prompt << "\"; got so far:\n"
            << child.watched();
        if (in_parts) {
            EXPECT_LE(child.since_typed(), soon) << "\"" << step.prompt << "\" came back late";
        }
        ASSERT_TRUE(child.idle()) << "still busy after \"" << step.prompt << "\"";
        child.type(step.reply + enter);
        child.type_in_parts(step.later, step.first.value_or(step.gap), step.gap);
        in_parts = !step.later.empty();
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

// Where TMPDIR says, else /tmp.
TempFile::TempFile()
{
    std::string name = (std::filesystem::temp_directory_path() / "esomennyisegek-XXXXXX").string();
    const int fd = mkstemp(name.data());
    if (fd < 0)
        fail(("mkstemp " + name).c_str());
    close(fd);
    path = name;
}

TempFile::~TempFile() { unlink(path.c_str()); }

std::string contents_of(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string TempFile::contents() const { return contents_of(path); }

void TempFile::write(const std::string& text) const
{
    std::ofstream(path, std::ios::binary) << text;
}
