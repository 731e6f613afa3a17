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

// What reading knows of the screen, in both modes: a person at a terminal, or a file or a pipe.
//
// A terminal echoes keys as they are typed, and hands a line over at its Enter, or at a Ctrl-D
// without one; one read takes one line. std::cin reads through stdio's stdin, synced as by
// default: keep it so. Then at a terminal stdio holds nothing past the line being read: only the
// terminal can tell whether the next one waits, and begepeltet_eldob may read the descriptor
// itself. olvasasi_hiba relies on the sync too. A file or a pipe echoes nothing: there every line
// counts as typed ahead. White space is the C locale's, never changed: space, \t, \n, \v, \f, \r.
// Standard output is taken to be the screen: sent to a file, the screen shows echoes and messages.
//
// These facts can be wrong in one place: a line handed over by Ctrl-D. It has no line break, what
// is typed next runs on from it (inside a number too), and the program cannot tell it has ended
// without waiting for more. Three screens show it:
// - "5 6" and Ctrl-D at the first of two: the next prompt follows on that line, and the Enter the
//   6 waits for ends it, so the program's line break leaves an empty line;
// - "5 x" and Ctrl-D: the next line typed is dropped with the refused one, then an empty line;
// - "5 " and Ctrl-D at the last question: the report follows on that line.
//
// tests/dialogue_test.cpp replays these screens at a pseudo-terminal and at wine's console, and
// tests/transcripts_test.cpp and failures_test.cpp the pipes': after a change, run them, add rows.

// The line of input being read. Each value holds from the event that sets it until the next.
enum class Sor {
    kezdetlen,  // none has begun: before the first prompt, and after Enter alone until the next
    // Nothing but white space read on it yet, and it counts as typed ahead: it comes from a file or
    // a pipe, or at a terminal it waited as it began (see sor_var).
    elore_gepelt,
    // Nothing but white space read on it yet, and nothing of it waited when it began, with the
    // prompt on the screen: it comes after the prompt, though keys typed before it without Enter
    // join it. Its line break, read in this state, is Enter alone.
    kerdes_utani,
    valaszolt,  // a reply on it has been read, taken or refused; its line break is not Enter alone
};

// Who ends the line of the last prompt on the screen (prompts written one after another share it).
enum class KerdesSor {
    lezart,         // no one: it is ended, or there is none yet
    programra_var,  // the program, with a line break: nothing typed since the prompt has ended it
    // The Enter of the line being read, begun after the prompt: once that line is read into, its
    // Enter has ended the prompt's line, unless the input ended inside it (and see Ctrl-D, above).
    enterre_var,
};

struct Olvaso {
    const bool ember;  // standard input is a terminal: a person replies, and is asked again
    // From a file or a pipe, the line being read, from 1, for the message that names it. At a
    // terminal no message names one, and the lines dropped after a wrong reply go uncounted.
    std::int64_t sorszam = 1;
    Sor sor = Sor::kezdetlen;
    KerdesSor kerdes_sora = KerdesSor::lezart;
};

// The events.
void kerdez(Olvaso& o, std::ostream& kerdes);
bool sortores(Olvaso& o);
void sor_kezdodik(Olvaso& o);
void valasz_olvasva(Olvaso& o);
void sort_zar(Olvaso& o);
// Reading: where it cannot go on, it ends the run.
bool egeszet_olvas(Olvaso& o, std::int32_t& E);
bool feheret_atlep(Olvaso& o);
bool szam_vege();
bool olvasasi_hiba();
bool napok_szama_jo(Olvaso& o, std::int32_t N, std::int32_t MaxN);
void elutasit(Olvaso& o, const std::string& uzenet);
[[noreturn]] void megall(Olvaso& o, const std::string& uzenet);
// The terminal's calls.
bool ember_valaszol();
bool sor_var();
bool begepeltet_eldob();
// Output and exit: a failed write ends the run.
void kimenet_ellenoriz(std::ostream& kimenet);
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

// Reads N, from 1 to MaxN, then N whole amounts into X, negative ones too, on purpose. A wrong
// reply is asked again of a person, and ends the run from a file or a pipe. The end of input ends
// it where it is met, or at the question asked again if it came while lines were dropped. At a
// terminal sort_zar ends the last prompt's line before the report; from a file or a pipe the report
// follows the last prompt, as the prompts follow each other.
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

// N of at least 1, as beolvas gives: with none the average would be 0 / 0.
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

// The first of the largest days, counted from 0; with N of at least 1 it is one of them.
void legtobb(std::int32_t N, const std::int32_t* X, std::int32_t& I)
{
    I = 0;
    for (std::int32_t i = 1; i < N; i++)
        if (X[i] > X[I])
            I = i;
}

namespace {

// The events that change what reading knows, one routine each: no other routine assigns a field
// of Olvaso. A line begins after the prompt it is judged by is on the screen: at a prompt when none
// has begun (the first, and after Enter alone), or at a line break read other than Enter alone.
// So the line break after a reply is left unread: read before the next prompt is out, it would
// have the next line judged by the prompt before. Whether a line came after the prompt is decided
// as it begins, never later: by then the person may have typed it.

// Called as kerdez(o, std::cout << "..."): the prompt is flushed first, so that a line that comes
// once it is on the screen counts as after it.
void kerdez(Olvaso& o, std::ostream& kerdes)
{
    kimenet_ellenoriz(kerdes);
    o.kerdes_sora = KerdesSor::programra_var;
    if (o.sor == Sor::kezdetlen)
        sor_kezdodik(o);
}

// A line break read. True when it was Enter alone, on a line of white space typed after the prompt,
// and the question is to be asked again; else the next line begins.
bool sortores(Olvaso& o)
{
    o.sorszam++;
    if (o.sor == Sor::kerdes_utani) {
        o.sor = Sor::kezdetlen;
        o.kerdes_sora = KerdesSor::lezart;
        return true;
    }
    sor_kezdodik(o);
    return false;
}

// A line is typed ahead from a file or a pipe, or when input waits as it begins.
void sor_kezdodik(Olvaso& o)
{
    if (o.ember && !sor_var()) {
        o.sor = Sor::kerdes_utani;
        o.kerdes_sora = KerdesSor::enterre_var;
    } else {
        o.sor = Sor::elore_gepelt;
    }
}

void valasz_olvasva(Olvaso& o) { o.sor = Sor::valaszolt; }

// The program ends the prompt's line. It writes a line break where nothing typed since the prompt
// has ended that line, or where the line typed after the prompt ended with the input, as eof tells.
// Otherwise the line is ended already. A Ctrl-D can make either wrong: see the top.
void sort_zar(Olvaso& o)
{
    if (o.kerdes_sora == KerdesSor::programra_var ||
        (o.kerdes_sora == KerdesSor::enterre_var && std::cin.eof()))
        std::cout << std::endl;
    o.kerdes_sora = KerdesSor::lezart;
}

// False when the question is to be asked again: Enter alone, or a wrong reply turned down. Its
// caller writes the prompt first, with kerdez.
bool egeszet_olvas(Olvaso& o, std::int32_t& E)
{
    if (feheret_atlep(o))
        return false;
    const int elso = std::cin.peek();
    if (elso == EOF && !olvasasi_hiba())
        megall(o, "Hiba: a bemenet veget ert, mielott minden adat megerkezett.");
    const bool kiolvasva = elso != EOF && std::cin >> E;
    valasz_olvasva(o);
    if (kiolvasva && szam_vege()) {
        // The input ended just after the digits (Ctrl-D twice): what follows gets its own line.
        if (o.ember && std::cin.eof())
            sort_zar(o);
        return true;
    }
    if (olvasasi_hiba())
        megall(o, "Hiba: a bemenet olvasasa nem sikerult.");
    elutasit(o, "egesz szamot kell megadni -2147483648 es 2147483647 kozott.");
    return false;
}

// True at Enter alone, when the question is to be asked again; else it has skipped the white
// space, a blank line typed ahead too, before the reply or the end of input.
bool feheret_atlep(Olvaso& o)
{
    int c;
    while (std::isspace(c = std::cin.peek())) {
        std::cin.get();
        if (c == '\n' && sortores(o))
            return true;
    }
    return false;
}

// A number ends at white space, or where the input ends unless reading failed there (an I/O
// error): plain extraction would take "1.5" as 1 and leave ".5" behind.
bool szam_vege()
{
    const int c = std::cin.peek();
    return c == EOF ? !olvasasi_hiba() : std::isspace(c) != 0;
}

// std::cin's state is the same for an I/O error and the end of input; stdin's, synced, is not.
bool olvasasi_hiba() { return std::ferror(stdin) != 0; }

// True when N is a day count the store holds, 1 to MaxN; else it is turned down.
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

// A person is told and asked again; from a file or a pipe the run stops, its message naming the
// reply's line, as no reply stands just above it. The rest of the line goes first, up to its line
// break, left for the next read to begin the next line at; then the drop. stdio's end-of-file
// indicator stays set, as C has it: an end of input the refused number met is met again at once.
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
    // With eofbit set every read fails: the question asked again meets the end of input.
    if (!begepeltet_eldob())
        std::cin.setstate(std::ios::eofbit);
}

// A run that stops while reading leaves whole lines.
void megall(Olvaso& o, const std::string& uzenet)
{
    sort_zar(o);
    hiba(std::cerr << uzenet);
}

// The terminal's calls, which each system spells its own way.
//
// ember_valaszol: whether standard input is a terminal, where a person replies. False for a file,
// a pipe or the null device. A person sees a wrong reply turned down and simply types it again; in
// a file or a pipe the next number would be taken as the answer and shift every later day.
//
// sor_var: whether input waits to be read, asked as a line begins: a line, characters handed over
// by Ctrl-D, the end of input or a hangup, which the read then meets. Keys that wait were typed
// ahead, or came in the instant since the prompt reached the screen, which no one can tell apart.
// Always false on Windows, where a console echoes what is typed ahead only as it is read.
//
// begepeltet_eldob: after a wrong reply's message at a terminal, drops what was typed on. It
// returns false when the input ended meanwhile; on Windows never, as a Ctrl-Z line goes as any
// other. All that was typed before the message goes, as the rest of a paste: a person's next key
// comes tens of milliseconds after the Enter, the message within a millisecond. Then each line
// handed over goes (a paste's later parts, or a person typing on unread) until none comes for half
// a second: longer than the parts of a paste lie apart, shorter than anyone takes to read the
// message. There is no bound: lines that keep coming sooner keep being dropped. A line still being
// typed then is kept whole for the question asked again, so no reply is part of a line, unless a
// link held keys back and sent a line's start with the wrong reply's Enter.
constexpr int csend_ms = 500;

#ifdef _WIN32

// Only the console's own call tells a console: the NUL device is a character device too, which is
// all that _isatty asks.
bool ember_valaszol()
{
    DWORD mod;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mod) != 0;
}

bool sor_var() { return false; }

// Each key is an event of its own, read from the console only as a line is read, so quiet means no
// key, and the keys since the last Enter go back for that line.
bool begepeltet_eldob()
{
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
}

#else

bool ember_valaszol() { return isatty(STDIN_FILENO) == 1; }

bool sor_var()
{
    pollfd bemenet{STDIN_FILENO, POLLIN, 0};
    return poll(&bemenet, 1, 0) == 1;
}

// A read of nothing is the end of input (a Ctrl-D at a line's start, or a hangup); a failed one
// is left for the reader to meet.
bool begepeltet_eldob()
{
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
}

#endif

// Flushed, so that a failed write is seen however the lines were ended, and before a person
// answers questions that never reached the screen.
void kimenet_ellenoriz(std::ostream& kimenet)
{
    if (!kimenet.flush())
        hiba(std::cerr << "Hiba: a kimenet irasa nem sikerult.");
}

// Called as hiba(std::cerr << "..."): the caller writes the message, and hiba ends line and run.
void hiba(std::ostream& uzenet)
{
    uzenet << std::endl;
    std::exit(1);
}

}  // namespace
