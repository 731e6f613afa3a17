#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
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
// arrived. A line wholly waiting when it begins to be read came before the prompt, whose line then
// stays open; one that comes later stands after the prompt, and its Enter ends the prompt's line.
// So the prompt's line shows open (sor_nyitva) until the program ends it, or until a line typed
// after the prompt is read into, unless the input ends inside that line. A file or a pipe echoes
// nothing: there the prompt's line is open until the program ends it.
struct Olvaso {
    bool ember;  // standard input is a terminal: a person replies, and is asked again; set once
    // The line of input being read, from 1: one more at each line break read.
    std::int64_t sorszam = 1;
    // No reply has been read on that line: true as it begins, false once one is read.
    bool sor_eleje = true;
    // That line came after the last prompt. Looked at as the line begins to be read, and false at
    // each prompt, since a line being read then was echoed above it. Never in a file or a pipe.
    bool sor_kerdes_utan = false;
    // The last prompt's line: open when the prompt is written, until the program ends it.
    bool kerdes_nyitva = false;
};

bool ember_valaszol();
bool sor_var();
void begepeltet_eldob();
void sor_kezdodik(Olvaso& o);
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
// ends the run. A person's report stands on lines of its own; from a file or a pipe it follows
// the last prompt, as the prompts follow each other.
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
// A Windows console is no mere character device: NUL is one too.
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
// A Windows console echoes what is typed ahead only as it is read, after the prompt, so there no
// line counts as typed ahead.
bool sor_var()
{
#ifdef _WIN32
    return false;
#else
    pollfd bemenet{STDIN_FILENO, POLLIN, 0};
    return poll(&bemenet, 1, 0) == 1;
#endif
}

// What was typed and not yet read, whose echo stands above the message, is not taken for the
// question asked again; nor is the rest of a paste that comes in parts, as over a slow link or
// through rlwrap, much closer together than a person types again after reading the message. So
// whatever comes until the input has been quiet for a while goes too; a part of a line comes to no
// poll, so it is flushed once more at the end.
void begepeltet_eldob()
{
    const int csend_ms = 180;
#ifdef _WIN32
    const HANDLE bemenet = GetStdHandle(STD_INPUT_HANDLE);
    do
        FlushConsoleInputBuffer(bemenet);
    while (WaitForSingleObject(bemenet, csend_ms) == WAIT_OBJECT_0);
#else
    pollfd bemenet{STDIN_FILENO, POLLIN, 0};
    do
        tcflush(STDIN_FILENO, TCIFLUSH);
    while (poll(&bemenet, 1, csend_ms) == 1 && bemenet.revents == POLLIN);
    tcflush(STDIN_FILENO, TCIFLUSH);
#endif
}

// Called as kerdez(o, std::cout << "..."): the prompt reaches the screen, and its line is open.
void kerdez(Olvaso& o, std::ostream& kerdes)
{
    kimenet_ellenoriz(kerdes);
    o.kerdes_nyitva = true;
    o.sor_kerdes_utan = false;
    if (o.sor_eleje)
        sor_kezdodik(o);
}

// A line wholly waiting as it begins to be read was typed ahead, or came in the instant since the
// prompt reached the screen, which no one can tell apart.
void sor_kezdodik(Olvaso& o)
{
    o.sor_eleje = true;
    o.sor_kerdes_utan = o.ember && !sor_var();
}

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
        sor_kezdodik(o);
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
    begepeltet_eldob();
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
