#include "child.hpp"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::chrono::seconds patience{10};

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

[[noreturn]] void exec_program(const std::vector<char*>& argv)
{
    if (signal(SIGPIPE, SIG_DFL) == SIG_ERR)  // ignored by the tests, but not to be inherited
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

}  // namespace

// A Windows program also writes each line break as \r\n.
bool windows_program()
{
    const std::string& last = command().back();
    return last.size() >= 4 && last.compare(last.size() - 4, 4, ".exe") == 0;
}

Child::Child(Via via, const char* stdout_path, const char* stdin_path, const std::string* stalled)
    : on_terminal(via == terminal), stalling(stalled != nullptr)
{
    const std::vector<char*> argv = arguments();
    // A program that ends early must not take the test with it.
    if (signal(SIGPIPE, SIG_IGN) == SIG_ERR)
        fail("signal");
    if (on_terminal) {
        pid = forkpty(&from_child, nullptr, nullptr, nullptr);
        if (pid < 0)
            fail("forkpty");
        if (pid == 0)
            exec_program(argv);
        fcntl(from_child, F_SETFD, FD_CLOEXEC);
        fcntl(from_child, F_SETFL, O_NONBLOCK);
        to_child = from_child;
        return;
    }

    int in[2] = {-1, -1}, out[2] = {-1, -1}, err[2];
    if (!stdin_path) {
        if (pipe2(in, O_CLOEXEC) < 0)
            fail("pipe2");
        // Written before the program starts, which would otherwise find the pipe empty.
        if (stalled && (fcntl(in[0], F_SETFL, O_NONBLOCK) < 0 ||
                        write(in[1], stalled->data(), stalled->size()) !=
                            static_cast<ssize_t>(stalled->size())))
            fail("stalling pipe");
    } else if (stdin_path != closed) {
        in[0] = open(stdin_path, O_RDONLY | O_CLOEXEC);
        if (in[0] < 0)
            fail(stdin_path);
    }
    if (pipe2(err, O_CLOEXEC) < 0)
        fail("pipe2");
    if (stdout_path) {
        out[1] = open(stdout_path, O_WRONLY | O_CLOEXEC);
        if (out[1] < 0)
            fail(stdout_path);
    } else if (pipe2(out, O_CLOEXEC) < 0)
        fail("pipe2");

    pid = fork();
    if (pid < 0)
        fail("fork");
    if (pid == 0) {
        if (in[0] >= 0)
            place(in[0], 0);
        else
            close(0);
        place(out[1], 1);
        place(err[1], 2);
        exec_program(argv);
    }
    close_fd(in[0]);
    close(out[1]);
    close(err[1]);
    to_child = in[1];
    from_child = out[0];
    errors = err[0];
    if (to_child >= 0)
        fcntl(to_child, F_SETFL, O_NONBLOCK);
}

Child::~Child()
{
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    if (!on_terminal)
        close_fd(to_child);
    close_fd(from_child);
    close_fd(errors);
}

void Child::drop_input()
{
    pending.clear();
    if (on_terminal)
        to_child = -1;
    else
        close_fd(to_child);
}

void Child::send()
{
    ssize_t w = write(to_child, pending.data(), pending.size());
    if (w > 0)
        pending.erase(0, static_cast<size_t>(w));
    else if (w < 0 && errno != EAGAIN && errno != EINTR)
        drop_input();  // the program has stopped reading
}

void Child::receive(int& fd, std::string& into)
{
    char buf[4096];
    ssize_t got = read(fd, buf, sizeof buf);
    if (got > 0)
        into.append(buf, static_cast<size_t>(got));
    else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
        // End of file, or EIO on a terminal whose program has gone.
        if (on_terminal)
            to_child = -1;
        close_fd(fd);
    }
}

// Moves bytes both ways until done() holds, the output has ended, or patience runs out.
template <typename Done> bool Child::pump(Done done)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!done()) {
        const short typing = to_child >= 0 && !pending.empty() ? POLLOUT : 0;
        pollfd fds[3];
        nfds_t n = 0;
        if (from_child >= 0)
            fds[n++] = {from_child, static_cast<short>(POLLIN | (on_terminal ? typing : 0)), 0};
        if (errors >= 0)
            fds[n++] = {errors, POLLIN, 0};
        if (!on_terminal && typing)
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
            if (fds[i].fd == to_child && (got & POLLOUT || !on_terminal))
                send();
            if (fds[i].fd == from_child && got & ~POLLOUT)
                receive(from_child, seen.out);
            else if (fds[i].fd == errors)
                receive(errors, seen.err);
        }
    }
    return true;
}

void Child::type(const std::string& text)
{
    pending += text;
    typed_at = seen.out.size();
    pump([this] { return pending.empty() || to_child < 0; });
}

bool Child::await(std::string ending)
{
    const bool crlf = on_terminal || windows_program();
    for (auto at = ending.find('\n'); crlf && at != std::string::npos;
         at = ending.find('\n', at + 2))
        ending.insert(at, 1, '\r');
    auto arrived = [&] {
        const std::string& out = seen.out;
        return out.size() >= typed_at + ending.size() &&
               out.compare(out.size() - ending.size(), ending.size(), ending) == 0;
    };
    return pump(arrived) && arrived();
}

Outcome Child::finish()
{
    pump([this] { return pending.empty() || to_child < 0; });
    if (!on_terminal && !stalling)
        close_fd(to_child);
    pump([this] { return from_child < 0 && errors < 0; });

    const auto deadline = std::chrono::steady_clock::now() + patience;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline)
            return seen;  // status stays -1; the destructor stops it
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid = -1;
    seen.status = decode(status);
    if (windows_program()) {
        windows_line_ends(seen.out);
        windows_line_ends(seen.err);
    }
    return seen;
}

Outcome run(const std::string& input, const char* stdout_path)
{
    Child child(Child::pipes, stdout_path);
    child.type(input);
    return child.finish();
}

Outcome run_reading(const char* stdin_path)
{
    Child child(Child::pipes, nullptr, stdin_path);
    return child.finish();
}

Outcome run_stalling(const std::string& input)
{
    Child child(input);
    return child.finish();
}
