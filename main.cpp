#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <iostream>

void beolvas(std::int32_t& N, std::int32_t* X, std::int32_t MaxN);
void osszesen_es_atlag(std::int32_t N, const std::int32_t* X, std::int64_t& O, double& A);
void megszamolas(std::int32_t N, const std::int32_t* X, std::int32_t& DB);
void legtobb(std::int32_t N, const std::int32_t* X, std::int32_t& I);
void egeszet_olvas(std::int32_t& E);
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
    std::cout << "N=? :";
    egeszet_olvas(N);
    if (N > MaxN)
        hiba(std::cerr << "Hiba: N legfeljebb " << MaxN << " lehet.");
    for (std::int32_t i = 0; i < N; i++) {
        std::cout << "A(z) " << i << ". elem? :";
        egeszet_olvas(X[i]);
    }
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

// The sentry flushes the prompt and skips white space, so it fails only where the input has ended.
// The number must then stand alone: plain extraction would take "1.5" as 1 and leave ".5" behind.
void egeszet_olvas(std::int32_t& E)
{
    if (!std::istream::sentry(std::cin))
        hiba(std::cerr << "Hiba: a bemenet veget ert, mielott minden adat megerkezett.");
    if (!(std::cin >> E) || !(std::cin.eof() || std::isspace(std::cin.peek())))
        hiba(std::cerr << "Hiba: egesz szamot kell megadni -2147483648 es 2147483647 kozott.");
}

// Called as hiba(std::cerr << "..."): the caller writes the message,
// and hiba ends the line and the run.
void hiba(std::ostream& uzenet)
{
    uzenet << std::endl;
    std::exit(1);
}
