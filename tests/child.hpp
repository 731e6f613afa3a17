#pragma once

#include <string>
#include <sys/types.h>

struct Outcome {
    std::string out;
    std::string err;
    int status = -1;  // exit status; 128 + signal when killed; -1 when it had to be stopped
};

// The program under test as a separate process: the one built beside the tests, or the command
// that ESOMENNYISEGEK_UNDER_TEST names (README: Testing another build). Every wait is bounded, so
// a program that hangs or forgets to flush fails the test instead of stalling it.
class Child {
public:
    enum Via { pipes, terminal };

    static constexpr char closed[] = "(closed)";  // one object, so its address tells it apart

    // With stdout_path, standard output goes to that file instead of a pipe; with stdin_path,
    // standard input comes from that file, or is closed when it is Child::closed.
    explicit Child(Via via, const char* stdout_path = nullptr, const char* stdin_path = nullptr)
        : Child(via, stdout_path, stdin_path, nullptr)
    {
    }
    // Standard input is a non-blocking pipe that holds `stalled` when the program starts and stays
    // open until the program has ended: a read past `stalled` fails instead of ending the input.
    explicit Child(const std::string& stalled) : Child(pipes, nullptr, nullptr, &stalled) {}
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    void type(const std::string& text);
    // Until the output that came since the last typing ends with it; a \n in it stands for the
    // line break as the screen shows it or a Windows program writes it.
    bool await(std::string ending);
    Outcome finish();  // end of input (pipes only), all output, exit status
    const std::string& output() const { return seen.out; }

private:
    Child(Via via, const char* stdout_path, const char* stdin_path, const std::string* stalled);
    template <typename Done> bool pump(Done done);
    void send();
    void receive(int& fd, std::string& into);
    void drop_input();

    pid_t pid = -1;
    bool on_terminal;
    bool stalling;
    int to_child = -1;
    int from_child = -1;
    int errors = -1;
    std::string pending;
    std::string::size_type typed_at = 0;  // where the output stood when text was last typed
    Outcome seen;
};

// Feeds the whole input through a pipe, then collects everything the program wrote.
Outcome run(const std::string& input, const char* stdout_path = nullptr);

// Runs the program with standard input taken from stdin_path, or closed (Child::closed).
Outcome run_reading(const char* stdin_path);

// Runs the program on a pipe that holds input and then stalls (Child's stalled).
Outcome run_stalling(const std::string& input);

// Whether the program under test is a Windows one: its reads wait, they never fail for want of
// input.
bool windows_program();
