#pragma once

#include <string>

// What the program writes on standard error, a line each.
const std::string not_integer =
    "Hiba: egesz szamot kell megadni -2147483648 es 2147483647 kozott.\n";
const std::string input_ended = "Hiba: a bemenet veget ert, mielott minden adat megerkezett.\n";
const std::string input_failed = "Hiba: a bemenet olvasasa nem sikerult.\n";
const std::string too_few_days = "Hiba: N legalabb 1 lehet.\n";
const std::string too_many_days = "Hiba: N legfeljebb 100 lehet.\n";
const std::string output_failed = "Hiba: a kimenet irasa nem sikerult.\n";

// A message without its line break, as a screen line or the manual page shows it.
inline std::string line(const std::string& message)
{
    return message.substr(0, message.size() - 1);
}

// A refused reply's message from a file or a pipe, which names the line the reply begins on.
inline std::string on_line(int number, const std::string& message)
{
    const std::string lead = "Hiba: ";
    return lead + "a bemenet " + std::to_string(number) +
           ". soraban: " + message.substr(lead.size());
}
