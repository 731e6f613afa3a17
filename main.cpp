#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

void beolvas(std::int32_t& N, std::int32_t* X, std::int32_t MaxN);
void osszesen_es_atlag(std::int32_t N, const std::int32_t* X, std::int64_t& O, double& A);
void megszamolas(std::int32_t N, const std::int32_t* X, std::int32_t& DB);
void legtobb(std::int32_t N, const std::int32_t* X, std::int32_t& I);
bool egeszet_olvas(std::int32_t& E, bool& sor_eleje);
bool olvasasi_hiba();
bool legfeljebb(std::int32_t N, std::int32_t MaxN);
void elutasit(std::ostream& uzenet);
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

    if (!std::cout)
        hiba(std::cerr << "Hiba: a kimenet irasa nem sikerult.");
    return 0;
}

void beolvas(std::int32_t& N, std::int32_t* X, std::int32_t MaxN)
{
    bool sor_eleje = true;
    do
        std::cout << "N=? :";
    while (!egeszet_olvas(N, sor_eleje) || !legfeljebb(N, MaxN));
    for (std::int32_t i = 0; i < N; i++)
        do
            std::cout << "A(z) " << i << ". elem? :";
        while (!egeszet_olvas(X[i], sor_eleje));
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

// False when a wrong reply was turned down and the question is to be asked again.
// The number must stand alone: plain extraction would take "1.5" as 1 and leave ".5" behind.
// sor_eleje tells whether the reply begins its line of input, so was typed after its prompt.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): swapped, the call would not compile.
bool egeszet_olvas(std::int32_t& E, bool& sor_eleje)
{
    int c;
    while (std::isspace(c = std::cin.peek())) {
        sor_eleje = sor_eleje || c == '\n';
        std::cin.get();
    }
    if (c != EOF && std::cin >> E &&
        (std::cin.eof() ? !olvasasi_hiba() : std::isspace(std::cin.peek()))) {
        sor_eleje = false;
        return true;
    }
    // On the screen the prompt's line is still open when nothing was typed after it.
    if ((c == EOF || !sor_eleje) && ember_valaszol())
        std::cout << std::endl;
    if (olvasasi_hiba())
        hiba(std::cerr << "Hiba: a bemenet olvasasa nem sikerult.");
    if (c == EOF)
        hiba(std::cerr << "Hiba: a bemenet veget ert, mielott minden adat megerkezett.");
    elutasit(std::cerr << "Hiba: egesz szamot kell megadni -2147483648 es 2147483647 kozott.");
    return false;
}

// The stream's state is the same for an I/O error and the end of input; stdio's is not. A number
// cut off by a failed read is no number, so this is asked at its end too.
bool olvasasi_hiba() { return std::ferror(stdin) != 0; }

bool legfeljebb(std::int32_t N, std::int32_t MaxN)
{
    if (N > MaxN)
        elutasit(std::cerr << "Hiba: N legfeljebb " << MaxN << " lehet.");
    return N <= MaxN;
}

// Called as elutasit(std::cerr << "..."), like hiba. The line break stays in the input, so the
// next reply is known to begin a line of its own.
void elutasit(std::ostream& uzenet)
{
    if (!ember_valaszol())
        hiba(uzenet);
    uzenet << std::endl;
    std::cin.clear();
    for (int c = std::cin.peek(); c != '\n' && c != EOF; c = std::cin.peek())
        std::cin.get();
}

// A person at a terminal sees a wrong reply turned down and simply types it again. In a file or a
// pipe the next number would be taken as the answer and shift every later day, so a script stops.
bool ember_valaszol()
{
#ifdef _WIN32
    return _isatty(_fileno(stdin)) != 0;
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
