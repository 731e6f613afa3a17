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
#include <unistd.h>
#endif

void beolvas(std::int32_t& N, std::int32_t* X, std::int32_t MaxN);
void osszesen_es_atlag(std::int32_t N, const std::int32_t* X, std::int64_t& O, double& A);
void megszamolas(std::int32_t N, const std::int32_t* X, std::int32_t& DB);
void legtobb(std::int32_t N, const std::int32_t* X, std::int32_t& I);
bool egeszet_olvas(std::int32_t& E, bool& sor_eleje, std::int64_t& sor);
int feher_utan(bool& sor_eleje, std::int64_t& sor);
bool szam_vege();
bool olvasasi_hiba();
bool napok_szama_jo(std::int32_t N, std::int32_t MaxN, std::int64_t sor);
void elutasit(const std::string& uzenet, std::int64_t sor, bool sor_nyitva);
void sort_zar(bool nyitva);
[[noreturn]] void megall(const std::string& uzenet, bool sor_nyitva);
void kimenet_ellenoriz();
bool ember_valaszol();
[[noreturn]] void hiba(std::ostream& uzenet);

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

    kimenet_ellenoriz();
    return 0;
}

// A wrong reply is asked again of a person; from a file or a pipe, and at the end of input, it
// ends the run.
void beolvas(std::int32_t& N, std::int32_t* X, std::int32_t MaxN)
{
    bool sor_eleje = true;
    std::int64_t sor = 1;
    do
        std::cout << "N=? :";
    while (!egeszet_olvas(N, sor_eleje, sor) || !napok_szama_jo(N, MaxN, sor));
    for (std::int32_t i = 0; i < N; i++)
        do
            std::cout << "A(z) " << i << ". elem? :";
        while (!egeszet_olvas(X[i], sor_eleje, sor));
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

// False when the question is to be asked again: a wrong reply was turned down, or a person pressed
// Enter on a line of white space alone.
// The number must stand alone: plain extraction would take "1.5" as 1 and leave ".5" behind.
// sor_eleje tells whether the reply begins its line of input, so was typed after its prompt; sor
// counts the lines of input up to the reply.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): swapped, the call would not compile.
bool egeszet_olvas(std::int32_t& E, bool& sor_eleje, std::int64_t& sor)
{
    kimenet_ellenoriz();
    const int elso = feher_utan(sor_eleje, sor);
    if (elso == '\n')
        return false;
    const bool van_valasz = elso != EOF;
    const bool kiolvasva = van_valasz && std::cin >> E;
    if (kiolvasva && szam_vege()) {
        // Ctrl-D hands a reply over with its line still open on the screen.
        sort_zar(std::cin.eof());
        sor_eleje = false;
        return true;
    }
    if (olvasasi_hiba() || !van_valasz) {
        // On the screen the prompt's line is still open when nothing was typed after it.
        const bool nyitva = !van_valasz || !sor_eleje;
        if (olvasasi_hiba())
            megall("Hiba: a bemenet olvasasa nem sikerult.", nyitva);
        megall("Hiba: a bemenet veget ert, mielott minden adat megerkezett.", nyitva);
    }
    // A reply that the end of input cut off has left its line open.
    elutasit("egesz szamot kell megadni -2147483648 es 2147483647 kozott.", sor,
             !sor_eleje || std::cin.eof());
    // The line break left in the input ends the refused line; it is no empty line of its own.
    sor_eleje = false;
    return false;
}

// Skips white space and tells the first character after it. A line of white space alone that a
// person ended is told as its line break, so that the question is asked again.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): swapped, the call would not compile.
int feher_utan(bool& sor_eleje, std::int64_t& sor)
{
    int c;
    while (std::isspace(c = std::cin.peek())) {
        std::cin.get();
        if (c != '\n')
            continue;
        sor++;
        if (sor_eleje && ember_valaszol())
            return c;
        sor_eleje = true;
    }
    return c;
}

// A number ends at white space, or where the input ends unless a failed read cut it off there.
bool szam_vege()
{
    if (std::cin.eof())
        return !olvasasi_hiba();
    return std::isspace(std::cin.peek()) != 0;
}

// The stream's state is the same for an I/O error and the end of input; stdio's is not. std::cin
// reads through stdio's stdin while it is synced with stdio, as it is by default, so the error
// indicator of stdin is that of std::cin's reads.
bool olvasasi_hiba() { return std::ferror(stdin) != 0; }

bool napok_szama_jo(std::int32_t N, std::int32_t MaxN, std::int64_t sor)
{
    if (N < 1)
        elutasit("N legalabb 1 lehet.", sor, false);
    else if (N > MaxN)
        elutasit("N legfeljebb " + std::to_string(MaxN) + " lehet.", sor, false);
    else
        return true;
    return false;
}

// A person is told and asked again. From a file or a pipe no reply stands just above the message,
// so it names the reply's line. The rest of the line goes first, its line break left in the input,
// so the next reply is known to begin a line of its own. Besides where sor_nyitva says so, the
// screen's line is open where Ctrl-D ended that rest; had the input ended before, it was seen to
// then.
void elutasit(const std::string& uzenet, std::int64_t sor, bool sor_nyitva)
{
    if (!ember_valaszol())
        megall("Hiba: a bemenet " + std::to_string(sor) + ". soraban: " + uzenet, sor_nyitva);
    const bool veget_ert = std::cin.eof();
    std::cin.clear();
    int c;
    while ((c = std::cin.peek()) != '\n' && c != EOF)
        std::cin.get();
    sort_zar(sor_nyitva || (c == EOF && !veget_ert));
    std::cerr << "Hiba: " << uzenet << std::endl;
}

void sort_zar(bool nyitva)
{
    if (nyitva && ember_valaszol())
        std::cout << std::endl;
}

// A run that stops while reading leaves whole lines. From a file or a pipe the last prompt has
// left its line open; on a screen, sor_nyitva tells.
void megall(const std::string& uzenet, bool sor_nyitva)
{
    if (sor_nyitva || !ember_valaszol())
        std::cout << std::endl;
    hiba(std::cerr << uzenet);
}

// Flushed, so that a failed write is seen however the lines were ended, and before a person
// answers questions that never reached the screen.
void kimenet_ellenoriz()
{
    if (!std::cout.flush())
        hiba(std::cerr << "Hiba: a kimenet irasa nem sikerult.");
}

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

// Called as hiba(std::cerr << "..."): the caller writes the message,
// and hiba ends the line and the run.
void hiba(std::ostream& uzenet)
{
    uzenet << std::endl;
    std::exit(1);
}
