#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <vector>
#include <windows.h>
#else
#include <cerrno>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#endif

void beolvas(std::int32_t& N, std::int32_t* X, std::int32_t MaxN);
void osszesen_es_atlag(std::int32_t N, const std::int32_t* X, std::int64_t& O, double& A);
void megszamolas(std::int32_t N, const std::int32_t* X, std::int32_t& DB);
void legtobb(std::int32_t N, const std::int32_t* X, std::int32_t& I);

namespace {

// What reading knows, in both modes: a person at a terminal, or a file or a pipe.
//
// A terminal hands a line over at its Enter, or at Ctrl-D without one, having echoed it as it
// arrived, and one read takes one line: as a line begins to be read, nothing of the next one is in
// stdio's buffer, so only the terminal tells whether one waits, and the drop after a wrong reply
// may read past stdio. A line wholly waiting when it begins to be read came before the prompt,
// whose line then stays open; one that comes later stands after the prompt, and its Enter ends the
// prompt's line. So the prompt's line shows open (sor_nyitva) until the program ends it, or until a
// line typed after the prompt is read into, unless the input ends inside that line. A file or a
// pipe echoes nothing: there the prompt's line is open until the program ends it.
struct Olvaso {
    const bool ember;  // standard input is a terminal: a person replies, and is asked again
    // The line of input being read, from 1: one more at each line break read.
    std::int64_t sorszam = 1;
    // Nothing has been read on that line but white space: true as it begins, false once a reply
    // on it has been read, taken or refused.
    bool sor_eleje = true;
    // That line came after the last prompt. Looked at as the line begins to be read: at its prompt
    // when nothing is read on it yet, else after the line break before it. Never in a file or a
    // pipe.
    bool sor_kerdes_utan = false;
    // The last prompt's line: open when the prompt is written, until the program ends it.
    bool kerdes_nyitva = false;
};

bool ember_valaszol();
bool sor_var();
bool begepeltet_eldob();
bool kerdes_utan_jon(const Olvaso& o);
int feher_utan(Olvaso& o);
bool szam_vege();
bool olvasasi_hiba();
bool sor_nyitva(const Olvaso& o);
void sort_zar(Olvaso& o);
// Each of these ends the run when it cannot go on: the input ended or failed, a wrong reply came
// from a file or a pipe, or the output failed.
void kerdez(Olvaso& o, std::ostream& kerdes);
bool egeszet_olvas(Olvaso& o, std::int32_t& E);
bool napok_szama_jo(Olvaso& o, std::int32_t N, std::int32_t MaxN);
void elutasit(Olvaso& o, const std::string& uzenet);
void kimenet_ellenoriz(std::ostream& kimenet);
[[noreturn]] void megall(Olvaso& o, const std::string& uzenet);
[[noreturn]] void hiba(std::ostream& uzenet);

}  // namespace

int main()
{
    std::cout << "Esomennyisegek!" << std::endl;

    const std::int32_t MaxN = 100;
    std::int32_t X[MaxN];
    std::int32_t N;
    beolvas(N, X, MaxN);

    std::int64_t O;
    double A;
    osszesen_es_atlag(N, X, O, A);
    std::cout << "Osszesen " << O << " eso esett." << std::endl;
    std::cout << "Atlagosan egy napon " << A << " eso esett." << std::endl;

    std::int32_t DB;
    megszamolas(N, X, DB);
    std::cout << "50-nel tobb eso esett " << DB << " darab napon." << std::endl;

    std::int32_t I;
    legtobb(N, X, I);
    std::cout << "Legtobb eso esett a(z) " << I + 1 << ". napon." << std::endl;

    kimenet_ellenoriz(std::cout);
    return 0;
}

// A wrong reply is asked again of a person; from a file or a pipe, and at the end of input, it
// ends the run. At a terminal the report begins a line of its own on the screen, wherever standard
// output goes; from a file or a pipe it follows the last prompt, as the prompts follow each other.
void beolvas(std::int32_t& N, std::int32_t* X, std::int32_t MaxN)
{
    Olvaso o{ember_valaszol()};
    do
        kerdez(o, std::cout << "N=? :");
    while (!egeszet_olvas(o, N) || !napok_szama_jo(o, N, MaxN));
    for (std::int32_t i = 0; i < N; i++)
        do
            kerdez(o, std::cout << "A(z) " << i << ". elem? :");
        while (!egeszet_olvas(o, X[i]));
    if (o.ember)
        sort_zar(o);
}

void osszesen_es_atlag(std::int32_t N, const std::int32_t* X, std::int64_t& O, double& A)
{
    O = 0;
    for (std::int32_t i = 0; i < N; i++)
        O += X[i];
    A = static_cast<double>(O) / N;
}

void megszamolas(std::int32_t N, const std::int32_t* X, std::int32_t& DB)
{
    DB = 0;
    for (std::int32_t i = 0; i < N; i++)
        if (X[i] > 50)
            DB++;
}

void legtobb(std::int32_t N, const std::int32_t* X, std::int32_t& I)
{
    I = 0;
    for (std::int32_t i = 1; i < N; i++)
        if (X[i] > X[I])
            I = i;
}

namespace {

// A person at a terminal sees a wrong reply turned down and simply types it again. In a file or a
// pipe the next number would be taken as the answer and shift every later day, so a script stops.
// On Windows only the console's own call tells a console: the NUL device is a character device
// too, which is all that _isatty asks.
bool ember_valaszol()
{
#ifdef _WIN32
    DWORD mod;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mod) != 0;
#else
    return isatty(STDIN_FILENO) == 1;
#endif
}

// Whether a whole line waits to be read: a terminal's line mode hands none over before its Enter.
// A line waiting as it begins to be read was typed ahead, or came in the instant since the prompt
// reached the screen, which no one can tell apart. A Windows console echoes what is typed ahead
// only as it is read, after the prompt, so there no line counts as typed ahead.
bool sor_var()
{
#ifdef _WIN32
    return false;
#else
    pollfd bemenet{STDIN_FILENO, POLLIN, 0};
    return poll(&bemenet, 1, 0) == 1;
#endif
}

// After a wrong reply at a terminal. What was typed before the message came with the wrong reply,
// as the rest of a paste: the message is out within a millisecond of the Enter, and a person's
// next key comes tens of milliseconds later. It goes whole, the start of a line too. After that
// only whole lines go, each ended until half a second has passed without one: the rest of a paste
// that comes in parts, or a person typing on without reading. Half a second is longer than the
// parts of a paste lie apart and shorter than anyone takes to read the message. A line still being
// typed then is kept, to answer the question asked again, so no reply is ever a part of a line.
// False when the input ended meanwhile.
bool begepeltet_eldob()
{
    const int csend_ms = 500;
#ifdef _WIN32
    // Each key is an event of its own, read from the console only as a line is read, so quiet
    // means no key, and the keys since the last Enter go back for that line.
    const HANDLE bemenet = GetStdHandle(STD_INPUT_HANDLE);
    FlushConsoleInputBuffer(bemenet);
    std::vector<INPUT_RECORD> sor;
    INPUT_RECORD esemeny;
    DWORD db;
    while (WaitForSingleObject(bemenet, csend_ms) == WAIT_OBJECT_0 &&
           ReadConsoleInputA(bemenet, &esemeny, 1, &db) && db == 1) {
        sor.push_back(esemeny);
        const KEY_EVENT_RECORD& billentyu = esemeny.Event.KeyEvent;
        if (esemeny.EventType == KEY_EVENT && billentyu.bKeyDown &&
            billentyu.uChar.AsciiChar == '\r')
            sor.clear();
    }
    if (!sor.empty())
        WriteConsoleInputA(bemenet, sor.data(), static_cast<DWORD>(sor.size()), &db);
    return true;
#else
    // A line comes to poll only at its Enter, and a read takes no more than that line: the line
    // still being typed stays with the terminal. A read of nothing is the end of input, a Ctrl-D or
    // a hangup; a failed one is left for the reader to meet.
    tcflush(STDIN_FILENO, TCIFLUSH);
    pollfd bemenet{STDIN_FILENO, POLLIN, 0};
    char sor[512];
    while (poll(&bemenet, 1, csend_ms) == 1) {
        const ssize_t olvasott = read(STDIN_FILENO, sor, sizeof sor);
        if (olvasott == 0)
            return false;
        if (olvasott < 0 && errno != EINTR)
            break;
    }
    return true;
#endif
}

// Called as kerdez(o, std::cout << "..."): the prompt reaches the screen, and its line is open. A
// line already read into was echoed above the prompt.
void kerdez(Olvaso& o, std::ostream& kerdes)
{
    kimenet_ellenoriz(kerdes);
    o.kerdes_nyitva = true;
    o.sor_kerdes_utan = o.sor_eleje && kerdes_utan_jon(o);
}

// Of the line that begins to be read now, whether it comes after the prompt.
bool kerdes_utan_jon(const Olvaso& o) { return o.ember && !sor_var(); }

// False when the question is to be asked again: a wrong reply was turned down, or a person pressed
// Enter on a line of white space alone.
// The number must stand alone: plain extraction would take "1.5" as 1 and leave ".5" behind.
bool egeszet_olvas(Olvaso& o, std::int32_t& E)
{
    const int elso = feher_utan(o);
    if (elso == '\n')
        return false;
    if (elso == EOF && !olvasasi_hiba())
        megall(o, "Hiba: a bemenet veget ert, mielott minden adat megerkezett.");
    const bool kiolvasva = elso != EOF && std::cin >> E;
    o.sor_eleje = false;
    if (kiolvasva && szam_vege()) {
        // The input ended right after the number, whose line has no Enter: the next question
        // gets a line of its own.
        if (o.ember && std::cin.eof())
            sort_zar(o);
        return true;
    }
    if (olvasasi_hiba())
        megall(o, "Hiba: a bemenet olvasasa nem sikerult.");
    elutasit(o, "egesz szamot kell megadni -2147483648 es 2147483647 kozott.");
    return false;
}

// Skips white space and tells the first character after it. A line of white space alone that a
// person typed after the prompt is told as its line break, so that the question is asked again; one
// typed ahead is white space like any other. A line typed after the prompt whose line break is read
// here holds nothing else: a reply read on it would have been followed by the next prompt.
int feher_utan(Olvaso& o)
{
    int c;
    while (std::isspace(c = std::cin.peek())) {
        std::cin.get();
        if (c != '\n')
            continue;
        o.sorszam++;
        if (o.sor_kerdes_utan)
            return c;
        o.sor_eleje = true;
        o.sor_kerdes_utan = kerdes_utan_jon(o);
    }
    return c;
}

// A number ends at white space, or where the input ends unless a failed read cut it off there.
bool szam_vege()
{
    const int c = std::cin.peek();
    return c == EOF ? !olvasasi_hiba() : std::isspace(c) != 0;
}

// The stream's state is the same for an I/O error and the end of input; stdio's is not. std::cin
// reads through stdio's stdin while it is synced with stdio, as it is by default, so the error
// indicator of stdin is that of std::cin's reads.
bool olvasasi_hiba() { return std::ferror(stdin) != 0; }

bool napok_szama_jo(Olvaso& o, std::int32_t N, std::int32_t MaxN)
{
    if (N < 1)
        elutasit(o, "N legalabb 1 lehet.");
    else if (N > MaxN)
        elutasit(o, "N legfeljebb " + std::to_string(MaxN) + " lehet.");
    else
        return true;
    return false;
}

// A person is told and asked again. From a file or a pipe no reply stands just above the message,
// so it names the reply's line. The rest of the line goes first, its line break left in the input,
// so the next reply is known to begin a line of its own; then whatever else was typed.
void elutasit(Olvaso& o, const std::string& uzenet)
{
    if (!o.ember)
        megall(o, "Hiba: a bemenet " + std::to_string(o.sorszam) + ". soraban: " + uzenet);
    std::cin.clear();
    int c;
    while ((c = std::cin.peek()) != '\n' && c != EOF)
        std::cin.get();
    sort_zar(o);
    std::cerr << "Hiba: " << uzenet << std::endl;
    // The question asked again meets the end of input, as at its own prompt.
    if (!begepeltet_eldob())
        std::cin.setstate(std::ios::eofbit);
}

// By the time a line typed after the prompt is read into, its Enter has ended the prompt's line,
// unless the input ended inside it: Ctrl-D hands a line over with no Enter.
bool sor_nyitva(const Olvaso& o)
{
    return o.kerdes_nyitva && (!o.sor_kerdes_utan || std::cin.eof());
}

// Once, and only where the line shows open.
void sort_zar(Olvaso& o)
{
    if (sor_nyitva(o))
        std::cout << std::endl;
    o.kerdes_nyitva = false;
}

// A run that stops while reading leaves whole lines.
void megall(Olvaso& o, const std::string& uzenet)
{
    sort_zar(o);
    hiba(std::cerr << uzenet);
}

// Flushed, so that a failed write is seen however the lines were ended, and before a person
// answers questions that never reached the screen.
void kimenet_ellenoriz(std::ostream& kimenet)
{
    if (!kimenet.flush())
        hiba(std::cerr << "Hiba: a kimenet irasa nem sikerult.");
}

// Called as hiba(std::cerr << "..."): the caller writes the message,
// and hiba ends the line and the run.
void hiba(std::ostream& uzenet)
{
    uzenet << std::endl;
    std::exit(1);
}

}  // namespace
